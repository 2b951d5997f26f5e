#pragma once

#include <cstring>
#include <initializer_list>
#include <vector>

// The Qt Test classes of one test executable, run by name: `exe [TestClass] [QTest options]`
// runs one class, `exe [QTest options]` all of them. The caller makes the application object.
struct TestClass {
    const char* name;
    int (*run)(int, char**);
};

inline int RunTestClasses(int argc, char** argv, std::initializer_list<TestClass> classes) {
    std::vector<char*> args(argv, argv + argc);
    const char* only = nullptr;
    if (args.size() > 1 && args[1][0] != '-' && std::strstr(args[1], "Test") != nullptr) {
        only = args[1];
        args.erase(args.begin() + 1);
    }
    int failures = 0;
    for (const TestClass& test : classes) {
        if (only != nullptr && std::strcmp(only, test.name) != 0) continue;
        failures += test.run(static_cast<int>(args.size()), args.data());
    }
    return failures == 0 ? 0 : 1;
}
