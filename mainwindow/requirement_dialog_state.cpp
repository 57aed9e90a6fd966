#include "mainwindow/requirement_dialog_state.h"

#include <algorithm>

#include "base/number_text.h"
#include "calc/after_change.h"
#include "calc/calculation.h"
#include "projectfile/file_blocks.h"

namespace phonikon {
namespace {

using Art = AnforderungDialog::Art;

bool VonArt(const Anforderungsvorgabe& v, bool trittschall) {
    return IstHoechstwert(v.groesse) == trittschall;
}

void Einmal(std::vector<std::string_view>& liste, std::string_view text) {
    if (std::find(liste.begin(), liste.end(), text) == liste.end()) liste.push_back(text);
}

Anforderungseingabe Abgelehnt(std::string fehler) {
    Anforderungseingabe e;
    e.fehler = std::move(fehler);
    return e;
}

// The panel of one requirement as it opens on `a`: a published row, unchanged but for u_prog,
// opens as that row; anything else as an own requirement with its source and row.
AnforderungDialog::Teil TeilFuellen(const std::optional<Anforderung>& a, bool trittschall,
                                    char sep) {
    AnforderungDialog::Teil t;
    t.combo_Groesse = trittschall ? Nachweisgroesse::L_n_w : Nachweisgroesse::R_w;
    t.edit_uprog = ZehntelText(UProgVorgabeZehntel(t.combo_Groesse), sep);
    if (!a) return t;
    t.edit_uprog = ZehntelText(a->u_prog_zehntel, sep);
    // The own value starts from the requirement; its source only from an own one.
    t.combo_Groesse = a->groesse;
    t.edit_Wert = ZehntelKurzText(a->wert_zehntel, sep);
    const auto normen = Normen(trittschall);
    for (int n = 0; n < static_cast<int>(normen.size()); ++n) {
        const auto arten = Gebaeudearten(trittschall, n);
        for (int g = 0; g < static_cast<int>(arten.size()); ++g) {
            const auto zeilen = VorgabenFuer(trittschall, n, g);
            for (int z = 0; z < static_cast<int>(zeilen.size()); ++z) {
                Anforderung vorgabe = AnforderungAus(Anforderungsvorgaben()[zeilen[z]]);
                vorgabe.u_prog_zehntel = a->u_prog_zehntel;
                if (vorgabe != *a) continue;
                t.art = Art::Vorgabe;
                t.combo_Norm = n;
                t.combo_Gebaeude = g;
                t.combo_Bauteil = z;
                return t;
            }
        }
    }
    t.art = Art::Eigene;
    t.edit_Quelle = a->quelle;
    t.zeile = a->zeile;
    return t;
}

// The texts of the messages of one panel.
struct Teiltexte {
    const char* uprog;
    const char* bauteil;
    const char* wert;
    const char* quelle;
};
constexpr Teiltexte kLuftTexte{
    "Das Vorhaltemaß u_prog muss zwischen 0 und 10 dB liegen.", "Bitte ein Bauteil wählen.",
    "Die Anforderung muss eine Zahl zwischen 0 und 150 dB sein.", "Die Quelle der Anforderung"};
constexpr Teiltexte kTrittTexte{
    "Das Vorhaltemaß u_prog für Trittschall muss zwischen 0 und 10 dB liegen.",
    "Bitte ein Bauteil für die Trittschall-Anforderung wählen.",
    "Die Trittschall-Anforderung muss eine Zahl zwischen 0 und 150 dB sein.",
    "Die Quelle der Trittschall-Anforderung"};

// The requirement of one panel, or the message why it cannot be taken.
std::optional<std::string> TeilAuswerten(const AnforderungDialog::Teil& t, bool trittschall,
                                         char sep, std::optional<Anforderung>& ergebnis) {
    const Teiltexte& texte = trittschall ? kTrittTexte : kLuftTexte;
    ergebnis.reset();
    if (t.art == Art::Keine) return std::nullopt;
    const auto u = ZehntelAusText(t.edit_uprog, sep, kUProgMaxZehntel);
    if (!u) return texte.uprog;
    Anforderung a;
    if (t.art == Art::Vorgabe) {
        const auto zeilen = VorgabenFuer(trittschall, t.combo_Norm, t.combo_Gebaeude);
        if (t.combo_Bauteil < 0 || t.combo_Bauteil >= static_cast<int>(zeilen.size()))
            return texte.bauteil;
        a = AnforderungAus(Anforderungsvorgaben()[zeilen[t.combo_Bauteil]]);
    } else {
        const auto wert = ZehntelAusText(t.edit_Wert, sep, kAnforderungMaxZehntel);
        if (!wert) return texte.wert;
        if (IstHoechstwert(t.combo_Groesse) != trittschall) return texte.wert;
        if (Zeichenzahl(t.edit_Quelle) > kMaxBlockwert)
            return std::string(texte.quelle) + " ist länger als " + std::to_string(kMaxBlockwert) +
                   " Zeichen.";
        a = AnforderungFuer(t.combo_Groesse, *wert);
        a.quelle = t.edit_Quelle;
        a.zeile = t.zeile;
    }
    a.u_prog_zehntel = *u;
    ergebnis = a;
    return std::nullopt;
}

}  // namespace

std::vector<std::string_view> Normen(bool trittschall) {
    std::vector<std::string_view> normen;
    for (const auto& v : Anforderungsvorgaben())
        if (VonArt(v, trittschall)) Einmal(normen, v.norm);
    return normen;
}

std::vector<std::string_view> Gebaeudearten(bool trittschall, int norm) {
    const auto normen = Normen(trittschall);
    std::vector<std::string_view> arten;
    if (norm < 0 || norm >= static_cast<int>(normen.size())) return arten;
    for (const auto& v : Anforderungsvorgaben())
        if (VonArt(v, trittschall) && v.norm == normen[norm]) Einmal(arten, v.gebaeude);
    return arten;
}

std::vector<int> VorgabenFuer(bool trittschall, int norm, int gebaeude) {
    const auto normen = Normen(trittschall);
    const auto arten = Gebaeudearten(trittschall, norm);
    std::vector<int> zeilen;
    if (gebaeude < 0 || gebaeude >= static_cast<int>(arten.size())) return zeilen;
    const auto& vorgaben = Anforderungsvorgaben();
    for (int i = 0; i < static_cast<int>(vorgaben.size()); ++i) {
        const auto& v = vorgaben[i];
        if (VonArt(v, trittschall) && v.norm == normen[norm] && v.gebaeude == arten[gebaeude])
            zeilen.push_back(i);
    }
    return zeilen;
}

void ArtWaehlen(AnforderungDialog::Teil& t, Art art) {
    if (t.art == art) return;
    t.art = art;
    t.edit_Quelle.clear();
    t.zeile.clear();
}

AnforderungDialog AnforderungDialogFuellen(const Projekt& p) {
    AnforderungDialog d;
    d.luft = TeilFuellen(p.Nachweis, false, p.Dezimaltrenner);
    d.tritt = TeilFuellen(p.TrittschallAnforderung, true, p.Dezimaltrenner);
    return d;
}

Anforderungseingabe AnforderungAuswerten(const AnforderungDialog& d, char sep) {
    Anforderungseingabe e;
    if (auto fehler = TeilAuswerten(d.luft, false, sep, e.anforderung)) return Abgelehnt(*fehler);
    if (auto fehler = TeilAuswerten(d.tritt, true, sep, e.trittschall)) return Abgelehnt(*fehler);
    return e;
}

std::optional<std::string> AnforderungUebernehmen(const AnforderungDialog& d, Projekt& p) {
    Anforderungseingabe e = AnforderungAuswerten(d, p.Dezimaltrenner);
    if (e.fehler) return e.fehler;
    const bool geaendert = e.anforderung != p.Nachweis || e.trittschall != p.TrittschallAnforderung;
    p.Nachweis = e.anforderung;
    p.NachweisHinweis.clear();
    p.TrittschallAnforderung = e.trittschall;
    p.TrittschallAnforderungHinweis.clear();
    // A requirement confirmed unchanged is no change of the project: it only renews the proof.
    return NachAenderung(p, geaendert ? Nachlauf::FarbenBehalten : Nachlauf::NurBerechnung);
}

}  // namespace phonikon
