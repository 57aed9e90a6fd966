// The key filter of every numeric field: digits, backspace and the decimal separator pass; with
// "." as separator a "," is typed as "."; shortcuts (copy, paste …) and keys without text pass.
#pragma once

class QKeyEvent;
class QObject;

namespace phonikon {

// True when the key is swallowed (after sending a "." in place of a ",").
bool Zahlentaste(QObject* feld, QKeyEvent* taste, char sep);

}  // namespace phonikon
