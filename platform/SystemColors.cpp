/*
 * Maps the program's colour roles onto the Qt palette and shifts colours until they reach a wanted
 * contrast. Role lookups read the application's palette afresh and keep nothing. The contrast
 * search blends the given colour towards black or white and measures each blend by its relative
 * luminance.
 */
#include "SystemColors.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace mondaro {

namespace {

QPalette::ColorRole PaletteRoleOf(SystemColor role) {
    switch (role) {
        case SystemColor::Window:
            return QPalette::Base;
        case SystemColor::WindowText:
            return QPalette::Text;
        case SystemColor::Highlight:
            return QPalette::Highlight;
        case SystemColor::HighlightText:
            return QPalette::HighlightedText;
        case SystemColor::ButtonFace:
            return QPalette::Button;
        case SystemColor::ButtonHighlight:
            return QPalette::Light;
        case SystemColor::Light3D:
            return QPalette::Midlight;
        case SystemColor::ButtonShadow:
            return QPalette::Dark;
        case SystemColor::DarkShadow3D:
            return QPalette::Shadow;
        case SystemColor::InfoBackground:
            return QPalette::ToolTipBase;
        case SystemColor::InfoText:
            return QPalette::ToolTipText;
        case SystemColor::GrayText:
            // The same palette role as WindowText; SystemColorOf tells the two apart by reading
            // this one in the disabled group.
            return QPalette::Text;
        case SystemColor::Menu:
            return QPalette::Window;
        case SystemColor::MenuText:
            return QPalette::WindowText;
        case SystemColor::WindowFace:
            return QPalette::Window;
        case SystemColor::WindowFaceText:
            return QPalette::WindowText;
        case SystemColor::ButtonText:
            return QPalette::ButtonText;
        case SystemColor::Link:
            return QPalette::Link;
    }
    return QPalette::Text;
}

}  // namespace

QColor SystemColorOf(SystemColor role) {
    // Grey text is the palette's disabled text; every other role is read in the active group.
    QPalette::ColorGroup group =
        role == SystemColor::GrayText ? QPalette::Disabled : QPalette::Active;
    return QGuiApplication::palette().color(group, PaletteRoleOf(role));
}

namespace {

// Undoes the sRGB curve per channel before weighting. The weights add up to 1, so black gives 0
// and white gives 1.
double Luminance(const QColor& colour) {
    auto channel = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
           0.0722 * channel(rgb.blueF());
}

// A share of 0 gives `from` and 1 gives `to`; a channel going from 100 to 255 at 0.5 is 177.5,
// rounded to 178. Alpha is dropped.
QColor Mixed(const QColor& from, const QColor& to, double share) {
    const QColor a = from.toRgb(), b = to.toRgb();
    auto mix = [share](int x, int y) { return int(std::lround(x + (y - x) * share)); };
    // In whole 8-bit steps, as the screen shows it, so that the contrast found is the one seen.
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

}  // namespace

// Taking the larger luminance on top makes the order of arguments irrelevant; black and white give
// 1.05 / 0.05 = 21.
double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& colour, const QColor& background, double minimum) {
    if (ContrastRatio(colour, background) >= minimum) return colour;
    const QColor black(Qt::black), white(Qt::white);
    // The better of black and white reaches at least about 4.58 (the square root of 21) on any
    // background, so the default minimum can be met.
    const QColor target =
        ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
    // The least step towards the target that reads: contrast grows with the share.
    double low = 0, high = 1;
    // Twenty halvings narrow the share to about a millionth, far finer than one 8-bit colour step.
    for (int step = 0; step < 20; ++step) {
        const double share = (low + high) / 2;
        if (ContrastRatio(Mixed(colour, target, share), background) >= minimum)
            high = share;
        else
            low = share;
    }
    // `high` is the smallest share that passed, or still 1 if none did, so a minimum out of reach
    // yields plain black or white.
    return Mixed(colour, target, high);
}

}  // namespace mondaro
