#pragma once

#include <QIcon>

namespace mondaro {

// Icons by resource number.
inline constexpr int kIconMainWindow = 128;

// The icon with that number, drawn at the sizes a window needs; an unknown number gives
// an empty icon.
QIcon ResourceIcon(int id);

}  // namespace mondaro
