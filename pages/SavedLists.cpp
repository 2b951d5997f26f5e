#include "SavedLists.h"

#include <QSaveFile>
#include <QString>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "Language.h"

namespace mondaro {

std::vector<std::string> FilteredWordsLang1;
std::vector<std::string> FilteredWordsLang2;

namespace {

std::string PathIn(const std::string& folder, const char* name) {
    return (std::filesystem::path(folder) / name).string();
}

// The line's bytes without its line end: LF, or CR LF written on other platforms.
std::string WithoutLineEnd(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return std::string(line);
}

// Starts a replacement of the file; false when it cannot be created.
bool OpenForReplacing(QSaveFile& file) {
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

// The whole content in one write, then flushed here: the toolkit's commit would otherwise flush
// its buffer itself and miss that the disk was full, and rename a short file over the old one.
bool WriteEntries(QSaveFile& file, const std::vector<std::string>& entries) {
    std::string content;
    for (const std::string& entry : entries)
        content.append(entry).append("\r\n");
    return file.write(content.data(), qint64(content.size())) == qint64(content.size()) &&
           file.flush();
}

// "lang1.sav: No space left on device".
std::string FailureOf(const QSaveFile& file) {
    return file.fileName().toStdString() + ": " + file.errorString().toStdString();
}

// Writes and commits an opened replacement; on any failure the old file stays. The commit
// flushes, syncs and renames, so a disk that fills up at the last bytes is seen there.
bool FinishReplacing(QSaveFile& file, const std::vector<std::string>& entries, std::string* error) {
    if (!WriteEntries(file, entries)) {
        if (error) *error = FailureOf(file);
        file.cancelWriting();
        file.commit();  // discards the temporary file
        return false;
    }
    if (file.commit()) return true;
    if (error) *error = FailureOf(file);
    return false;
}

}  // namespace

std::vector<std::string>* FilteredWordsOf(int language) {
    if (language == kEnglish) return &FilteredWordsLang1;
    if (language == kGreek) return &FilteredWordsLang2;
    return nullptr;
}

std::vector<std::string> ParseSavedList(std::string_view bytes) {
    std::vector<std::string> entries;
    std::string_view rest(bytes);
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        if (end == std::string_view::npos) {
            entries.push_back(WithoutLineEnd(rest));
            break;
        }
        entries.push_back(WithoutLineEnd(rest.substr(0, end)));
        rest.remove_prefix(end + 1);
    }
    return entries;
}

std::vector<std::string> ReadSavedList(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return ParseSavedList(text);
}

bool WriteSavedList(const std::string& path, const std::vector<std::string>& entries,
                    std::string* error) {
    QSaveFile file(QString::fromStdString(path));
    if (!OpenForReplacing(file)) {
        if (error) *error = FailureOf(file);
        return false;
    }
    return FinishReplacing(file, entries, error);
}

void LoadFilteredLists(const std::string& folder) {
    FilteredWordsLang1.clear();
    FilteredWordsLang2.clear();
    FilteredWordsLang1 = ReadSavedList(PathIn(folder, kSavedList1));
    FilteredWordsLang2 = ReadSavedList(PathIn(folder, kSavedList2));
}

bool SaveFilteredLists(int sourceLanguage, const std::vector<std::string>& shownRows,
                       const std::string& folder, std::string* error) {
    bool saved = true;
    if (sourceLanguage == kEnglish || sourceLanguage == kGreek) {
        const bool englishShown = sourceLanguage == kEnglish;
        // "lang1.sav" is created first: when that fails, neither file is touched.
        QSaveFile first(QString::fromStdString(PathIn(folder, kSavedList1)));
        if (!OpenForReplacing(first)) {
            if (error) *error = FailureOf(first);
            saved = false;
        } else {
            std::string firstError, secondError;
            const bool firstSaved =
                FinishReplacing(first, englishShown ? shownRows : FilteredWordsLang1, &firstError);
            const bool secondSaved =
                WriteSavedList(PathIn(folder, kSavedList2),
                               englishShown ? FilteredWordsLang2 : shownRows, &secondError);
            saved = firstSaved && secondSaved;
            if (error) *error = !firstSaved ? firstError : secondError;
        }
    }
    FilteredWordsLang1.clear();
    FilteredWordsLang2.clear();
    return saved;
}

}  // namespace mondaro
