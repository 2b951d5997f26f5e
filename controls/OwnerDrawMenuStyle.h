#pragma once

#include <QProxyStyle>

namespace mondaro {

class OwnerDrawMenu;

// The style of an OwnerDrawMenu's popup: it hands the measuring and the drawing of each
// command item to the menu and leaves separators and the frame to the application's style.
class OwnerDrawMenuStyle : public QProxyStyle {
    Q_OBJECT
public:
    // The menu outlives the style (it owns it).
    explicit OwnerDrawMenuStyle(const OwnerDrawMenu& menu);

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget = nullptr) const override;

private:
    const OwnerDrawMenu& menu_;
};

}  // namespace mondaro
