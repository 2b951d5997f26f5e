/*
 * Presents the drawn keys of the on-screen keyboard to accessibility clients as buttons, though no
 * key is a widget. Qt reaches Create through the installed factory; the resulting interface makes
 * key parts by index and finds the index under a point. One fixed key list gives the indexes their
 * meaning, and the parts ask the panel for its current state instead of keeping a copy.
 */
#include "KeyboardPanelAccessible.h"

#include "AccessibleButton.h"
#include "KeyboardPanel.h"
#include "PanelKeyTable.h"
#include "PanelPictures.h"

namespace mondaro {

namespace {

// Row by row, left to right: if row 0 had 14 keys, the first key of row 1 would have index 14.
std::vector<PanelKeyPosition> AllKeys() {
    std::vector<PanelKeyPosition> keys;
    for (int row = 0; row < kPanelRows; ++row)
        for (int column = 0; column < static_cast<int>(PanelRow(row).size()); ++column)
            keys.push_back({row, column});
    return keys;
}

// Built on first use and unchanged afterwards, so an index means the same key in PartCount,
// MakePart and PartAt.
const std::vector<PanelKeyPosition>& Keys() {
    static const std::vector<PanelKeyPosition> keys = AllKeys();
    return keys;
}

// One key of the keyboard; it has no object of its own.
class PanelKeyAccessible : public AccessiblePressButton {
public:
    PanelKeyAccessible(KeyboardPanelAccessible* parent, PanelKeyPosition key)
        : AccessiblePressButton(parent), parent_(parent), key_(key) {}

    // Press strikes the key as a click does: it types into the focused field.
    bool CanPress() const override { return parent_->panel()->Mode() == KeyboardPanel::kKeyboard; }
    // StrikeKey checks the mode itself, so a press that arrives after the keyboard has rolled away
    // does nothing.
    void Press() override { parent_->panel()->StrikeKey(key_); }

    QString text(QAccessible::Text type) const override {
        if (type != QAccessible::Name) return {};
        const KeyboardPanel* panel = parent_->panel();
        // The label comes from the picture in use, so a key's name changes with the language, the
        // upper case and the accent layer.
        const QString label = PanelKeyLabel(panel->pictureId(), key_.row, key_.column);
        if (!label.isEmpty()) return label;
        // The space bar has no label to read out and gets a spoken name; another key without a
        // label stays nameless.
        return PanelRow(key_.row)[static_cast<size_t>(key_.column)].virtualKey == vk::kSpace
                   ? QStringLiteral("Space")
                   : QString();
    }

    QRect rect() const override {
        const KeyboardPanel* panel = parent_->panel();
        // Worked out from the same centre the panel paints with, then moved to screen coordinates;
        // the size needs no conversion.
        const QRect local = PanelKeyRect(key_, panel->centre().x(), panel->centre().y());
        return QRect(panel->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        const KeyboardPanel* panel = parent_->panel();
        // The keys also count as invisible behind the logo and during a transition, though the
        // panel itself is on screen.
        state.invisible = panel->Mode() != KeyboardPanel::kKeyboard || !panel->isVisible();
        state.pressed = panel->pressedKey() == key_;
        // These three keys stay switched after release, so they report a checked state read from
        // the latches.
        if (key_ == kPanelCapsLock || key_ == kPanelShift || key_ == kPanelAccentLayer) {
            state.checkable = true;
            state.checked = key_ == kPanelCapsLock ? panel->latches().capsLatched
                            : key_ == kPanelShift  ? panel->latches().shiftLatched
                                                   : panel->accentLayer();
        }
        return state;
    }

private:
    KeyboardPanelAccessible* parent_;
    PanelKeyPosition key_;
};

}  // namespace

KeyboardPanelAccessible::KeyboardPanelAccessible(KeyboardPanel* panel)
    : DrawnPartsAccessible(panel, QAccessible::Grouping, QStringLiteral("On-screen keyboard")) {}

KeyboardPanelAccessible::~KeyboardPanelAccessible() = default;

KeyboardPanel* KeyboardPanelAccessible::panel() const {
    // The cast holds because Create builds this interface for a KeyboardPanel only.
    return static_cast<KeyboardPanel*>(widget());
}

int KeyboardPanelAccessible::PartCount() const {
    return static_cast<int>(Keys().size());
}

QAccessibleInterface* KeyboardPanelAccessible::MakePart(int index) {
    // The index must be from 0 to PartCount() - 1.
    return new PanelKeyAccessible(this, Keys()[static_cast<size_t>(index)]);
}

int KeyboardPanelAccessible::PartAt(QPoint local) const {
    const KeyboardPanel* panel = this->panel();
    // The hit test gives a row and column, which the search below turns into a list index; a point
    // between keys gives -1.
    const PanelKeyPosition key =
        PanelHitTest(local.x(), local.y(), panel->centre().x(), panel->centre().y());
    if (key.row < 0) return -1;
    const auto& keys = Keys();
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key) return static_cast<int>(i);
    return -1;
}

// Qt passes the class name with its namespace, so the text must change if the class is renamed or
// moved. Null tells Qt that this factory does not handle the object.
QAccessibleInterface* KeyboardPanelAccessible::Create(const QString& className, QObject* object) {
    if (className == QLatin1String("mondaro::KeyboardPanel") && object->isWidgetType())
        return new KeyboardPanelAccessible(static_cast<KeyboardPanel*>(object));
    return nullptr;
}

}  // namespace mondaro
