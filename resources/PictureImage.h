#pragma once

#include <QImage>
#include <QSize>

#include <cmath>

namespace mondaro {

// An image for a picture `size` pixels large on a screen of device pixel ratio `ratio`: it has
// that many more pixels, and a painter on it draws in the picture's own units, so the picture
// is drawn at the screen's resolution instead of being enlarged from a small one.
inline QImage PictureImage(QSize size, qreal ratio, QImage::Format format) {
    const qreal scale = ratio > 0 ? ratio : 1;
    QImage image(QSize(int(std::ceil(size.width() * scale)), int(std::ceil(size.height() * scale))),
                 format);
    image.setDevicePixelRatio(scale);
    return image;
}

}  // namespace mondaro
