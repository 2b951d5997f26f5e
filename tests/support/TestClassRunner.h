#pragma once

#include <initializer_list>

// The Qt Test classes of one test executable, run by name: `exe [TestClass] [QTest options]`
// runs one class, `exe [QTest options]` all of them. A class name that is not among them fails
// the run, so a misspelt name in a test command never passes by running nothing. The caller
// makes the application object.
struct TestClass {
    const char* name;
    int (*run)(int, char**);
};

int RunTestClasses(int argc, char** argv, std::initializer_list<TestClass> classes);
