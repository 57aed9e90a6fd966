// What the report shows and where: every text, rule, frame and picture of the cover page, the
// calculation sheet and, for a floor with impact input, the impact sheet after it, taken from the
// project and the company data. Positions are report
// pixels (96 per inch) from the top-left corner of the printable area inside the 10 mm margins;
// the drawing only maps them onto the page.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "calc/project_state.h"
#include "printout/company_header.h"
#include "printout/report_formula.h"

namespace phonikon {

// The printable area of A4 inside 10 mm margins, in report pixels.
inline constexpr double kBerichtBreite = 190.0 / 25.4 * 96.0;  // 718.1
inline constexpr double kBerichtHoehe = 277.0 / 25.4 * 96.0;   // 1046.9

// Band tops on the page.
inline constexpr int kKopfHoehe = 94;   // page header band, on every page
inline constexpr int kFussOben = 1016;  // page footer band: 31 pixels at the foot of the area

// The logo box of the page header; the logo is shrunk to fit it (and the page and the band).
inline constexpr int kLogoBreite = 582;
inline constexpr int kLogoHoehe = 89;

// The height of one line of text in the report's font, in report pixels.
int Zeilenhoehe(double punkt);

struct Berichtstext {
    std::string name;  // the label's name in the layout
    int x = 0, y = 0;  // top-left corner of the text's box
    std::string text;
    double punkt = 8;  // font size in points
    bool fett = false, unterstrichen = false;
    Farbe farbe = kSchwarz;
    // The box the text stays in. A single line too long for it is set smaller down to
    // `kleinstPunkt` (0: never smaller) and then shortened with "…"; a wrapped text needing more
    // lines than the box holds is set smaller alike, then shows the lines that fit and shortens
    // the last one.
    int breite = 0, hoehe = 0;
    bool umbruch = false, rechtsbuendig = false;
    double kleinstPunkt = 0;
    // Kept whole after a shortened text, e.g. the resonance frequency of a lining.
    std::string ende;
    // Subscripts after `text`, each set lower and smaller (a prime ending the text before stands
    // above it, as in R'w) and followed by normal text.
    std::vector<Formelteil> formel;

    // The whole text as read aloud: symbol, subscripts, continuation and kept end.
    std::string Ganz() const { return Formelsatz{text, formel}.Ganz() + ende; }

    bool operator==(const Berichtstext&) const = default;
};

struct Berichtsform {
    enum class Art { Linie, Rahmen, GrauerRahmen } art = Art::Linie;
    int x = 0, y = 0, breite = 0, hoehe = 0;  // a line runs from (x, y) to (x + breite, y + hoehe)

    bool operator==(const Berichtsform&) const = default;
};

struct Berichtsbild {
    enum class Art { Emblem, Logo, Skizze, Stoss } art = Art::Emblem;
    std::string name;
    int x = 0, y = 0, breite = 0, hoehe = 0;  // the box; logo and sketch are clipped to it
    std::string stossCode;                    // junction code of a junction picture

    bool operator==(const Berichtsbild&) const = default;
};

struct Berichtsseite {
    std::vector<Berichtsform> formen;  // drawn first
    std::vector<Berichtsbild> bilder;
    std::vector<Berichtstext> texte;

    // The item of that name, or nullptr (for tests and for the few look-ups of the drawing).
    const Berichtstext* Text(const std::string& name) const;
    const Berichtsbild* Bild(const std::string& name) const;

    bool operator==(const Berichtsseite&) const = default;
};

struct Bericht {
    Berichtsseite deckblatt, rechenblatt;
    // The impact sound of the floor on a sheet of its own, only where the project has impact
    // lines; it belongs to the calculation sheet and goes out with it.
    std::optional<Berichtsseite> trittschallblatt;
};

// The pages that go out, numbered among themselves in their footers: the cover page when wanted,
// then the calculation sheet with the impact sheet (where there is one) when wanted. A
// calculation sheet alone is "Seite 1 von 1", with its impact sheet "Seite 1 von 2".
std::vector<Berichtsseite> Berichtsseiten(const Bericht& b, bool deckblatt, bool rechenblatt);

// All pages of the report: 2, or 3 with the impact sheet.
int Berichtsseitenzahl(const Bericht& b);

// The report of the project, or the message that refuses it: the project has no complete results
// (kKeineErgebnisse), or one of the company's four distances is no whole number (the conversion
// message).
std::variant<Bericht, std::string> Bericht_Erstellen(const Projekt& p, const Firmendaten& firma);

// "Stoßstelle:" for an unknown code, else "T-Stoß", "Kreuz-Stoß" or "Winkelstoß".
std::string Stossart(const std::string& code);

// The message of a report asked for without complete results.
inline constexpr const char* kKeineErgebnisse = " Keine Berechnungsergebnisse vorhanden!\n  ";

}  // namespace phonikon
