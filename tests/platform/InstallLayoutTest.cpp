// Where an installation's programs find its read-only files.
#include <gtest/gtest.h>

#include <filesystem>

#include "InstallLayout.h"
#include "TempDir.h"

using namespace mondaro;

namespace {

// A "data" folder beside the programs makes their own folder the read-only one.
TEST(InstallLayout, StagedProgramsHaveTheirFilesBesideThem) {
    TempDir stage;
    std::filesystem::create_directory(stage.File("data"));
    EXPECT_TRUE(install::HoldsData(stage.File("")));
    EXPECT_EQ(install::ReadOnlyFolder(stage.File("")), stage.File(""));
}

// The shared folder is never created here, so its path is derived from the prefix without asking
// whether it exists.
TEST(InstallLayout, InstalledProgramsFindTheSharedFolderOfTheirPrefix) {
    TempDir prefix;
    std::filesystem::create_directories(prefix.File("lib/mondaro-dictionary"));
    EXPECT_FALSE(install::HoldsData(prefix.File("lib/mondaro-dictionary")));
    EXPECT_EQ(install::ReadOnlyFolder(prefix.File("lib/mondaro-dictionary")),
              prefix.File("share/mondaro-dictionary"));
}

// The name alone is not enough; it must be a directory.
TEST(InstallLayout, AFileNamedDataIsNoDataFolder) {
    TempDir folder;
    folder.Write("data", {'x'});
    EXPECT_FALSE(install::HoldsData(folder.File("")));
}

// The expected path is supplied by the build.
TEST(InstallLayout, TheExecutableFolderIsThisTestsFolder) {
    EXPECT_EQ(install::ExecutableFolder(), MONDARO_TEST_FOLDER);
}

}  // namespace
