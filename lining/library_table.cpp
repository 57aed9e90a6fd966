#include "lining/library_table.h"

#include <algorithm>

namespace phonikon {
namespace {

// The entries a save writes: those with a name.
std::vector<Bibliothekseintrag> Benannte(const std::vector<Bibliothekseintrag>& zeilen) {
    std::vector<Bibliothekseintrag> benannt;
    std::copy_if(zeilen.begin(), zeilen.end(), std::back_inserter(benannt),
                 [](const Bibliothekseintrag& e) { return !e.Name.empty(); });
    return benannt;
}

}  // namespace

void Tabelle_Leeren(Bibliothekstabelle& t) {
    t.Zeilen.assign(1, Bibliothekseintrag{});
    t.Auswahl = 0;
    t.Datei.clear();
    t.Abgelehnt = false;
}

void Tabelle_Fuellen(Bibliothekstabelle& t, std::vector<Bibliothekseintrag> eintraege) {
    t.Datei = Benannte(eintraege);
    t.Zeilen = std::move(eintraege);
    if (t.Zeilen.empty()) t.Zeilen.emplace_back();
    t.Auswahl = 0;
    t.Abgelehnt = false;
}

void Tabelle_Ablehnen(Bibliothekstabelle& t) {
    Tabelle_Leeren(t);
    t.Abgelehnt = true;
}

bool Bearbeitbar(const Bibliothekstabelle& t) {
    return t.Entsperrt && !t.Abgelehnt;
}

bool Tabelle_Geaendert(const Bibliothekstabelle& t) {
    return !t.Abgelehnt && Benannte(t.Zeilen) != t.Datei;
}

std::optional<std::string> Tabelle_Speichern(Bibliothekstabelle& t, int vsArt,
                                             const std::string& pfad) {
    if (t.Abgelehnt)
        return "Die Vorsatzschalen-Bibliothek wurde nicht geladen; die Tabelle wird nicht "
               "über die Datei gespeichert:\n" +
               pfad;
    if (auto grund = Bibliothek_Speichern(pfad, vsArt, t.Zeilen))
        return "Die Vorsatzschalen-Bibliothek konnte nicht gespeichert werden:\n" + pfad + "\n" +
               *grund + "\n\nDie Datei ist unverändert; die Tabelle behält Ihre Änderungen.";
    t.Datei = Benannte(t.Zeilen);
    return std::nullopt;
}

void btn_EditTabClick(Bibliothekstabelle& t) {
    t.Entsperrt = !t.Entsperrt;
}

std::string EditTabBeschriftung(const Bibliothekstabelle& t) {
    return t.Entsperrt ? "Tabelle sperren" : "Tabelle editieren";
}

void btn_AddLineClick(Bibliothekstabelle& t) {
    if (!Bearbeitbar(t)) return;
    t.Zeilen.emplace_back();
}

void DeleteLibLineClick(Bibliothekstabelle& t) {
    if (!Bearbeitbar(t) || t.Auswahl < 0 || t.Auswahl >= static_cast<int>(t.Zeilen.size())) return;
    t.Zeilen[t.Auswahl] = Bibliothekseintrag{};
}

void Zelle_Geaendert(Bibliothekstabelle& t, int zeile, int spalte, const std::string& text) {
    if (!Bearbeitbar(t) || zeile < 0 || zeile >= static_cast<int>(t.Zeilen.size())) return;
    (spalte == 0 ? t.Zeilen[zeile].Name : t.Zeilen[zeile].Frequenz) = text;
}

std::optional<std::string> btn_SaveTabClick(Bibliothekstabelle& t, int vsArt,
                                            const std::string& pfad) {
    if (!Bearbeitbar(t)) return std::nullopt;
    return Tabelle_Speichern(t, vsArt, pfad);
}

}  // namespace phonikon
