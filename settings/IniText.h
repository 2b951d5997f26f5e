#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mondaro {

// The text of an INI file as the toolkit's settings store writes it: "[section]" lines and
// "key=value" lines below them. Values are read as plain text only (quotes and backslash escapes
// undone); a serialized value of the toolkit ("@Variant(…)", "@ByteArray(…)" and the like) is
// never decoded, so nothing in the file decides what the reader builds. No Qt.
class IniText {
public:
    explicit IniText(std::string_view bytes);

    // The value of `key` in `section` as UTF-8 text (the last line wins); nullopt when missing
    // or when it is a serialized value.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;
    // The lines of every "[section]" part as they stand in the file, header included, each
    // ended by LF; empty when there is none.
    std::string SectionText(std::string_view section) const;

    // "key=number\n".
    static std::string Line(std::string_view key, int value);

private:
    struct Entry {
        std::string section;
        std::string key;
        std::string value;  // as it stands after '='
    };
    struct Part {
        std::string section;
        std::string lines;
    };
    std::vector<Entry> entries_;
    std::vector<Part> parts_;
};

// A whole 32-bit decimal number with an optional sign and nothing else; nullopt otherwise.
std::optional<int> ParseInt32(std::string_view text);

}  // namespace mondaro
