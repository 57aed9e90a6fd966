#include "mainwindow/requirement_dialog_state.h"

#include <cmath>

#include "base/number_text.h"
#include "calc/after_change.h"
#include "calc/calculation.h"

namespace phonikon {
namespace {

// A value in dB typed into the dialog, kept to whole tenths as everything of the proof.
std::optional<long double> Dezibel(const std::string& text, char sep, long double max) {
    const auto wert = ParseReal(text, sep);
    if (!wert || !(*wert >= 0 && *wert <= max)) return std::nullopt;
    return std::llround(*wert * 10) / 10.0L;
}

std::string Zehntel(long double wert, char sep) {
    return FormatFixed(wert, 18, 1, sep);
}

Anforderungseingabe Abgelehnt(std::string fehler) {
    Anforderungseingabe e;
    e.fehler = std::move(fehler);
    return e;
}

// The impact part of the dialog as it opens on the project's impact requirement.
void TrittschallFuellen(const Projekt& p, AnforderungDialog& d) {
    const char sep = p.Dezimaltrenner;
    d.edit_Tritt_uprog = Zehntel(kUProgTrittschallVorgabe, sep);
    if (!p.TrittschallAnforderung) return;
    const Trittschallanforderung& a = *p.TrittschallAnforderung;
    d.edit_Tritt_uprog = Zehntel(a.u_prog, sep);
    d.edit_TrittWert = FormatGeneral(a.wert, sep);
    d.edit_TrittQuelle = a.quelle;
    d.tritt_art = AnforderungDialog::Art::Eigene;
    const auto& vorgaben = Trittschallvorgaben();
    const auto arten = Gebaeudearten(vorgaben);
    for (int g = 0; g < static_cast<int>(arten.size()); ++g) {
        const auto zeilen = VorgabenFuer(vorgaben, g);
        for (int z = 0; z < static_cast<int>(zeilen.size()); ++z) {
            Trittschallanforderung vorgabe = TrittschallanforderungAus(vorgaben[zeilen[z]]);
            vorgabe.u_prog = a.u_prog;
            if (vorgabe == a) {
                d.tritt_art = AnforderungDialog::Art::Vorgabe;
                d.combo_TrittGebaeude = g;
                d.combo_TrittBauteil = z;
            }
        }
    }
}

// The impact requirement the dialog stands for, or the message why it cannot be taken.
std::optional<std::string> TrittschallAuswerten(const AnforderungDialog& d, char sep,
                                                std::optional<Trittschallanforderung>& ergebnis) {
    ergebnis.reset();
    if (d.tritt_art == AnforderungDialog::Art::Keine) return std::nullopt;
    const auto u = Dezibel(d.edit_Tritt_uprog, sep, kUProgMax);
    if (!u) return "Das Vorhaltemaß u_prog für Trittschall muss zwischen 0 und 10 dB liegen.";
    Trittschallanforderung a;
    if (d.tritt_art == AnforderungDialog::Art::Vorgabe) {
        const auto& vorgaben = Trittschallvorgaben();
        const auto zeilen = VorgabenFuer(vorgaben, d.combo_TrittGebaeude);
        if (d.combo_TrittBauteil < 0 || d.combo_TrittBauteil >= static_cast<int>(zeilen.size()))
            return "Bitte ein Bauteil für die Trittschall-Anforderung wählen.";
        a = TrittschallanforderungAus(vorgaben[zeilen[d.combo_TrittBauteil]]);
    } else {
        const auto wert = Dezibel(d.edit_TrittWert, sep, kAnforderungMax);
        if (!wert) return "Die Trittschall-Anforderung muss eine Zahl zwischen 0 und 150 dB sein.";
        a.wert = *wert;
        a.quelle = d.edit_TrittQuelle;
    }
    a.u_prog = *u;
    ergebnis = a;
    return std::nullopt;
}

}  // namespace

std::vector<std::string_view> Gebaeudearten() {
    return Gebaeudearten(Anforderungsvorgaben());
}

std::vector<std::string_view> Gebaeudearten(const std::vector<Anforderungsvorgabe>& vorgaben) {
    std::vector<std::string_view> arten;
    for (const auto& v : vorgaben)
        if (arten.empty() || arten.back() != v.gebaeude) arten.push_back(v.gebaeude);
    return arten;
}

std::vector<int> VorgabenFuer(int gebaeude) {
    return VorgabenFuer(Anforderungsvorgaben(), gebaeude);
}

std::vector<int> VorgabenFuer(const std::vector<Anforderungsvorgabe>& vorgaben, int gebaeude) {
    const auto arten = Gebaeudearten(vorgaben);
    std::vector<int> zeilen;
    if (gebaeude < 0 || gebaeude >= static_cast<int>(arten.size())) return zeilen;
    for (int i = 0; i < static_cast<int>(vorgaben.size()); ++i)
        if (vorgaben[i].gebaeude == arten[gebaeude]) zeilen.push_back(i);
    return zeilen;
}

AnforderungDialog AnforderungDialogFuellen(const Projekt& p) {
    const char sep = p.Dezimaltrenner;
    AnforderungDialog d;
    d.edit_uprog = Zehntel(kUProgVorgabe, sep);
    TrittschallFuellen(p, d);
    if (!p.Nachweis) return d;
    const Anforderung& a = *p.Nachweis;
    d.edit_uprog = Zehntel(a.u_prog, sep);
    d.combo_Groesse = a.groesse;
    d.edit_Wert = FormatGeneral(a.wert, sep);
    d.edit_Quelle = a.quelle;
    d.art = AnforderungDialog::Art::Eigene;
    // A published row, unchanged, opens as that row.
    const auto arten = Gebaeudearten();
    for (int g = 0; g < static_cast<int>(arten.size()); ++g) {
        const auto zeilen = VorgabenFuer(g);
        for (int z = 0; z < static_cast<int>(zeilen.size()); ++z) {
            Anforderung vorgabe = AnforderungAus(Anforderungsvorgaben()[zeilen[z]]);
            vorgabe.u_prog = a.u_prog;
            if (vorgabe == a) {
                d.art = AnforderungDialog::Art::Vorgabe;
                d.combo_Gebaeude = g;
                d.combo_Bauteil = z;
            }
        }
    }
    return d;
}

Anforderungseingabe AnforderungAuswerten(const AnforderungDialog& d, char sep) {
    Anforderungseingabe e;
    if (d.art != AnforderungDialog::Art::Keine) {
        const auto u = Dezibel(d.edit_uprog, sep, kUProgMax);
        if (!u) return Abgelehnt("Das Vorhaltemaß u_prog muss zwischen 0 und 10 dB liegen.");
        Anforderung a;
        if (d.art == AnforderungDialog::Art::Vorgabe) {
            const auto zeilen = VorgabenFuer(d.combo_Gebaeude);
            if (d.combo_Bauteil < 0 || d.combo_Bauteil >= static_cast<int>(zeilen.size()))
                return Abgelehnt("Bitte ein Bauteil wählen.");
            a = AnforderungAus(Anforderungsvorgaben()[zeilen[d.combo_Bauteil]]);
        } else {
            const auto wert = Dezibel(d.edit_Wert, sep, kAnforderungMax);
            if (!wert)
                return Abgelehnt("Die Anforderung muss eine Zahl zwischen 0 und 150 dB sein.");
            a.groesse = d.combo_Groesse;
            a.wert = *wert;
            a.quelle = d.edit_Quelle;
        }
        a.u_prog = *u;
        e.anforderung = a;
    }
    if (auto fehler = TrittschallAuswerten(d, sep, e.trittschall)) return Abgelehnt(*fehler);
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
    if (!geaendert) return Berechnen(p);
    return NachAenderung(p, Nachlauf::FarbenBehalten);
}

}  // namespace phonikon
