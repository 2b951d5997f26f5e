// mondaro-lookup: looks words up in the dictionary data from the command line: by default the
// data of the installation (or the staged folder) the tool itself belongs to.
// Text in and out is UTF-8; the dictionary works in the code page of each language.
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "CodePageText.h"
#include "DataManifest.h"
#include "Dictionary.h"
#include "DictionaryData.h"
#include "FilteredExport.h"
#include "InstallLayout.h"
#include "JsonText.h"
#include "Language.h"
#include "LookupOptions.h"
#include "PosLabels.h"
#include "QuerySearch.h"
#include "SavedLists.h"
#include "SourceTextTranslation.h"
#include "TranslationItems.h"
#include "Utf8.h"

using namespace mondaro;

namespace {

// The statuses besides 0, as dict(1) has them in spirit.
constexpr int kNoEntryStatus = 1;
constexpr int kUsageStatus = 2;
constexpr int kNearestStatus = 3;

// Typed text into the language's code page; a character it cannot hold is left out.
std::string ToDictionaryText(std::string_view utf8, int language) {
    // Each character is converted by itself, so one that fails costs only itself and not the whole
    // text. NextCodePoint is called just to find where the character ends; it moves by at least
    // one byte, so the loop ends on damaged input too.
    std::string bytes, one;
    for (size_t pos = 0; pos < utf8.size();) {
        size_t start = pos;
        NextCodePoint(utf8, pos);
        if (ToCodePage(utf8.substr(start, pos - start), language, one)) bytes += one;
    }
    return bytes;
}

struct Translation {
    const char* label;
    std::string text;  // UTF-8
};

std::vector<Translation> TranslationsOf(int entry, int from) {
    int to = from == kEnglish ? kGreek : kEnglish;
    TranslationRecord record = TheDictionary.Translation(entry, from, to, TranslationTexts::All);
    std::vector<Translation> translations;
    for (const TranslationItem& item : TranslationItems(record, TheDictionary.labelCount))
        translations.push_back(
            {PosLabels[item.label], FromCodePage(dictdata::ShownTranslation(item.text), to)});
    return translations;
}

void PrintEntry(int entry, int from) {
    // The pronunciation, where the sources give one, after a tab: "entry 20500\tHOUSE\t/hˈaʊs/".
    const std::string pronunciation = TheDictionary.Pronunciation(entry, from);
    std::printf("entry %d\t%s%s%s%s\n", entry,
                FromCodePage(TheDictionary.Word(entry, from), from).c_str(),
                pronunciation.empty() ? "" : "\t/", pronunciation.c_str(),
                pronunciation.empty() ? "" : "/");
    for (const Translation& translation : TranslationsOf(entry, from))
        std::printf("%s\t%s\n", translation.label, translation.text.c_str());
}

// How a word found its entry, best first.
enum class Found { Exact, BaseForm, Nearest, Nothing };

struct WordEntry {
    Found found = Found::Nothing;
    int entry = 0;
};

WordEntry FindWord(const std::string& word, int from, bool exact) {
    const std::string typed = ToDictionaryText(word, from);
    std::string key = typed;
    // A word that is no headword shows the entry of its best base form, and so does a headword
    // that a reader more likely takes for another's form (saw: see), as the Source Text does.
    const std::vector<int> bases =
        exact ? std::vector<int>{} : TheDictionary.BaseForms(typed, from);
    if (!bases.empty()) return {Found::BaseForm, bases.front()};
    if (int entry = TheDictionary.FindEntry(key, from, EntryMatch::Exact); entry > 0)
        return {Found::Exact, entry};
    if (exact) return {};
    key = typed;
    if (int entry = TheDictionary.FindEntry(key, from, EntryMatch::Nearest); entry > 0)
        return {Found::Nearest, entry};
    return {};
}

const char* FoundName(Found found) {
    switch (found) {
        case Found::Exact:
            return "exact";
        case Found::BaseForm:
            return "base form";
        case Found::Nearest:
            return "nearest";
        case Found::Nothing:
            break;
    }
    return "none";
}

void PrintJson(const std::string& word, const WordEntry& found, int from) {
    std::string json =
        "{\"word\":" + JsonString(word) + ",\"found\":" + JsonString(FoundName(found.found));
    if (found.entry > 0) {
        json += ",\"entry\":" + std::to_string(found.entry) + ",\"headword\":" +
                JsonString(FromCodePage(TheDictionary.Word(found.entry, from), from)) +
                ",\"translations\":[";
        bool first = true;
        for (const Translation& translation : TranslationsOf(found.entry, from)) {
            json += first ? "{" : ",{";
            json += "\"label\":" + JsonString(translation.label) +
                    ",\"text\":" + JsonString(translation.text) + "}";
            first = false;
        }
        json += "]";
    }
    std::printf("%s}\n", json.c_str());
}

// Looks one word up and prints what it finds; the word's status (see LookupHelp).
int LookUpWord(const std::string& word, const LookupOptions& options) {
    const WordEntry found = FindWord(word, options.from, options.exact);
    if (found.found == Found::Nothing) std::fprintf(stderr, "%s: no entry\n", word.c_str());
    if (options.json) {
        PrintJson(word, found, options.from);
    } else if (found.entry > 0) {
        if (found.found != Found::Exact)
            std::printf(
                "%s: %s %s\n", word.c_str(), FoundName(found.found),
                FromCodePage(TheDictionary.Word(found.entry, options.from), options.from).c_str());
        PrintEntry(found.entry, options.from);
    }
    return found.found == Found::Nothing   ? kNoEntryStatus
           : found.found == Found::Nearest ? kNearestStatus
                                           : 0;
}

// Ends the output and the process: what could not be written (a full disk) is status 1. The
// process ends without unmapping the data files one by one: the kernel takes them back with the
// rest at exit, and a lookup is short enough for that to be a good share of its time.
[[noreturn]] void Finish(int status) {
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "mondaro-lookup: write error: %s\n", std::strerror(errno));
        status = 1;
    }
    std::_Exit(status);
}

// The free-text translation, with line breaks as the text field has them (CR LF).
void PrintTranslation(const std::string& utf8, int from) {
    int to = from == kEnglish ? kGreek : kEnglish;
    std::string text;
    // Goes through the text line by line and puts CR LF before each line but the first. For "a\nb"
    // the first pass takes "a" and sets `start` to 2; the second finds no further break, adds CR
    // LF and "b", and ends the loop. An empty text still gets one pass.
    for (size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
        end = utf8.find('\n', start);
        if (start > 0) text += "\r\n";
        text += ToDictionaryText(std::string_view(utf8).substr(start, end - start), from);
    }
    std::atomic<int32_t> go{0};
    SourceTextOutput output = TranslateSourceText(text, TheDictionary, from, to, go, nullptr);
    // The output can mix both languages, so each run is converted with the code page of its own
    // language.
    std::string shown;
    for (const SourceTextOutput::Run& run : output.runs())
        shown += FromCodePage(run.bytes, run.language);
    // The CR of each CR LF goes, which leaves plain line feeds for the terminal.
    shown.erase(std::remove(shown.begin(), shown.end(), '\r'), shown.end());
    std::printf("%s\n", shown.c_str());
}

void PrintQueryMatches(const std::string& utf8, int from) {
    ListQueryMatches(
        ToDictionaryText(utf8, from), TheDictionary, from, TheDictionary.entryCount,
        [from](const char* word) { std::printf("%s\n", FromCodePage(word, from).c_str()); });
}

// Each word of the list on a line: headword, first translations, pronunciation.
int PrintExport(const std::string& path, int from) {
    std::string problem;
    const std::vector<std::string> words = ReadSavedList(path, &problem);
    std::error_code missing;
    if (problem.empty() && !std::filesystem::exists(path, missing))
        problem = path + ": no such file";
    if (!problem.empty()) {
        std::fprintf(stderr, "mondaro-lookup: %s\n", problem.c_str());
        return 1;
    }
    const int to = from == kEnglish ? kGreek : kEnglish;
    for (const ExportEntry& entry : FilteredExportEntries(TheDictionary, words, from, to)) {
        std::string translations;
        for (const std::string& translation : entry.translations)
            translations += (translations.empty() ? "" : ", ") + FromCodePage(translation, to);
        const std::string ipa = entry.pronunciation.empty() ? "" : "/" + entry.pronunciation + "/";
        std::fputs(
            TabSeparatedLine({FromCodePage(entry.headword, from), translations, ipa}).c_str(),
            stdout);
    }
    return 0;
}

// Only the files the command reads: a scan of the words nothing but the stored lists, a lookup
// or an export one direction's files without the lists, a translation of text (which matches
// typed spellings to senses) both directions'.
DataSet DataSetFor(const LookupOptions& request) {
    switch (request.action) {
        case LookupOptions::Action::Query:
        case LookupOptions::Action::Count:
            return DataSet::WordLists;
        case LookupOptions::Action::Translate:
            return DataSet::Lookups;
        default:
            return request.from == kEnglish ? DataSet::LookupsFrom1 : DataSet::LookupsFrom2;
    }
}

}  // namespace

int main(int argc, char** argv) {
    LookupOptions request = ParseLookupOptions(argc, argv);
    switch (request.action) {
        case LookupOptions::Action::Help:
            std::fputs(LookupHelp(), stdout);
            Finish(0);
        case LookupOptions::Action::Version:
            std::fputs(LookupVersion().c_str(), stdout);
            Finish(0);
        case LookupOptions::Action::Usage:
            std::fprintf(stderr,
                         "mondaro-lookup: %s\nTry 'mondaro-lookup --help' for more "
                         "information.\n",
                         request.error.c_str());
            return kUsageStatus;
        default:
            break;
    }
    if (request.data.empty()) {
        const std::string programs = install::ExecutableFolder();
        request.data = programs.empty()
                           ? std::string(dictdata::kFolder)
                           : install::ReadOnlyFolder(programs) + "/" + dictdata::kFolder;
    }
    if (request.action == LookupOptions::Action::Check) {
        std::vector<std::string> problems;
        if (datamanifest::Check(request.data, problems)) {
            std::printf("%s: every data file is as the manifest records it\n",
                        request.data.c_str());
            Finish(0);
        }
        for (const std::string& problem : problems)
            std::fprintf(stderr, "mondaro-lookup: %s\n", problem.c_str());
        std::fprintf(stderr,
                     "mondaro-lookup: the dictionary data is damaged; reinstall the package\n");
        return 1;
    }
    if (!TheDictionary.Open(kEnglish, kGreek, request.data, DataSetFor(request))) {
        std::fprintf(stderr, "mondaro-lookup: cannot use the dictionary data: %s\n",
                     TheDictionary.error().c_str());
        return 1;
    }
    if (request.action == LookupOptions::Action::Count) {
        std::printf("words1 %d\nwords2 %d\n", TheDictionary.wordCount1, TheDictionary.wordCount2);
        Finish(0);
    }
    TheDictionary.entryCount =
        request.from == kEnglish ? TheDictionary.wordCount1 : TheDictionary.wordCount2;
    if (request.action == LookupOptions::Action::Translate)
        PrintTranslation(request.text, request.from);
    if (request.action == LookupOptions::Action::Query) {
        PrintQueryMatches(request.text, request.from);
        // A stored list is checked as the scan first reads it.
        if (!TheDictionary.error().empty()) {
            std::fprintf(stderr, "mondaro-lookup: cannot use the dictionary data: %s\n",
                         TheDictionary.error().c_str());
            return 1;
        }
    }
    if (request.action == LookupOptions::Action::Export)
        Finish(PrintExport(request.text, request.from));
    // The worst of the words' statuses: no entry, then only a nearest one.
    int status = 0;
    const auto take = [&status](int word) {
        if (word == kNoEntryStatus || status == 0) status = word;
    };
    for (const std::string& word : request.words) {
        if (word != "-") {
            take(LookUpWord(word, request));
            continue;
        }
        char* line = nullptr;
        size_t capacity = 0;
        for (ssize_t length; (length = ::getline(&line, &capacity, stdin)) >= 0;) {
            std::string_view text(line, size_t(length));
            while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
                text.remove_suffix(1);
            if (!text.empty()) take(LookUpWord(std::string(text), request));
        }
        std::free(line);
    }
    Finish(status);
}
