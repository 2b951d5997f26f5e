#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestClassRunner.h"

namespace {

std::vector<std::string> ran;
std::vector<std::string> arguments;

int Passing(int argc, char** argv) {
    ran.push_back("Passing");
    arguments.assign(argv, argv + argc);
    return 0;
}
int Failing(int, char**) {
    ran.push_back("Failing");
    return 1;
}

// `args` is taken by value because argv points into its strings, which must stay alive and
// writable during the run.
int RunWith(std::vector<std::string> args) {
    ran.clear();
    arguments.clear();
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    return RunTestClasses(static_cast<int>(argv.size()), argv.data(),
                          {{"PassingTest", Passing}, {"FailingTest", Failing}});
}

}  // namespace

TEST(TestClassRunner, RunsOnlyTheNamedClassWithTheRestOfTheArguments) {
    EXPECT_EQ(RunWith({"exe", "PassingTest", "-v2"}), 0);
    EXPECT_EQ(ran, std::vector<std::string>{"Passing"});
    EXPECT_EQ(arguments, (std::vector<std::string>{"exe", "-v2"}));
}

TEST(TestClassRunner, RunsEveryClassWithoutANameAndFailsWhenOneFails) {
    // Passing runs first and Failing second, so a code of 1 shows that a later failure counts.
    EXPECT_EQ(RunWith({"exe", "-silent"}), 1);
    EXPECT_EQ(ran, (std::vector<std::string>{"Passing", "Failing"}));
}

TEST(TestClassRunner, AnUnknownClassNameFailsWithoutRunningAnything) {
    EXPECT_EQ(RunWith({"exe", "PassingTests"}), 1);
    EXPECT_TRUE(ran.empty());
}
