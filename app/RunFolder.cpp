/*
 * Decides which folder the process works in and makes it the current one. EnterRunFolder returns
 * early when ChooseRunPlace lets it stay where it is. Otherwise it finds the read-only data,
 * prepares the user's folder from it and changes into that folder, stopping at the first step that
 * fails.
 */
#include "RunFolder.h"

#include <QDir>
#include <QFileInfo>

#include "DictionaryData.h"
#include "InstallLayout.h"
#include "SavedLists.h"
#include "UserFolder.h"

namespace mondaro {

RunPlace ChooseRunPlace(bool currentHoldsData, bool currentIsUserFolder) {
    return currentHoldsData && !currentIsUserFolder ? RunPlace::CurrentFolder
                                                    : RunPlace::UserFolder;
}

RunFolderResult EnterRunFolder() {
    using Status = RunFolderResult::Status;
    const std::string user = userfolder::Path();
    const QString current = QDir::current().canonicalPath();
    // Both paths are canonical, so reaching the user's folder through a symbolic link still counts
    // as being in it.
    const bool inUserFolder =
        !user.empty() && QFileInfo(QString::fromStdString(user)).canonicalFilePath() == current;
    if (ChooseRunPlace(install::HoldsData(current.toStdString()), inUserFolder) ==
        RunPlace::CurrentFolder)
        return {};

    const std::string programs = install::ExecutableFolder();
    // An unknown executable folder stays empty here and ends as NoData below.
    const std::string readOnly = programs.empty() ? programs : install::ReadOnlyFolder(programs);
    if (readOnly.empty() || !install::HoldsData(readOnly))
        return {Status::NoData, readOnly + "/" + dictdata::kFolder, "no dictionary data is there"};
    std::string error;
    if (!userfolder::Prepare(readOnly, user, {kSavedList1, kSavedList2}, error))
        return {Status::NoUserFolder, user, error};
    if (!QDir::setCurrent(QString::fromStdString(user)))
        return {Status::NoUserFolder, user, user + ": cannot be entered"};
    return {};
}

}  // namespace mondaro
