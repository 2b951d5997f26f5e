#pragma once

#include <QBasicTimer>
#include <QColor>
#include <QFont>
#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

#include "ToolTipRules.h"

namespace mondaro {

// A tip shown below the pointer when it has rested 400 ms on one of the owner's tools. The
// window is a frameless tool-tip window that never takes activation, owned (Qt parent) by the
// owner's top-level window. Feed it the events of the owner's window with Watch(), or call
// RelayEvent yourself.
class ToolTipWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kShowDelayMs = 400;

    // Creates the hidden tip for `owner`, whose tools it serves; `owner` must already sit in
    // its top-level window.
    explicit ToolTipWindow(QWidget* owner);
    ~ToolTipWindow() override;

    // A negative index is ignored; the list grows with empty tools up to `index`.
    void AddTool(const QString& text, const EdgeRect& rect, int index);
    // Replaces the text of an existing tool; other indexes are ignored.
    void SetToolText(const QString& text, int index);
    void SetRightToLeft(bool rightToLeft);
    // The interface font; without one the application font is used.
    void SetTipFont(const QFont& font);

    // Installs the tip as event filter on `root`, every descendant and every child added
    // later, relaying each of their events.
    void Watch(QWidget* root);
    // Looks at an event before its receiver does: key and button presses hide the tip, pointer
    // movement moves it through its states.
    void RelayEvent(QObject* receiver, QEvent* event);
    // The show timer's tick, for the pointer at `screenPoint` over `widgetUnderPointer`.
    void ShowTimerTick(QPoint screenPoint, QWidget* widgetUnderPointer);

    QString Text() const { return text_; }
    bool Pending() const { return pending_; }
    int CurrentTool() const { return currentTool_; }
    bool ShowTimerRunning() const { return showTimer_.isActive(); }
    int ToolCount() const { return static_cast<int>(tools_.size()); }
    const ToolTipEntry& Tool(int index) const { return tools_.at(static_cast<size_t>(index)); }
    QSize TextSize() const;  // the text measured in the tip's font

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void PointerMoved(QObject* receiver, QPoint screenPoint);
    int FindTool(QPoint screenPoint);  // sets text_ when a tool is found
    void HideTip();
    void StartShowTimer(int delayMs);
    void WatchTree(QWidget* widget);
    QFont TipFont() const;

    QPointer<QWidget> owner_;
    std::vector<ToolTipEntry> tools_;
    QString text_;
    std::optional<QFont> font_;
    bool rightToLeft_ = false;
    QColor textColor_;
    int delayMs_ = kShowDelayMs;
    bool pending_ = false;
    int currentTool_ = -1;
    QBasicTimer showTimer_;
};

}  // namespace mondaro
