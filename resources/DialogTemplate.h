#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

namespace mondaro {

enum class ControlKind {
    Static,
    Button,
    OwnerDrawButton,
    ComboBox,
    ListBox,
    ListView,
    TabControl,
    Edit,
    ScrollBar,
    ProgressBar
};

// One control of a dialog template: its id, kind and rectangle in dialog units. `style` is a
// note for the widget that builds the control (e.g. "hidden", "owner-drawn fixed").
struct ControlTemplate {
    int id;
    ControlKind kind;
    int x, y, width, height;
    const char* style;
};

// A dialog template: font, size in dialog units and its controls.
struct DialogTemplate {
    int id;
    const char* fontFamily;
    int pointSize;
    int width, height;
    const ControlTemplate* controls;
    int controlCount;
};

// Pixels per dialog unit base: the font's average width of "A".."Z" "a".."z" (rounded) and its
// character height. A dialog unit is base.width / 4 across and base.height / 8 down.
QSize DialogBaseUnits(const QFont& font);

// Maps a rectangle in dialog units to pixels: x * base.width / 4, y * base.height / 8, rounded
// to the nearest pixel. The corners are mapped, so adjacent controls stay adjacent.
QRect DialogToPixels(const QRect& dialogUnits, QSize base);

// The template's whole size in pixels for the base units.
QSize TemplateSize(const DialogTemplate& dialog, QSize base);

// The template's font: its family at the pixel height a 96 dpi screen gives its point size.
QFont DialogFont(const DialogTemplate& dialog);

// The template with that id (100, 102, 130, 131, 140, 145), or nullptr.
const DialogTemplate* FindDialogTemplate(int id);

// The control with that id in the template, or nullptr.
const ControlTemplate* FindControl(const DialogTemplate& dialog, int controlId);
// A control's rectangle in pixels for the base units; empty for an id the template lacks.
QRect ControlRect(const DialogTemplate& dialog, int controlId, QSize base);

// Attaches `widget` to the template's control: the control id as its object name and the
// control's rectangle as its geometry. Returns the widget.
template <class Widget>
Widget* PlaceControl(Widget* widget, const DialogTemplate& dialog, int controlId, QSize base) {
    widget->setObjectName(QString::number(controlId));
    widget->setGeometry(ControlRect(dialog, controlId, base));
    return widget;
}

}  // namespace mondaro
