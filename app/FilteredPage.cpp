/*
 * Builds a plain page widget known by the object name 131.
 */
#include "FilteredPage.h"

namespace mondaro {

FilteredPage::FilteredPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("131"));
}

}  // namespace mondaro
