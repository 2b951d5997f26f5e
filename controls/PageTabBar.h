#pragma once

#include <QTabBar>

namespace mondaro {

// The tab strip of a PageTabControl: tabs of one fixed width, each caption drawn centred.
class PageTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit PageTabBar(QWidget* parent = nullptr);

    // Space around each caption.
    void SetCaptionMargins(QSize margins);
    // The tabs' height from here on, whatever font their captions take (0: as the font asks).
    void SetCaptionRowHeight(int height);
    QSize captionMargins() const { return margins_; }

    // The inside of tab `index`, where its caption is centred.
    QRect CaptionArea(int index) const;

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    QSize margins_{6, 3};
    int captionRowHeight_ = 0;
};

}  // namespace mondaro
