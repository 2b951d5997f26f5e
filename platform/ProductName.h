#pragma once

namespace mondaro {

// The program's name and its maker: the window's title, the tray tip, the About box, the
// application's name and the settings file's folder and name.
inline constexpr char kProductName[] = "Mondaro Dictionary English-Greek";
inline constexpr char kMakerName[] = "Palvex";

}  // namespace mondaro
