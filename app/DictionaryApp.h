#pragma once

#include <QString>

#include <string>

namespace mondaro {

// The life of the process: one instance, the own fonts, the main window, and their undoing.
class DictionaryApp {
public:
    // Runs the whole program and returns the process's exit status.
    static int Run(int argc, char** argv);

    // The message for data that cannot be used: the file and why, and the folder looked in.
    static QString DataErrorText(const std::string& error, const QString& folder);
    // The message that the user's own folder cannot be made or used, and why.
    static QString UserFolderErrorText(const std::string& error, const QString& folder);
    // The message after a run whose Filtered lists or settings (`what`) could not be saved.
    static QString SaveErrorText(const char* what, const std::string& error);
    // The message for a saved list or the settings file that is there but cannot be read.
    static QString UnreadFileText(const std::string& problem);
    // The message that the settings' folder is not the user's own, and why.
    static QString SettingsFolderErrorText(const std::string& why);
};

}  // namespace mondaro
