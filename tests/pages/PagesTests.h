#pragma once

// The test classes of pages_tests, run by name from main.cpp.
int RunWordWindowTest(int argc, char** argv);
int RunWordListPageTest(int argc, char** argv);
int RunFilteredPageTest(int argc, char** argv);
int RunQueryPageTest(int argc, char** argv);
int RunSavedListsTest(int argc, char** argv);
