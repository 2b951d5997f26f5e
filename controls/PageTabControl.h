#pragma once

#include <QWidget>

namespace mondaro {

class PageTabBar;

// The main window's tab control: a strip of three tabs over a framed page area. The pages
// are the owner's widgets, shown and hidden by it when the current tab changes.
class PageTabControl : public QWidget {
    Q_OBJECT
public:
    enum Tab { kMainTab = 0, kFilteredTab = 1, kQueryTab = 2 };

    explicit PageTabControl(QWidget* parent = nullptr);

    int currentIndex() const;
    void setCurrentIndex(int index);
    int count() const;

    void SetTabCaption(int index, const QString& caption);
    QString TabCaption(int index) const;
    // 12 pixels of space left and right of each caption, 3 above and below. The tabs are as high
    // as the font the control is made with asks, in every interface language: a language
    // whose font has a taller line (Arabic's is twice its letters) would push them into the
    // page below, which stays where the window's template puts it.
    void SetTabMargins();

    PageTabBar* tabBar() const { return bar_; }
    // The current tab's rectangle, in this control's coordinates.
    QRect CurrentTabRect() const;
    // The framed area under the tabs, in this control's coordinates.
    QRect PageArea() const;

signals:
    void currentChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void LayOutBar();

    PageTabBar* bar_;
};

}  // namespace mondaro
