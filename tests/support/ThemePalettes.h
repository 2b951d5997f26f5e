#pragma once

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QMap>
#include <QPalette>
#include <QRect>
#include <QString>

#include <algorithm>

#include "SystemColors.h"

// The palettes users run the program under: the toolkit's light one, a dark one (the colours of
// qt6ct's "darker" scheme) and a high-contrast one; and the contrast of a text in a picture.
namespace testing_support {

inline QPalette ThemePalette(const QString& name) {
    if (name == QLatin1String("light")) return QPalette(QColor(0xEF, 0xEF, 0xEF));
    struct Roles {
        QColor window, windowText, base, text, button, buttonText, dark, link;
    };
    const Roles roles = name == QLatin1String("dark")
                            ? Roles{QColor(0x22, 0x20, 0x20), Qt::white,
                                    QColor(0x3D, 0x3D, 0x3D), Qt::white,
                                    QColor(0x42, 0x42, 0x45), Qt::white,
                                    QColor(0x30, 0x2F, 0x2E), QColor(0x09, 0x86, 0xD3)}
                            : Roles{Qt::black,
                                    Qt::white,
                                    Qt::black,
                                    Qt::white,
                                    Qt::black,
                                    Qt::white,
                                    QColor(0x80, 0x80, 0x80),
                                    QColor(0xFF, 0xFF, 0x00)};
    QPalette palette(roles.buttonText, roles.button, roles.button.lighter(150), roles.dark,
                     roles.dark.lighter(120), roles.text, Qt::white, roles.base, roles.window);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, roles.windowText);
        palette.setColor(group, QPalette::Link, roles.link);
    }
    return palette;
}

inline const QStringList& ThemeNames() {
    static const QStringList names = {"light", "dark", "high contrast"};
    return names;
}

// Puts a palette in place for the object's lifetime.
class ScopedPalette {
public:
    explicit ScopedPalette(const QPalette& palette) : saved_(QApplication::palette()) {
        QApplication::setPalette(palette);
    }
    ~ScopedPalette() { QApplication::setPalette(saved_); }
    ScopedPalette(const ScopedPalette&) = delete;
    ScopedPalette& operator=(const ScopedPalette&) = delete;

private:
    QPalette saved_;
};

// The contrast of the text in `area`: its background is the colour most of the area's pixels
// have, the text the pixel farthest from it.
inline double TextContrast(const QImage& image, const QRect& area) {
    QMap<QRgb, int> counts;
    const QRect clipped = area.intersected(image.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            ++counts[image.pixel(x, y)];
    if (counts.isEmpty()) return 1;
    QRgb background = counts.firstKey();
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (it.value() > counts[background]) background = it.key();
    double best = 1;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        best = std::max(best, mondaro::ContrastRatio(QColor(it.key()), QColor(background)));
    return best;
}

}  // namespace testing_support
