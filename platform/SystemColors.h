#pragma once

#include <QColor>

namespace mondaro {

// The system colour roles the program draws with.
enum class SystemColor {
    Window,
    WindowText,
    Highlight,
    HighlightText,
    ButtonFace,
    ButtonHighlight,
    Light3D,
    ButtonShadow,
    DarkShadow3D,
    InfoBackground,
    InfoText,
    GrayText,
    Menu,
    MenuText,
    // What stands on the windows' own face (labels, the tool bars, the logo), which is not the
    // buttons' face in every palette, and its text; the text of buttons; links.
    WindowFace,
    WindowFaceText,
    ButtonText,
    Link
};

// The role's colour in the application's current palette; call it when drawing, so that a
// palette change shows at the next paint.
QColor SystemColorOf(SystemColor role);

// The contrast ratio of two colours as the web's accessibility guidelines measure it, from 1
// (the same) to 21 (black and white).
double ContrastRatio(const QColor& a, const QColor& b);

// Text of less than this contrast against its background is hard to read (the guidelines'
// level AA); a stroke of a picture needs the lower one to stand out.
inline constexpr double kReadableContrast = 4.5;
inline constexpr double kVisibleContrast = 3;

// `colour` where it has `minimum` contrast against `background`; otherwise the colour nearest
// to it on the way to black or white, whichever reaches further, that has.
QColor ReadableOn(const QColor& colour, const QColor& background,
                  double minimum = kReadableContrast);

}  // namespace mondaro
