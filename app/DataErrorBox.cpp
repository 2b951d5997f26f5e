#include "DataErrorBox.h"

#include <QMessageBox>

#include "TerminationSignals.h"

namespace mondaro {

void ShowDataErrorBox(const QString& title, const QString& text, TerminationSignals& termination) {
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
    // One button is both the default (Enter) and the escape button (Escape).
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    QObject::connect(&termination, &TerminationSignals::terminationRequested, &box,
                     &QMessageBox::reject);
    box.exec();
}

}  // namespace mondaro
