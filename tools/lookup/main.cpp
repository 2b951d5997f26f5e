// mondaro-lookup: looks words up in the dictionary data from the command line: by default the
// data of the installation (or the staged folder) the tool itself belongs to.
// Text in and out is UTF-8; the dictionary works in the code page of each language.
#include <algorithm>
#include <atomic>
#include <cstdio>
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
#include "Language.h"
#include "PosLabels.h"
#include "QuerySearch.h"
#include "SavedLists.h"
#include "SourceTextTranslation.h"
#include "Utf8.h"

using namespace mondaro;

namespace {

struct Request {
    std::string data;  // --data DIR; empty: the installation's own
    int from = kEnglish;
    bool exact = false;
    bool count = false;
    bool check = false;      // --check: every data file against the data's manifest
    bool translate = false;  // --translate TEXT: the free-text translation of TEXT
    bool query = false;      // --query TEXT: every headword containing TEXT
    std::string exportList;  // --export-filtered FILE: a saved Filtered list as tab-separated text
    std::string text;
    std::vector<std::string> words;
};

int Usage() {
    std::fprintf(stderr,
                 "usage: mondaro-lookup [--data DIR] [--from en|el] [--exact] WORD...\n"
                 "       (a word that is no headword shows its base form's entry, unless --exact)\n"
                 "       mondaro-lookup [--data DIR] --count\n"
                 "       mondaro-lookup [--data DIR] --check\n"
                 "       mondaro-lookup [--data DIR] [--from en|el] --translate TEXT\n"
                 "       mondaro-lookup [--data DIR] [--from en|el] --query TEXT\n"
                 "       mondaro-lookup [--data DIR] [--from en|el] --export-filtered FILE\n"
                 "       (FILE: a saved Filtered list, lang1.sav English, lang2.sav Greek)\n");
    return 2;
}

bool ParseArguments(int argc, char** argv, Request& request) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--data" && i + 1 < argc) {
            request.data = argv[++i];
        } else if (arg == "--from" && i + 1 < argc) {
            std::string_view from = argv[++i];
            if (from != "en" && from != "el") return false;
            request.from = from == "en" ? kEnglish : kGreek;
        } else if (arg == "--exact") {
            request.exact = true;
        } else if (arg == "--count") {
            request.count = true;
        } else if (arg == "--check") {
            request.check = true;
        } else if ((arg == "--translate" || arg == "--query") && i + 1 < argc) {
            (arg == "--translate" ? request.translate : request.query) = true;
            request.text = argv[++i];
        } else if (arg == "--export-filtered" && i + 1 < argc) {
            request.exportList = argv[++i];
        } else if (arg.size() > 1 && arg[0] == '-' && arg[1] == '-') {
            return false;
        } else {
            request.words.emplace_back(arg);
        }
    }
    return request.count || request.check || request.translate || request.query ||
           !request.exportList.empty() || !request.words.empty();
}

// Typed text into the language's code page; a character it cannot hold is left out.
std::string ToDictionaryText(std::string_view utf8, int language) {
    std::string bytes, one;
    for (size_t pos = 0; pos < utf8.size();) {
        size_t start = pos;
        NextCodePoint(utf8, pos);
        if (ToCodePage(utf8.substr(start, pos - start), language, one)) bytes += one;
    }
    return bytes;
}

void PrintEntry(int entry, int from) {
    int to = from == kEnglish ? kGreek : kEnglish;
    // The pronunciation, where the sources give one, after a tab: "entry 20500\tHOUSE\t/hˈaʊs/".
    const std::string pronunciation = TheDictionary.Pronunciation(entry, from);
    std::printf("entry %d\t%s%s%s%s\n", entry,
                FromCodePage(TheDictionary.Word(entry, from), from).c_str(),
                pronunciation.empty() ? "" : "\t/", pronunciation.c_str(),
                pronunciation.empty() ? "" : "/");
    TranslationRecord record = TheDictionary.Translation(entry, from, to, TranslationTexts::All);
    const char* text = record.texts;
    const char* end = record.texts + sizeof record.texts;
    for (int i = 0; i < record.count && text < end; ++i) {
        int label = record.labels[i];
        if (label < 0 || label >= TheDictionary.labelCount) label = 0;
        std::string_view shown =
            dictdata::ShownTranslation(std::string_view(text, strnlen(text, size_t(end - text))));
        std::printf("%s\t%s\n", PosLabels[label], FromCodePage(shown, to).c_str());
        text += std::strlen(text) + 1;
    }
}

// The free-text translation, with line breaks as the text field has them (CR LF).
void PrintTranslation(const std::string& utf8, int from) {
    int to = from == kEnglish ? kGreek : kEnglish;
    std::string text;
    for (size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
        end = utf8.find('\n', start);
        if (start > 0) text += "\r\n";
        text += ToDictionaryText(std::string_view(utf8).substr(start, end - start), from);
    }
    std::atomic<int32_t> go{0};
    SourceTextOutput output = TranslateSourceText(text, TheDictionary, from, to, go, nullptr);
    std::string shown;
    for (const SourceTextOutput::Run& run : output.runs())
        shown += FromCodePage(run.bytes, run.language);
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

}  // namespace

int main(int argc, char** argv) {
    Request request;
    if (!ParseArguments(argc, argv, request)) return Usage();
    if (request.data.empty()) {
        const std::string programs = install::ExecutableFolder();
        request.data = programs.empty()
                           ? std::string(dictdata::kFolder)
                           : install::ReadOnlyFolder(programs) + "/" + dictdata::kFolder;
    }
    if (request.check) {
        std::vector<std::string> problems;
        if (datamanifest::Check(request.data, problems)) {
            std::printf("%s: every data file is as the manifest records it\n",
                        request.data.c_str());
            return 0;
        }
        for (const std::string& problem : problems)
            std::fprintf(stderr, "mondaro-lookup: %s\n", problem.c_str());
        std::fprintf(stderr,
                     "mondaro-lookup: the dictionary data is damaged; reinstall the package\n");
        return 1;
    }
    if (!TheDictionary.Open(kEnglish, kGreek, request.data)) {
        std::fprintf(stderr, "mondaro-lookup: cannot use the dictionary data: %s\n",
                     TheDictionary.error().c_str());
        return 1;
    }
    if (request.count) {
        std::printf("words1 %d\nwords2 %d\n", TheDictionary.wordCount1, TheDictionary.wordCount2);
        return 0;
    }
    TheDictionary.entryCount =
        request.from == kEnglish ? TheDictionary.wordCount1 : TheDictionary.wordCount2;
    if (request.translate) PrintTranslation(request.text, request.from);
    if (request.query) PrintQueryMatches(request.text, request.from);
    if (!request.exportList.empty()) return PrintExport(request.exportList, request.from);
    int status = 0;
    for (const std::string& word : request.words) {
        std::string text = ToDictionaryText(word, request.from);
        std::string typed = text;
        int entry = TheDictionary.FindEntry(
            text, request.from, request.exact ? EntryMatch::Exact : EntryMatch::Nearest);
        // A word that is no headword shows the entry of its best base form.
        const std::vector<int> bases =
            request.exact ? std::vector<int>{} : TheDictionary.BaseForms(typed, request.from);
        if (!bases.empty()) {
            entry = bases.front();
            std::printf(
                "%s: base form %s\n", word.c_str(),
                FromCodePage(TheDictionary.Word(entry, request.from), request.from).c_str());
        }
        if (entry == 0) {
            std::fprintf(stderr, "%s: no entry\n", word.c_str());
            status = 1;
            continue;
        }
        PrintEntry(entry, request.from);
    }
    return status;
}
