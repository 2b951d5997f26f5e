#include <QApplication>

#include <cstring>
#include <vector>

#include "PagesTests.h"

namespace {

struct TestClass {
    const char* name;
    int (*run)(int, char**);
};

const TestClass kTestClasses[] = {
    {"FilteredPageTest", RunFilteredPageTest},
    {"QueryPageTest", RunQueryPageTest},
    {"SavedListsTest", RunSavedListsTest},
};

}  // namespace

// pages_tests [TestClass] [QTest options]: one class by name, or all of them.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::vector<char*> args(argv, argv + argc);
    const char* only = nullptr;
    if (args.size() > 1 && args[1][0] != '-' && std::strstr(args[1], "Test") != nullptr) {
        only = args[1];
        args.erase(args.begin() + 1);
    }
    int failures = 0;
    for (const TestClass& test : kTestClasses) {
        if (only != nullptr && std::strcmp(only, test.name) != 0) continue;
        failures += test.run(static_cast<int>(args.size()), args.data());
    }
    return failures == 0 ? 0 : 1;
}
