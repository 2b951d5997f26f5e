/*
 * Picks one pronunciation text for each headword of both languages, writes them as a table and
 * reads that table back to check it. Build groups the source articles by the stored form of their
 * headword and fills one slot per compiled headword, so slot n belongs to entry n + 1. Write and
 * Verify work from those slots and name the same file in the folder, so Build comes first, then
 * Write, then Verify.
 */
#include "PronunciationIndex.h"

#include <algorithm>
#include <unordered_map>

#include "DictionaryData.h"
#include "IpaText.h"
#include "Language.h"
#include "PronunciationTable.h"
#include "PronunciationTableWriter.h"

namespace mondaro {

namespace {

// Failures beyond this number are counted but not listed: 23 failures give 20 lines and then "...
// 3 more".
constexpr size_t kReportedFailures = 20;

// Whether the article gives `target` (a stored word of the other language) as a translation.
bool Gives(const SourceEntry& entry, const std::string& target, int targetLanguage) {
    // The source text has to go through the same folding as the target, or differences that the
    // stored form drops would hide a match. An article without translations gives false.
    return std::any_of(entry.translations.begin(), entry.translations.end(),
                       [&](const SourceTranslation& translation) {
                           return DictionaryCompiler::StoredForm(translation.text,
                                                                 targetLanguage) == target;
                       });
}

}  // namespace

void PronunciationIndex::Build(const DictionaryCompiler& compiler,
                               const std::vector<SourceEntry>& englishGreek,
                               const std::vector<SourceEntry>& greekEnglish) {
    // The order must match the compiler's language indexes, English at 0 and Greek at 1, since the
    // same index picks the source, the language and the slots.
    const std::vector<SourceEntry>* sources[2] = {&englishGreek, &greekEnglish};
    for (int index = 0; index < 2; ++index) {
        const DictionaryCompiler::Language& language = compiler.language(index);
        const DictionaryCompiler::Language& other = compiler.language(1 - index);
        std::unordered_map<std::string, std::vector<const SourceEntry*>> articles;
        for (const SourceEntry& entry : *sources[index]) {
            // An article without pronunciation is left out here, so it cannot be chosen over one
            // that has a text.
            if (entry.pronunciation.empty()) continue;
            // The map holds pointers into the caller's vectors, which stay unchanged during the
            // call; the chosen text is copied out before the map goes.
            articles[DictionaryCompiler::StoredForm(entry.headword, language.code)].push_back(
                &entry);
        }
        std::vector<std::string>& texts = texts_[static_cast<size_t>(index)];
        // One empty slot per headword keeps the numbering whole where no article has a
        // pronunciation, and clears what an earlier Build left.
        texts.assign(language.words.size(), {});
        for (size_t n = 0; n < language.words.size(); ++n) {
            auto found = articles.find(language.words[n]);
            if (found == articles.end()) continue;
            const std::vector<const SourceEntry*>& candidates = found->second;
            // The first article in source order is the fallback, when there is no other, the row
            // is empty, or none of the candidates gives the first translation.
            const SourceEntry* chosen = candidates.front();
            if (candidates.size() > 1 && !language.rows[n].empty()) {
                // Word numbers in a row count from 1 and index the other language's list, so word
                // 12 is found at words[11].
                const std::string& first =
                    other.words[static_cast<size_t>(language.rows[n].front().word - 1)];
                for (const SourceEntry* candidate : candidates) {
                    if (Gives(*candidate, first, other.code)) {
                        chosen = candidate;
                        break;
                    }
                }
            }
            texts[n] = chosen->pronunciation;
        }
    }
}

size_t PronunciationIndex::count(int index) const {
    const std::vector<std::string>& texts = texts_[static_cast<size_t>(index)];
    return static_cast<size_t>(
        std::count_if(texts.begin(), texts.end(), [](const std::string& t) { return !t.empty(); }));
}

bool PronunciationIndex::Write(const std::string& folder, std::string& error) const {
    PronunciationTableWriter writer;
    // Both languages go into one file, and the error text is set only when writing fails.
    if (writer.Write(folder + "/" + dictdata::kPronunciationFile, texts_)) return true;
    error = writer.error();
    return false;
}

bool PronunciationIndex::Verify(const std::string& folder,
                                std::vector<std::string>& failures) const {
    size_t failed = 0;
    auto fail = [&](const std::string& what) {
        if (++failed <= kReportedFailures) failures.push_back(what);
    };
    PronunciationTable table;
    if (!table.Open(folder + "/" + dictdata::kPronunciationFile)) {
        failures.push_back(table.error());
        return false;
    }
    for (int index = 0; index < 2; ++index) {
        const std::vector<std::string>& texts = texts_[static_cast<size_t>(index)];
        const std::string name = "pronunciation of language index " + std::to_string(index);
        // The loop below runs over the built texts, so surplus entries in the file show only in
        // this count. A mismatch does not stop the comparison of the entries.
        if (table.Count(index) != texts.size())
            fail(name + ": " + std::to_string(table.Count(index)) + " entries read, " +
                 std::to_string(texts.size()) + " written");
        for (size_t n = 0; n < texts.size(); ++n) {
            const std::string at = name + " entry " + std::to_string(n + 1);
            if (table.Pronunciation(int(n + 1), index) != texts[n])
                fail(at + ": differs from the text written");
            // An empty text means that the headword has no pronunciation, so it is not held to the
            // IPA test.
            if (!texts[n].empty() && !IsIpaText(texts[n]))
                fail(at + " \"" + texts[n] + "\": not IPA");
        }
    }
    if (failed > kReportedFailures)
        failures.push_back("... " + std::to_string(failed - kReportedFailures) + " more");
    return failed == 0;
}

}  // namespace mondaro
