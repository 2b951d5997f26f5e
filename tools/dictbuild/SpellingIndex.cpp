/*
 * Builds the rows that tell apart headwords sharing one stored form by their accented spelling,
 * writes them and checks the file. Build first takes each Greek headword's own spellings, filtered
 * by what the base-form index files for it, then appends the spellings that make an entry a form
 * of another headword. Both kinds share one row type: a formOf of 0 marks an own spelling with
 * places in the row, any other value names the base headword. Write and Verify use the rows that
 * Build left, and Verify needs the same compiler data.
 */
#include "SpellingIndex.h"

#include <algorithm>

#include "CharacterRules.h"
#include "DictionaryData.h"
#include "SpellingTable.h"

namespace mondaro {

namespace {

constexpr int kGreekIndex = 1;
constexpr size_t kReportedFailures = 20;

// Whether the spellings of a headword tell its translations apart: not when each gave all.
bool TellApart(const std::vector<SpellingSenses>& spellings) {
    // Comparing with the first is enough, since lists that all equal it equal each other. Places
    // {0} and {1} tell the translations apart; {0, 1} given by both spellings does not.
    return spellings.size() > 1 &&
           std::any_of(spellings.begin(), spellings.end(), [&](const SpellingSenses& s) {
               return s.senses != spellings.front().senses;
           });
}

}  // namespace

void SpellingIndex::Build(const DictionaryCompiler& compiler, const BaseFormIndex& baseForms) {
    // The second pass appends to rows, so those of an earlier Build must be gone.
    rows_ = {};
    const DictionaryCompiler::Language& greek = compiler.language(kGreekIndex);
    const std::map<std::string, std::string>& formSpellings = baseForms.filedFormSpellings();
    for (size_t n = 0; n < greek.spellings.size(); ++n) {
        // A copy, because the filter below removes spellings and the compiler's data must stay
        // whole.
        std::vector<SpellingSenses> spellings = greek.spellings[n];
        auto filed = formSpellings.find(greek.words[n]);
        if (filed == formSpellings.end()) {
            // Rows are keyed by entry number, which counts from 1.
            if (TellApart(spellings)) rows_[kGreekIndex][int(n + 1)] = std::move(spellings);
            continue;
        }
        // Without the form's spelling that the sources may give the headword too: typed so, the
        // word is the form. A form whose spelling is not known cannot be told from the headword.
        if (filed->second.empty()) continue;
        std::erase_if(spellings,
                      [&](const SpellingSenses& s) { return s.spelling == filed->second; });
        // A single remaining spelling is worth a row here, without the TellApart test: it
        // separates the headword from the form, not one translation from another.
        if (!spellings.empty()) rows_[kGreekIndex][int(n + 1)] = std::move(spellings);
    }
    // Typed with the accents of another headword's form, the word is that form (άλλα, of
    // άλλος; the headword is αλλά).
    for (const auto& [entry, readings] : baseForms.formReadings()) {
        // Creates the row or extends the one from the loop above. This pass has to come second,
        // because that loop assigns whole rows and would overwrite these readings.
        std::vector<SpellingSenses>& spellings = rows_[kGreekIndex][entry];
        for (const BaseFormIndex::Reading& reading : readings)
            spellings.push_back({reading.spelling, {}, reading.base});
    }
}

bool SpellingIndex::Write(const std::string& folder, std::string& error) const {
    SpellingTableWriter writer;
    if (writer.Write(folder + "/" + dictdata::kSpellingFile, rows_)) return true;
    error = writer.error();
    return false;
}

bool SpellingIndex::Verify(const std::string& folder, const DictionaryCompiler& compiler,
                           std::vector<std::string>& failures) const {
    size_t failed = 0;
    auto fail = [&](const std::string& what) {
        if (++failed <= kReportedFailures) failures.push_back(what);
    };
    SpellingTable table;
    if (!table.Open(folder + "/" + dictdata::kSpellingFile)) {
        failures.push_back(table.error());
        return false;
    }
    for (int index = 0; index < 2; ++index) {
        const DictionaryCompiler::Language& language = compiler.language(index);
        const SpellingTableWriter::Rows& built = rows_[static_cast<size_t>(index)];
        const std::string name = "spellings of language " + std::to_string(language.code);
        // With equal counts, the rising order and the lookup in the built rows checked below also
        // prove that no built entry is absent from the file.
        if (table.Count(index) != built.size())
            fail(name + ": " + std::to_string(table.Count(index)) + " entries read, " +
                 std::to_string(built.size()) + " written");
        int previous = 0;
        for (uint32_t i = 0; i < table.Count(index); ++i) {
            const int entry = table.EntryAt(i, index);
            const std::string at = name + " entry " + std::to_string(entry);
            // Starting from 0, this demands entries that rise strictly from 1, and it guards the
            // subscripts below. With 100 headwords, entry 101 fails, and so does a second entry 3.
            if (entry <= previous || size_t(entry) > language.words.size()) {
                fail(at + ": out of order or no headword");
                continue;
            }
            previous = entry;
            const std::string& word = language.words[size_t(entry - 1)];
            const size_t translations = language.rows[size_t(entry - 1)].size();
            const std::vector<SpellingSenses> read = table.Spellings(entry, index);
            auto written = built.find(entry);
            if (written == built.end() || read != written->second)
                fail(at + " \"" + word + "\": differs from the spellings written");
            for (const SpellingSenses& s : read) {
                // This and the checks below test the content itself, so they also catch a wrong
                // row that was written and read back faithfully.
                if (FoldedCapitals(s.spelling, language.code) != word)
                    fail(at + ": the spelling \"" + s.spelling + "\" is not one of \"" + word +
                         "\"");
                if (s.formOf != 0) {
                    // A negative number becomes a huge size_t and fails the range test too.
                    if (!s.senses.empty() || s.formOf == entry ||
                        size_t(s.formOf) > language.words.size())
                        fail(at + ": the spelling \"" + s.spelling +
                             "\" is a form of no other headword, or names places");
                    continue;
                }
                // The empty test must come first, as back() needs an element. In a sorted list the
                // last place is the largest, so one comparison bounds them: a row of 3
                // translations allows places up to 2.
                if (s.senses.empty() || !std::is_sorted(s.senses.begin(), s.senses.end()) ||
                    size_t(s.senses.back()) >= translations)
                    fail(at + ": the spelling \"" + s.spelling +
                         "\" names places outside its row of " + std::to_string(translations));
            }
        }
    }
    if (failed > kReportedFailures)
        failures.push_back("... " + std::to_string(failed - kReportedFailures) + " more");
    return failed == 0;
}

}  // namespace mondaro
