#pragma once

#include <QObject>
#include <QTest>
#include <algorithm>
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

// Whether a test class has a test function of that name (with or without a data tag).
inline bool hasFunction(const QObject& test, const char* argument) {
    QByteArray name(argument);
    if (const auto tag = name.indexOf(':'); tag >= 0)
        name.truncate(tag);
    name += "()";
    return test.metaObject()->indexOfMethod(name.constData()) >= 0;
}

// Functions named on the command line run in the classes that have them; the other
// classes are left out rather than failing on a name they lack.
inline int runAll(int argc, char** argv) {
    std::vector<std::unique_ptr<QObject>> tests;
    for (const Factory& factory : registry())
        tests.push_back(factory());
    auto named = [&](const QObject& test) {
        for (int i = 1; i < argc; ++i)
            if (hasFunction(test, argv[i]))
                return true;
        return false;
    };
    const bool anyNamed =
        std::any_of(tests.begin(), tests.end(), [&](const auto& test) { return named(*test); });
    int failed = 0;
    for (const auto& test : tests)
        if (!anyNamed || named(*test))
            failed += QTest::qExec(test.get(), argc, argv) != 0 ? 1 : 0;
    return failed;
}

} // namespace TestMain

#define OTW_TEST(Class)                                                                            \
    static const bool Class##Registered =                                                          \
        TestMain::add([] { return std::unique_ptr<QObject>(std::make_unique<Class>()); });
