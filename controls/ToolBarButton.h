#pragma once

#include <QPixmap>
#include <QString>

#include <array>

#include "EdgeRect.h"

namespace mondaro {

// Which of a state's three pictures a button shows.
enum class ButtonIcon { Normal = 0, Hot = 1, Disabled = 2 };

// One button of a ToolBar: its pictures for one or two states, where it lies, the message it
// sends and its pointer and enabled states. Disabled and latched exclude each other.
struct ToolBarButton {
    // icons[state][ButtonIcon]; a single-state button leaves state 1 null. The pictures' resource
    // numbers alike (0: none), from which the pictures are drawn for the screen's pixel ratio.
    std::array<std::array<QPixmap, 3>, 2> icons;
    std::array<std::array<int, 3>, 2> pictureIds{};
    int iconWidth = 0;
    int iconHeight = 0;
    EdgeRect rect;
    int message = 0;
    bool hovered = false;
    bool pressed = false;
    int stateCount = 1;
    int state = 0;
    bool disabled = false;
    bool latched = false;
    QString name;      // what assistive technology calls it: the tip text in the interface language
    QString shortcut;  // the key that presses it, as the platform writes it; empty for none

    const QPixmap& Icon(ButtonIcon which) const {
        return icons[static_cast<size_t>(state)][static_cast<size_t>(which)];
    }
};

}  // namespace mondaro
