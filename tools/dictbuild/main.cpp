// mondaro-dictbuild: compiles the free dictd dictionaries into the program's data files and
// verifies them by reading them back.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BaseFormIndex.h"
#include "CodePageText.h"
#include "ContentCheck.h"
#include "DataManifest.h"
#include "DataVerifier.h"
#include "DictionaryCompiler.h"
#include "DictionaryData.h"
#include "FreedictSource.h"
#include "Language.h"
#include "PosLabels.h"
#include "PronunciationIndex.h"
#include "SpellingIndex.h"
#include "WordFrequency.h"

using namespace mondaro;

namespace {

// The two files of one dictd dictionary: the index and the compressed text it points into.
struct Source {
    std::string index;
    std::string dict;
};

Source SourceNamed(const std::string& folder, const std::string& name) {
    return {folder + "/" + name + ".index", folder + "/" + name + ".dict.dz"};
}

// With an error_code, file_size does not throw but returns the largest uintmax_t on failure. That
// becomes 0 here, so a missing file adds nothing to the sums instead of wrapping them round.
uintmax_t SizeOf(const std::string& path) {
    std::error_code ignored;
    uintmax_t size = std::filesystem::file_size(path, ignored);
    return size == static_cast<uintmax_t>(-1) ? 0 : size;
}

// Exit status 2 is kept for a wrong command line; failed work and failed checks both end with 1.
int Usage() {
    std::fprintf(stderr,
                 "usage: mondaro-dictbuild [--sources DIR] [--exceptions DIR] [--frequencies DIR] "
                 "[--greek-spelling FILE.dic] [--list-base-forms FILE] [--list-translations FILE] "
                 "--out DIR\n");
    return 2;
}

// Each row holds the translations of one headword, so the sum counts pairs: rows of 2, 0 and 3
// translations give 5.
size_t TranslationCount(const DictionaryCompiler::Language& language) {
    size_t count = 0;
    for (const auto& row : language.rows)
        count += row.size();
    return count;
}

// Seconds since the last call (the first call: since the start of the process's clock).
double Lap() {
    static auto last = std::chrono::steady_clock::now();
    const auto now = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(now - last).count();
    last = now;
    return seconds;
}

// Every form of the base-form index with its headwords, best first, one a line in UTF-8
// ("en<TAB>form<TAB>base|base"), then the accented Greek spellings by which a headword is the
// form of another ("el<TAB>ΆΛΛΑ<TAB>ΑΛΛΟΣ|ΑΛΛΑ"): what a change of the rules files differently
// shows in a diff.
bool ListBaseForms(const std::string& path, const DictionaryCompiler& compiler,
                   const BaseFormIndex& baseForms, std::string& error) {
    // An open that fails needs no test here: the stream stays in its failed state, the writes
    // below do nothing, and the check after the flush reports it.
    std::ofstream out(path, std::ios::binary);
    for (int index = 0; index < 2; ++index) {
        const int language = index == 0 ? kEnglish : kGreek;
        const std::vector<std::string>& words = compiler.language(index).words;
        for (const auto& [form, entries] : baseForms.forms(index)) {
            out << (index == 0 ? "en" : "el") << '\t' << FromCodePage(form, language) << '\t';
            // Entry numbers start at 1 while the word list starts at 0, so entry 1 is words[0]. An
            // entry of 0 would wrap round to a huge index.
            for (size_t n = 0; n < entries.size(); ++n)
                out << (n ? "|" : "") << FromCodePage(words[size_t(entries[n] - 1)], language);
            out << '\n';
        }
    }
    const std::vector<std::string>& greek = compiler.language(1).words;
    // A reading belongs to the headword numbered by its map key and names another headword as its
    // base. The base is written first and the headword itself second, so in the example above
    // ΑΛΛΟΣ is the base and ΑΛΛΑ the entry.
    for (const auto& [entry, readings] : baseForms.formReadings()) {
        for (const BaseFormIndex::Reading& reading : readings)
            out << "el\t" << FromCodePage(reading.spelling, kGreek) << '\t'
                << FromCodePage(greek[size_t(reading.base - 1)], kGreek) << '|'
                << FromCodePage(greek[size_t(entry - 1)], kGreek) << '\n';
    }
    // The flush pushes out what is still buffered before the state is tested, so a full disk is
    // noticed here as well as a failed open or an earlier failed write.
    if (!out.flush()) {
        error = path + ": cannot be written";
        return false;
    }
    return true;
}

// Every headword with its translations in the order the entry shows them and their labels, one
// headword a line in UTF-8 ("el<TAB>word<TAB>N CAR|N AUTOMOBILE"): what a change of the order or
// label rules does over the whole data shows in a diff.
bool ListTranslations(const std::string& path, const DictionaryCompiler& compiler,
                      std::string& error) {
    std::ofstream out(path, std::ios::binary);
    for (int index = 0; index < 2; ++index) {
        const DictionaryCompiler::Language& language = compiler.language(index);
        // Translations are numbers into the other language's word list, so an English row (index
        // 0) is looked up in the words of index 1 and written with that language's code page.
        const DictionaryCompiler::Language& target = compiler.language(1 - index);
        for (size_t n = 0; n < language.words.size(); ++n) {
            out << (index == 0 ? "en" : "el") << '\t'
                << FromCodePage(language.words[n], language.code) << '\t';
            const std::vector<DictionaryCompiler::Translation>& row = language.rows[n];
            for (size_t t = 0; t < row.size(); ++t) {
                // A label outside the table is written as a question mark, so that an odd value
                // shows in the listing instead of reading past the end of PosLabels.
                const int label = row[t].label;
                out << (t ? "|" : "") << (label >= 0 && label < labelCount ? PosLabels[label] : "?")
                    << ' ' << FromCodePage(target.words[size_t(row[t].word - 1)], target.code);
            }
            out << '\n';
        }
    }
    if (!out.flush()) {
        error = path + ": cannot be written";
        return false;
    }
    return true;
}

}  // namespace

// Runs the stages in the order they depend on each other: read, compile, index, write, check,
// report. An error up to and including the writing ends the run at once with status 1, while a
// failed check still lets the report be printed.
int main(int argc, char** argv) {
    std::string sources = "/usr/share/dictd";
    std::string exceptions = "/usr/share/wordnet";
    std::string frequencies = "tools/dictbuild/frequency";
    std::string greekSpelling = "/usr/share/hunspell/el_GR.dic";
    std::string out, listing, translationListing;
    // Each option takes the next argument as its value, so an option that comes last, without one,
    // falls through to the usage text. When an option is given twice, the later value holds.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--sources") == 0 && i + 1 < argc)
            sources = argv[++i];
        else if (std::strcmp(argv[i], "--exceptions") == 0 && i + 1 < argc)
            exceptions = argv[++i];
        else if (std::strcmp(argv[i], "--frequencies") == 0 && i + 1 < argc)
            frequencies = argv[++i];
        else if (std::strcmp(argv[i], "--greek-spelling") == 0 && i + 1 < argc)
            greekSpelling = argv[++i];
        else if (std::strcmp(argv[i], "--list-base-forms") == 0 && i + 1 < argc)
            listing = argv[++i];
        else if (std::strcmp(argv[i], "--list-translations") == 0 && i + 1 < argc)
            translationListing = argv[++i];
        else if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc)
            out = argv[++i];
        else
            return Usage();
    }
    // The output folder is the one setting without a default; the listings are optional and stay
    // off while their paths are empty.
    if (out.empty()) return Usage();

    // The first call only starts the clock: Lap's static is set during that call, so its result is
    // close to zero and is dropped. Each later call gives the time of the stage that has just
    // ended.
    Lap();
    Source englishGreek = SourceNamed(sources, "freedict-eng-ell");
    Source greekEnglish = SourceNamed(sources, "freedict-ell-eng");
    std::vector<SourceEntry> english, greek;
    WordFrequencies frequency;
    std::string error;
    // The chain stops at the first reader that fails, so the message printed is that reader's and
    // no later one overwrites it.
    if (!ReadFreedict(englishGreek.index, englishGreek.dict, kEnglish, english, error) ||
        !ReadFreedict(greekEnglish.index, greekEnglish.dict, kGreek, greek, error) ||
        !LoadFrequencyTables(frequencies, frequency, error)) {
        std::fprintf(stderr, "mondaro-dictbuild: %s\n", error.c_str());
        return 1;
    }

    const double reading = Lap();
    DictionaryCompiler compiler;
    // The frequencies and the verb forms are both handed over before Compile; set afterwards, they
    // would come too late for the rows it builds.
    compiler.UseFrequencies(frequency);
    const std::string verbForms = exceptions + "/verb.exc";
    std::ifstream verbList(verbForms, std::ios::binary);
    // Tested before reading, because an unopened stream would simply yield an empty text and the
    // run would go on without any verb forms.
    if (!verbList) {
        std::fprintf(stderr, "mondaro-dictbuild: %s: cannot be read\n", verbForms.c_str());
        return 1;
    }
    compiler.UseEnglishVerbForms(std::string(std::istreambuf_iterator<char>(verbList), {}));
    compiler.Compile(english, greek);
    const double compiling = Lap();
    std::error_code made;
    // This overload does not throw, and a folder that already exists is no error, so a repeated
    // run writes into the same place. It has to come before the first write into the folder.
    std::filesystem::create_directories(out, made);
    // The Greek words with their accents, which the stored forms drop.
    std::vector<std::string> greekWords;
    // Greek text stands on both sides of the sources: as headwords of the Greek dictionary and as
    // translations in the English one. Both are collected as they were read, and a word found in
    // both is listed twice.
    for (const SourceEntry& entry : greek)
        greekWords.push_back(entry.headword);
    for (const SourceEntry& entry : english) {
        for (const SourceTranslation& translation : entry.translations)
            greekWords.push_back(translation.text);
    }
    BaseFormIndex baseForms;
    // Needs the compiled word lists, since the index names headwords by their numbers in them; a
    // change to the lists after this point would make those numbers point at other words.
    if (!baseForms.Build(compiler, exceptions, greekSpelling, frequency, greekWords, error)) {
        std::fprintf(stderr, "mondaro-dictbuild: %s\n", error.c_str());
        return 1;
    }
    const double inflecting = Lap();
    PronunciationIndex pronunciations;
    pronunciations.Build(compiler, english, greek);
    SpellingIndex spellings;
    // Built last because it draws on the compiled words and on the finished base forms.
    spellings.Build(compiler, baseForms);
    // Written strictly from left to right, with the manifest after the four writers of data and
    // the listings only when a path was given. The first failure skips the rest and its message is
    // printed; files written before it stay in the folder.
    if (!compiler.WriteFiles(out, error) || !baseForms.Write(compiler, out, error) ||
        !pronunciations.Write(out, error) || !spellings.Write(out, error) ||
        !datamanifest::Write(out, error) ||
        (!listing.empty() && !ListBaseForms(listing, compiler, baseForms, error)) ||
        (!translationListing.empty() && !ListTranslations(translationListing, compiler, error))) {
        std::fprintf(stderr, "mondaro-dictbuild: %s\n", error.c_str());
        return 1;
    }
    const double writing = Lap();

    // From here on nothing returns early: each check runs and prints its own failures, so that one
    // run shows them all.
    DataVerifier verifier;
    bool verified = verifier.Verify(out, compiler, baseForms);
    for (const std::string& failure : verifier.failures())
        std::fprintf(stderr, "mondaro-dictbuild: check failed: %s\n", failure.c_str());
    ContentCheck content;
    const bool contentKept = content.Check(compiler, baseForms);
    for (const std::string& failure : content.failures())
        std::fprintf(stderr, "mondaro-dictbuild: content check failed: %s\n", failure.c_str());
    // Both file checks append to this one list, which is printed once after the second.
    std::vector<std::string> fileFailures;
    const bool pronunciationsKept = pronunciations.Verify(out, fileFailures);
    const bool spellingsKept = spellings.Verify(out, compiler, fileFailures);
    for (const std::string& failure : fileFailures)
        std::fprintf(stderr, "mondaro-dictbuild: check failed: %s\n", failure.c_str());
    // The results were stored first and are joined only now; calling the checks inside this
    // expression would let the first failure skip those after it.
    verified = verified && contentKept && pronunciationsKept && spellingsKept;
    const double checking = Lap();

    uintmax_t written = 0, read = 0;
    for (const char* name : dictdata::kDataFiles)
        written += SizeOf(out + "/" + name);
    const uintmax_t baseFormBytes = SizeOf(out + "/" + dictdata::kBaseFormFile);
    const uintmax_t pronunciationBytes = SizeOf(out + "/" + dictdata::kPronunciationFile);
    const uintmax_t spellingBytes = SizeOf(out + "/" + dictdata::kSpellingFile);
    // Only the two dictionaries count as sources here. The frequency tables, the verb list and the
    // Greek spelling list are left out, so the percentage printed at the end compares the data
    // files with the dictionaries alone.
    for (const Source& source : {englishGreek, greekEnglish})
        read += SizeOf(source.index) + SizeOf(source.dict);
    std::printf("entries read: %zu English, %zu Greek\n", english.size(), greek.size());
    std::printf("frequency tables: %zu English, %zu Greek words\n", frequency[0].size(),
                frequency[1].size());
    std::printf("words: %zu English, %zu Greek (%d texts not storable)\n",
                compiler.language(0).words.size(), compiler.language(1).words.size(),
                compiler.droppedTexts());
    std::printf("translations: %zu English-Greek, %zu Greek-English\n",
                TranslationCount(compiler.language(0)), TranslationCount(compiler.language(1)));
    const DictionaryCompiler::LabelSources& labels = compiler.labelSources();
    // The percentage covers the noun fallback alone, not the phrases: 50 nouns among 1000 labels
    // print as 5.0%. With no labels at all it prints 0.0 rather than dividing by zero. The
    // arguments must keep the order of the placeholders in the text.
    std::printf(
        "labels: %d given, %d from the other dictionary's pair, %d from the target's entry, "
        "%d English function words, %d Greek function words, %d English adverbs of adjectives, "
        "%d verb forms, "
        "%d Greek word shapes, "
        "%d from the headword's entry, %d shared closed class; "
        "by fallback %d PHR and %d N (%.1f%% of %d)\n",
        labels.given, labels.otherPair, labels.targetEntry, labels.functionWord, labels.greekWord,
        labels.englishShape, labels.verbForm, labels.greekShape, labels.ownEntry,
        labels.closedClass, labels.phrase, labels.noun,
        labels.Total() ? 100.0 * labels.noun / labels.Total() : 0.0, labels.Total());
    std::printf(
        "base forms: %zu English, %zu Greek forms in %ju bytes (of them %zu English and %zu "
        "Greek headwords read as forms of others)\n",
        baseForms.forms(0).size(), baseForms.forms(1).size(), baseFormBytes,
        baseForms.filedHeadwords(0).size(), baseForms.filedHeadwords(1).size());
    // The share is taken of the compiled headwords, not of the entries read: 300 of 400 print as
    // 75.0%, and an empty word list prints 0.0.
    for (int index = 0; index < 2; ++index) {
        const size_t words = compiler.language(index).words.size();
        std::printf("pronunciations: %zu of %zu %s headwords (%.1f%%)\n",
                    pronunciations.count(index), words, index == 0 ? "English" : "Greek",
                    words ? 100.0 * double(pronunciations.count(index)) / double(words) : 0.0);
    }
    std::printf("pronunciation file: %ju bytes\n", pronunciationBytes);
    std::printf(
        "spellings: %zu Greek headwords whose accented spellings give different translations, "
        "mean the headword rather than another's form or another's form rather than the "
        "headword (%zu of them), in %ju bytes\n",
        spellings.rows(1).size(), baseForms.formReadings().size(), spellingBytes);
    // Sizes are uintmax_t, which needs %ju in the format. When no source size could be read, the
    // share prints as 0 instead of dividing by zero.
    std::printf("size: %ju bytes of data files from %ju bytes of sources (%.0f%%)\n", written, read,
                read ? 100.0 * static_cast<double>(written) / static_cast<double>(read) : 0.0);
    std::printf("verification: %s (%ld nearest-word searches of every word and its beginnings)\n",
                verified ? "passed" : "FAILED", verifier.nearestSearches());
    std::printf(
        "time: %.1f s reading, %.1f s compiling, %.1f s base forms, %.1f s writing, "
        "%.1f s verifying and checking\n",
        reading, compiling, inflecting, writing, checking);
    // The files are already in the output folder when a check fails, so a script that calls this
    // program has to look at the exit status, not at whether the files exist.
    return verified ? 0 : 1;
}
