// The company logo of the report's page header, read from the file the company settings name.
// One loader for the window and the PDF command: it looks at the path before any picture code
// touches it, and reads a picture only as large as the logo box needs it.
#pragma once

#include <QImage>
#include <QString>
#include <string>

namespace phonikon {

struct Firmenlogo {
    enum class Stand {
        KeinPfad,    // the settings name no logo (empty or blank path)
        Geladen,     // `bild` holds the logo
        Fehlt,       // no file of that name
        Unbrauchbar  // a file that gives no logo: a folder, a pipe, too large, no picture
    };
    Stand stand = Stand::KeinPfad;
    // The logo, with a device pixel ratio that makes its logical size the size it takes in the
    // header in report pixels (96 per inch): its own pixels, shrunk to fit the logo box keeping
    // the aspect ratio. A picture finer than the box needs at 600 dpi is read scaled down.
    QImage bild;
    QString grund;  // why there is no logo (Fehlt, Unbrauchbar), in German
};

// Reads the logo file named by `pfad` (as the company file stores it, UTF-8 in memory).
Firmenlogo LogoLaden(const std::string& pfad);

// Whether the logo should go into a PDF without lossy compression: every picture except one that
// came from a JPEG file, whose loss has already happened.
bool LogoVerlustfrei(const QImage& logo);

}  // namespace phonikon
