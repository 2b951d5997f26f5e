#include "ResourceIcons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <vector>

namespace mondaro {

namespace {

// An open book with a Latin A on the left page and a Greek Omega on the right.
QPixmap DictionaryPicture(int size) {
    QPixmap pixmap(size, size);
    // A new pixmap's contents are undefined; this clears the area around the book.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on the measures are grid units, the font's too: at size 64 the 11-pixel letters
    // come out 22 high.
    painter.scale(size / 32.0, size / 32.0);

    QPainterPath cover;
    cover.addRoundedRect(QRectF(1.5, 5.5, 29, 22), 2, 2);
    painter.fillPath(cover, QColor(0x1F, 0x4E, 0x8C));
    QPainterPath left, right;
    left.moveTo(3.5, 7);
    left.cubicTo(8, 5.5, 12, 5.5, 15.5, 8);
    left.lineTo(15.5, 26);
    left.cubicTo(12, 23.5, 8, 23.5, 3.5, 25);
    left.closeSubpath();
    // Mirrors the left page about x = 16. The pages end at 15.5 and 16.5, so a strip of cover
    // shows between them.
    right.moveTo(28.5, 7);
    right.cubicTo(24, 5.5, 20, 5.5, 16.5, 8);
    right.lineTo(16.5, 26);
    right.cubicTo(20, 23.5, 24, 23.5, 28.5, 25);
    right.closeSubpath();
    painter.fillPath(left, QColor(0xFA, 0xF7, 0xEE));
    painter.fillPath(right, QColor(0xFA, 0xF7, 0xEE));

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0x1F, 0x4E, 0x8C));
    painter.drawText(QRectF(3.5, 9, 12, 13), Qt::AlignCenter, QStringLiteral("A"));
    painter.setPen(QColor(0xB0, 0x30, 0x30));
    painter.drawText(QRectF(16.5, 9, 12, 13), Qt::AlignCenter, QString(QChar(0x03A9)));
    return pixmap;
}

// The book at the sizes a window or a panel asks for, each drawn when it is first asked for: an
// icon that is made but never shown (a tray without a notification area) costs nothing, and the
// toolkit picks, scales and greys the drawn pictures as it does those of a plain icon.
class BookIconEngine : public QIconEngine {
public:
    explicit BookIconEngine(std::vector<int> sizes) : sizes_(std::move(sizes)) {}

    QIconEngine* clone() const override { return new BookIconEngine(*this); }
    QString key() const override { return QStringLiteral("mondaro-book"); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int size : sizes_)
            sizes.append(QSize(size, size));
        return sizes;
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        DrawFor(size);
        return drawn_.pixmap(size, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        DrawFor(rect.size());
        drawn_.paint(painter, rect, Qt::AlignCenter, mode, state);
    }

private:
    // The smallest size that covers `wanted`, else the largest, once.
    void DrawFor(const QSize& wanted) {
        const int need = std::max(wanted.width(), wanted.height());
        const auto covering =
            std::find_if(sizes_.begin(), sizes_.end(), [need](int size) { return size >= need; });
        const int size = covering != sizes_.end() ? *covering : sizes_.back();
        if (std::find(done_.begin(), done_.end(), size) != done_.end()) return;
        drawn_.addPixmap(DictionaryPicture(size));
        done_.push_back(size);
    }

    std::vector<int> sizes_;  // ascending
    std::vector<int> done_;
    QIcon drawn_;
};

}  // namespace

QIcon ResourceIcon(int id) {
    if (id == kIconMainWindow) return QIcon(new BookIconEngine({16, 32, 48, 64}));
    if (id == kIconTray) return QIcon(new BookIconEngine({16, 22, 24, 32, 48}));
    return {};
}

QPixmap ResourceIconPicture(int id, int size) {
    // The tray's number also gives a null pixmap here.
    if (id != kIconMainWindow || size <= 0) return {};
    return DictionaryPicture(size);
}

}  // namespace mondaro
