#pragma once

namespace mondaro {

// The program's name and its maker: the window's title, the tray tip, the About box, the
// application's name and the settings file's folder and name.
inline constexpr char kProductName[] = "Mondaro Dictionary English-Greek";
inline constexpr char kMakerName[] = "Palvex";
// The menu entry's id: the window's class and app id, and the name on the session bus.
inline constexpr char kDesktopId[] = "example.mondaro.Dictionary";

}  // namespace mondaro
