#pragma once

#include <QIcon>
#include <QPixmap>

namespace mondaro {

// Icons by resource number.
inline constexpr int kIconMainWindow = 128;
// The tray icon: the same book, drawn at the sizes of a panel's notification area.
inline constexpr int kIconTray = 244;

// The icon with that number, drawn at the sizes a window needs; an unknown number gives
// an empty icon.
QIcon ResourceIcon(int id);
// The icon with that number drawn at one size (a size x size picture); an unknown number
// gives a null pixmap. The installed icon files of every size are drawn by this.
QPixmap ResourceIconPicture(int id, int size);

}  // namespace mondaro
