/*
 * Translates the program's colour roles into Qt palette roles and reads the colour from the
 * application palette on each call, keeping no copy. A role decides both the palette entry and the
 * colour group it is read from.
 */
#include "SystemColors.h"

#include <QGuiApplication>
#include <QPalette>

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
        // The same entry as WindowText; only the disabled group chosen in SystemColorOf sets the
        // two apart.
        case SystemColor::GrayText:
            return QPalette::Text;
        // Qt's Window is the general background, while the Window role above takes Base, the
        // background of text entry widgets.
        case SystemColor::Menu:
            return QPalette::Window;
        case SystemColor::MenuText:
            return QPalette::WindowText;
    }
    // Reached only by a value outside the enumerators, such as one cast from an int.
    return QPalette::Text;
}

}  // namespace

QColor SystemColorOf(SystemColor role) {
    // Grey text is the palette's disabled text; every other role is read in the active group.
    QPalette::ColorGroup group =
        role == SystemColor::GrayText ? QPalette::Disabled : QPalette::Active;
    return QGuiApplication::palette().color(group, PaletteRoleOf(role));
}

}  // namespace mondaro
