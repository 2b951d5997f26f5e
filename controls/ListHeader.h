#pragma once

#include <QHeaderView>

#include "HeaderCaptionLayout.h"

namespace mondaro {

// The header of a FullRowListView, drawing its captions itself. Captions are not clickable
// for sorting.
class ListHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit ListHeader(QWidget* parent = nullptr);

    // The caption font, or nullptr for the header's own font. Not owned: the caller keeps it
    // alive while the header uses it. The header is as high as the font needs, so a taller
    // face (the Arabic one) is not cut at the top.
    void SetHeaderFont(const QFont* font);

    // Right-aligned captions for the right-to-left interface languages.
    void SetCaptionAlignment(CaptionAlignment alignment);

    // The width item `logicalIndex` needs to show its whole caption.
    int CaptionWidth(int logicalIndex) const;

signals:
    // A left button release over the header, sent before the header handles it.
    void leftButtonReleased();

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString CaptionAt(int logicalIndex) const;

    const QFont* headerFont_ = nullptr;
    CaptionAlignment captionAlignment_ = CaptionAlignment::Left;
};

}  // namespace mondaro
