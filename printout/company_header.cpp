#include "printout/company_header.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "base/cp1252.h"
#include "base/disk_file.h"

namespace phonikon {
namespace {

// The company file holds a few hundred bytes; a larger file is not one.
constexpr std::size_t kMaxFirmaGroesse = 1024 * 1024;

std::array<std::string*, 15> Felder(Firmendaten& f) {
    return {&f.edit_Fa,   &f.edit_Str,      &f.edit_PLZ,     &f.edit_Ort,        &f.edit_Bearbeiter,
            &f.edit_Date, &f.edit_Tel,      &f.edit_Fax,     &f.edit_Mail,       &f.edit_www,
            &f.edit_Logo, &f.edit_LogoLeft, &f.edit_LogoTop, &f.edit_FaNameLeft, &f.edit_FaNameTop};
}

std::optional<int> Ganzzahl(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (text.empty() || fehler != std::errc() || ende != text.data() + text.size())
        return std::nullopt;
    return wert;
}

}  // namespace

std::variant<Abstaende, std::string> Firma_Abstaende(const Firmendaten& f) {
    Abstaende a;
    const std::pair<const std::string*, int*> paare[] = {{&f.edit_LogoLeft, &a.logoLinks},
                                                         {&f.edit_LogoTop, &a.logoOben},
                                                         {&f.edit_FaNameLeft, &a.nameLinks},
                                                         {&f.edit_FaNameTop, &a.nameOben}};
    for (const auto& [text, wert] : paare) {
        const auto zahl = Ganzzahl(*text);
        if (!zahl) return "'" + *text + "' ist kein gültiger Integerwert";
        if (*zahl > kAbstandHoechstens || *zahl < -kAbstandHoechstens)
            return "Abstand '" + *text + "' liegt außerhalb der Seite (0 bis " +
                   std::to_string(kAbstandHoechstens) + " Pixel).";
        *wert = *zahl;
    }
    return a;
}

std::optional<std::string> Firma_AbstaendePruefen(const Abstaende& a) {
    if (a.logoLinks < 0 || a.logoOben < 0 || a.nameLinks < 0 || a.nameOben < 0)
        return "Falsche Eingabe!  Einstellungen wurden nicht übernommen.";
    return std::nullopt;
}

std::optional<std::string> Firma_Lesen(Firmendaten& f, const std::string& pfad,
                                       std::vector<std::string>* warnungen) {
    std::string bytes;
    if (auto fehler = DateiEinlesen(pfad, kMaxFirmaGroesse,
                                    "Die Datei ist zu groß für eine Firmendatei.", bytes))
        return fehler;

    // A file saved by another editor may be UTF-8: its umlauts would read as "Ã¼" in
    // Windows-1252, while Windows-1252 umlauts are never well-formed UTF-8.
    std::string_view rest = bytes;
    const bool utf8 = IstUtf8(bytes) && std::any_of(bytes.begin(), bytes.end(), [](char c) {
                          return static_cast<unsigned char>(c) >= 0x80;
                      });
    if (utf8 && rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);

    Firmendaten gelesen;
    const auto felder = Felder(gelesen);
    std::size_t zeilen = 0;
    for (; zeilen < felder.size() && !rest.empty(); ++zeilen) {
        const auto ende = rest.find_first_of("\r\n");
        const std::string_view zeile = rest.substr(0, ende);
        if (ende == std::string_view::npos) {
            rest = {};
        } else {
            const bool crlf =
                rest[ende] == '\r' && ende + 1 < rest.size() && rest[ende + 1] == '\n';
            rest.remove_prefix(ende + (crlf ? 2 : 1));
        }
        *felder[zeilen] = utf8 ? std::string(zeile) : Cp1252ZuUtf8(zeile);
    }

    std::vector<std::string> notizen;
    if (zeilen < felder.size())
        notizen.push_back("Die Datei hat nur " + std::to_string(zeilen) +
                          " der 16 Zeilen; die fehlenden Angaben bleiben leer.");
    // The settings dialog writes an empty logo path as a blank.
    if (gelesen.edit_Logo.find_first_not_of(' ') == std::string::npos) gelesen.edit_Logo.clear();

    constexpr std::size_t kErsterAbstand = 11;
    const char* const abstandsnamen[] = {
        "Abstand des Logos vom linken Rand", "Abstand des Logos vom oberen Rand",
        "Abstand des Firmennamens vom linken Rand", "Abstand des Firmennamens vom oberen Rand"};
    for (std::size_t i = kErsterAbstand; i < felder.size(); ++i) {
        std::string& text = *felder[i];
        const auto zahl = Ganzzahl(text);
        if (i < zeilen && zahl && *zahl >= 0 && *zahl <= kAbstandHoechstens) continue;
        if (i < zeilen)
            notizen.push_back("Zeile " + std::to_string(i + 1) + ": '" + text +
                              "' ist kein gültiger " + abstandsnamen[i - kErsterAbstand] +
                              " (0 bis " + std::to_string(kAbstandHoechstens) +
                              " Pixel); es gilt 0.");
        text = "0";  // as the dialog's distance fields start
    }

    f = std::move(gelesen);
    if (warnungen) warnungen->insert(warnungen->end(), notizen.begin(), notizen.end());
    return std::nullopt;
}

std::string Firma_Text(const Firmendaten& f) {
    std::string text;
    auto zeile = [&text](const std::string& s) {
        text += s;
        text += "\r\n";
    };
    Firmendaten kopie = f;
    const auto felder = Felder(kopie);
    for (std::size_t i = 0; i < 11; ++i)
        zeile(felder[i]->empty() ? std::string(" ") : Utf8ZuCp1252(*felder[i]));
    for (std::size_t i = 11; i < 15; ++i) {
        const auto zahl = Ganzzahl(*felder[i]);
        zeile(std::to_string(zahl && *zahl > 0 ? *zahl : 0));
    }
    zeile("1");
    return text;
}

std::optional<std::string> Firma_Schreiben(const Firmendaten& f, const std::string& pfad) {
    if (pfad.empty()) return "Ungültiger Dateiname";
    return DateiErsetzen(pfad, Firma_Text(f));
}

}  // namespace phonikon
