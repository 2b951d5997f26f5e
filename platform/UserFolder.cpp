#include "UserFolder.h"

#include "UserFile.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace mondaro::userfolder {

namespace fs = std::filesystem;

namespace {

constexpr char kFolderName[] = "mondaro-dictionary";

bool IsAbsolute(const char* path) {
    return path && path[0] == '/';
}

bool IsProgram(const fs::directory_entry& entry) {
    // The status follows symbolic links, so a link to an executable counts as a program. A folder
    // is not a regular file and is linked whole, whatever its execute bits.
    std::error_code error;
    const fs::file_status status = entry.status(error);
    if (error || !fs::is_regular_file(status)) return false;
    const fs::perms execute =
        fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    return (status.permissions() & execute) != fs::perms::none;
}

std::string Failure(const fs::path& path, const std::error_code& error) {
    return path.string() + ": " + error.message();
}

// `link` points to `target` afterwards, unless a file of the user's holds its place.
bool Link(const fs::path& target, const fs::path& link, std::string& error) {
    // The link itself is examined, not its target, so a dangling link is still seen as a link and
    // can be replaced.
    std::error_code failed;
    const fs::file_status present = fs::symlink_status(link, failed);
    if (fs::is_symlink(present)) {
        if (fs::read_symlink(link, failed) == target) return true;
    } else if (fs::exists(present)) {
        return true;
    }
    // Made under a hidden name and renamed over the old link: the name is never missing.
    const fs::path fresh = link.parent_path() / ("." + link.filename().string() + ".link");
    // A leftover of an interrupted run would make create_symlink fail.
    fs::remove(fresh, failed);
    fs::create_symlink(target, fresh, failed);
    if (!failed) fs::rename(fresh, link, failed);
    if (!failed) return true;
    error = Failure(link, failed);
    fs::remove(fresh, failed);
    return false;
}

// Removes the links an earlier start made (a link named as its target) whose target is gone,
// as after the installation it pointed into was removed. The program's own files (a saved
// list may be a link of the user's), hidden entries, links of other names, files and folders
// stay.
void RemoveDanglingLinks(const fs::path& userFolder, const std::vector<std::string>& ownFiles) {
    std::error_code failed;
    for (fs::directory_iterator entry(userFolder, failed), end; !failed && entry != end;
         entry.increment(failed)) {
        const std::string name = entry->path().filename().string();
        if (name.starts_with('.')) continue;
        if (std::find(ownFiles.begin(), ownFiles.end(), name) != ownFiles.end()) continue;
        std::error_code unreadable;
        if (!entry->is_symlink(unreadable) || fs::exists(entry->path(), unreadable)) continue;
        const fs::path target = fs::read_symlink(entry->path(), unreadable);
        if (unreadable || target.filename() != entry->path().filename()) continue;
        fs::remove(entry->path(), unreadable);
    }
}

}  // namespace

std::string PathFor(const char* dataHome, const char* home) {
    // With "/data" and "/home/u" the result is "/data/mondaro-dictionary"; with "data" it is
    // "/home/u/.local/share/mondaro-dictionary".
    if (IsAbsolute(dataHome)) return (fs::path(dataHome) / kFolderName).string();
    if (IsAbsolute(home)) return (fs::path(home) / ".local/share" / kFolderName).string();
    return {};
}

std::string Path() {
    const char* home = std::getenv("HOME");
    if (!IsAbsolute(home)) {
        // A relative HOME counts as missing too. The account lookup may find nothing, and the null
        // then gives an empty path unless XDG_DATA_HOME is absolute.
        const passwd* account = ::getpwuid(::getuid());
        home = account ? account->pw_dir : nullptr;
    }
    return PathFor(std::getenv("XDG_DATA_HOME"), home);
}

bool Prepare(const std::string& readOnlyFolder, const std::string& userFolder,
             const std::vector<std::string>& ownFiles, std::string& error) {
    std::error_code failed;
    if (userFolder.empty()) {
        error = "no home folder is known for this user";
        return false;
    }
    fs::create_directories(userFolder, failed);
    if (failed) {
        error = Failure(userFolder, failed);
        return false;
    }
    // A folder someone else made or may change could lead the links and the lists anywhere.
    if (!userfile::IsOwnFolder(userFolder, error)) return false;
    const fs::path source = fs::canonical(readOnlyFolder, failed);
    if (failed) {
        error = Failure(readOnlyFolder, failed);
        return false;
    }
    RemoveDanglingLinks(userFolder, ownFiles);
    for (fs::directory_iterator entry(source, failed), end; !failed && entry != end;
         entry.increment(failed)) {
        const std::string name = entry->path().filename().string();
        if (name.starts_with('.') || IsProgram(*entry)) continue;
        if (std::find(ownFiles.begin(), ownFiles.end(), name) != ownFiles.end()) continue;
        if (!Link(entry->path(), fs::path(userFolder) / name, error)) return false;
    }
    if (failed) {
        error = Failure(source, failed);
        return false;
    }
    return true;
}

}  // namespace mondaro::userfolder
