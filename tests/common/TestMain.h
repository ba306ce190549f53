#pragma once

#include <QObject>
#include <QTest>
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

inline int runAll(int argc, char** argv) {
    int failed = 0;
    for (const Factory& factory : registry()) {
        const std::unique_ptr<QObject> test = factory();
        failed += QTest::qExec(test.get(), argc, argv) != 0 ? 1 : 0;
    }
    return failed;
}

} // namespace TestMain

#define OTW_TEST(Class)                                                                            \
    static const bool Class##Registered =                                                          \
        TestMain::add([] { return std::unique_ptr<QObject>(std::make_unique<Class>()); });
