/*
 * Checks how a dictd dictionary turns into code page entries, first with small dictionaries built
 * article by article in a temporary folder, then with the installed English-Greek pair where the
 * machine has it. DictdFixture collects the articles and Write must run before ReadFreedict, which
 * fills the entries, the error text and the counters. Entries hold code page bytes, so Show
 * decodes the headword as the source language and the translations as the other one before the
 * comparison with UTF-8 text. Expected entries and counters belong together: a new article in a
 * fixture usually changes both.
 */
#include "FreedictSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "CodePageText.h"
#include "DictdFixture.h"
#include "PosLabels.h"

namespace mondaro {
namespace {

// ReadFreedict is told the source language alone. The helpers below take the target to be the
// other one of these two, so a third language needs more than another constant.
constexpr int kEnglish = 1;
constexpr int kGreek = 17;

// An entry as UTF-8 text, for readable comparisons: "headword|label|text;text".
std::string Show(const SourceEntry& entry, int source) {
    const int target = source == kEnglish ? kGreek : kEnglish;
    std::string text =
        FromCodePage(entry.headword, source) + "|" + std::to_string(entry.label) + "|";
    // The label shown above is the entry's own. A translation can carry a different one, as "the"
    // under "ο" does, and such labels need a check of their own.
    for (size_t i = 0; i < entry.translations.size(); ++i) {
        if (i > 0) text += ";";
        text += FromCodePage(entry.translations[i].text, target);
    }
    return text;
}

std::vector<std::string> ShowAll(const std::vector<SourceEntry>& entries, int source) {
    std::vector<std::string> shown;
    for (const SourceEntry& entry : entries)
        shown.push_back(Show(entry, source));
    return shown;
}

TEST(FreedictSourceTest, ReadsEnglishGreekGlossaryIntoCodePageEntries) {
    TempDir dir;
    DictdFixture dict(dir);
    // Describes the dictionary itself: it gives no entry and is not among the 15 articles counted
    // below.
    dict.Add("00databaseinfo", "English - Modern Greek\n");
    dict.Add("house", "house /hˈaʊs/\n\nσπίτι  (το χτίριο), οίκος, στεγάζω, οίκος\n");
    const std::string autumn = "autumn, fall /ˈɔːtʌm/ /fˈɔːl/\n\n φθινόπωρο\n";
    // Taken before Add, while the end of the data is still the place where this article will
    // start; the alias then points at the same bytes.
    const size_t autumnOffset = dict.DataSize();
    dict.Add("autumn", autumn);
    dict.AddAlias("fall", autumnOffset, autumn.size());
    // Two index lines with the same word lead to one article with two written forms. The result is
    // still one entry for AD and one for A.D., not two of each.
    const std::string ad = "AD, A.D. /ˈad/ /ɐ dˈiː/\n\n μετά Χριστόν\n";
    const size_t adOffset = dict.DataSize();
    dict.Add("ad", ad);
    dict.AddAlias("ad", adOffset, ad.size());
    dict.Add("animals foodbag", "animal's foodbag /ˈanɪməl/\n\nταγάρι\n");
    dict.Add("boil", "boil /bˈɔɪl/ <v>\n\n βράζω\n");
    // The α here is Greek but looks like a Latin a, and the expected headword has the Latin
    // letter. The δ in "gooδ" below has no such twin, so that headword is refused.
    dict.Add("drawn by a horse", "drawn by α horse /d/\n\nτραβηγμένος από\n");
    // The apostrophe before γγλος has to come back as Ά, and the Latin i inside the third word as
    // a Greek ι without an accent.
    dict.Add("english", "English /ˈɪŋɡlɪʃ/\n\nΑγγλικά, ’γγλος, ομοσπωνδiα\n");
    dict.Add("cd", "CD /sˌiːdˈiː/\n\nCD\n");  // nothing Greek: no entry
    dict.Add("a couple of", "a couple of /ɐ/\n\nδύο-τρία, 2-3\n");
    dict.Add("good", "have a gooδ time /h/\n\nπερνώ καλά\n");  // headword in two scripts
    // Byte E9 is é in the Western code page and ι in the Greek one, so the final ι is turned back
    // and the entry becomes attaché.
    dict.Add("attachι", "attachι /ɐtˌatʃaɪˈəʊtə/\n\nακόλουθος\n");
    // The text is cut where the script changes inside a word: "για" stays and "ogamble on" goes.
    // The remainder counts as kept, not as wrong script.
    dict.Add("fuss about", "fuss about /f/\n\nκάνω φασαρίες γιαogamble on\n");
    // A note in the wrong language is dropped, while a Greek one moves behind its word: "(για
    // όπλο) μπούκα" becomes "μπούκα (για όπλο)".
    dict.Add("muzzle", "muzzle /m/\n\n(animal) μουσάδα, (για όπλο) μπούκα\n");
    // The question mark is no digit of the base-64 numbers in a dictd index. Such a line is
    // skipped and counted, and the read still succeeds.
    dict.AddIndexLine("broken\tA?\tB");
    dict.Write();

    std::vector<SourceEntry> entries;
    std::string error;
    FreedictStats stats;
    ASSERT_TRUE(ReadFreedict(dict.IndexPath(), dict.DictPath(), kEnglish, entries, error, &stats))
        << error;
    const std::vector<std::string> expected = {
        "house|-1|σπίτι (το χτίριο);οίκος;στεγάζω",
        "autumn|-1|φθινόπωρο",
        "fall|-1|φθινόπωρο",
        "AD|-1|μετά Χριστόν",
        "A.D.|-1|μετά Χριστόν",
        "animal's foodbag|-1|ταγάρι",
        "boil|6|βράζω",
        "drawn by a horse|-1|τραβηγμένος από",
        "English|-1|Αγγλικά;Άγγλος;ομοσπωνδια",
        "a couple of|-1|δύο-τρία",
        "attaché|-1|ακόλουθος",
        "fuss about|-1|κάνω φασαρίες για",
        "muzzle|-1|μουσάδα;μπούκα (για όπλο)",
    };
    EXPECT_EQ(ShowAll(entries, kEnglish), expected);
    // ShowAll compares decoded text, so the stored bytes are checked here: one byte a letter, with
    // ί as DF, and a single space before the note.
    EXPECT_EQ(entries[0].translations[0].text,
              std::string("\xF3\xF0\xDF\xF4\xE9 (\xF4\xEF \xF7\xF4\xDF\xF1\xE9\xEF)"));
    EXPECT_EQ(entries[6].translations[0].label, 6);

    // The 13 entries above plus the two articles that gave none, "CD" and "gooδ". Both alias lines
    // are counted too.
    EXPECT_EQ(stats.articles, 15u);
    EXPECT_EQ(stats.skippedIndexLines, 1u);
    EXPECT_EQ(stats.headwordWrongScript, 1u);
    EXPECT_EQ(stats.noTranslationLeft, 1u);
    EXPECT_EQ(stats.translationDuplicate, 1u);
    EXPECT_EQ(stats.translationWrongScript, 2u);  // "CD", "2-3"
    // Three texts each for "house" and "English", two for "muzzle" and one for each of the other
    // ten entries. A text shared by two headwords counts twice.
    EXPECT_EQ(stats.translationsKept, 18u);
}

TEST(FreedictSourceTest, ReadsGreekEnglishDictionaryDroppingGreekNotes) {
    TempDir dir;
    DictdFixture dict(dir);
    dict.Add("00databaseshort", "ελληνικά-English\n");
    dict.Add("άγαλμα", "άγαλμα /ˈa.ɣal.ma/ <n>\n1. statue\n2. agalma\nτο υδρόζωο\n");
    dict.Add("ένωση", "ένωση /ˈe.no.si/ <n>\nunion 2.\n(γενικά, σύμπραξη)\n 3.\nμαθηματικά\n");
    // The breathing mark on ὐ has no place in the Greek code page, so the headword is expected
    // with a plain υ instead of being lost.
    dict.Add("αὐθωρεί", "αὐθωρεί /ˌafθorˈi/ <adv>\nimmediately\n");
    // Gdańsk cannot be written in the English code page and is dropped alone; Gdansk keeps the
    // entry alive. The capital Γ comes from the article, not from the index word.
    dict.Add("γκντανσκ", "Γκντανσκ /ɡdansk/ <pn>\nGdańsk, Gdansk\n");
    dict.Add("α", "α /ˈalfa/ <suffix>\nly\nκατάληξη επιρρημάτων\n");
    // Whole words of both scripts may stand side by side in a headword, unlike two scripts mixed
    // within one word.
    dict.Add("διεύθυνση ip", "διεύθυνση IP /ðiˈefθinsi/ <n>\nIP address\n");
    dict.Add("click away", "click away /(en)klˈɪk/ <n>\nclick and collect\n");
    dict.Add("ΧΧ", "ΧΧ /x/\nΧΧΧ, ?, 1,2\n");
    dict.Add("έντυπος", "έντυπος /ˈendipˌos/ <adj>\nprinted, press (something)\n");
    // Phrases the source split at their spaces: a lone function word never translates a noun,
    // an adjective or a verb; beside an adverb, or with no tag, it stays.
    dict.Add("οξυκέφαλος", "οξυκέφαλος /o/ <adj>\nhead, pointed, with\n");
    // Its one text is dropped as a fragment, which leaves the article without a translation and so
    // without an entry.
    dict.Add("συνδειπνώ", "συνδειπνώ /s/ <v>\nwith\n");
    dict.Add("άνω", "άνω /ˈa.no/ <adv>\nover, upper, on\n");
    dict.Add("λα", "λα /la/ <n>\nla, A\n");
    // Tagged as a noun, yet "the" is not dropped as a lone function word, because the note gives
    // that sense the article label.
    dict.Add("ο", "ο /o/ <n>\nthe\nοριστικό άρθρο\n");  // the note makes it an article
    dict.Write();

    std::vector<SourceEntry> entries;
    std::string error;
    FreedictStats stats;
    ASSERT_TRUE(ReadFreedict(dict.IndexPath(), dict.DictPath(), kGreek, entries, error, &stats))
        << error;
    const std::vector<std::string> expected = {
        "άγαλμα|2|statue;agalma",
        "ένωση|2|union",
        "αυθωρεί|4|immediately",
        "Γκντανσκ|2|Gdansk",
        "α|3|ly",
        "διεύθυνση IP|2|IP address",
        "έντυπος|0|printed;press (something)",
        "οξυκέφαλος|0|head;pointed",
        "άνω|4|over;upper;on",
        "λα|2|la;A",
        "ο|2|the",
    };
    EXPECT_EQ(ShowAll(entries, kGreek), expected);
    EXPECT_EQ(stats.translationFragment, 2u);  // "with" twice
    // The last entry is "ο": its own label stays 2 from the tag, and the translation has 1 from
    // the note.
    EXPECT_EQ(entries.back().translations[0].label, 1);
    EXPECT_EQ(entries[2].headword, std::string("\xE1\xF5\xE8\xF9\xF1\xE5\xDF"));
    EXPECT_EQ(stats.headwordWrongScript, 1u);      // "click away"
    EXPECT_EQ(stats.translationNotEncodable, 1u);  // "Gdańsk"
    EXPECT_EQ(stats.noTranslationLeft, 2u);        // "ΧΧ", "συνδειπνώ"
}

TEST(FreedictSourceTest, RefusesUnknownLanguagesAndMissingFiles) {
    TempDir dir;
    DictdFixture dict(dir);
    dict.Add("word", "word /w/\n\nλέξη\n");
    dict.Write();
    // Filled beforehand, so that a read which clears or extends the list before failing is
    // noticed.
    std::vector<SourceEntry> entries = {{"kept", -1, {}}};
    std::string error;
    EXPECT_FALSE(ReadFreedict(dict.IndexPath(), dict.DictPath(), 2, entries, error));
    EXPECT_FALSE(error.empty());
    error.clear();
    EXPECT_FALSE(ReadFreedict(dir.File("none.index"), dict.DictPath(), kEnglish, entries, error));
    EXPECT_NE(error.find("none.index"), std::string::npos);
    ASSERT_EQ(entries.size(), 1u);  // a failed read leaves the caller's entries alone
    EXPECT_EQ(entries[0].headword, "kept");
}

// Properties every entry of a read must have, whatever the source.
void ExpectCleanEntries(const std::vector<SourceEntry>& entries, int source) {
    const int target = source == kEnglish ? kGreek : kEnglish;
    for (const SourceEntry& entry : entries) {
        // A failed ASSERT leaves this function but not the test that called it, which is also why
        // the function returns void.
        ASSERT_FALSE(entry.headword.empty());
        ASSERT_GE(entry.label, -1);
        ASSERT_LT(entry.label, labelCount);
        ASSERT_FALSE(entry.translations.empty()) << entry.headword;
        std::vector<std::string> texts;
        for (const SourceTranslation& t : entry.translations) {
            ASSERT_FALSE(t.text.empty()) << entry.headword;
            ASSERT_NE(t.text.front(), ' ') << t.text;
            ASSERT_NE(t.text.back(), ' ') << t.text;
            ASSERT_EQ(t.text.find("  "), std::string::npos) << t.text;
            ASSERT_TRUE(IsInScriptOf(FromCodePage(t.text, target), target)) << t.text;
            ASSERT_NE(t.text.front(), '(') << t.text;  // a note never comes first
            // A sense's own note may name another part of speech than the article's tag.
            ASSERT_GE(t.label, -1);
            ASSERT_LT(t.label, labelCount);
            texts.push_back(t.text);
        }
        // adjacent_find sees equal texts only when they are neighbours, so the copies are sorted
        // first; the entry keeps its own order.
        std::sort(texts.begin(), texts.end());
        ASSERT_EQ(std::adjacent_find(texts.begin(), texts.end()), texts.end()) << entry.headword;
        ASSERT_TRUE(IsInScriptOf(FromCodePage(entry.headword, source), source)) << entry.headword;
        ASSERT_NE(entry.headword.front(), '(') << entry.headword;
    }
}

// Gives the first entry whose headword has exactly these bytes. Null means either no such entry or
// a word the code page cannot hold. The pointer goes into the vector and is valid until that
// changes.
const SourceEntry* Find(const std::vector<SourceEntry>& entries, const std::string& utf8,
                        int source) {
    std::string bytes;
    if (!ToCodePage(utf8, source, bytes)) return nullptr;
    for (const SourceEntry& entry : entries) {
        if (entry.headword == bytes) return &entry;
    }
    return nullptr;
}

// Whether an entry has the translation, alone or with a note after it ("σπίτι (το χτίριο)").
bool HasTranslation(const SourceEntry& entry, const std::string& utf8, int target) {
    std::string bytes;
    if (!ToCodePage(utf8, target, bytes)) return false;
    // The space and bracket are part of the prefix, so "house" matches "house (note)" but not
    // "household".
    return std::any_of(entry.translations.begin(), entry.translations.end(), [&](auto& t) {
        return t.text == bytes || t.text.starts_with(bytes + " (");
    });
}

TEST(FreedictSourceTest, ReadsTheInstalledDictionaries) {
    const std::string dir = "/usr/share/dictd/";
    const std::string engEll = dir + "freedict-eng-ell";
    const std::string ellEng = dir + "freedict-ell-eng";
    // Either index missing skips the whole test, since GTEST_SKIP returns from its body.
    if (!std::filesystem::exists(engEll + ".index") ||
        !std::filesystem::exists(ellEng + ".index")) {
        GTEST_SKIP() << "the free English-Greek dictionaries are not installed";
    }
    std::vector<SourceEntry> english;
    std::vector<SourceEntry> greek;
    std::string error;
    FreedictStats englishStats;
    FreedictStats greekStats;
    ASSERT_TRUE(ReadFreedict(engEll + ".index", engEll + ".dict.dz", kEnglish, english, error,
                             &englishStats))
        << error;
    ASSERT_TRUE(
        ReadFreedict(ellEng + ".index", ellEng + ".dict.dz", kGreek, greek, error, &greekStats))
        << error;
    // Both files hold about 21000 and 35000 articles; only a handful may be lost.
    EXPECT_GT(english.size(), 20000u);
    EXPECT_GT(greek.size(), 35000u);
    EXPECT_GT(englishStats.translationsKept, 25000u);
    EXPECT_GT(greekStats.translationsKept, 45000u);
    EXPECT_EQ(englishStats.skippedIndexLines + greekStats.skippedIndexLines, 0u);
    ExpectCleanEntries(english, kEnglish);
    ExpectCleanEntries(greek, kGreek);

    const SourceEntry* house = Find(english, "house", kEnglish);
    ASSERT_NE(house, nullptr);
    EXPECT_TRUE(HasTranslation(*house, "σπίτι", kGreek));
    const SourceEntry* spiti = Find(greek, "σπίτι", kGreek);
    ASSERT_NE(spiti, nullptr);
    EXPECT_TRUE(HasTranslation(*spiti, "house", kEnglish));
    EXPECT_EQ(spiti->label, 2);
    EXPECT_NE(Find(greek, "αγάπη", kGreek), nullptr);
    EXPECT_NE(Find(english, "animal's foodbag", kEnglish), nullptr);
    const SourceEntry* agalma = Find(greek, "άγαλμα", kGreek);
    ASSERT_NE(agalma, nullptr);
    EXPECT_TRUE(HasTranslation(*agalma, "statue", kEnglish));
    EXPECT_EQ(agalma->translations.size(), 2u);  // the Greek note "το υδρόζωο" is gone

    // The English headwords' accents that the source read in the Greek code page.
    for (const char* word : {"attaché", "cliché", "coup d'état", "fiancé", "caïque", "mêlée"})
        EXPECT_NE(Find(english, word, kEnglish), nullptr) << word;
    // The sense note "οριστικό άρθρο" labels "ο → the" an article.
    const SourceEntry* o = Find(greek, "ο", kGreek);
    ASSERT_NE(o, nullptr);
    ASSERT_FALSE(o->translations.empty());
    EXPECT_EQ(o->translations[0].label, 1);
    EXPECT_GT(greekStats.translationFragment, 0u);
    EXPECT_EQ(englishStats.translationFragment, 0u);  // only English texts are function words
}

}  // namespace
}  // namespace mondaro
