#include "PanelPictures.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <string>

#include "CodePage.h"
#include "Language.h"
#include "PanelKeyTable.h"
#include "PictureImage.h"
#include "ResourceIcons.h"
#include "SystemColors.h"

namespace mondaro {

namespace {

struct KeyboardLook {
    int id;
    int language;  // whose code page the labels are in; 0 for the blank keyboard
    PanelLayer layer;
    // Picks the capitals of the layer, and also changes the Back key's label to "Del".
    bool upper;
};

// Searched by picture number both for drawing and for labels, so one row here serves the two.
constexpr KeyboardLook kKeyboards[] = {
    {kPictureBlankKeyboard, 0, PanelLayer::None, false},
    {kPictureEnglishLower, kEnglish, PanelLayer::English, false},
    {kPictureEnglishUpper, kEnglish, PanelLayer::English, true},
    {kPictureGreekLower, kGreek, PanelLayer::Greek, false},
    {kPictureGreekUpper, kGreek, PanelLayer::Greek, true},
    {kPictureGreekAccentLower, kGreek, PanelLayer::GreekAccent, false},
    {kPictureGreekAccentUpper, kGreek, PanelLayer::GreekAccent, true},
};

// The label of a key that types no character of its own.
QString FixedLabel(const PanelKey& key, const KeyboardLook& look, int row, int column) {
    // This key is recognised by its place and comes before the switch, so its virtual key has no
    // say in the label. The blank keyboard, with language 0, gets the Latin letters.
    if (row == kPanelAccentLayer.row && column == kPanelAccentLayer.column)
        return look.language == kGreek ? QStringLiteral("ά ϋ") : QStringLiteral("á ü");
    switch (key.virtualKey) {
        case vk::kEscape:
            return QStringLiteral("Esc");
        case vk::kBack:
            return look.upper ? QStringLiteral("Del") : QStringLiteral("Back");
        case vk::kTab:
            return QStringLiteral("Tab");
        case vk::kCapital:
            return QStringLiteral("Caps");
        case vk::kShift:
            return QStringLiteral("Shift");
        case vk::kControl:
            return QStringLiteral("⇄");
        case vk::kDown:
            return QStringLiteral("↓");
        case vk::kUp:
            return QStringLiteral("↑");
        case vk::kLeft:
            return QStringLiteral("←");
        case vk::kRight:
            return QStringLiteral("→");
        default:
            return {};
    }
}

QString LabelOf(const PanelKey& key, const KeyboardLook& look, int row, int column) {
    const QString fixed = FixedLabel(key, look, row, column);
    // An empty fixed label normally means that the key types a character. Space is the exception:
    // it has to stop here, or it would go on to the character lookup.
    if (!fixed.isEmpty() || key.virtualKey == vk::kSpace) return fixed;
    const int character = PanelCharacter(key, look.layer, look.upper);
    if (character == 0) return {};
    // The character is a code in the language's own code page, not Unicode, so it is converted as
    // a one-byte string.
    return CodePage::ToUnicode(std::string(1, static_cast<char>(character)), look.language);
}

// The font a key's label is drawn in: `font`, narrowed as far as it takes for the label to fit
// inside the key's outline ("Back" on the narrow Backspace key).
QFont FittingFont(QFont font, const QString& label, int room) {
    for (int stretch : {100, 90, 80, 70, 60}) {
        font.setStretch(stretch);
        if (QFontMetrics(font).horizontalAdvance(label) <= room) break;
    }
    return font;
}

// Each key's outline as the key table places it; Enter's two parts drawn as one outline.
void DrawKeyboard(QPainter& painter, const KeyboardLook& look) {
    QFont font = painter.font();
    font.setPixelSize(9);
    // Black on white only, as the keys are inverted pixel by pixel.
    font.setStyleStrategy(QFont::NoAntialias);
    QFont small = font;
    small.setPixelSize(8);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    for (int row = 0; row < kPanelRows; ++row) {
        const auto keys = PanelRow(row);
        for (int column = 0; column < static_cast<int>(keys.size()); ++column) {
            const PanelKey& key = keys[static_cast<size_t>(column)];
            const int top = row * kPanelRowHeight;
            const int height = row == 4 ? 14 : 15;
            if (key.virtualKey == vk::kReturn) continue;
            const QRect box(key.left, top, key.width, height);
            painter.drawRect(box.adjusted(0, 0, -1, -1));
            const QString label = LabelOf(key, look, row, column);
            // The words on the narrow keys (Back, Caps, Shift) in a smaller size.
            painter.setFont(FittingFont(label.size() > 3 ? small : font, label, box.width() - 3));
            painter.drawText(box, Qt::AlignCenter, label);
        }
    }
    // Enter: the upper part (row 2) and the wider lower part (row 3) form one key.
    const PanelKey& upper = PanelRow(kPanelEnterUpper.row)[kPanelEnterUpper.column];
    const PanelKey& lower = PanelRow(kPanelEnterLower.row)[kPanelEnterLower.column];
    const int upperTop = kPanelEnterUpper.row * kPanelRowHeight;
    const int lowerTop = kPanelEnterLower.row * kPanelRowHeight;
    const int right = upper.left + upper.width - 1;
    QPainterPath enter;
    enter.moveTo(upper.left, upperTop);
    enter.lineTo(right, upperTop);
    enter.lineTo(right, lowerTop + 14);
    enter.lineTo(lower.left, lowerTop + 14);
    enter.lineTo(lower.left, lowerTop);
    enter.lineTo(upper.left, lowerTop);
    enter.closeSubpath();
    painter.drawPath(enter);
    painter.setFont(small);
    painter.drawText(QRect(lower.left, lowerTop, lower.width, 15), Qt::AlignCenter,
                     QStringLiteral("Enter"));
}

// The maker's logo: the program's open book beside its name.
QImage Logo(qreal ratio) {
    QImage image = PictureImage(QSize(240, 64), ratio, QImage::Format_RGB32);
    const QColor face = SystemColorOf(SystemColor::WindowFace);
    image.fill(face);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPixmap(8, 8, ResourceIcon(kIconMainWindow).pixmap(QSize(48, 48), ratio));
    QFont font = painter.font();
    font.setPixelSize(22);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(SystemColorOf(SystemColor::WindowFaceText));
    painter.drawText(QRect(66, 6, 170, 28), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Mondaro"));
    font.setPixelSize(11);
    font.setBold(false);
    painter.setFont(font);
    // Softer than the name, yet readable on the face in any palette.
    painter.setPen(ReadableOn(SystemColorOf(SystemColor::ButtonShadow), face));
    painter.drawText(QRect(66, 34, 170, 20), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Dictionary English-Greek"));
    return image;
}

}  // namespace

QString PanelKeyLabel(int pictureId, int row, int column) {
    const auto keys = PanelRow(row);
    if (column < 0 || column >= static_cast<int>(keys.size())) return {};
    // Enter is answered before the label routine, which has no case for it. Either of its two
    // parts reports "Enter", though the picture writes the word in the lower part.
    for (const KeyboardLook& look : kKeyboards)
        if (look.id == pictureId)
            return keys[static_cast<size_t>(column)].virtualKey == vk::kReturn
                       ? QStringLiteral("Enter")
                       : LabelOf(keys[static_cast<size_t>(column)], look, row, column);
    return {};
}

QImage PanelPicture(int id, qreal ratio) {
    if (id == kPictureLogo) return Logo(ratio);
    for (const KeyboardLook& look : kKeyboards) {
        if (look.id != id) continue;
        QImage image = PictureImage(QSize(kPanelPictureWidth, kPanelPictureHeight), ratio,
                                    QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        DrawKeyboard(painter, look);
        return image;
    }
    return {};
}

QCursor ResourceCursor(int id) {
    return id == kCursorHand ? QCursor(Qt::PointingHandCursor) : QCursor(Qt::ArrowCursor);
}

}  // namespace mondaro
