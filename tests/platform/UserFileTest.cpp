// The user's own files and folders: what is read, what is replaced, and what is left alone.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "TempDir.h"
#include "UserFile.h"

using namespace mondaro;
namespace fs = std::filesystem;
using Status = userfile::ReadResult::Status;

namespace {

// Only has to differ from root and from the account running the tests. No such account need exist,
// since ownership is given by number.
constexpr uid_t kOtherUser = 54321;

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

std::string Text(const std::string& file) {
    const std::vector<uint8_t> bytes = TempDir::Read(file);
    return {bytes.begin(), bytes.end()};
}

mode_t ModeOf(const std::string& path) {
    struct stat info {};
    ::lstat(path.c_str(), &info);
    // Keeps the permission bits together with setuid, setgid and sticky, and drops the file type.
    return info.st_mode & 07777;
}

// Another user's ownership can only be given by root.
bool GiveToOtherUser(const std::string& path) {
    // lchown changes a link itself and not its target. False means that the case cannot be set up,
    // and callers leave out the checks that need it.
    return ::geteuid() == 0 && ::lchown(path.c_str(), kOtherUser, kOtherUser) == 0;
}

// One row of the table: how to set up the file, and what Read must report about it. For a file
// that cannot be used, bytes is empty and why is a piece of the expected error.
struct ReadCase {
    const char* name;
    // Makes "lang1.sav" in the folder; false when the case cannot be made by this user.
    std::function<bool(const TempDir& dir, const std::string& file)> make;
    Status status;
    const char* bytes;
    const char* why;  // part of the error
};

TEST(UserFile, ReadsOnlyTheUsersOwnRegularFiles) {
    const ReadCase cases[] = {
        {"missing", [](auto&, auto&) { return true; }, Status::Missing, "", ""},
        {"empty",
         [](auto& dir, auto&) {
             dir.Write("lang1.sav", {});
             return true;
         },
         Status::Read, "", ""},
        {"a list",
         [](auto& dir, auto&) {
             dir.Write("lang1.sav", Bytes("CAT\r\n"));
             return true;
         },
         Status::Read, "CAT\r\n", ""},
        {"a folder", [](auto&, auto& file) { return fs::create_directory(file); }, Status::Unusable,
         "", "not a regular file"},
        {"a pipe, read without waiting for a writer",
         [](auto&, auto& file) { return ::mkfifo(file.c_str(), 0644) == 0; }, Status::Unusable, "",
         "not a regular file"},
        {"a device through a link",
         [](auto&, auto& file) {
             // Reading this device would never reach an end, so it has to be refused and not read
             // up to the limit.
             fs::create_symlink("/dev/zero", file);
             return true;
         },
         Status::Unusable, "", "link"},
        {"a link to a file in the same folder",
         [](auto& dir, auto& file) {
             // The link is relative and its target belongs to the user in the same folder: the one
             // kind of link in this table that is followed.
             dir.Write("own.txt", Bytes("OWN\r\n"));
             fs::create_symlink("own.txt", file);
             return true;
         },
         Status::Read, "OWN\r\n", ""},
        {"a link to a file elsewhere",
         [](auto& dir, auto& file) {
             fs::create_directory(dir.File("home"));
             dir.Write("home/notes.txt", Bytes("SECRET"));
             fs::create_symlink(dir.File("home/notes.txt"), file);
             return true;
         },
         Status::Unusable, "", "link"},
        {"a dangling link",
         [](auto&, auto& file) {
             fs::create_symlink("gone.txt", file);
             return true;
         },
         Status::Unusable, "", "link"},
        {"writable by everyone",
         [](auto& dir, auto& file) {
             dir.Write("lang1.sav", Bytes("X"));
             // Set by chmod because the umask usually takes the write bits for others away when a
             // file is created.
             return ::chmod(file.c_str(), 0666) == 0;
         },
         Status::Unusable, "", "another user"},
        {"larger than allowed",
         [](auto& dir, auto&) {
             // 17 bytes, one more than the limit of 16 that the loop below passes to Read.
             dir.Write("lang1.sav", Bytes(std::string(17, 'L')));
             return true;
         },
         Status::Unusable, "", "too large"},
        {"not readable (as a normal user)",
         [](auto& dir, auto& file) {
             dir.Write("lang1.sav", Bytes("CAT\r\n"));
             ::chmod(file.c_str(), 0200);
             // Root may read a file whatever its mode, so the case says nothing for root and is
             // skipped.
             return ::geteuid() != 0;
         },
         Status::Unusable, "", "Permission denied"},
        {"another user's file (made by root)",
         [](auto& dir, auto& file) {
             dir.Write("lang1.sav", Bytes("PLANTED"));
             return GiveToOtherUser(file);
         },
         Status::Unusable, "", "another user"},
    };
    for (const ReadCase& c : cases) {
        // A new folder for each case, so that files and links of one cannot change the result of
        // the next.
        TempDir dir;
        const std::string file = dir.File("lang1.sav");
        if (!c.make(dir, file)) {
            std::printf("skipped \"%s\": needs another kind of account\n", c.name);
            continue;
        }
        const userfile::ReadResult result = userfile::Read(file, 16);
        EXPECT_EQ(result.status, c.status) << c.name;
        // Also checked for refused files: none of their content may come back along with the
        // error.
        EXPECT_EQ(result.bytes, c.bytes) << c.name;
        if (c.status == Status::Unusable) {
            // The error has to name the file as the caller gave it, besides the reason.
            EXPECT_NE(result.error.find(file), std::string::npos) << c.name << ": " << result.error;
            EXPECT_NE(result.error.find(c.why), std::string::npos)
                << c.name << ": " << result.error;
        }
    }
}

TEST(UserFile, ReplacesAFileWholeWithItsModeNeverWiderThan0644) {
    TempDir dir;
    const std::string file = dir.File("lang1.sav");
    // The umask belongs to the whole process, so the old value is kept to be put back for the
    // tests that follow.
    const mode_t umaskBefore = ::umask(077);
    std::string error;
    ASSERT_TRUE(userfile::Replace(file, "NEW\r\n", error)) << error;
    // A new file starts from 0644 at most, and the umask takes its bits away: 0644 without 077 is
    // 0600.
    EXPECT_EQ(ModeOf(file), 0600u);  // the user's umask
    ::umask(022);
    ASSERT_TRUE(::chmod(file.c_str(), 0640) == 0);
    ASSERT_TRUE(userfile::Replace(file, "NEWER\r\n", error)) << error;
    // 0640 lies within 0644, so replacing the file changes nothing about its mode, although a new
    // file would get 0644 under this umask.
    EXPECT_EQ(ModeOf(file), 0640u);  // kept
    ASSERT_TRUE(::chmod(file.c_str(), 0755) == 0);
    ASSERT_TRUE(userfile::Replace(file, "LAST", error)) << error;
    // Of 0755 only the bits also in 0644 remain, so the execute rights go.
    EXPECT_EQ(ModeOf(file), 0644u);  // narrowed
    ::umask(022);
    ASSERT_TRUE(userfile::Replace(dir.File("fresh.sav"), "", error)) << error;
    EXPECT_EQ(ModeOf(dir.File("fresh.sav")), 0644u);
    ::umask(umaskBefore);
    EXPECT_EQ(Text(file), "LAST");
    // Just lang1.sav and fresh.sav: no helper file may be left behind by the replacing.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.File("")), fs::directory_iterator()), 2);
}

TEST(UserFile, WritesThroughALinkOnlyToTheUsersFileInTheSameFolder) {
    TempDir dir;
    dir.Write("own.sav", Bytes("OLD"));
    fs::create_symlink("own.sav", dir.File("lang1.sav"));
    std::string error;
    ASSERT_TRUE(userfile::Replace(dir.File("lang1.sav"), "NEW", error)) << error;
    // The target is rewritten and the link stays a link; putting a new file over the link's name
    // would break this.
    EXPECT_TRUE(fs::is_symlink(dir.File("lang1.sav")));
    EXPECT_EQ(Text(dir.File("own.sav")), "NEW");

    fs::create_directory(dir.File("home"));
    dir.Write("home/notes.txt", Bytes("MY NOTES"));
    fs::create_symlink(dir.File("home/notes.txt"), dir.File("lang2.sav"));
    // The target is the user's own file but lies in another folder, which is enough to refuse it.
    // Both the notes and the link must come through unchanged.
    EXPECT_FALSE(userfile::Replace(dir.File("lang2.sav"), "OVERWRITTEN", error));
    EXPECT_NE(error.find("lang2.sav"), std::string::npos) << error;
    EXPECT_EQ(Text(dir.File("home/notes.txt")), "MY NOTES");
    EXPECT_TRUE(fs::is_symlink(dir.File("lang2.sav")));
}

TEST(UserFile, LeavesWhatIsNoFileOfTheUsersAsItIs) {
    TempDir dir;
    std::string error;
    fs::create_directory(dir.File("folder.sav"));
    EXPECT_FALSE(userfile::Replace(dir.File("folder.sav"), "X", error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    ASSERT_EQ(::mkfifo(dir.File("pipe.sav").c_str(), 0644), 0);
    // Opening a pipe for writing can wait for a reader, and none ever comes here, so Replace must
    // turn it down without hanging.
    EXPECT_FALSE(userfile::Replace(dir.File("pipe.sav"), "X", error));
    // The folder is missing, and Replace reports that instead of creating it; the count at the end
    // would show a new entry.
    EXPECT_FALSE(userfile::Replace(dir.File("missing/lang1.sav"), "X", error));
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
    dir.Write("planted.sav", Bytes("PLANTED"));
    if (GiveToOtherUser(dir.File("planted.sav"))) {
        EXPECT_FALSE(userfile::Replace(dir.File("planted.sav"), "X", error));
        EXPECT_EQ(Text(dir.File("planted.sav")), "PLANTED");
    }
    // The folder, the pipe and planted.sav, so the failed calls left nothing of their own.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.File("")), fs::directory_iterator()), 3);
}

TEST(UserFile, AFolderIsOwnOnlyWhenNobodyElseMayChangeItOrAFolderAbove) {
    TempDir dir;
    std::string why;
    EXPECT_TRUE(userfile::IsOwnFolder(dir.File(""), why)) << why;
    EXPECT_FALSE(userfile::IsOwnFolder(dir.File("missing"), why));

    fs::create_directories(dir.File("open/inner"));
    ::chmod(dir.File("open").c_str(), 0777);
    EXPECT_FALSE(userfile::IsOwnFolder(dir.File("open"), why));
    EXPECT_NE(why.find("another user"), std::string::npos) << why;
    // The inner folder's own rights were not widened. It fails because of its parent, which the
    // error must name.
    EXPECT_FALSE(userfile::IsOwnFolder(dir.File("open/inner"), why));
    EXPECT_NE(why.find(dir.File("open")), std::string::npos) << why;
    ::chmod(dir.File("open").c_str(), 01777);  // shared, as /tmp: names in it stay their owners'
    EXPECT_TRUE(userfile::IsOwnFolder(dir.File("open/inner"), why)) << why;

    fs::create_directory(dir.File("theirs"));
    fs::create_symlink(dir.File("theirs"), dir.File("link"));
    // Without root the test ends here as skipped, after the checks above have run.
    if (!GiveToOtherUser(dir.File("theirs"))) GTEST_SKIP() << "another user's folder needs root";
    EXPECT_FALSE(userfile::IsOwnFolder(dir.File("theirs"), why));
    // The link is the tester's own, but what it leads to belongs to someone else, and that
    // decides.
    EXPECT_FALSE(userfile::IsOwnFolder(dir.File("link"), why));
}

}  // namespace
