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

bool WriteEntries(QSaveFile& file, const std::vector<std::string>& entries) {
    for (const std::string& entry : entries) {
        if (file.write(entry.data(), qint64(entry.size())) != qint64(entry.size())) return false;
        if (file.write("\r\n", 2) != 2) return false;
    }
    return true;
}

// Writes and commits an opened replacement; on any failure the old file stays.
bool FinishReplacing(QSaveFile& file, const std::vector<std::string>& entries) {
    if (!WriteEntries(file, entries)) {
        file.cancelWriting();
        file.commit();  // discards the temporary file
        return false;
    }
    return file.commit();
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

bool WriteSavedList(const std::string& path, const std::vector<std::string>& entries) {
    QSaveFile file(QString::fromStdString(path));
    return OpenForReplacing(file) && FinishReplacing(file, entries);
}

void LoadFilteredLists(const std::string& folder) {
    FilteredWordsLang1.clear();
    FilteredWordsLang2.clear();
    FilteredWordsLang1 = ReadSavedList(PathIn(folder, kSavedList1));
    FilteredWordsLang2 = ReadSavedList(PathIn(folder, kSavedList2));
}

void SaveFilteredLists(int sourceLanguage, const std::vector<std::string>& shownRows,
                       const std::string& folder) {
    if (sourceLanguage == kEnglish || sourceLanguage == kGreek) {
        const bool englishShown = sourceLanguage == kEnglish;
        // "lang1.sav" is created first: when that fails, neither file is touched.
        QSaveFile first(QString::fromStdString(PathIn(folder, kSavedList1)));
        if (OpenForReplacing(first)) {
            FinishReplacing(first, englishShown ? shownRows : FilteredWordsLang1);
            WriteSavedList(PathIn(folder, kSavedList2),
                           englishShown ? FilteredWordsLang2 : shownRows);
        }
    }
    FilteredWordsLang1.clear();
    FilteredWordsLang2.clear();
}

}  // namespace mondaro
