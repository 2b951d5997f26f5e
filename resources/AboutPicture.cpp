#include "AboutPicture.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

#include "PictureImage.h"
#include "ResourceIcons.h"

namespace mondaro {

namespace {

// The blues of the book's cover.
const QColor kDeepBlue(0x1F, 0x4E, 0x8C);
const QColor kLightBlue(0x4A, 0x7F, 0xC1);
const QColor kPage(0xFA, 0xF7, 0xEE);

QFont BannerFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace

QImage AboutPicture(int id, QSize size, qreal ratio) {
    if (id != kBitmapAboutBanner || size.isEmpty()) return {};
    QImage image = PictureImage(size, ratio, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient band(0, 0, size.width(), 0);
    band.setColorAt(0, kDeepBlue);
    band.setColorAt(1, kLightBlue);
    painter.fillRect(QRect(QPoint(0, 0), size), band);

    // The book on a page-coloured disc at the left.
    const int margin = std::max(2, size.height() / 10);
    const int side = size.height() - 2 * margin;
    const QRect disc(margin, margin, side, side);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPage);
    painter.drawEllipse(disc);
    const int bookSide = side * 3 / 4;
    const QRect book(disc.center().x() - bookSide / 2 + 1, disc.center().y() - bookSide / 2 + 1,
                     bookSide, bookSide);
    painter.drawPixmap(book,
                       ResourceIcon(kIconMainWindow).pixmap(QSize(bookSide, bookSide), ratio));

    // The name, and the languages in their own scripts.
    const QRect text(disc.right() + 2 * margin, margin, size.width() - disc.right() - 3 * margin,
                     side);
    painter.setPen(Qt::white);
    painter.setFont(BannerFont(std::max(8, side * 2 / 5), true));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     QStringLiteral("Mondaro"));
    painter.setPen(kPage);
    painter.setFont(BannerFont(std::max(6, side / 5), false));
    painter.drawText(
        text, Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine,
        QStringLiteral("English \u2194 \u0395\u03BB\u03BB\u03B7\u03BD\u03B9\u03BA\u03AC"));
    return image;
}

}  // namespace mondaro
