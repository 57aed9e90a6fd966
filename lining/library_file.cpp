#include "lining/library_file.h"

#include "base/cp1252.h"
#include "base/disk_file.h"

namespace phonikon {
namespace {

constexpr std::string_view kZeilenende = "\r\n";

}  // namespace

std::string BibliotheksDateiname(int vsArt) {
    switch (vsArt) {
        case kVSArtDecke:
            return "VS_Decke.lib";
        case kVSArtEstrich:
            return "VS_Estrich.lib";
        default:
            return "VS_Wand.lib";
    }
}

std::string BibliotheksArtname(int vsArt) {
    switch (vsArt) {
        case kVSArtDecke:
            return "Abgehängte Decken";
        case kVSArtEstrich:
            return "Schwimmende Estriche";
        default:
            return "Wand - Vorsatzschalen";
    }
}

BibliotheksLadung Bibliothek_Lesen(std::string_view bytes) {
    BibliotheksLadung ladung;
    auto ablehnen = [&ladung](std::string meldung) {
        ladung.eintraege.clear();
        ladung.fehler = std::move(meldung);
        return std::move(ladung);
    };
    std::vector<Bibliothekseintrag>& eintraege = ladung.eintraege;
    std::optional<std::string> name;  // a name line still waiting for its frequency line
    auto eintragen = [&](std::string n, std::string f) {
        if (n.empty() && f.empty()) return true;
        if (eintraege.size() == kMaxBibliothekseintraege) return false;
        eintraege.push_back({std::move(n), std::move(f)});
        return true;
    };
    const std::string zuViele = "Die Datei enthält mehr als " +
                                std::to_string(kMaxBibliothekseintraege) +
                                " Einträge; so groß ist keine Vorsatzschalen-Bibliothek.";

    for (std::size_t nummer = 1; !bytes.empty(); ++nummer) {
        // CR LF, LF and a lone CR each end a line.
        const std::size_t ende = bytes.find_first_of("\r\n");
        const std::string_view zeile = bytes.substr(0, ende);
        std::size_t weiter = bytes.size();
        if (ende != std::string_view::npos)
            weiter = ende + (bytes.substr(ende, 2) == kZeilenende ? 2 : 1);
        bytes.remove_prefix(weiter);

        if (nummer <= 4) continue;  // the header, whatever it holds
        if (zeile.size() > kMaxBibliothekszeile)
            return ablehnen("Zeile " + std::to_string(nummer) + " ist länger als " +
                            std::to_string(kMaxBibliothekszeile) +
                            " Zeichen; so lang ist keine Systembeschreibung.");
        if (!name) {
            name = Cp1252ZuUtf8(zeile);
        } else {
            if (!eintragen(std::move(*name), Cp1252ZuUtf8(zeile))) return ablehnen(zuViele);
            name.reset();
        }
    }
    if (name && !eintragen(std::move(*name), {})) return ablehnen(zuViele);
    return ladung;
}

std::string Bibliothek_Text(int vsArt, const std::vector<Bibliothekseintrag>& eintraege) {
    static constexpr const char* kKommentar[] = {"WAND", "DECKE", "ESTRICHE"};
    const int art = (vsArt == kVSArtDecke || vsArt == kVSArtEstrich) ? vsArt : kVSArtWand;
    std::string text;
    auto zeile = [&text](std::string_view z) {
        text += z;
        text += kZeilenende;
    };
    zeile(std::string("* Datendatei Vorsatzschalen: ") + kKommentar[art - 1]);
    zeile("* Bezeichnung");
    zeile("* Resonanzfrequenz");
    zeile("* " + std::string(74, '_'));
    for (const Bibliothekseintrag& e : eintraege) {
        if (e.Name.empty()) continue;
        zeile(Utf8ZuCp1252(e.Name));
        zeile(Utf8ZuCp1252(e.Frequenz));
    }
    return text;
}

BibliotheksLadung Bibliothek_Laden(const std::string& pfad) {
    std::string bytes;
    if (auto fehler =
            DateiEinlesen(pfad, kMaxBibliotheksGroesse,
                          "Die Datei ist zu groß für eine Vorsatzschalen-Bibliothek (mehr als " +
                              std::to_string(kMaxBibliotheksGroesse / (1024 * 1024)) + " MB).",
                          bytes))
        return {{}, std::move(fehler)};
    return Bibliothek_Lesen(bytes);
}

std::optional<std::string> Bibliothek_Speichern(const std::string& pfad, int vsArt,
                                                const std::vector<Bibliothekseintrag>& eintraege) {
    return DateiErsetzen(pfad, Bibliothek_Text(vsArt, eintraege));
}

}  // namespace phonikon
