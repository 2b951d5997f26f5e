// The command-line tools as their users run them: real processes, their output and status.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#include "PackedTableWriter.h"
#include "TempDir.h"
#include "WordTrieWriter.h"

using namespace mondaro;

namespace {

// The status holds one number for both endings of a process: the exit code as it is, or 128 plus
// the signal's number. A crash by signal 11 is 139, so a test that expects 0 to 3 fails on it.
struct Result {
    std::string out;
    int status;
};

// Discarded keeps the result to standard output alone; Captured merges both streams into it, for
// tests that read error messages.
enum class ErrorOutput { Discarded, Captured };

// The redirection is text put after the command, so in a pipeline it applies to the last program,
// and the shell's status is that program's too. A test that needs the redirection to cover a whole
// command has to put it in parentheses itself.
Result RunCommand(const std::string& command, ErrorOutput errors = ErrorOutput::Discarded) {
    Result result;
    std::string redirect = errors == ErrorOutput::Captured ? " 2>&1" : " 2>/dev/null";
    FILE* pipe = popen((command + redirect).c_str(), "r");
    char buffer[4096];
    // The pipe is read to its end before it is closed; a tool that prints more than the pipe holds
    // would otherwise block or die by a broken pipe. Appending by length keeps zero bytes in the
    // output.
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        result.out.append(buffer, n);
    int status = pclose(pipe);
    // The shell reports a program killed by signal n as 128 + n. Where the shell has replaced
    // itself by the program, the signal shows in the wait status instead, and this sum makes both
    // cases give the same number.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

// Keeps spaces and shell characters of the text in one argument. The text itself must not contain
// a single quote, since that would end the quoting.
std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

// Each column is built with a different Choice, yet the printed form shows the values alone, so a
// reader that mixes up the encodings changes the text compared here.
TEST(DumpTool, PrintsTablesAndTreesInTheirFixedForm) {
    TempDir dir;
    PackedTableWriter table(1);
    table.AddColumn(
        PackedTableWriter::SingleValues({5, 6, 7}, PackedTableWriter::Choice::Identity));
    table.AddColumn(PackedTableWriter::Lists({{4, 2}, {}, {1}}, PackedTableWriter::Choice::Nibble));
    table.AddColumn(PackedTableWriter::SingleValues({0, 7, 3}, PackedTableWriter::Choice::Fixed));
    ASSERT_TRUE(table.Write(dir.File("t.bin")));
    // A row is its number from 1, then one field a column, parted by tabs, with commas inside a
    // list. Row 2 has an empty list, which leaves two tabs together: 2, 6, nothing, 7.
    EXPECT_EQ(RunCommand(MONDARO_DUMP " table " + dir.File("t.bin")).out,
              "columns 3 rows 3 shift 1\n1\t5\t4,2\t0\n2\t6\t\t7\n3\t7\t1\t3\n");

    // The words are deliberately out of alphabetical order: B stays number 1 and A number 2, so
    // the numbers follow the order given to Build.
    WordTrieWriter trie;
    ASSERT_TRUE(trie.Build({"B", "A", "AB"}));
    ASSERT_TRUE(trie.WriteFiles(dir.File("w.bin"), dir.File("w.tab")));
    std::string files = " " + dir.File("w.bin") + " " + dir.File("w.tab");
    EXPECT_EQ(RunCommand(MONDARO_DUMP " trie" + files).out, "words 3\n1\tB\n2\tA\n3\tAB\n");
    // The index command prints the word's number in that same order, 3 for AB. Numbers start at 1,
    // which leaves 0 free to mean that the word is absent.
    EXPECT_EQ(RunCommand(MONDARO_DUMP " index" + files + " AB").out, "3\n");
    EXPECT_EQ(RunCommand(MONDARO_DUMP " index" + files + " C").out, "0\n");
}

// A file that exists with unacceptable content and a file that does not exist get the same answer,
// on standard output and in the status.
TEST(DumpTool, RefusesWhatItCannotOpen) {
    TempDir dir;
    dir.Write("bad.bin", {'R', 'C', '1', '1', 0, 1, 0, 0, 1, 0});
    dir.Write("bad.tab", {'W', 'T', '1', '0', 0});
    for (const std::string& args : {"table " + dir.File("bad.bin"), "table " + dir.File("none"),
                                    "trie " + dir.File("bad.bin") + " " + dir.File("bad.tab")}) {
        Result result = RunCommand(MONDARO_DUMP " " + args);
        EXPECT_EQ(result.out, "REFUSED\n") << args;
        EXPECT_EQ(result.status, 1) << args;
    }
}

TEST(DumpTool, DamagedFilesEndInAResultNeverASignalOrAHang) {
    TempDir dir;
    // The seed is fixed and this generator's sequence is laid down by the standard, so a variant
    // that fails will fail again in the next run.
    std::mt19937 random(2024);
    PackedTableWriter table(3);
    std::vector<std::vector<uint32_t>> lists(80);
    // Each row gets 0 to 3 values from 1 to 3000, so empty lists are among the damaged data as
    // well. The same lists go into two columns below to put two encodings under the same damage.
    for (auto& list : lists)
        for (uint32_t i = 0, n = random() % 4; i < n; ++i)
            list.push_back(1 + random() % 3000);
    table.AddColumn(PackedTableWriter::SingleValues(std::vector<uint32_t>(80, 7)));
    table.AddColumn(PackedTableWriter::Lists(lists, PackedTableWriter::Choice::Huffman));
    table.AddColumn(PackedTableWriter::Lists(lists, PackedTableWriter::Choice::Nibble));
    std::vector<uint8_t> tableBytes;
    ASSERT_TRUE(table.Build(tableBytes));
    std::vector<std::string> words;
    // The words run from W100000 to W102093 in steps of 7, in ascending order and with long shared
    // beginnings.
    for (int i = 0; i < 300; ++i)
        words.push_back("W" + std::to_string(100000 + i * 7));
    WordTrieWriter trie;
    ASSERT_TRUE(trie.Build(words));
    ASSERT_TRUE(trie.WriteFiles(dir.File("w.bin"), dir.File("w.tab")));

    // Takes the bytes by value, so each variant starts from the intact file and damage does not
    // pile up. The generator is captured by reference, so successive calls draw new positions. The
    // bytes must not be empty, as their size is a divisor.
    auto damaged = [&random](std::vector<uint8_t> bytes, int variant) {
        if (variant % 4 == 0) {
            // The new length is between 0 and one less than the old, so the file does get shorter
            // and may end up empty.
            bytes.resize(random() % bytes.size());
        } else {
            // One to three bits are flipped: variant 5 gives 1 + 5 % 3 = 3. Two flips may meet on
            // the same bit and cancel out, which is why an undamaged result has to be acceptable
            // too.
            for (int flips = 1 + variant % 3; flips > 0; --flips)
                bytes[random() % bytes.size()] ^= uint8_t(1u << (random() % 8));
        }
        return bytes;
    };
    const std::vector<uint8_t> trieBytes = TempDir::Read(dir.File("w.bin"));
    const std::vector<uint8_t> tabBytes = TempDir::Read(dir.File("w.tab"));
    // Even variants damage the table file and odd ones the pair of trie files. An odd number is no
    // multiple of 4, so the pair gets flipped bits, while shortened files occur for the table.
    for (int variant = 0; variant < 200; ++variant) {
        std::string command;
        if (variant % 2 == 0) {
            dir.Write("t.bin", damaged(tableBytes, variant));
            command = "timeout 20 " MONDARO_DUMP " table " + dir.File("t.bin");
        } else {
            // True for variants 1, 7, 13 and so on, a third of the odd ones: these damage the .tab
            // file, the others the .bin file. One file of the pair stays intact, so the damage is
            // met in the reader of the other.
            bool tables = variant % 6 == 1;
            // Both files are written anew each time; otherwise damage from an earlier variant
            // would remain in the file that should be intact.
            dir.Write("d.bin", tables ? trieBytes : damaged(trieBytes, variant));
            dir.Write("d.tab", tables ? damaged(tabBytes, variant) : tabBytes);
            command =
                "timeout 20 " MONDARO_DUMP " trie " + dir.File("d.bin") + " " + dir.File("d.tab");
        }
        // What the tool makes of damaged data is not compared, so its output is dropped and the
        // status alone is kept.
        Result result = RunCommand(command + " >/dev/null");
        // Both an answer and a refusal are fine. A hang ends as 124, the status timeout gives when
        // its 20 seconds are up, and a crash as 128 or more, so both fail here.
        EXPECT_TRUE(result.status == 0 || result.status == 1) << command << ": " << result.status;
    }
}

// The tests below run against the real dictionary data, not against a table built here, so their
// expected words depend on what that data contains.
class LookupTool : public testing::Test {
protected:
    void SetUp() override {
        // One file stands for the whole data folder. A skip in SetUp keeps the test's body from
        // running, so a build without staged data reports skipped tests instead of failures.
        if (!std::filesystem::exists(MONDARO_DATA_DIR "/l1out.bin"))
            GTEST_SKIP() << "no staged data";
    }
    // The arguments are pasted into a shell command as they are, so a caller quotes what the shell
    // would split or interpret. Error output is dropped; tests that read messages call RunCommand
    // themselves.
    static Result Lookup(const std::string& args) {
        return RunCommand(MONDARO_LOOKUP " --data " MONDARO_DATA_DIR " " + args);
    }
};

TEST_F(LookupTool, FindsTranslationsInBothDirections) {
    Result house = Lookup("house");
    // Searching backwards from position 0 can match at the very start alone, so this asks whether
    // the output begins with the text. The same form is used throughout these tests.
    EXPECT_EQ(house.out.rfind("entry ", 0), 0u);
    // The entry line ends with the headword's pronunciation where the source gives one.
    EXPECT_NE(house.out.find("\tHOUSE\t/h\u02C8a\u028As/\n"), std::string::npos) << house.out;
    EXPECT_NE(Lookup("--from el " + Quoted("σπίτι")).out.find("\tΣΠΙΤΙ\t/\u02C8spi.ti/\n"),
              std::string::npos);
    // The tab before and the line end after make this a whole last field, so a longer word or
    // phrase that contains the translation does not count.
    EXPECT_NE(house.out.find("\tΣΠΙΤΙ\n"), std::string::npos) << house.out;
    EXPECT_NE(Lookup("--from el " + Quoted("σπίτι")).out.find("\tHOUSE\n"), std::string::npos);
    Result love = Lookup("--from el --exact " + Quoted("αγάπη"));
    EXPECT_NE(love.out.find("\tΑΓΑΠΗ\t/a\u02C8\u0263a.pi/\n"), std::string::npos) << love.out;
    EXPECT_EQ(love.status, 0);
    EXPECT_EQ(Lookup("--count").out.rfind("words1 ", 0), 0u);
}

TEST_F(LookupTool, TypedWordsLandOnTheirEntries) {
    struct Case {
        const char* args;
        const char* headword;  // the entry's line as printed
    };
    // The Greek arguments need no quotes, since the bytes of their letters mean nothing to the
    // shell.
    const Case cases[] = {
        {"abandon", "\tABANDON\n"},     {"good", "\tGOOD\n"},
        {"postal", "\tPOSTAL\n"},       {"high-tech", "\tHIGH-TECH\n"},
        {"a.d.", "\tA.D.\n"},           {"caf\u00e9", "\tCAFE\n"},
        {"--from el νερό", "\tΝΕΡΟ\n"}, {"--from el καλημέρα", "\tΚΑΛΗΜΕΡΑ\n"},
    };
    for (const Case& c : cases) {
        Result result = Lookup(c.args);
        EXPECT_EQ(result.out.rfind("entry ", 0), 0u) << c.args;
        // The headword, then the line's end or the pronunciation.
        const std::string line = result.out.substr(0, result.out.find('\n') + 1);
        // Cuts the line end off the expected text, leaving for example a tab and GOOD, because a
        // pronunciation may stand between the headword and the end of the line.
        const std::string headword(c.headword, std::strlen(c.headword) - 1);
        // The headword has to be the first field after the entry's number, not a later one. If
        // neither is found the two positions are equal as well, and the next check catches that.
        EXPECT_EQ(line.find(headword), line.find('\t')) << c.args << ": " << result.out;
        // What follows the headword must be the line end or a pronunciation's slash; without this,
        // GOODS would pass for GOOD.
        EXPECT_TRUE(line.find(headword + "\n") != std::string::npos ||
                    line.find(headword + "\t/") != std::string::npos)
            << c.args << ": " << line;
    }
}

TEST_F(LookupTool, AnExactWordThatIsNoHeadwordIsAnError) {
    // Calls RunCommand directly because the message goes to the error output, which Lookup drops.
    // Comparing the whole merged text also shows that nothing else was printed.
    Result missing = RunCommand(MONDARO_LOOKUP " --data " MONDARO_DATA_DIR " --exact housx",
                                ErrorOutput::Captured);
    EXPECT_EQ(missing.out, "housx: no entry\n");
    EXPECT_EQ(missing.status, 1);
    // One missing word among found ones still fails, and the found ones are printed.
    Result mixed = Lookup("--exact house housx");
    EXPECT_NE(mixed.out.find("\tHOUSE\t"), std::string::npos);
    // A missing word must not be printed as an entry with number 0.
    EXPECT_EQ(mixed.out.find("entry 0"), std::string::npos);
    EXPECT_EQ(mixed.status, 1);
}

// Statuses a script can tell apart, as dict(1) has them: 0 the word's entry or its base
// form's, 1 none, 2 a wrong command line, 3 only a nearest entry (printed and marked).
TEST_F(LookupTool, TheStatusSaysHowTheWordWasFound) {
    struct Case {
        const char* args;
        int status;
        const char* marked;  // the line before the entry, or "" for none
    };
    // With several words one status speaks for the whole command: house is found and housx is
    // merely near, which gives 3. An option applies to words on either side of it, so in "housx
    // --exact house" the first word has to match exactly too and the status is 1.
    const Case cases[] = {
        {"house", 0, ""},
        {"houses", 0, "houses: base form HOUSE\n"},
        {"housx", 3, "housx: nearest "},
        {"--exact housx", 1, ""},
        {"--exact houses", 1, ""},
        {"house housx", 3, ""},
        {"housx --exact house", 1, ""},
        {"--from el 'σπίτια'", 0, "σπίτια: base form ΣΠΙΤΙ\n"},
        {"--nonsense house", 2, ""},
        {"--from=de house", 2, ""},
        {"--translate", 2, ""},
        {"--count --query a", 2, ""},
        {"--json --count", 2, ""},
    };
    for (const Case& c : cases) {
        const Result result = Lookup(c.args);
        EXPECT_EQ(result.status, c.status) << c.args << ": " << result.out;
        // Rows with an empty marker are judged by their status alone.
        if (*c.marked) {
            EXPECT_EQ(result.out.rfind(c.marked, 0), 0u) << c.args << ": " << result.out;
        }
        // The line break before "entry" demands that something was printed ahead of it: the line
        // that marks the nearest entry or, for two words, the first word's output.
        if (c.status == 3) {
            EXPECT_NE(result.out.find("\nentry "), std::string::npos) << c.args;
        }
    }
    const Result wrong =
        RunCommand(MONDARO_LOOKUP " --data " MONDARO_DATA_DIR " --nonsense", ErrorOutput::Captured);
    EXPECT_EQ(wrong.out,
              "mondaro-lookup: unknown or ambiguous option '--nonsense'\n"
              "Try 'mondaro-lookup --help' for more information.\n");
}

// Options in GNU form anywhere among the words, "--" before words that begin with a dash, and
// "-" or no word for the words of standard input.
TEST_F(LookupTool, OptionsAndWordsInGnuForm) {
    const std::string house = Lookup("--exact house").out;
    // Most checks below compare with this output. If it were empty, a tool that printed nothing
    // would pass them, so the test stops here instead.
    ASSERT_NE(house.find("\tHOUSE\t"), std::string::npos);
    EXPECT_EQ(Lookup("house --exact").out, house);
    EXPECT_EQ(Lookup("--exa house").out, house);  // a unique abbreviation
    EXPECT_EQ(Lookup("--ex house").status, 2);    // --exact or --export-filtered
    EXPECT_EQ(RunCommand(MONDARO_LOOKUP " --data=" MONDARO_DATA_DIR " house --exact").out, house);
    EXPECT_NE(Lookup("--from=el " + Quoted("σπίτι")).out.find("\tΣΠΙΤΙ\t"), std::string::npos);
    EXPECT_NE(Lookup("-- -year-old").out.find("\t-YEAR-OLD"), std::string::npos);
    // The carriage return must be taken off the word and the blank line skipped, or the output
    // would differ from that of the plain argument. The doubled backslashes leave the escapes for
    // the shell's printf to turn into bytes.
    EXPECT_EQ(RunCommand("printf 'house\\r\\n\\n' | " MONDARO_LOOKUP " --data " MONDARO_DATA_DIR
                         " --exact")
                  .out,
              house);
    // The dash stands after house, so the argument's entry comes first and the words from standard
    // input follow in its place. One of those is missing, which makes the status 1 although two
    // entries are printed.
    const Result mixed = RunCommand("printf 'boat\\nhousx\\n' | " MONDARO_LOOKUP
                                    " --data " MONDARO_DATA_DIR " --exact house -");
    EXPECT_EQ(mixed.out.rfind(house, 0), 0u) << mixed.out;
    EXPECT_NE(mixed.out.find("\tBOAT"), std::string::npos) << mixed.out;
    EXPECT_EQ(mixed.status, 1);
}

TEST_F(LookupTool, HelpAndVersionGoToStandardOutput) {
    // The last case has a word to look up as well: the help takes precedence and no entry is
    // printed. No data folder is named in these commands.
    for (const char* args : {"--help", "-h", "house --help"}) {
        const Result help = RunCommand(MONDARO_LOOKUP " " + std::string(args));
        EXPECT_EQ(help.status, 0) << args;
        EXPECT_EQ(help.out.rfind("Usage: mondaro-lookup ", 0), 0u) << args << ": " << help.out;
    }
    for (const char* args : {"--version", "-V"}) {
        const Result version = RunCommand(MONDARO_LOOKUP " " + std::string(args));
        EXPECT_EQ(version.status, 0) << args;
        EXPECT_EQ(version.out.rfind("mondaro-lookup (Mondaro Dictionary English-Greek) ", 0), 0u)
            << version.out;
    }
}

// One object a line; the entry, how it was found, the translations with their labels, and a
// typed word that is no UTF-8 still gives valid JSON.
TEST_F(LookupTool, JsonHasOneObjectAWord) {
    const Result boat = Lookup("--json boat housx");
    EXPECT_EQ(boat.status, 3);
    // Takes the first line with its line break. If there is none, npos + 1 wraps to 0 and the line
    // is empty, so the next check fails with a message instead of reading a partial line.
    const std::string first = boat.out.substr(0, boat.out.find('\n') + 1);
    EXPECT_EQ(first.rfind("{\"word\":\"boat\",\"found\":\"exact\",\"entry\":", 0), 0u) << first;
    EXPECT_NE(first.find(",\"headword\":\"BOAT\",\"translations\":[{\"label\":\"N\",\"text\":"
                         "\"ΒΑΡΚΑ\"}"),
              std::string::npos)
        << first;
    EXPECT_NE(boat.out.find("\n{\"word\":\"housx\",\"found\":\"nearest\",\"entry\":"),
              std::string::npos)
        << boat.out;
    // Two words give two line breaks, so no object is spread over several lines and no other text
    // is mixed in.
    EXPECT_EQ(std::count(boat.out.begin(), boat.out.end(), '\n'), 2);
    const Result none = Lookup("--json --exact housx");
    // A word with no entry has neither an entry number nor a headword, so a script must look at
    // "found" before it reads those.
    EXPECT_EQ(none.out, "{\"word\":\"housx\",\"found\":\"none\"}\n");
    EXPECT_EQ(none.status, 1);
    // The shell's printf makes the word: a quote, a backslash, a control character, a lone byte.
    const Result odd = Lookup("--json --exact \"$(printf 'a\\042b\\134c\\001\\377')\"");
    EXPECT_EQ(odd.out, "{\"word\":\"a\\\"b\\\\c\\u0001\uFFFD\",\"found\":\"none\"}\n") << odd.out;
}

TEST_F(LookupTool, AnOutputThatCannotBeWrittenIsStatusOne) {
    for (const char* args : {" house", " --json house", " --count", " --help"}) {
        // The parentheses keep the two redirections apart: standard output goes to /dev/full,
        // where each write fails for lack of space, while the error output still reaches the pipe.
        // Without them the added 2>&1 would send the message to /dev/full too.
        const Result full = RunCommand(
            "(" MONDARO_LOOKUP " --data " MONDARO_DATA_DIR + std::string(args) + " >/dev/full)",
            ErrorOutput::Captured);
        EXPECT_EQ(full.status, 1) << args;
        EXPECT_NE(full.out.find("mondaro-lookup: write error: "), std::string::npos) << full.out;
    }
}

TEST_F(LookupTool, CopiedGreekWordsKeepTheirLetters) {
    // The sentence is one quoted argument. It mixes a word to translate with one that has no
    // translation, and the latter has to come through unchanged.
    Result result = Lookup("--from el --translate " + Quoted("το σπίτι ξξξ."));
    EXPECT_NE(result.out.find("HOUSE"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("ξξξ"), std::string::npos) << result.out;
}

// A saved Filtered list as flash-card lines: headword, first translations, pronunciation; a word
// that is no headword keeps its line with empty fields.
TEST_F(LookupTool, ExportsAFilteredListAsTabSeparatedText) {
    TempDir dir;
    dir.Write("lang1.sav", {'H', 'O', 'U', 'S', 'E', '\r', '\n', 'X', 'Q', 'Z', '\r', '\n'});
    Result english = Lookup("--export-filtered " + dir.File("lang1.sav"));
    EXPECT_EQ(english.status, 0);
    const std::string first = english.out.substr(0, english.out.find('\n'));
    EXPECT_EQ(first.rfind("HOUSE\t", 0), 0u) << english.out;
    EXPECT_NE(first.find("\u03A3\u03A0\u0399\u03A4\u0399"), std::string::npos) << first;  // ΣΠΙΤΙ
    // The pronunciation is the last field, so the text from the last tab on is compared as a
    // whole.
    EXPECT_EQ(first.substr(first.rfind('\t')), "\t/h\u02C8a\u028As/");
    EXPECT_EQ(std::count(first.begin(), first.end(), '\t'), 2);
    // The rest of the output is exactly this one line. Its two tabs are still there, so an unknown
    // word has three fields like the others and the columns stay aligned.
    EXPECT_EQ(english.out.substr(english.out.find('\n') + 1), "XQZ\t\t\n");

    const std::string spiti = "\xD3\xD0\xC9\xD4\xC9\r\n";  // ΣΠΙΤΙ in its code page
    dir.Write("lang2.sav", std::vector<uint8_t>(spiti.begin(), spiti.end()));
    Result greek = Lookup("--from el --export-filtered " + dir.File("lang2.sav"));
    EXPECT_EQ(greek.out.rfind("\u03A3\u03A0\u0399\u03A4\u0399\t", 0), 0u) << greek.out;
    EXPECT_NE(greek.out.find("HOUSE"), std::string::npos) << greek.out;

    Result missing = Lookup("--export-filtered " + dir.File("none.sav"));
    EXPECT_EQ(missing.status, 1);
    // Lookup drops the error output, so this says that nothing went to standard output, where a
    // script would take it for a list.
    EXPECT_EQ(missing.out, "");
}

TEST_F(LookupTool, MissingDataIsAnErrorNamingTheFile) {
    TempDir empty;
    // The temporary folder exists but the data folder named inside it does not.
    Result result = RunCommand(MONDARO_LOOKUP " --data " + empty.File("data") + " house",
                               ErrorOutput::Captured);
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.out.find(empty.File("data")), std::string::npos) << result.out;
    // One line break means a single message, not one for each file that could not be read.
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 1);
}

// Each command reads only its own files: a lookup needs no word list, a scan of the words only
// its language's list, and a list that is missing or damaged where the scan reads it is an error
// naming it, never a crash or a partial answer called success.
TEST_F(LookupTool, EachCommandReadsOnlyItsFilesAndNamesABrokenOne) {
    TempDir copy;
    // Copies the files of the folder, which the steps below then remove and damage one after
    // another without touching the staged data. Later steps build on the state the earlier ones
    // left.
    std::filesystem::copy(MONDARO_DATA_DIR, copy.File("data"));
    const std::string data = " --data " + copy.File("data");
    const std::string english = copy.File("data/l1words.bin");
    const std::string greek = copy.File("data/l2words.bin");
    std::filesystem::remove(english);
    Result lookup = RunCommand(MONDARO_LOOKUP + data + " house");
    EXPECT_EQ(lookup.status, 0);
    EXPECT_NE(lookup.out.find("HOUSE"), std::string::npos) << lookup.out;
    Result missing = RunCommand(MONDARO_LOOKUP + data + " --query ouse", ErrorOutput::Captured);
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.out.find(english + ": file is missing"), std::string::npos) << missing.out;

    // A Greek list whose last word runs past the longest a word may be: its header still fits.
    std::vector<uint8_t> bytes = TempDir::Read(greek);
    // The fill below goes back 100 bytes from the end, so the list has to be longer than that;
    // otherwise it would write before the buffer.
    ASSERT_GT(bytes.size(), 200u);
    // Overwrites 99 bytes and leaves the last byte and the file's length as they were, so the
    // damage shows when the words are read, not when the size is checked.
    std::fill(bytes.end() - 100, bytes.end() - 1, uint8_t('A'));
    std::filesystem::remove(greek);
    copy.Write("data/l2words.bin", bytes);
    // The English list has to be back for the next query. This copy works because the list was
    // removed above; copy_file reports an error when its target exists.
    std::filesystem::copy_file(MONDARO_DATA_DIR "/l1words.bin", english);
    // The damaged Greek list lies in the same folder, yet a query of the English words succeeds
    // because it does not read that list.
    EXPECT_EQ(RunCommand(MONDARO_LOOKUP + data + " --query ouse").status, 0);
    Result damaged =
        RunCommand(MONDARO_LOOKUP + data + " --from el --query α", ErrorOutput::Captured);
    EXPECT_EQ(damaged.status, 1);
    EXPECT_NE(damaged.out.find(greek + ": damaged"), std::string::npos) << damaged.out;

    // A lookup reads its own direction's table and no spellings; a translation of text reads
    // both.
    const std::string greekTable = copy.File("data/l2l1data.bin");
    std::filesystem::remove(greekTable);
    std::filesystem::remove(copy.File("data/spelling.bin"));
    // Compared with the output from before the removals, so the missing files must not change a
    // single byte of the answer.
    EXPECT_EQ(RunCommand(MONDARO_LOOKUP + data + " house").out, lookup.out);
    for (const char* args : {" --from el σπίτι", " --translate house"}) {
        Result other = RunCommand(MONDARO_LOOKUP + data + args, ErrorOutput::Captured);
        EXPECT_EQ(other.status, 1) << args;
        // The spellings are missing too at this point, but the message expected for both commands
        // names the table.
        EXPECT_NE(other.out.find(greekTable + ": file is missing"), std::string::npos)
            << args << ": " << other.out;
    }
}

// A copy of the data with one byte changed still reads as data; --check finds it. A pipe in a
// data file's place ends the tool with an error, never a wait for a writer.
TEST_F(LookupTool, CheckFindsADamagedCopyAndAPipeIsNoDataFile) {
    // The intact data has to pass first; otherwise the failure below would say nothing about the
    // changed byte.
    EXPECT_EQ(RunCommand(MONDARO_LOOKUP " --data " MONDARO_DATA_DIR " --check").status, 0);
    TempDir copy;
    std::filesystem::copy(MONDARO_DATA_DIR, copy.File("data"));
    const std::string table = copy.File("data/l1l2data.bin");
    std::vector<uint8_t> bytes = TempDir::Read(table);
    ASSERT_GT(bytes.size(), 1000u);
    // Flips one bit of the middle byte. The length stays the same, so a comparison of sizes would
    // not notice it.
    bytes[bytes.size() / 2] ^= 0x20;
    std::filesystem::remove(table);
    copy.Write("data/l1l2data.bin", bytes);
    Result damaged = RunCommand(MONDARO_LOOKUP " --data " + copy.File("data") + " --check",
                                ErrorOutput::Captured);
    EXPECT_EQ(damaged.status, 1);
    EXPECT_NE(damaged.out.find(table + ": its content is not the one recorded"), std::string::npos)
        << damaged.out;
    EXPECT_NE(damaged.out.find("reinstall the package"), std::string::npos) << damaged.out;

    std::filesystem::remove(copy.File("data/l1out.bin"));
    // Opening a pipe for reading normally waits until someone opens it for writing, and nobody
    // does here. A tool that waited would be ended by timeout with 124, not the expected 1.
    ASSERT_EQ(::mkfifo(copy.File("data/l1out.bin").c_str(), 0644), 0);
    for (const char* args : {" house", " --check"}) {
        Result pipe = RunCommand("timeout 20 " MONDARO_LOOKUP " --data " + copy.File("data") + args,
                                 ErrorOutput::Captured);
        EXPECT_EQ(pipe.status, 1) << args << ": " << pipe.out;
        // The table changed above is still damaged, so --check would give status 1 without the
        // pipe. The pipe's name in the output is what shows that it was noticed.
        EXPECT_NE(pipe.out.find(copy.File("data/l1out.bin")), std::string::npos) << pipe.out;
    }
}

// Without --data the tool uses the data of the folder it was staged or installed with, from
// whatever folder it is started in; a tool whose installation has none says where it looked.
TEST_F(LookupTool, FindsItsOwnDataFromAnyFolder) {
    TempDir elsewhere;
    // The tool is started from a folder that has nothing to do with its data. A relative path in
    // MONDARO_LOOKUP would no longer lead to it after the cd.
    Result house = RunCommand("cd " + Quoted(elsewhere.File("")) + " && " MONDARO_LOOKUP " house");
    EXPECT_EQ(house.status, 0);
    EXPECT_NE(house.out.find("\tΣΠΙΤΙ\n"), std::string::npos) << house.out;

    // Rebuilds the folders of an installation around a lone copy of the program. The data is
    // expected under share, next to lib, so the message below must name a path worked out from
    // where the program lies.
    const std::filesystem::path programs = elsewhere.File("lib/mondaro-dictionary");
    std::filesystem::create_directories(programs);
    std::filesystem::copy_file(MONDARO_LOOKUP, programs / "mondaro-lookup");
    Result alone =
        RunCommand((programs / "mondaro-lookup").string() + " house", ErrorOutput::Captured);
    EXPECT_EQ(alone.status, 1);
    EXPECT_NE(alone.out.find(elsewhere.File("share/mondaro-dictionary/data")), std::string::npos)
        << alone.out;
}

}  // namespace
