#pragma once

#include <QImage>
#include <QSize>

namespace mondaro {

// Bitmap 318, the banner at the top of the About box: the program's book on a band of its
// blue, with the program's name and its two languages.
inline constexpr int kBitmapAboutBanner = 318;

// The banner at `size` pixels on a screen of device pixel ratio `ratio` (drawn at that
// resolution); a null image for another number or an empty size.
QImage AboutPicture(int id, QSize size, qreal ratio = 1);

}  // namespace mondaro
