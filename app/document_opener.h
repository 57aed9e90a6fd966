// Hands a help document to the desktop's opener and learns whether a program took it. The opener
// (xdg-open) starts at once and says only by its exit code whether it found a viewer, so its
// verdict arrives later, while the window goes on working.
#pragma once

#include <QString>
#include <functional>

class QObject;

namespace phonikon {

// Opens the file `pfad` with the desktop's program for it and calls `fertig` once: true when the
// opener reports success, false when it cannot be started or ends with a failure. The opener runs
// as a child of `kontext`; `fertig` is called from the event loop (at once when no xdg-open is
// found and the desktop services answer).
void DokumentStarten(const QString& pfad, QObject* kontext, std::function<void(bool)> fertig);

}  // namespace phonikon
