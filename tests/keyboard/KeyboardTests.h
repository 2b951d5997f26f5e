#pragma once

// Each Qt Test class of the keyboard, run by name from main().
int RunKeyboardPanelTest(int argc, char** argv);
int RunKeyboardEmulationAppTest(int argc, char** argv);
