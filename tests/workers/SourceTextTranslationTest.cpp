/*
 * Checks how a text is cut into tokens and how those tokens become a translation, on the calling
 * thread and without any window. Each slot with a `_data` partner runs once for each row of the
 * table that partner fills. Most translation tests share the dictionary that initTestCase opens,
 * while the tests of ReadsAsArticle and PossessivePlace pass plain values instead. The stop flag
 * is a local atomic in each run, zero meaning go on. Greek is written as bytes of its single-byte
 * code page, so texts and results are compared as bytes.
 */
#include <QTest>

#include <string>
#include <vector>

#include "Dictionary.h"
#include "Language.h"
#include "PosLabels.h"
#include "SourceTextTranslation.h"
#include "WorkerDictionary.h"
#include "WorkerTests.h"

using namespace mondaro;

namespace {

// The separator goes before each part but the first, so an empty last token shows as a trailing
// bar: {"a", ""} gives "a|". An empty list and a list of one empty token both give "", so a caller
// must tell those two apart itself.
std::string Joined(const std::vector<std::string>& parts) {
    std::string joined;
    for (size_t i = 0; i < parts.size(); ++i)
        joined += (i == 0 ? "" : "|") + parts[i];
    return joined;
}

}  // namespace

class SourceTextTranslationTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before the other slots and skips them when it fails, so they can take the
    // dictionary as open.
    void initTestCase() { QVERIFY(fixture_.Open(dictionary_)); }

    // The expected tokens are written as Joined prints them. This is unambiguous because none of
    // the texts holds a "|" itself.
    void TokensOfAText_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("tokens");
        QTest::newRow("marks become words")
            << QByteArray("word, word.") << QByteArray("word|,|word|.");
        // A mark starts a new token but does not end it: the letter typed right after it stays
        // with it, as in "!b". In the row above, the blank after the comma is what parts it from
        // the next word.
        QTest::newRow("every mark")
            << QByteArray("a!b,c.d:e;f?") << QByteArray("a|!b|,c|.d|:e|;f|?");
        QTest::newRow("CR LF is a word") << QByteArray("a\r\nb") << QByteArray("a|\r\n|b");
        // Each CR LF pair is a token of its own, and no empty token arises between the mark and
        // the first pair or between the two pairs.
        QTest::newRow("mark before CR LF")
            << QByteArray("a.\r\n\r\nb") << QByteArray("a|.|\r\n|\r\n|b");
        // Only the pair CR LF parts words; a line feed by itself is an ordinary character of the
        // word.
        QTest::newRow("lone LF stays inside") << QByteArray("a\nb") << QByteArray("a\nb");
        QTest::newRow("leading blanks dropped") << QByteArray(" \t a  b") << QByteArray("a|b");
        QTest::newRow("a tab parts words") << QByteArray("a\tb") << QByteArray("a|b");
        QTest::newRow("tabs in a row part once")
            << QByteArray("garden\t\thouse") << QByteArray("garden|house");
        QTest::newRow("tab and space at the end") << QByteArray("a\t ") << QByteArray("a|");
        // One blank at the end leaves nothing behind, but two leave an empty last token, whether
        // they are a tab and a space or two spaces. Between words, blanks in a row leave no such
        // token.
        QTest::newRow("one trailing space") << QByteArray("a ") << QByteArray("a");
        QTest::newRow("two trailing spaces") << QByteArray("a  ") << QByteArray("a|");
        QTest::newRow("empty text") << QByteArray("") << QByteArray("");
    }
    void TokensOfAText() {
        // The text passes through both steps in their working order, preparing and then cutting,
        // so a row fixes the result of the pair and not what the prepared text looks like in
        // between.
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, tokens);
        std::atomic<int32_t> go{0};
        std::vector<std::string> got =
            SourceTextTokens(PrepareSourceText(text.toStdString(), go), go);
        QCOMPARE(QByteArray::fromStdString(Joined(got)), tokens);
        QVERIFY(!got.empty());  // even an empty text yields its one empty token
    }

    // Each translated or copied piece is followed by one space, the last one and a line break
    // included, which is why the expected outputs end in a blank.
    void Translates_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("output");
        QTest::newRow("word by word")
            << QByteArray("the house is big") << QByteArray("to spiti einai megalo ");
        QTest::newRow("two-word phrase wins")
            << QByteArray("New York is big") << QByteArray("nea yorki einai megalo ");
        // NEW has a translation of its own, "neo", which is used only because "new house" is no
        // phrase. In the row above, "New York" is found as a whole and "neo" does not appear.
        QTest::newRow("first word of a phrase alone")
            << QByteArray("new house") << QByteArray("neo spiti ");
        QTest::newRow("three-word phrase")
            << QByteArray("one two three") << QByteArray("ena dyo tria ");
        QTest::newRow("five-word phrase") << QByteArray("a b c d e") << QByteArray("five words ");
        // All five words are no phrase, but the first four are, so "a b c d" gives "four words".
        // The walk then goes on at x, which has no translation and is copied.
        QTest::newRow("longest phrase that exists")
            << QByteArray("a b c d x") << QByteArray("four words x ");
        // The phrase takes a to e, and f starts a new search of its own.
        QTest::newRow("at most five words")
            << QByteArray("a b c d e f") << QByteArray("five words f ");
        // The word "a" also begins longer phrases in this dictionary. When none of them fits the
        // text, its own translation "alfa" is taken.
        QTest::newRow("falls back to one word") << QByteArray("a x") << QByteArray("alfa x ");
        QTest::newRow("after the first colon")
            << QByteArray("key lock") << QByteArray("kleidi kleidono: kleidi ");
        // The comma is no headword and is copied, while "!" is one and gives "thavmastiko".
        QTest::newRow("marks copied unless headwords")
            << QByteArray("house, big!") << QByteArray("spiti , megalo thavmastiko ");
        QTest::newRow("line breaks kept")
            << QByteArray("the house.\r\nbig") << QByteArray("to spiti . \r\n megalo ");
        QTest::newRow("tab-separated words each translated")
            << QByteArray("the\t\thouse") << QByteArray("to spiti ");
        QTest::newRow("unknown copied as typed")
            << QByteArray("Unknown words") << QByteArray("Unknown words ");
        // The one empty token of an empty text is copied like an unknown word, and its space is
        // all that is left.
        QTest::newRow("empty text") << QByteArray("") << QByteArray(" ");
        // A word that is no headword takes its base form's translation; phrases still win.
        QTest::newRow("inflected words around a phrase")
            << QByteArray("houses New York bigger") << QByteArray("spiti nea yorki megalo ");
        QTest::newRow("a phrase before its inflected word")
            << QByteArray("one two three houses") << QByteArray("ena dyo tria spiti ");
        // A headword filed as more likely a form of another takes that one's translation.
        QTest::newRow("a headword read as another's form")
            << QByteArray("saw see") << QByteArray("vlepo vlepo ");
    }
    // Bytes gives the text of all runs together, so the language of each run is not checked here;
    // TranslatesFromGreek does that. Passing nullptr means that no intermediate output is wanted.
    void Translates() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, output);
        std::atomic<int32_t> go{0};
        std::string got =
            TranslateSourceText(text.toStdString(), dictionary_, kEnglish, kGreek, go, nullptr)
                .Bytes();
        QCOMPARE(QByteArray::fromStdString(got), output);
    }

    // The callback gets the output so far, after words 16 and 32. The next showing would be due at
    // 48, so the last eight of the 40 words are only in the returned output.
    void ShowsTheOutputEvery16Words() {
        std::atomic<int32_t> go{0};
        std::vector<std::string> shown;
        std::string got =
            TranslateSourceText(Words(40), dictionary_, kEnglish, kGreek, go, [&](const auto& s) {
                shown.push_back(s.Bytes());
            }).Bytes();
        // The filler words come out as they went in, so Words(n) serves both as the text and as
        // the output expected after n words.
        QCOMPARE(got, Words(40));
        QCOMPARE(shown, (std::vector<std::string>{Words(16), Words(32)}));
    }

    // A phrase of several words counts all its words towards the 16.
    void CountsAPhraseByItsWords() {
        std::atomic<int32_t> go{0};
        std::vector<std::string> shown;
        TranslateSourceText(Words(14) + "one two three", dictionary_, kEnglish, kGreek, go,
                            [&](const auto& s) { shown.push_back(s.Bytes()); });
        QVERIFY(shown.empty());  // h jumps from 14 to 17 and never equals 16
    }

    // The flag is raised from inside the callback, at word 16. The loop must see it before word
    // 17, so the returned output equals the one that was shown, and there is no second showing.
    void StopEndsTheLoop() {
        std::atomic<int32_t> stop{0};
        std::vector<std::string> shown;
        std::string got =
            TranslateSourceText(Words(40), dictionary_, kEnglish, kGreek, stop, [&](const auto& s) {
                shown.push_back(s.Bytes());
                stop = 1;
            }).Bytes();
        QCOMPARE(got, Words(16));
        QCOMPARE(int(shown.size()), 1);

        // The flag is still 1 from the run above, so this run ends before its first word. The
        // result is then wholly empty, without the single space that an empty text gives.
        std::string none =
            TranslateSourceText("the house", dictionary_, kEnglish, kGreek, stop, nullptr).Bytes();
        QCOMPARE(none, std::string());
    }

    void TranslatesFromGreek() {
        std::atomic<int32_t> go{0};
        // Every Greek word of the fixture translates to English word 1, "!".
        SourceTextOutput got = TranslateSourceText("\xF3\xF0\xDF\xF4\xE9 x \xEC\xE5", dictionary_,
                                                   kGreek, kEnglish, go, nullptr);
        QCOMPARE(got.Bytes(), std::string("! x \xEC\xE5 "));
        // A copied word keeps the language it was typed in, so that it is shown with its own
        // code page rather than the translation's.
        QCOMPARE(int(got.runs().size()), 2);
        // Neighbouring words of one language share a run: the two copied words are joined into the
        // second run, so three words make two runs.
        QCOMPARE(got.runs()[0].bytes, std::string("! "));
        QCOMPARE(got.runs()[0].language, kEnglish);
        QCOMPARE(got.runs()[1].bytes, std::string("x \xEC\xE5 "));
        QCOMPARE(got.runs()[1].language, kGreek);
    }

    // A word typed with its accents takes what its own spelling gave; typed without them, or in
    // capitals, the entry's first translation, or its base form's.
    void TranslatesTheSpellingTyped_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("output");
        // The accent alone decides here: ή and its accented capital give A, η and its plain
        // capital give THE.
        QTest::newRow("the conjunction") << QByteArray("\xDE") << QByteArray("A ");
        QTest::newRow("the conjunction, capital") << QByteArray("\xB9") << QByteArray("A ");
        QTest::newRow("the article") << QByteArray("\xE7") << QByteArray("THE ");
        QTest::newRow("the article, capital") << QByteArray("\xC7") << QByteArray("THE ");
        QTest::newRow("both in a text") << QByteArray("\xE7 x \xDE") << QByteArray("THE x A ");
        // The three rows from here differ only in the accent. ποδιά is a headword's own spelling
        // and gives NEW, πόδια is the other word's form and gives "!", and ποδια without an accent
        // falls to that same "!".
        QTest::newRow("a headword's own spelling over the form it resembles")
            << QByteArray("\xF0\xEF\xE4\xE9\xDC") << QByteArray("NEW ");
        QTest::newRow("the form's spelling")
            << QByteArray("\xF0\xFC\xE4\xE9\xE1") << QByteArray("! ");
        QTest::newRow("neither, without accents")
            << QByteArray("\xF0\xEF\xE4\xE9\xE1") << QByteArray("! ");
    }
    void TranslatesTheSpellingTyped() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, output);
        QCOMPARE(FromGreek(text), output);
    }

    // στην is σε joined to την, στου to του: the preposition's and the article's translation;
    // a word of that shape whose rest is no form of the article (στι) is not.
    void TranslatesThePrepositionJoinedToTheArticle_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("output");
        QTest::newRow("joined") << QByteArray("\xF3\xF4\xE7\xED") << QByteArray("TO THE ");
        QTest::newRow("capitals") << QByteArray("\xD3\xD4\xC7\xCD") << QByteArray("TO THE ");
        // του by itself can be read as "him", but after the joined preposition it counts as the
        // article.
        QTest::newRow("joined to a form that is also a pronoun")
            << QByteArray("\xF3\xF4\xEF\xF5") << QByteArray("TO THE ");
        QTest::newRow("in a text")
            << QByteArray("\xF3\xF0\xDF\xF4\xE9 \xF3\xF4\xE7\xED x") << QByteArray("! TO THE x ");
        // Splitting off σ would leave τι, which is no form of the article, so the word stays whole
        // and is copied.
        QTest::newRow("the rest no article")
            << QByteArray("\xF3\xF4\xE9") << QByteArray("\xF3\xF4\xE9 ");
        // The article without the preposition gives THE and no TO, which shows that the TO of the
        // other rows comes from the σ.
        QTest::newRow("the article alone") << QByteArray("\xF4\xE7\xED") << QByteArray("THE ");
    }
    void TranslatesThePrepositionJoinedToTheArticle() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, output);
        QCOMPARE(FromGreek(text), output);
        // From English nothing is joined: "sthe" is copied as typed.
        std::atomic<int32_t> go{0};
        // THE is a headword that gives "to", so cutting off the "s" here would show up as
        // something other than a plain copy. The check does not depend on the row and is repeated
        // with each one.
        QCOMPARE(TranslateSourceText("sthe", dictionary_, kEnglish, kGreek, go, nullptr).Bytes(),
                 std::string("sthe "));
    }

    void ReadsAFormOfTheArticleAsTheArticleBeforeANoun_data() {
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<int>("nextLabel");
        QTest::addColumn<bool>("article");
        // The words are handed over in capitals without accents, though the row names show small
        // letters. `tis` holds ΤΗΣ; ΤΙΣ is spelled out in its own row.
        const QByteArray ton("\xD4\xCF\xCD"), tou("\xD4\xCF\xD5"), tis("\xD4\xC7\xD3");
        QTest::newRow("τον before a noun") << ton << int(kLabelN) << true;
        QTest::newRow("του before an adjective") << tou << int(kLabelA) << true;
        QTest::newRow("τις before a numeral")
            << QByteArray("\xD4\xC9\xD3") << int(kLabelNum) << true;
        QTest::newRow("της before a verb") << tis << int(kLabelV) << false;
        QTest::newRow("τον before a pronoun") << ton << int(kLabelPron) << false;
        // A next label of -1 means that no word follows.
        QTest::newRow("τον at the end") << ton << -1 << false;
        // The next word would allow the article, but ΣΠΙΤΙ is no form of it, so both conditions
        // have to hold.
        QTest::newRow("a noun before a noun")
            << QByteArray("\xD3\xD0\xC9\xD4\xC9") << int(kLabelN) << false;
        QTest::newRow("ο, no pronoun, left as it is")
            << QByteArray("\xCF") << int(kLabelN) << false;
    }
    // The function works on the word and the label alone, so no dictionary lookup takes part.
    void ReadsAFormOfTheArticleAsTheArticleBeforeANoun() {
        QFETCH(QByteArray, word);
        QFETCH(int, nextLabel);
        QFETCH(bool, article);
        QCOMPARE(ReadsAsArticle(word.toStdString(), nextLabel), article);
    }

    // `place` is the index, counted from zero, of the possessive among the translations, or -1
    // when none is to be taken. In "ME|MY|MOO" after a noun, MY stands at 1.
    void FindsThePossessiveAfterANoun_data() {
        QTest::addColumn<QByteArray>("translations");
        QTest::addColumn<int>("previousLabel");
        QTest::addColumn<int>("place");
        QTest::newRow("μου after a noun") << QByteArray("ME|MY|MOO") << int(kLabelN) << 1;
        QTest::newRow("της, first already") << QByteArray("HER|ER") << int(kLabelN) << 0;
        QTest::newRow("after a verb") << QByteArray("ME|MY") << int(kLabelV) << -1;
        QTest::newRow("at the start") << QByteArray("ME|MY") << -1 << -1;
        QTest::newRow("no possessive") << QByteArray("WE") << int(kLabelN) << -1;
        // A translation has to be the possessive as a whole; MY inside a longer phrase does not
        // count.
        QTest::newRow("a phrase holding one") << QByteArray("OF MY OWN") << int(kLabelN) << -1;
    }
    void FindsThePossessiveAfterANoun() {
        QFETCH(QByteArray, translations);
        QFETCH(int, previousLabel);
        QFETCH(int, place);
        std::vector<std::string> texts;
        // The bar only parts the translations in the table; PossessivePlace gets them as separate
        // strings.
        for (const QByteArray& text : translations.split('|'))
            texts.push_back(text.toStdString());
        QCOMPARE(PossessivePlace(texts, previousLabel), place);
    }

    // του: "him" alone and before a mark, the article before the noun σπίτι, the possessive
    // after it.
    void TranslatesAFormOfTheArticleByTheNextWord_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("output");
        const QByteArray tou("\xF4\xEF\xF5"), spiti("\xF3\xF0\xDF\xF4\xE9");
        QTest::newRow("before a noun") << tou + " " + spiti << QByteArray("THE ! ");
        QTest::newRow("alone") << tou << QByteArray("HIM ");
        // The mark is a token of its own, so the word after του is no noun and the pronoun stays.
        QTest::newRow("before a mark") << tou + "." << QByteArray("HIM . ");
        QTest::newRow("before an unknown word") << tou + " x" << QByteArray("HIM x ");
        QTest::newRow("after a noun") << spiti + " " + tou << QByteArray("! HIS ");
        // Both rules could apply here, the possessive after the first noun and the article before
        // the second. The following noun wins, giving THE and not HIS.
        QTest::newRow("between nouns") << spiti + " " + tou + " " + spiti << QByteArray("! THE ! ");
        QTest::newRow("after an unknown word") << "x " + tou << QByteArray("x HIM ");
    }
    void TranslatesAFormOfTheArticleByTheNextWord() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, output);
        QCOMPARE(FromGreek(text), output);
    }

    // σπίτια, a form of ΣΠΙΤΙ, is translated; its run is in the target language.
    void TranslatesAGreekInflectedForm() {
        std::atomic<int32_t> go{0};
        SourceTextOutput got = TranslateSourceText("\xF3\xF0\xDF\xF4\xE9\xE1 x", dictionary_,
                                                   kGreek, kEnglish, go, nullptr);
        // Two runs already prove that the form was translated: had it been copied, it would be
        // Greek like the x and would have joined its run.
        QCOMPARE(got.runs().size(), size_t(2));
        QCOMPARE(got.runs()[0].language, kEnglish);
        QCOMPARE(got.runs()[1].bytes, std::string("x "));
    }

private:
    // The Source Text translation of a Greek text into English.
    QByteArray FromGreek(const QByteArray& text) {
        // A fresh zero flag for each call lets the text be translated to its end.
        std::atomic<int32_t> go{0};
        return QByteArray::fromStdString(
            TranslateSourceText(text.toStdString(), dictionary_, kGreek, kEnglish, go, nullptr)
                .Bytes());
    }

    // Members are destroyed in reverse order, so the dictionary goes before the fixture that
    // opened it.
    WorkerDictionary fixture_;
    Dictionary dictionary_;
};

// The result is zero when all tests passed, so a caller can use it as an exit status.
int RunSourceTextTranslationTest(int argc, char** argv) {
    SourceTextTranslationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SourceTextTranslationTest.moc"
