/*
 * Locates the program's folder through procfs and derives from it where the read-only files lie.
 */
#include "InstallLayout.h"

#include <filesystem>
#include <system_error>

#include "DictionaryData.h"

namespace mondaro::install {

namespace fs = std::filesystem;

std::string ExecutableFolder() {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return executable.parent_path().string();
}

bool HoldsData(const std::string& folder) {
    std::error_code error;
    // With the error code a missing or unreadable folder gives false instead of an exception.
    return fs::is_directory(fs::path(folder) / dictdata::kFolder, error);
}

std::string ReadOnlyFolder(const std::string& programFolder) {
    if (HoldsData(programFolder)) return programFolder;
    // Folds any ".." by text alone, without consulting the disk.
    return (fs::path(programFolder) / MONDARO_SHARE_FROM_PROGRAMS).lexically_normal().string();
}

}  // namespace mondaro::install
