#pragma once

#include <QtGlobal>

#include "KeyboardServices.h"

namespace mondaro {

// Where the system gives no layout services (Wayland, offscreen): no layout, no layouts to
// activate, and the key states the event itself carries.
class NullKeyboardServices : public KeyboardServices {
public:
    std::string ActiveLayout() const override { return {}; }
    std::vector<std::string> InstalledLayouts() const override { return {}; }
    int ActiveLayoutIndex() const override { return -1; }
    void ActivateLayout(int) override {}
    KeyStates StatesAt(const QKeyEvent& event) const override;
    int ScanCodeOf(const QKeyEvent& event) const override;
    int VirtualKeyOf(const QKeyEvent& event) const override;
    void PostKeyStroke(int virtualKey, KeyDirection direction) override;
};

// A key stroke of `virtualKey` posted to the focus widget, with the native key fields given.
void PostSyntheticKeyStroke(int virtualKey, KeyDirection direction, quint32 nativeScanCode,
                            quint32 nativeVirtualKey);

// X11 numbers keys from 8 where the keyboard's scan codes start at 0.
inline int ScanCodeOfNativeCode(quint32 nativeScanCode) {
    return nativeScanCode > 8 && nativeScanCode < 256 ? static_cast<int>(nativeScanCode) - 8 : 0;
}

}  // namespace mondaro
