#pragma once

// The test classes of pages_tests, run by name from PagesMain.cpp.
int RunFilteredPageTest(int argc, char** argv);
int RunQueryPageTest(int argc, char** argv);
int RunSavedListsTest(int argc, char** argv);
