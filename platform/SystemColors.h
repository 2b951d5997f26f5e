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
    MenuText
};

// The role's colour in the application's current palette; call it when drawing, so that a
// palette change shows at the next paint.
QColor SystemColorOf(SystemColor role);

}  // namespace mondaro
