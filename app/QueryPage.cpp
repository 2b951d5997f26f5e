/*
 * Builds an empty page widget identified by the object name 140.
 */
#include "QueryPage.h"

namespace mondaro {

QueryPage::QueryPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("140"));
}

}  // namespace mondaro
