// The company data printed in the report's page header and on its cover page, as the texts of the
// settings dialog's fields, and the company file "Firma.set" that keeps them between runs:
// Windows-1252, CR LF, 16 lines (ten texts, the logo path, four distances, "1").
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace phonikon {

// The company file's name; the program keeps it in its start directory, the command-line report
// reads it from the current one.
inline constexpr const char* kFirmaSet = "Firma.set";

// The largest distance of logo and company name, in report pixels. The header places both 160
// pixels in from the left of the 718-pixel-wide printable area, so a distance up to this limit
// still starts them on the page; the same limit holds from the top.
inline constexpr int kAbstandHoechstens = 500;

struct Firmendaten {
    std::string edit_Fa, edit_Str, edit_PLZ, edit_Ort, edit_Bearbeiter, edit_Date, edit_Tel,
        edit_Fax, edit_Mail, edit_www;
    std::string edit_Logo;  // full path of the logo picture, or empty
    // Distances in report pixels within the page-header band; fields start as "0".
    std::string edit_LogoLeft = "0", edit_LogoTop = "0", edit_FaNameLeft = "0",
                edit_FaNameTop = "0";

    bool operator==(const Firmendaten&) const = default;
};

// The four distances as whole numbers.
struct Abstaende {
    int logoLinks = 0, logoOben = 0, nameLinks = 0, nameOben = 0;
};

// Converts the four distance texts (blanks around the number allowed). For the first text that
// is no whole number it returns the conversion message "'x' ist kein gültiger Integerwert", for
// one beyond kAbstandHoechstens either way the message that it does not fit the page.
std::variant<Abstaende, std::string> Firma_Abstaende(const Firmendaten& f);

// The message that refuses negative distances, or nothing when all four are at least 0.
std::optional<std::string> Firma_AbstaendePruefen(const Abstaende& a);

// Reads lines 1..15 of the company file into the field texts (UTF-8 in memory). Returns the
// German I/O message when the file cannot be read; the data then stay as they were.
//
// The file is Windows-1252 as the program writes it, or UTF-8 when another editor saved it so
// (well-formed UTF-8 with at least one non-ASCII character; a byte-order mark is skipped). Lines
// end with CR LF, LF or CR. What is valid is taken, and `warnungen` (when given) receives a German
// note for everything else: missing lines (texts then stay empty, distances 0) and distances that
// are no whole number from 0 to kAbstandHoechstens (they become 0). A logo line of blanks only,
// as the program writes an empty path, means no logo.
std::optional<std::string> Firma_Lesen(Firmendaten& f, const std::string& pfad,
                                       std::vector<std::string>* warnungen = nullptr);

// The 16 lines as written to disk (Windows-1252 bytes, CR LF). A distance that is no whole
// number or is negative is written as "0".
std::string Firma_Text(const Firmendaten& f);

// Writes the 16 lines through a temporary file that replaces `pfad` only after a complete write.
// Returns the German I/O message on failure; the old file then stays untouched.
std::optional<std::string> Firma_Schreiben(const Firmendaten& f, const std::string& pfad);

}  // namespace phonikon
