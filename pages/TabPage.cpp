/*
 * Looks the dialog template up once, at construction, while baseUnits is worked out anew from the
 * widget's present font at each call.
 */
#include "TabPage.h"

#include "DialogTemplate.h"

namespace mondaro {

TabPage::TabPage(int templateId, Dictionary& dictionary, QWidget* parent)
    : QWidget(parent), dictionary_(dictionary), template_(FindDialogTemplate(templateId)) {
    setObjectName(QString::number(templateId));
    if (template_) setFont(DialogFont(*template_));
}

QSize TabPage::baseUnits() const {
    return DialogBaseUnits(font());
}

}  // namespace mondaro
