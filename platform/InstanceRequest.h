#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace mondaro {

// What a later start of the program asks of the running one.
struct InstanceRequest {
    enum class Kind { Show, Lookup, LookUpSelection, LookUpClipboard };
    Kind kind = Kind::Show;
    QString text;  // for Lookup

    bool operator==(const InstanceRequest&) const = default;
};

// The requests on the local socket, one line each: "show", "lookup " followed by the text in
// percent-encoded UTF-8, "selection" or "clipboard", ended by a line feed. The text sent is
// cut to kMaxRequestText characters, so a line never grows beyond kMaxRequestLine bytes.
inline constexpr qsizetype kMaxRequestText = 300;
inline constexpr qsizetype kMaxRequestLine = 4096;
QByteArray EncodeRequestLine(const InstanceRequest& request);
// A line with or without its line feed; nothing for anything else.
std::optional<InstanceRequest> DecodeRequestLine(QByteArray line);

}  // namespace mondaro
