// The document information of a PDF file (title, author), added to a file already written.
#pragma once

#include <QByteArray>
#include <QString>

namespace phonikon {

struct PdfInfo {
    QString titel, autor, ersteller, hersteller;
};

// Appends an incremental update to the complete PDF file `pdf` whose document information
// dictionary carries the four texts and the creation date now; the pages stay as they are. The
// PDF writer of older Qt versions sets a title but no author. Returns false, leaving `pdf` as it
// was, when the file does not end with the cross-reference table and trailer it expects.
bool PdfInfoNachtragen(QByteArray& pdf, const PdfInfo& info);

}  // namespace phonikon
