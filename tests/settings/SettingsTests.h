#pragma once

// The test classes of settings_tests, run by name from main.cpp.
int RunLanguagesTest(int argc, char** argv);
int RunSettingsFileTest(int argc, char** argv);
int RunPropertiesDialogTest(int argc, char** argv);
int RunContextEditTest(int argc, char** argv);
