// Writes the fuzz targets' seed corpus with the project's own writers: small sound tables,
// word files and data folders, saved lists and articles. Usage: mondaro-fuzz-seeds FOLDER
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "BaseFormTableWriter.h"
#include "CharacterRules.h"
#include "DictionaryData.h"
#include "FuzzFiles.h"
#include "Language.h"
#include "PackedTableWriter.h"
#include "PronunciationTableWriter.h"
#include "SpellingTableWriter.h"
#include "WordListWriter.h"
#include "WordTrieWriter.h"

using namespace mondaro;

namespace {

// Binary mode keeps each byte as written. A file that cannot be opened reads as an empty string,
// with no error.
std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Missing parent folders are created too and an existing folder is left alone, so every seed can
// name its folder without an order of calls. A seed of the same name is replaced.
void Save(const std::string& folder, const std::string& name, const std::string& bytes) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
}

// Works on a copy, so the constant lists keep their order. A word's place in the result, counted
// from 1, is the number by which the tables refer to it.
std::vector<std::string> Sorted(std::vector<std::string> words, int language) {
    std::sort(words.begin(), words.end(), [language](const auto& a, const auto& b) {
        return CompareCollation(language, a, b) < 0;
    });
    return words;
}

// A word file and its companion as two strings.
bool TrieBytes(const std::vector<std::string>& words, const WordTrieWriter::Options& options,
               const FuzzFiles& scratch, std::string& trie, std::string& companion) {
    WordTrieWriter writer;
    // Every call uses the same two scratch names, so both files are read back before a later call
    // overwrites them.
    std::string bin = scratch.folder() + "/w.bin", tab = scratch.folder() + "/w.tab";
    // On failure both output strings are left untouched, and nothing is written when the build
    // itself fails.
    if (!writer.Build(words, options) || !writer.WriteFiles(bin, tab)) return false;
    trie = ReadWhole(bin);
    companion = ReadWhole(tab);
    return true;
}

// A direction table: row r's translations are the target words r % targets + 1 and the next,
// with labels stored as the dictionary reads them.
std::string TableBytes(size_t rows, size_t targets, PackedTableWriter::Choice coding,
                       const FuzzFiles& scratch, int shift = 2) {
    std::vector<uint32_t> first;
    std::vector<std::vector<uint32_t>> labels, words;
    for (size_t r = 0; r < rows; ++r) {
        // The first column counts the rows from 1 and is Identity coded in every table; the coding
        // argument reaches only the two list columns.
        first.push_back(uint32_t(r + 1));
        // Both numbers stay within 1..targets by wrapping round: with 7 targets, row 6 gives 7 and
        // 1, and row 7 gives 1 and 2.
        words.push_back({uint32_t(r % targets + 1), uint32_t((r + 1) % targets + 1)});
        // Two labels from 0 to 15 for the two translations: row 14 gives 1 and 14.
        labels.push_back(mondaro::dictdata::StoredLabels({int((r + 3) % 16), int(r % 16)}));
    }
    PackedTableWriter writer(shift);
    writer.AddColumn(PackedTableWriter::SingleValues(first, PackedTableWriter::Choice::Identity));
    writer.AddColumn(PackedTableWriter::Lists(labels, coding));
    writer.AddColumn(PackedTableWriter::Lists(words, coding));
    std::string path = scratch.folder() + "/t.bin";
    // An empty string stands for a failed write.
    if (!writer.Write(path)) return {};
    return ReadWhole(path);
}

// Not in collation order, as the last word shows, so main sorts the list before use. The words
// share beginnings (HOUSE, HOUSES, HOUSE-BOAT) and hold a period, a hyphen, a colon and a space.
const std::vector<std::string> kEnglishWords = {"A",     "A.D.",       "ABOUT",      "BIG",
                                                "HOUSE", "HOUSE-BOAT", "HOUSES",     "LIFE",
                                                "LOVE",  "TIME",       "AN: ARTICLE"};
// One byte a letter, unlike the UTF-8 of the article seeds below.
const std::vector<std::string> kGreekWords = {"\xC1\xC3\xC1\xD0\xC7", "\xD3\xD0\xC9\xD4\xC9",
                                              "\xCC\xC5\xC3\xC1\xCB\xCF", "\xC6\xD9\xC7",
                                              "\xD9\xD1\xC1"};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mondaro-fuzz-seeds FOLDER\n");
        return 2;
    }
    const std::string out = argv[1];
    // Holds the intermediate files; its destructor removes the folder on every return from main,
    // the early ones included.
    FuzzFiles scratch;
    using Choice = PackedTableWriter::Choice;

    // One table for each coding of the list columns, so that the corpus has a sound example of
    // each to start from.
    const std::pair<const char*, Choice> codings[] = {{"smallest", Choice::Smallest},
                                                      {"pair", Choice::Pair},
                                                      {"nibble", Choice::Nibble},
                                                      {"huffman", Choice::Huffman}};
    for (const auto& [name, coding] : codings) {
        // With 40 rows the translations wrap after 7 rows and the labels repeat after 16: the last
        // row, 39, names words 5 and 6 with labels 10 and 7.
        std::string table = TableBytes(40, 7, coding, scratch);
        if (table.empty()) return 1;
        Save(out + "/packed_table", std::string("seed-") + name, table);
    }

    const std::vector<std::string> english = Sorted(kEnglishWords, mondaro::kEnglish);
    const std::vector<std::string> greek = Sorted(kGreekWords, mondaro::kGreek);
    struct Layout {
        const char* name;
        int countThreshold;
    };
    // The same words three times; only countThreshold differs.
    for (Layout layout : {Layout{"counts", 0}, Layout{"default", 10},
                          Layout{"no-counts", WordTrieWriter::kNoCounts}}) {
        WordTrieWriter::Options options;
        options.countThreshold = layout.countThreshold;
        std::string trie, companion;
        if (!TrieBytes(english, options, scratch, trie, companion)) return 1;
        // The companion comes first because the trie target takes part 0 as words.tab and part 1
        // as words.bin. Only the companion gets a length: 300 bytes would be stored as 0x2C 0x01.
        Save(out + "/word_trie", std::string("seed-") + layout.name, JoinParts({companion, trie}));
    }

    WordTrieWriter::Options defaults;
    std::string trie1, tab1, trie2, tab2;
    if (!TrieBytes(english, defaults, scratch, trie1, tab1) ||
        !TrieBytes(greek, defaults, scratch, trie2, tab2))
        return 1;
    // One row per source word, with translations numbered in the other list: 11 English rows over
    // 5 Greek words, so row 4 names words 5 and 1. The second table swaps the two sizes.
    std::string table12 = TableBytes(english.size(), greek.size(), Choice::Smallest, scratch);
    std::string table21 = TableBytes(greek.size(), english.size(), Choice::Smallest, scratch);
    // BIGGER and LIVES are no words of the list: forms of BIG, and of LIFE and LOVE.
    auto number = [&english](const char* word) {
        // The word must be in the list: an absent one would give 12, one past the last of the 11.
        return int(std::find(english.begin(), english.end(), word) - english.begin()) + 1;
    };
    // Add takes 0 for English or 1 for Greek, then the form, then the numbers of its base words,
    // counted from 1.
    BaseFormTableWriter baseForms(english, greek);
    baseForms.Add(0, "BIGGER", {number("BIG")});
    baseForms.Add(0, "LIVES", {number("LIFE"), number("LOVE")});
    baseForms.Add(1, "\xD3\xD0\xC9\xD4\xC9\xC1", {2});
    const std::string baseFormPath = scratch.folder() + "/b.bin";
    if (!baseForms.Write(baseFormPath)) return 1;
    // HOUSE and ΣΠΙΤΙ with their pronunciations, the other words without.
    std::array<std::vector<std::string>, 2> sounds = {std::vector<std::string>(english.size()),
                                                      std::vector<std::string>(greek.size())};
    // The slots count from 0 and the word numbers from 1, hence the subtraction.
    sounds[0][size_t(number("HOUSE") - 1)] = "h\u02C8a\u028As";
    sounds[1][1] = "\u02C8spi.ti";
    const std::string soundPath = scratch.folder() + "/p.bin";
    if (!PronunciationTableWriter().Write(soundPath, sounds)) return 1;
    // Kept in a string because the bytes are used twice, as a seed of their own and in the data
    // folder, and the empty table written later reuses this path.
    const std::string soundBytes = ReadWhole(soundPath);
    Save(out + "/pronunciation", "seed-folder", soundBytes);
    // Greek word 2 as two spellings, each with a translation of its own, and a third spelled as
    // the form of word 1.
    const std::string spellingPath = scratch.folder() + "/s.bin";
    // Each spelling lists its text, the places of its translations and the entry it is a form of.
    // Places 0 and 1 both exist, since TableBytes gives every row two translations.
    if (!SpellingTableWriter().Write(spellingPath, {{{},
                                                     {{2,
                                                       {{"\xD3\xD0\xBA\xD4\xC9", {0}},
                                                        {"\xD3\xD0\xC9\xD4\xBA", {1}},
                                                        {"\xD3\xD0\xBA\xD4\xBA", {}, 1}}}}}}))
        return 1;
    const std::string spellingBytes = ReadWhole(spellingPath);
    Save(out + "/spelling", "seed-folder", spellingBytes);
    const std::string listPath = scratch.folder() + "/w.lst";
    std::string list1, list2;
    // The pairs hold pointers, so the loop fills list1 and list2 themselves. Both lists pass
    // through one scratch file, read back before the next write.
    for (auto [words, bytes] : {std::pair{&english, &list1}, std::pair{&greek, &list2}}) {
        if (!WordListWriter().Write(listPath, *words)) return 1;
        *bytes = ReadWhole(listPath);
    }
    // Keyed by file name, so the order written here does not matter.
    const std::map<std::string_view, std::string> folder = {
        {dictdata::kWordFile[0], trie1},
        {dictdata::kCompanionFile[0], tab1},
        {dictdata::kWordFile[1], trie2},
        {dictdata::kCompanionFile[1], tab2},
        {dictdata::kTableFile[0], table12},
        {dictdata::kTableFile[1], table21},
        {dictdata::kBaseFormFile, ReadWhole(baseFormPath)},
        {dictdata::kPronunciationFile, soundBytes},
        {dictdata::kSpellingFile, spellingBytes},
        {dictdata::kWordListFile[0], list1},
        {dictdata::kWordListFile[1], list2}};
    std::vector<std::string> parts;
    // The dictionary target hands out parts in the order of kDataFiles. A name without contents
    // still gets an empty part, or every later part would land in the wrong file.
    for (const char* name : dictdata::kDataFiles)
        parts.push_back(folder.count(name) ? folder.at(name) : std::string());
    Save(out + "/dictionary", "seed-folder", JoinParts(parts));
    if (!PronunciationTableWriter().Write(soundPath, {})) return 1;
    Save(out + "/pronunciation", "seed-empty", ReadWhole(soundPath));
    if (!SpellingTableWriter().Write(spellingPath, {})) return 1;
    Save(out + "/spelling", "seed-empty", ReadWhole(spellingPath));

    Save(out + "/saved_list", "seed-crlf", "HOUSE\r\nA.D.\r\n\xD3\xD0\xC9\xD4\xC9\r\n");
    Save(out + "/saved_list", "seed-lf", "BIG\nLOVE\nlast line without an end");
    Save(out + "/settings", "seed-all",
         "[Language]\n0=(none)\n[Settings]\nInterface=17\nLogo=0\nKBVirt=1\nKB1=2\nKB2=1\n"
         "KB3=0\nCrib=1\nSource=17\nTarget=1\n");
    // Values the settings target does not accept from the loader: interface 0 is outside 1..24,
    // and 17 to 0 is no direction.
    Save(out + "/settings", "seed-odd", "[Settings]\nInterface=0\nSource=17\nTarget=0\nKB1=9\n");

    // The letter a after \x88 is written as \x61, because a hex escape takes in every hex digit
    // that follows it and would swallow a plain a.
    Save(out + "/freedict_article", "seed-english",
         "house /h\xCB\x88\x61\xCA\x8As/\n\n"
         "\xCF\x83\xCF\x80\xCE\xAF\xCF\x84\xCE\xB9  "
         "(\xCF\x84\xCE\xBF), \xCE\xBF\xCE\xAF\xCE\xBA"
         "\xCE\xBF\xCF\x82\n");
    Save(out + "/freedict_article", "seed-greek",
         "\xCF\x83\xCF\x80\xCE\xAF\xCF\x84\xCE\xB9 /\xCB\x88spi.ti/ <n>\n1. house, home\n"
         "2. home sweet home\n\xCF\x83\xCF\x80\xCE\xAF\xCF\x84\xCE\xB9 \xCE\xBC\xCE\xBF\xCF\x85\n");
    return 0;
}
