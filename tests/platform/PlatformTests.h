#pragma once

// Each test class of the platform layer, run by name from main().
int RunMessageTableTest(int argc, char** argv);
int RunDialogTemplateTest(int argc, char** argv);
int RunSystemColorsTest(int argc, char** argv);
int RunCodePageTest(int argc, char** argv);
int RunClipboardTest(int argc, char** argv);
int RunFontLibraryTest(int argc, char** argv);
int RunSingleInstanceTest(int argc, char** argv);
int RunKeyboardServicesTest(int argc, char** argv);
int RunDesktopShellTest(int argc, char** argv);
