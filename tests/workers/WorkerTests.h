#pragma once

// The test classes of workers_tests, run by name from main.cpp.
int RunSourceTextTranslationTest(int argc, char** argv);
int RunQuerySearchTest(int argc, char** argv);
int RunWorkerThreadTest(int argc, char** argv);
int RunWindowCallsTest(int argc, char** argv);
