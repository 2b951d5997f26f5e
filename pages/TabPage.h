#pragma once

#include <QSize>
#include <QWidget>

class QFont;

namespace mondaro {

class Dictionary;
struct DialogTemplate;

// What the three tab pages share: each is made from its dialog template (named by the
// template's id and shown in the template's font), reads the dictionary it was given, and has
// one list of headwords that follows the direction.
class TabPage : public QWidget {
    Q_OBJECT
public:
    // The list's rows in `font` (nullptr keeps the present font) and its texts in `language`:
    // the source language of the direction.
    virtual void SetListFont(const QFont* font) = 0;
    virtual void SetListLanguage(int language) = 0;

protected:
    TabPage(int templateId, Dictionary& dictionary, QWidget* parent);

    // The page's template, nullptr when the table has none (the page then keeps its defaults).
    const DialogTemplate* pageTemplate() const { return template_; }
    // The template's units at the page's font.
    QSize baseUnits() const;

    Dictionary& dictionary_;

private:
    const DialogTemplate* template_;
};

}  // namespace mondaro
