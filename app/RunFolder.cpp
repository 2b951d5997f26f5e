/*
 * Chooses between staying in the current folder and moving to the user's folder, then prepares and
 * enters the latter. The steps stop at the first failure and name the folder concerned. This code
 * changes the process's current folder only as its last step, and every result after the choice
 * carries the notice.
 */
#include "RunFolder.h"

#include <QDir>
#include <QFileInfo>

#include "DictionaryData.h"
#include "InstallLayout.h"
#include "SavedLists.h"
#include "UserFile.h"
#include "UserFolder.h"

namespace mondaro {

RunPlace ChooseRunPlace(bool currentHoldsData, bool currentIsUserFolder, CurrentFolder current) {
    return currentHoldsData && !currentIsUserFolder && current == CurrentFolder::Own
               ? RunPlace::CurrentFolder
               : RunPlace::UserFolder;
}

RunFolderResult EnterRunFolder() {
    using Status = RunFolderResult::Status;
    const std::string user = userfolder::Path();
    // Both sides are compared in canonical form, so reaching the user's folder through a link
    // still counts as being in it.
    const QString current = QDir::current().canonicalPath();
    const bool inUserFolder =
        !user.empty() && QFileInfo(QString::fromStdString(user)).canonicalFilePath() == current;
    const bool holdsData = install::HoldsData(current.toStdString());
    std::string notOwn;
    // A folder without data counts as Own without being checked: `notOwn` stays empty, no notice
    // arises, and the missing data alone sends the program to the user's folder.
    const CurrentFolder kind = !holdsData || userfile::IsOwnFolder(current.toStdString(), notOwn)
                                   ? CurrentFolder::Own
                                   : CurrentFolder::NotOwn;
    // The default result means Entered with no folder named, as the process stays where it is.
    if (ChooseRunPlace(holdsData, inUserFolder, kind) == RunPlace::CurrentFolder) return {};
    const std::string notice =
        kind == CurrentFolder::NotOwn
            ? notOwn + "; its data and lists are not used, the program runs in " + user
            : std::string();

    const std::string programs = install::ExecutableFolder();
    const std::string readOnly = programs.empty() ? programs : install::ReadOnlyFolder(programs);
    if (readOnly.empty() || !install::HoldsData(readOnly))
        return {Status::NoData, readOnly + "/" + dictdata::kFolder, "no dictionary data is there",
                notice};
    std::string error;
    // This comes before setCurrent because the folder may not exist until it is prepared.
    if (!userfolder::Prepare(readOnly, user, {kSavedList1, kSavedList2}, error))
        return {Status::NoUserFolder, user, error, notice};
    if (!QDir::setCurrent(QString::fromStdString(user)))
        return {Status::NoUserFolder, user, user + ": cannot be entered", notice};
    return {Status::Entered, user, {}, notice};
}

}  // namespace mondaro
