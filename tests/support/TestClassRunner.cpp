/*
 * Runs the chosen test classes one after another on the same arguments and turns their failure
 * counts into an exit code.
 */
#include "TestClassRunner.h"

#include <cstdio>
#include <cstring>
#include <vector>

int RunTestClasses(int argc, char** argv, std::initializer_list<TestClass> classes) {
    std::vector<char*> args(argv, argv + argc);
    const char* only = nullptr;
    // A misspelt "PassingTests" still counts as a class name here, and so fails below.
    if (args.size() > 1 && args[1][0] != '-' && std::strstr(args[1], "Test") != nullptr) {
        only = args[1];
        args.erase(args.begin() + 1);
    }
    int failures = 0;
    bool ranAny = false;
    for (const TestClass& test : classes) {
        if (only != nullptr && std::strcmp(only, test.name) != 0) continue;
        ranAny = true;
        failures += test.run(static_cast<int>(args.size()), args.data());
    }
    if (!ranAny) {
        std::fprintf(stderr, "%s: no test class named %s\n", argv[0], only ? only : "(any)");
        return 1;
    }
    // Exit codes keep only 8 bits: 256 failures returned as they are would read as 0.
    return failures == 0 ? 0 : 1;
}
