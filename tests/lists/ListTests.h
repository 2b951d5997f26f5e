#pragma once

// The test classes of lists_tests, run by name from main.cpp.
int RunWordWindowTest(int argc, char** argv);
int RunWordListPageTest(int argc, char** argv);
