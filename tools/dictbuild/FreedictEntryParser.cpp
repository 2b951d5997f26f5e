#include "FreedictEntryParser.h"

#include <algorithm>
#include <array>

#include "PosLabels.h"
#include "Utf8.h"

namespace mondaro {

namespace {

// A period after a word this long ends a text; shorter words before a period are abbreviations
// ("κπ.", "cent.", "subsp." stays too: it has five letters).
constexpr size_t kSentenceWordLetters = 6;

struct TagLabel {
    std::string_view tag;
    int label;
};

// The part of speech of a tag, by its label name.
constexpr std::array<TagLabel, 29> kTagLabels = {{
    {"adj", kLabelA},       {"art", kLabelArt},     {"det", kLabelArt},      {"n", kLabelN},
    {"pn", kLabelN},        {"propn", kLabelN},     {"nm", kLabelN},         {"nf", kLabelN},
    {"prefix", kLabelPref}, {"suffix", kLabelPref}, {"pref", kLabelPref},    {"suff", kLabelPref},
    {"adv", kLabelAdv},     {"prep", kLabelPrep},   {"postp", kLabelPrep},   {"v", kLabelV},
    {"vi", kLabelV},        {"vt", kLabelV},        {"idiom", kLabelId},     {"abbr", kLabelAbbr},
    {"int", kLabelIntrj},   {"intj", kLabelIntrj},  {"interj", kLabelIntrj}, {"conj", kLabelConj},
    {"phr", kLabelPhr},     {"pron", kLabelPron},   {"aux", kLabelAux},      {"num", kLabelNum},
    {"part", kLabelPart},
}};

struct GrammarTerm {
    std::u32string_view term;
    int label;
};

// The Greek grammar terms with which the Greek-English articles name the part of speech of a
// sense in a note line below it ("οριστικό άρθρο", "επιφώνημα πόνου", "μόνος (επίθετο)").
constexpr std::array<GrammarTerm, 11> kGrammarTerms = {{
    {U"\u03AC\u03C1\u03B8\u03C1\u03BF", kLabelArt},                              // άρθρο
    {U"\u03BF\u03C5\u03C3\u03B9\u03B1\u03C3\u03C4\u03B9\u03BA\u03CC", kLabelN},  // ουσιαστικό
    {U"\u03B5\u03C0\u03AF\u03C1\u03C1\u03B7\u03BC\u03B1", kLabelAdv},            // επίρρημα
    {U"\u03C0\u03C1\u03CC\u03B8\u03B5\u03C3\u03B7", kLabelPrep},                 // πρόθεση
    {U"\u03C1\u03AE\u03BC\u03B1", kLabelV},                                      // ρήμα
    {U"\u03B5\u03C0\u03B9\u03C6\u03CE\u03BD\u03B7\u03BC\u03B1", kLabelIntrj},  // επιφώνημα
    {U"\u03C3\u03CD\u03BD\u03B4\u03B5\u03C3\u03BC\u03BF\u03C2", kLabelConj},   // σύνδεσμος
    {U"\u03B1\u03BD\u03C4\u03C9\u03BD\u03C5\u03BC\u03AF\u03B1", kLabelPron},   // αντωνυμία
    {U"\u03B1\u03C1\u03B9\u03B8\u03BC\u03B7\u03C4\u03B9\u03BA\u03CC", kLabelNum},  // αριθμητικό
    {U"\u03BC\u03CC\u03C1\u03B9\u03BF", kLabelPart},                               // μόριο
    {U"\u03B5\u03C0\u03AF\u03B8\u03B5\u03C4\u03BF", kLabelA},                      // επίθετο
}};
// "βοηθητικό ρήμα": an auxiliary verb.
constexpr std::u32string_view kAuxiliaryQualifier =
    U"\u03B2\u03BF\u03B7\u03B8\u03B7\u03C4\u03B9\u03BA\u03CC";
// A longer note is an explanation that merely mentions a term ("σχετικός με το επίθετο").
constexpr size_t kNoteWords = 3;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Invisible marks that only steer display (direction marks, zero-width spaces, soft hyphen).
bool IsInvisible(char32_t c) {
    return (c >= 0x200B && c <= 0x200F) || c == 0xFEFF || c == 0x00AD || c == 0x2060;
}

// Hyphens and dashes that the code pages lack but the hyphen-minus stands for.
bool IsHyphen(char32_t c) {
    return c == 0x2010 || c == 0x2011;
}

bool IsSpacing(char32_t c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v' ||
           c == 0x00A0 || c == '_' || (c >= 0x2000 && c <= 0x200A) || c == 0x202F;
}

// One space for each run of white space (underscores join words in a few articles: they count
// as spaces), invisible marks removed, Unicode hyphens as "-", no space at either end.
std::string NormalizeSpaces(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool pendingSpace = false;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t start = pos;
        const char32_t c = NextCodePoint(text, pos);
        if (IsInvisible(c)) continue;
        if (IsSpacing(c)) {
            pendingSpace = !out.empty();
            continue;
        }
        if (pendingSpace) out += ' ';
        pendingSpace = false;
        if (IsHyphen(c)) {
            out += '-';
        } else {
            out.append(text.substr(start, pos - start));
        }
    }
    return out;
}

// "12." as a whole, or "12. " at the start: the length to remove, 0 when there is none.
size_t LeadingSenseNumber(std::string_view text) {
    size_t digits = 0;
    while (digits < text.size() && IsDigit(text[digits]))
        ++digits;
    if (digits == 0 || digits >= text.size() || text[digits] != '.') return 0;
    if (digits + 1 == text.size()) return digits + 1;
    return text[digits + 1] == ' ' ? digits + 2 : 0;
}

// A stray " 2." left at the end of a text by the conversion of the source.
bool RemoveTrailingSenseNumber(std::string& text) {
    if (text.size() < 3 || text.back() != '.') return false;
    size_t start = text.size() - 1;
    while (start > 0 && IsDigit(text[start - 1]))
        --start;
    if (start == text.size() - 1 || start == 0 || text[start - 1] != ' ') return false;
    text.erase(start - 1);
    return true;
}

bool IsWordCharacter(char32_t c) {
    return IsLatinLetter(c) || IsGreekLetter(c);
}

// The number of letters right before byte `end` of `text`, and whether a period precedes them.
size_t LettersBefore(std::string_view text, size_t end, bool& periodInWord) {
    std::u32string word;
    size_t pos = 0;
    while (pos < end) {
        const char32_t c = NextCodePoint(text, pos);
        if (IsWordCharacter(c) || c == '.') {
            word += c;
        } else {
            word.clear();
        }
    }
    periodInWord = word.find(U'.') != std::u32string::npos;
    return word.size();
}

// A period at byte `at` that ends a text: after a long word, or standing alone (" . ").
bool IsSentencePeriod(std::string_view text, size_t at) {
    if (at > 0 && text[at - 1] == ' ') return true;
    bool periodInWord = false;
    const size_t letters = LettersBefore(text, at, periodInWord);
    return letters >= kSentenceWordLetters && !periodInWord;
}

bool IsOpening(char c) {
    return c == '(' || c == '[' || c == '{';
}
bool IsClosing(char c) {
    return c == ')' || c == ']' || c == '}';
}
char ClosingFor(char open) {
    return open == '(' ? ')' : open == '[' ? ']' : '}';
}

// Brackets left without a partner by the source ("uncharred]]", "{sittacosaurus") go.
std::string RemoveUnmatchedBrackets(std::string_view text) {
    std::vector<size_t> open;
    std::vector<bool> keep(text.size(), true);
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsOpening(text[i])) {
            open.push_back(i);
        } else if (IsClosing(text[i])) {
            if (!open.empty() && ClosingFor(text[open.back()]) == text[i]) {
                open.pop_back();
            } else {
                keep[i] = false;
            }
        }
    }
    for (size_t i : open)
        keep[i] = false;
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (keep[i]) out += text[i];
    }
    return out;
}

void AddPiece(std::string_view piece, std::vector<std::string>& out) {
    std::string text = NormalizeSpaces(RemoveUnmatchedBrackets(Trim(piece)));
    while (RemoveTrailingSenseNumber(text)) {
    }
    if (!text.empty() && text.back() == '.' && IsSentencePeriod(text, text.size() - 1)) {
        text.pop_back();
    }
    text = std::string(Trim(text));
    if (!text.empty() && text != ".") out.push_back(std::move(text));
}

struct HeadwordLine {
    std::string headword;
    std::string tag;
    std::string pronunciation;
};

// "headword /IPA/ /IPA/ <tag>", the IPA groups and the tag optional. The headword ends where
// the first IPA group begins, a space and a slash; a slash inside it ("εισόδου/εξόδου") stays.
HeadwordLine ParseHeadwordLine(std::string_view line) {
    HeadwordLine result;
    line = Trim(line);
    if (line.ends_with('>')) {
        const size_t open = line.rfind('<');
        if (open != std::string_view::npos && open > 0 && line[open - 1] == ' ') {
            result.tag = std::string(Trim(line.substr(open + 1, line.size() - open - 2)));
            line = Trim(line.substr(0, open));
        }
    }
    const size_t ipa = line.find(" /");
    if (const size_t close = ipa == std::string_view::npos ? ipa : line.find('/', ipa + 2);
        close != std::string_view::npos) {
        result.pronunciation = std::string(Trim(line.substr(ipa + 2, close - ipa - 2)));
        line = Trim(line.substr(0, ipa));
    }
    result.headword = NormalizeSpaces(line);
    return result;
}

std::vector<std::string> HeadwordForms(const std::string& headword) {
    std::vector<std::string> forms;
    if (headword.empty()) return forms;
    forms.push_back(headword);
    if (headword.find(", ") == std::string::npos) return forms;
    size_t start = 0;
    while (start <= headword.size()) {
        size_t end = headword.find(", ", start);
        if (end == std::string::npos) end = headword.size();
        const std::string_view form = Trim(std::string_view(headword).substr(start, end - start));
        if (!form.empty()) forms.emplace_back(form);
        start = end + 2;
    }
    return forms;
}

// The article's lines after the headword line, with indented continuation lines joined to the
// line they continue. A blank line ends a line: the next one starts afresh even when indented.
std::vector<std::string> LogicalLines(std::string_view body, size_t start) {
    std::vector<std::string> lines;
    std::string current;
    bool open = false;
    while (start < body.size()) {
        size_t end = body.find('\n', start);
        if (end == std::string_view::npos) end = body.size();
        const std::string_view raw = body.substr(start, end - start);
        start = end + 1;
        const std::string_view content = Trim(raw);
        if (content.empty()) {
            if (open) lines.push_back(std::move(current));
            current.clear();
            open = false;
        } else if (open && IsSpace(raw.front())) {
            current += ' ';
            current.append(content);
        } else {
            if (open) lines.push_back(std::move(current));
            current = std::string(content);
            open = true;
        }
    }
    if (open) lines.push_back(std::move(current));
    return lines;
}

std::vector<std::u32string> LowerCaseWords(std::string_view text) {
    std::vector<std::u32string> words;
    SplitIntoWords(
        text,
        [&](const std::u32string& word) {
            std::u32string lower;
            for (char32_t c : word)
                lower += ToLowerLetter(c);
            words.push_back(std::move(lower));
        },
        [](char32_t) {});
    return words;
}

int LabelOfTerm(std::u32string_view word) {
    for (const GrammarTerm& entry : kGrammarTerms) {
        if (entry.term == word) return entry.label;
    }
    return -1;
}

}  // namespace

int FreedictEntryParser::PartOfSpeechNote(std::string_view line, std::string_view headword) {
    line = Trim(line);
    // A closing "(επίθετο)" names the part of speech whatever comes before it.
    if (line.ends_with(')')) {
        const size_t open = line.rfind('(');
        const std::vector<std::u32string> bracket =
            LowerCaseWords(line.substr(open == std::string_view::npos ? 0 : open));
        if (open != std::string_view::npos && bracket.size() == 1 && LabelOfTerm(bracket[0]) >= 0)
            line = line.substr(open);
    }
    // What follows a comma or a dash explains the term ("τροπικό επίρρημα, με αυτόν τον τρόπο").
    line = line.substr(0, std::min(line.find(','), line.find("\u2014")));
    const std::vector<std::u32string> words = LowerCaseWords(line);
    if (words.empty() || words.size() > kNoteWords) return -1;
    const std::vector<std::u32string> head = LowerCaseWords(headword);
    for (const std::u32string& word : words) {
        const int label = LabelOfTerm(word);
        if (label < 0) continue;
        // The article of the term itself has notes such as "σύνδεσμος (ανατομία)".
        if (head.size() == 1 && head[0] == word) return -1;
        if (label == kLabelV && words.front() == kAuxiliaryQualifier) return kLabelAux;
        return label;
    }
    return -1;
}

int FreedictEntryParser::LabelForTag(std::string_view tag) {
    // A tag may list several parts of speech ("n, adj"): the first one counts.
    tag = Trim(tag);
    const size_t end = tag.find_first_of(", ;/");
    if (end != std::string_view::npos) tag = tag.substr(0, end);
    if (tag.ends_with('.')) tag.remove_suffix(1);
    std::string lower(tag);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    for (const TagLabel& entry : kTagLabels) {
        if (entry.tag == lower) return entry.label;
    }
    return -1;
}

std::vector<std::string> FreedictEntryParser::SplitTranslations(std::string_view line) {
    const std::string text = NormalizeSpaces(line);
    std::string_view rest(text);
    rest.remove_prefix(LeadingSenseNumber(rest));
    std::vector<std::string> pieces;
    int depth = 0;
    size_t pieceStart = 0;
    for (size_t i = 0; i < rest.size(); ++i) {
        const char c = rest[i];
        if (c == '(' || c == '[' || c == '{') {
            ++depth;
        } else if ((c == ')' || c == ']' || c == '}') && depth > 0) {
            --depth;
        } else if (depth == 0 && c == ',') {
            AddPiece(rest.substr(pieceStart, i - pieceStart), pieces);
            pieceStart = i + 1;
        } else if (depth == 0 && c == '.' && i + 1 < rest.size() && rest[i + 1] == ' ' &&
                   IsSentencePeriod(rest, i)) {
            AddPiece(rest.substr(pieceStart, i - pieceStart), pieces);
            pieceStart = i + 1;
        }
    }
    AddPiece(rest.substr(pieceStart), pieces);
    return pieces;
}

ParsedEntry FreedictEntryParser::Parse(std::string_view body) {
    ParsedEntry entry;
    size_t start = 0;
    while (start < body.size()) {
        size_t end = body.find('\n', start);
        if (end == std::string_view::npos) end = body.size();
        const std::string_view line = body.substr(start, end - start);
        start = end + 1;
        if (Trim(line).empty()) continue;
        const HeadwordLine headwordLine = ParseHeadwordLine(line);
        entry.headwordForms = HeadwordForms(headwordLine.headword);
        entry.label = LabelForTag(headwordLine.tag);
        entry.pronunciation = headwordLine.pronunciation;
        break;
    }
    const std::string_view headword =
        entry.headwordForms.empty() ? std::string_view() : entry.headwordForms.front();
    size_t lineStart = 0;  // the first translation of the line before
    for (const std::string& line : LogicalLines(body, start)) {
        // A note that names a part of speech labels the line above it, over the article's tag.
        if (const int label = PartOfSpeechNote(line, headword); label >= 0) {
            for (size_t i = lineStart; i < entry.translations.size(); ++i)
                entry.translations[i].label = label;
        }
        lineStart = entry.translations.size();
        for (std::string& text : SplitTranslations(line)) {
            entry.translations.push_back({std::move(text), entry.label});
        }
    }
    return entry;
}

}  // namespace mondaro
