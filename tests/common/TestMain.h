#pragma once

#include <QByteArrayList>
#include <QObject>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

// Lets one test executable run the test classes of all its source files.
namespace TestMain {

using Factory = std::function<std::unique_ptr<QObject>()>;

inline std::vector<Factory>& registry() {
    static std::vector<Factory> factories;
    return factories;
}

inline bool add(Factory factory) {
    registry().push_back(std::move(factory));
    return true;
}

// QTest's options that take the next argument as their value.
inline bool takesValue(const QByteArray& option) {
    static const QByteArrayList options{
        "-o",      "-maxwarnings", "-eventdelay", "-keydelay",     "-mousedelay",   "-seed",
        "-repeat", "-iterations",  "-median",     "-minimumvalue", "-minimumtotal", "-perfcounter"};
    return options.contains(option);
}

// A test function named on the command line: "function", "function:tag",
// "Class::function" or "Class::function:tag".
struct Selection {
    QByteArray argument;
    QByteArray className; // empty: any class
    QByteArray function;  // with its tag, as QTest takes it

    explicit Selection(const QByteArray& text) : argument(text), function(text) {
        const auto scope = text.indexOf("::");
        // A colon before the scope belongs to a data tag.
        if (scope > 0 && !text.left(scope).contains(':')) {
            className = text.left(scope);
            function = text.mid(scope + 2);
        }
    }

    bool matches(const QObject& test) const {
        const QMetaObject* meta = test.metaObject();
        if (!className.isEmpty() && className != meta->className())
            return false;
        QByteArray name = function;
        const auto tag = name.indexOf(':');
        if (tag < 0)
            return meta->indexOfMethod(QByteArray(name + "()").constData()) >= 0;
        // A data tag is asked only of a function with data.
        name.truncate(tag);
        return meta->indexOfMethod(QByteArray(name + "()").constData()) >= 0 &&
               meta->indexOfMethod(QByteArray(name + "_data()").constData()) >= 0;
    }
};

// Functions named on the command line run in the classes that have them, and the other
// classes are left out; a name that no class has fails the run before any test starts.
// Without names every class runs. QTest's options go to every class that runs.
inline int runAll(int argc, char** argv) {
    std::vector<std::unique_ptr<QObject>> tests;
    for (const Factory& factory : registry())
        tests.push_back(factory());

    QByteArrayList options;
    std::vector<Selection> selections;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument.startsWith('-')) {
            options << argument;
            if (takesValue(argument) && i + 1 < argc)
                options << QByteArray(argv[++i]);
        } else {
            selections.emplace_back(argument);
        }
    }
    bool unknown = false;
    for (const Selection& selection : selections) {
        if (std::none_of(tests.begin(), tests.end(),
                         [&](const auto& test) { return selection.matches(*test); })) {
            std::fprintf(stderr, "%s: no test class has a test function %s\n", argv[0],
                         selection.argument.constData());
            unknown = true;
        }
    }
    if (unknown)
        return 1;

    int failed = 0;
    for (const auto& test : tests) {
        QByteArrayList arguments{argv[0]};
        arguments += options;
        for (const Selection& selection : selections)
            if (selection.matches(*test))
                arguments << selection.function;
        if (!selections.empty() && arguments.size() == options.size() + 1)
            continue;
        std::vector<char*> pointers;
        for (QByteArray& argument : arguments)
            pointers.push_back(argument.data());
        failed += QTest::qExec(test.get(), int(pointers.size()), pointers.data()) != 0 ? 1 : 0;
    }
    return failed;
}

} // namespace TestMain

#define OTW_TEST(Class)                                                                            \
    static const bool Class##Registered =                                                          \
        TestMain::add([] { return std::unique_ptr<QObject>(std::make_unique<Class>()); });
