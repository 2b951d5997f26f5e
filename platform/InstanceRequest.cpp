/*
 * Translates a request between two instances to one line of text and back. Decoding takes the
 * fixed words only as a whole and checks a lookup's text byte by byte, so a malformed line yields
 * no request instead of a guessed one.
 */
#include "InstanceRequest.h"

namespace mondaro {

namespace {

const QByteArray kShow = QByteArrayLiteral("show");
const QByteArray kLookup = QByteArrayLiteral("lookup ");
const QByteArray kSelection = QByteArrayLiteral("selection");
const QByteArray kClipboard = QByteArrayLiteral("clipboard");

}  // namespace

QByteArray EncodeRequestLine(const InstanceRequest& request) {
    using Kind = InstanceRequest::Kind;
    switch (request.kind) {
        case Kind::Show:
            return kShow + '\n';
        case Kind::Lookup:
            // Cut before encoding, so no escape is split. A UTF-16 unit takes at most 3 UTF-8
            // bytes, each at most 3 characters here: 7 + 300 * 9 + 1 = 2708 bytes, within
            // kMaxRequestLine. A line feed in the text becomes %0A and cannot end the line early.
            return kLookup + request.text.left(kMaxRequestText).toUtf8().toPercentEncoding() + '\n';
        case Kind::LookUpSelection:
            return kSelection + '\n';
        case Kind::LookUpClipboard:
            return kClipboard + '\n';
    }
    return kShow + '\n';
}

std::optional<InstanceRequest> DecodeRequestLine(QByteArray line) {
    using Kind = InstanceRequest::Kind;
    if (line.size() > kMaxRequestLine) return std::nullopt;
    if (line.endsWith('\n')) line.chop(1);
    if (line == kShow) return InstanceRequest{Kind::Show, {}};
    if (line == kSelection) return InstanceRequest{Kind::LookUpSelection, {}};
    if (line == kClipboard) return InstanceRequest{Kind::LookUpClipboard, {}};
    // The prefix includes its space: "lookup" alone is refused, while "lookup " is a lookup of the
    // empty text.
    if (!line.startsWith(kLookup)) return std::nullopt;
    const QByteArray encoded = line.mid(kLookup.size());
    // Only the encoding's own characters: a raw line feed or NUL is no request of ours.
    for (char c : encoded) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
                           (c >= 'A' && c <= 'Z') || c == '-' || c == '.' || c == '_' || c == '~' ||
                           c == '%';
        if (!plain) return std::nullopt;
    }
    return InstanceRequest{Kind::Lookup,
                           QString::fromUtf8(QByteArray::fromPercentEncoding(encoded))};
}

}  // namespace mondaro
