// The data's manifest: written for a folder, it finds every kind of change to the files.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "DataManifest.h"
#include "DictionaryData.h"
#include "TempDir.h"

using namespace mondaro;

namespace {

// A data folder of small files of different sizes (none a multiple of 8 but one) and its
// manifest.
void MakeFolder(const TempDir& dir) {
    size_t size = 3;
    for (const std::string& name : datamanifest::DataFiles()) {
        std::vector<uint8_t> bytes(size);
        // The letters depend on both position and size. The first file, of 3 bytes, holds "DKR".
        for (size_t i = 0; i < size; ++i)
            bytes[i] = uint8_t('A' + (i * 7 + size) % 26);
        dir.Write(name, bytes);
        // The sizes run 3, 10, 31, 94 and so on. The damage cases rely on them: a change at offset
        // 1000 needs a longer file, and cutting a file to 10 bytes is damage only if it had
        // another size.
        size = size * 3 + 1;
    }
    std::string error;
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(datamanifest::Write(dir.File(""), error)) << error;
}

// The size stays the same, so only a check of the content can notice. An offset past the end makes
// at() throw instead of leaving the file unchanged.
void ChangeByte(const TempDir& dir, const std::string& name, size_t at, uint8_t bits) {
    std::vector<uint8_t> bytes = TempDir::Read(dir.File(name));
    bytes.at(at) ^= bits;
    dir.Write(name, bytes);
}

TEST(DataManifest, AWholeFolderPassesAndEveryChangeIsFound) {
    struct Case {
        const char* what;
        std::function<void(const TempDir&)> damage;
        const char* problem;
    };
    const Case cases[] = {
        {"one bit inside a word of the last file",
         [](auto& dir) { ChangeByte(dir, dictdata::kPronunciationFile, 1000, 0x01); },
         "ipa.bin: its content is not"},
        {"a space that became a letter, in the tail of a file",
         [](auto& dir) { ChangeByte(dir, dictdata::kWordFile[0], 2, 'R' ^ ' '); },
         "l1out.bin: its content is not"},
        {"a file cut short",
         [](auto& dir) { std::filesystem::resize_file(dir.File(dictdata::kTableFile[1]), 10); },
         "l2l1data.bin: its size is not"},
        {"a file missing",
         [](auto& dir) { std::filesystem::remove(dir.File(dictdata::kBaseFormFile)); },
         "baseform.bin: file is missing"},
        {"the manifest missing",
         [](auto& dir) { std::filesystem::remove(dir.File(dictdata::kManifestFile)); },
         "manifest.txt: file is missing"},
        {"a line of the manifest lost",
         [](auto& dir) {
             std::vector<uint8_t> text = TempDir::Read(dir.File(dictdata::kManifestFile));
             // The guard keeps the unsigned subtraction from wrapping round when the text has 20
             // bytes or fewer.
             text.resize(text.size() > 20 ? text.size() - 20 : 0);
             dir.Write(dictdata::kManifestFile, text);
         },
         "manifest.txt: is damaged"},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh folder, so that one damage cannot add to the next.
        TempDir dir;
        MakeFolder(dir);
        std::vector<std::string> problems;
        // The untouched folder must pass first; otherwise the failure below would not prove that
        // the damage caused it.
        EXPECT_TRUE(datamanifest::Check(dir.File(""), problems)) << c.what;
        c.damage(dir);
        EXPECT_FALSE(datamanifest::Check(dir.File(""), problems)) << c.what;
        // One damage gives exactly one problem: the other files must not be reported along with
        // it.
        ASSERT_EQ(problems.size(), 1u) << c.what;
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << c.what << ": " << problems[0];
    }
}

TEST(DataManifest, TheChecksumOfKnownBytesStaysTheSame) {
    // Written into every installed manifest: a change here is a change of the format.
    const auto sum = [](const char* text, size_t size) {
        // The size is passed separately, so a NUL byte can be counted like any other.
        return datamanifest::Checksum(reinterpret_cast<const uint8_t*>(text), size);
    };
    EXPECT_EQ(sum("SOAKING WET", 11), 0x4a4941cfa9c276b8u);
    // Both texts have 11 bytes and differ only at index 7, so the length cannot tell them apart.
    EXPECT_NE(sum("SOAKINGRWET", 11), sum("SOAKING WET", 11));
    EXPECT_NE(sum("", 0), sum("", 1));  // a NUL byte more
}

}  // namespace
