#pragma once

#include <QString>

namespace mondaro {

class TerminationSignals;

// Shows the message that the dictionary data cannot be used and returns when it is closed:
// by its OK button, Enter or Escape, or a termination request (SIGTERM, SIGINT, SIGHUP) that
// comes while it shows or came before. No window of the program exists beside it.
void ShowDataErrorBox(const QString& title, const QString& text, TerminationSignals& termination);

}  // namespace mondaro
