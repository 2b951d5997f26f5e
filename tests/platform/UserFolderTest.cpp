// The user's own folder: its place, and the links to an installation's read-only files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "TempDir.h"
#include "UserFolder.h"

using namespace mondaro;
namespace fs = std::filesystem;

namespace {

// Checks where the user's folder is placed and how it is filled with links to an installation.
// PathFor gets its two inputs as arguments, so a table covers it without changing the environment.
// The other tests share a fixture that builds a small installation and an empty user area in
// temporary folders, calls Prepare and then reads the links back from disk. Failure is reported in
// two parts: a false result and a text in error.
TEST(UserFolder, FollowsTheFreedesktopRuleForItsPlace) {
    struct Case {
        const char* dataHome;
        const char* home;
        const char* folder;
    };
    // An absolute first value decides alone, even with no home. Unset, empty or relative, it gives
    // way to the home: "relative/share" with "/home/anna" gives
    // "/home/anna/.local/share/mondaro-dictionary". A relative home counts as none, and then the
    // result is the empty string.
    const Case cases[] = {
        {"/data/home", "/home/anna", "/data/home/mondaro-dictionary"},
        {nullptr, "/home/anna", "/home/anna/.local/share/mondaro-dictionary"},
        {"", "/home/anna", "/home/anna/.local/share/mondaro-dictionary"},
        {"relative/share", "/home/anna", "/home/anna/.local/share/mondaro-dictionary"},
        {"/data/home", nullptr, "/data/home/mondaro-dictionary"},
        {nullptr, nullptr, ""},
        {nullptr, "relative", ""},
    };
    // The added text tells an unset value from an empty one when a row fails.
    for (const Case& c : cases)
        EXPECT_EQ(userfolder::PathFor(c.dataHome, c.home), c.folder)
            << (c.dataHome ? c.dataHome : "(unset)") << ", " << (c.home ? c.home : "(unset)");
}

// An installation's read-only folder as the stage has it: data, faces, help, beside the
// programs and the lists of a run in the stage itself.
class UserFolderLinks : public testing::Test {
protected:
    // The user's folder is deliberately not made here: some tests need Prepare to make it, others
    // fill it first or block its parent with a file.
    void SetUp() override {
        fs::create_directories(installed.File("data"));
        fs::create_directories(installed.File("help"));
        installed.Write("palvexgr.ttf", {'f'});
        installed.Write("dict.chm", {'h'});
        installed.Write("lang1.sav", {'L'});
        installed.Write(".hidden", {'.'});
        // The execute bits of mode 0755 are set after the write, as the file must exist first.
        // They make this entry a program, which must not be linked.
        installed.Write("mondaro-dictionary", {'p'});
        ::chmod(installed.File("mondaro-dictionary").c_str(), 0755);
    }
    // Names lang1.sav as the file to leave out. Tests that need another source or an empty folder
    // name call userfolder::Prepare directly.
    bool Prepare() { return userfolder::Prepare(installed.File(""), folder, {"lang1.sav"}, error); }
    // read_symlink throws when the name is missing or is no link, so a real file in its place
    // fails the test too.
    fs::path LinkOf(const std::string& name) { return fs::read_symlink(fs::path(folder) / name); }

    TempDir installed, user;
    // Initialized from user, so it must be declared after it. The parent "share" does not exist
    // yet either, so Prepare has to make both levels.
    std::string folder = user.File("share/mondaro-dictionary");
    std::string error;
};

TEST_F(UserFolderLinks, LinksTheReadOnlyFilesAndNothingElse) {
    ASSERT_TRUE(Prepare()) << error;
    // The links hold the resolved path. Without canonical the comparison would fail wherever the
    // temporary folder is itself reached through a link.
    const fs::path source = fs::canonical(installed.File(""));
    for (const char* name : {"data", "help", "palvexgr.ttf", "dict.chm"})
        EXPECT_EQ(LinkOf(name), source / name) << name;
    // symlink_status looks at the entry itself; following it would report a dangling link as
    // absent and hide a wrongly made one.
    for (const char* name : {"lang1.sav", ".hidden", "mondaro-dictionary"})
        EXPECT_FALSE(fs::exists(fs::symlink_status(fs::path(folder) / name))) << name;
    // A second start finds everything in place.
    EXPECT_TRUE(Prepare()) << error;
    EXPECT_EQ(LinkOf("data"), source / "data");
}

TEST_F(UserFolderLinks, ReplacesLinksOfAnotherInstallationAndKeepsTheUsersOwnFiles) {
    fs::create_directories(folder);
    // Two dangling links under names the installation has: these are to be pointed at the new
    // source.
    fs::create_symlink("/elsewhere/data", fs::path(folder) / "data");
    fs::create_symlink("/elsewhere/gone.ttf", fs::path(folder) / "palvexgr.ttf");
    // A real folder and a real file under installed names belong to the user and must survive with
    // their content.
    fs::create_directory(fs::path(folder) / "help");
    const std::string own = (fs::path(folder) / "dict.chm").string();
    { std::ofstream(own) << "mine"; }

    ASSERT_TRUE(Prepare()) << error;
    const fs::path source = fs::canonical(installed.File(""));
    EXPECT_EQ(LinkOf("data"), source / "data");
    EXPECT_EQ(LinkOf("palvexgr.ttf"), source / "palvexgr.ttf");
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(fs::path(folder) / "help")));
    EXPECT_EQ(TempDir::Read(own), (std::vector<uint8_t>{'m', 'i', 'n', 'e'}));
    // Nothing put here begins with a dot, so such a name would be something Prepare left behind
    // while replacing links.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        EXPECT_FALSE(entry.path().filename().string().starts_with('.')) << entry.path();
}

// After the installation a link pointed into was removed, the link goes; what the user keeps
// there stays, even a link whose target is away.
TEST_F(UserFolderLinks, LinksIntoARemovedInstallationAreRemoved) {
    fs::create_directories(folder);
    const fs::path at = folder;
    // The four dangling links differ in one respect at a time: old-help points into an
    // installation's folder and goes, lang1.sav has a name left out of linking, my-notes points
    // elsewhere, and .x is hidden.
    fs::create_symlink("/removed/share/mondaro-dictionary/old-help", at / "old-help");
    fs::create_symlink("/removed/share/mondaro-dictionary/lang1.sav", at / "lang1.sav");
    fs::create_symlink("/media/stick/notes.txt", at / "my-notes");
    fs::create_symlink("/removed/share/mondaro-dictionary/.x", at / ".x");
    ASSERT_TRUE(Prepare()) << error;
    EXPECT_FALSE(fs::exists(fs::symlink_status(at / "old-help")));
    for (const char* kept : {"lang1.sav", "my-notes", ".x"})
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(at / kept))) << kept;
    EXPECT_EQ(LinkOf("data"), fs::canonical(installed.File("")) / "data");
}

TEST_F(UserFolderLinks, AFolderThatCannotBeMadeIsAnErrorNamingIt) {
    // A file where a folder should be fails for root too.
    user.Write("share", {'x'});
    EXPECT_FALSE(Prepare());
    // The text must hold the whole path of the wanted folder, not just that of the file in its
    // way.
    EXPECT_NE(error.find(folder), std::string::npos) << error;
}

TEST_F(UserFolderLinks, AMissingInstallationIsAnError) {
    EXPECT_FALSE(userfolder::Prepare(installed.File("gone"), folder, {}, error));
    EXPECT_NE(error.find(installed.File("gone")), std::string::npos) << error;
}

TEST_F(UserFolderLinks, NoHomeIsAnError) {
    // The empty folder name is what PathFor returns when neither value can be used, so its result
    // can be passed on unchecked and the failure surfaces here.
    EXPECT_FALSE(userfolder::Prepare(installed.File(""), "", {}, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
