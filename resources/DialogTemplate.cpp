#include "DialogTemplate.h"

#include <QFontMetrics>
#include <QString>

namespace mondaro {

namespace {

constexpr int kLetterCount = 52;
constexpr int kScreenDpi = 96;
constexpr int kPointsPerInch = 72;

// value * numerator / denominator rounded half away from zero, as the toolkit's MulDiv does.
int MulDiv(int value, int numerator, int denominator) {
    long long product = static_cast<long long>(value) * numerator;
    long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator
                                         : (product - half) / denominator);
}

}  // namespace

QSize DialogBaseUnits(const QFont& font) {
    static const QString kLetters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    QFontMetrics metrics(font);
    int width = MulDiv(metrics.horizontalAdvance(kLetters), 1, kLetterCount);
    return {width, metrics.height()};
}

QRect DialogToPixels(const QRect& dialogUnits, QSize base) {
    int left = MulDiv(dialogUnits.x(), base.width(), 4);
    int top = MulDiv(dialogUnits.y(), base.height(), 8);
    int right = MulDiv(dialogUnits.x() + dialogUnits.width(), base.width(), 4);
    int bottom = MulDiv(dialogUnits.y() + dialogUnits.height(), base.height(), 8);
    return {left, top, right - left, bottom - top};
}

QSize TemplateSize(const DialogTemplate& dialog, QSize base) {
    return DialogToPixels(QRect(0, 0, dialog.width, dialog.height), base).size();
}

QFont DialogFont(const DialogTemplate& dialog) {
    QFont font(QString::fromLatin1(dialog.fontFamily));
    font.setPixelSize(MulDiv(dialog.pointSize, kScreenDpi, kPointsPerInch));
    font.setWeight(QFont::Normal);
    return font;
}

const ControlTemplate* FindControl(const DialogTemplate& dialog, int controlId) {
    for (int i = 0; i < dialog.controlCount; ++i)
        if (dialog.controls[i].id == controlId) return &dialog.controls[i];
    return nullptr;
}

QRect ControlRect(const DialogTemplate& dialog, int controlId, QSize base) {
    const ControlTemplate* control = FindControl(dialog, controlId);
    if (control == nullptr) return {};
    return DialogToPixels(QRect(control->x, control->y, control->width, control->height), base);
}

}  // namespace mondaro
