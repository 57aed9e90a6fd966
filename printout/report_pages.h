// Drawing the report pages with QPainter, as vectors (the logo stays the picture it is), for
// the preview, the printer and the PDF alike.
#pragma once

#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <variant>

#include "calc/sketch_types.h"
#include "printout/report_content.h"

class QPainter;
class QPrinter;
class QPagedPaintDevice;

namespace phonikon {

// Everything a page drawing needs: the texts and places, the company logo and the sketch; and
// what a PDF file says about itself.
struct Druckbericht {
    Bericht inhalt;
    QImage logo;
    Skizze skizze;
    std::string titel;  // the project's name, else the name of its file
    std::string autor;  // the company's editor ("Bearbeiter"), empty when none is set
};

// The report of the project with the application's company data and loaded logo, or the message
// that refuses it (see Bericht_Erstellen).
std::variant<Druckbericht, std::string> Druckbericht_Erstellen(const Projekt& p,
                                                               const Firmendaten& firma,
                                                               const QImage& logo);

// The report's typeface: Arial, or where it is missing its metric twin Liberation Sans, so that
// every text keeps the width the layout was made for. Where neither is installed, the font that
// stands in is set to Arial's widths. Unhinted and without kerning, so that a text measured for
// its box takes that width on every device.
QFont Berichtsschriftart(const QStringList& familien = {"Arial", "Liberation Sans"});

// A4 portrait with 10 mm margins on all sides.
QPageLayout Berichtsseitenlayout();

// Draws one page of `b` into `ziel`, the printable area inside the margins in the painter's
// coordinates. Texts stay in their boxes: set smaller where allowed, then shortened with "…".
void Berichtsseite_Zeichnen(QPainter& maler, const QRectF& ziel, const Berichtsseite& seite,
                            const Druckbericht& b);

// Draws the pages onto a device set up with Berichtsseitenlayout: the cover page (when wanted),
// the calculation sheet and the impact sheet where there is one, numbered among themselves.
void Bericht_Ausgeben(QPagedPaintDevice& geraet, const Druckbericht& b, bool mitDeckblatt);

// The same on a printer, honouring the page range chosen in its print dialog (a range touching
// the calculation sheet or the impact sheet prints both); the pages that go out are numbered
// among themselves.
void Bericht_Drucken(QPrinter& drucker, const Druckbericht& b);

// The report as the bytes of a PDF file, with title and author in its document information.
QByteArray Bericht_PdfDaten(const Druckbericht& b, bool mitDeckblatt);

// Writes the report as a PDF file, replacing an existing one only once the new one is complete
// (see DateiErsetzen); returns the German message when the file cannot be written.
std::optional<QString> Bericht_AlsPdf(const QString& pfad, const Druckbericht& b,
                                      bool mitDeckblatt);

}  // namespace phonikon
