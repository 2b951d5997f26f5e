// Shows what the front end makes of a free dictionary, in UTF-8: the kept entries, or with
// --dropped the texts it leaves out and why; the counts go to standard error.
// Usage: mondaro-freedict-show [--dropped] INDEX DICT LANGUAGE(1|17)
#include <cstdio>
#include <cstdlib>
#include <string>

#include "CodePageText.h"
#include "DictdReader.h"
#include "FreedictEntryParser.h"
#include "FreedictSource.h"
#include "Language.h"
#include "PosLabels.h"
#include "SourceText.h"

namespace {

// A negative label means no part of speech and shows as "-". Any other value indexes PosLabels
// directly, with no upper check here, so it must be a valid label number.
const char* LabelName(int label) {
    return label >= 0 ? mondaro::PosLabels[label] : "-";
}

// Tells only two cases apart: whatever is not WrongScript reads as "code-page". Callers must
// therefore rule out Kept first, as ShowDropped does.
const char* VerdictName(mondaro::TextVerdict verdict) {
    return verdict == mondaro::TextVerdict::WrongScript ? "script" : "code-page";
}

void PrintStats(const mondaro::FreedictStats& s) {
    std::fprintf(stderr,
                 "articles %zu, skipped index lines %zu\n"
                 "entries dropped: headword script %zu, headword code page %zu, "
                 "no translation %zu\n"
                 "translations kept %zu; dropped: script %zu, code page %zu, duplicate %zu, "
                 "phrase fragment %zu\n",
                 s.articles, s.skippedIndexLines, s.headwordWrongScript, s.headwordNotEncodable,
                 s.noTranslationLeft, s.translationsKept, s.translationWrongScript,
                 s.translationNotEncodable, s.translationDuplicate, s.translationFragment);
}

// ReadFreedict finishes before the first line is printed, so a failed read leaves standard output
// empty and returns 1.
int ShowEntries(const char* index, const char* dict, int source, int target) {
    std::vector<mondaro::SourceEntry> entries;
    std::string error;
    mondaro::FreedictStats stats;
    if (!mondaro::ReadFreedict(index, dict, source, entries, error, &stats)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    for (const mondaro::SourceEntry& entry : entries) {
        // The headword is decoded with the source language and the translations with the target,
        // since each side has its own code page.
        std::printf("%s\t%s", mondaro::FromCodePage(entry.headword, source).c_str(),
                    LabelName(entry.label));
        for (const mondaro::SourceTranslation& t : entry.translations) {
            std::printf("\t%s", mondaro::FromCodePage(t.text, target).c_str());
        }
        std::printf("\n");
    }
    PrintStats(stats);
    return 0;
}

// Parses the raw articles again instead of calling ReadFreedict, and reports script and code-page
// verdicts only. Duplicates and phrase fragments, which PrintStats counts, are not listed here.
int ShowDropped(const char* index, const char* dict, int source, int target) {
    mondaro::DictdReader reader;
    std::string error;
    if (!reader.Open(index, dict, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    for (const mondaro::DictdEntry& article : reader.Entries()) {
        const mondaro::ParsedEntry parsed = mondaro::FreedictEntryParser::Parse(article.body);
        std::string bytes;
        // An article without a non-blank line has no forms, so the index headword stands in.
        // Otherwise the front form is the whole headword as written: "autumn, fall" is checked as
        // one text, not form by form.
        const std::string headword =
            parsed.headwordForms.empty() ? article.headword : parsed.headwordForms.front();
        const mondaro::TextVerdict verdict = mondaro::PrepareSourceText(headword, source, bytes);
        if (verdict != mondaro::TextVerdict::Kept) {
            std::printf("headword %s\t%s\n", VerdictName(verdict), headword.c_str());
        }
        // The texts are checked even when the headword was rejected, so one article can give
        // several lines. Each repeats the headword to show where the text belongs.
        for (const mondaro::ParsedTranslation& t : parsed.translations) {
            const mondaro::TextVerdict v = mondaro::PrepareSourceText(t.text, target, bytes);
            if (v != mondaro::TextVerdict::Kept) {
                std::printf("text %s\t%s\t%s\n", VerdictName(v), headword.c_str(), t.text.c_str());
            }
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool dropped = argc == 5 && std::string(argv[1]) == "--dropped";
    if (argc != 4 && !dropped) {
        std::fprintf(stderr, "usage: %s [--dropped] INDEX DICT LANGUAGE(1|17)\n", argv[0]);
        return 2;
    }
    // Skips the program name and the option, so that args[0] to args[2] are INDEX, DICT and
    // LANGUAGE in both modes.
    char** args = argv + (dropped ? 2 : 1);
    const int source = std::atoi(args[2]);
    // Any source other than kEnglish is paired with English as the target.
    const int target = source == mondaro::kEnglish ? mondaro::kGreek : mondaro::kEnglish;
    return dropped ? ShowDropped(args[0], args[1], source, target)
                   : ShowEntries(args[0], args[1], source, target);
}
