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

}  // namespace

std::vector<std::string_view> Gebaeudearten() {
    std::vector<std::string_view> arten;
    for (const auto& v : Anforderungsvorgaben())
        if (arten.empty() || arten.back() != v.gebaeude) arten.push_back(v.gebaeude);
    return arten;
}

std::vector<int> VorgabenFuer(int gebaeude) {
    const auto arten = Gebaeudearten();
    std::vector<int> zeilen;
    if (gebaeude < 0 || gebaeude >= static_cast<int>(arten.size())) return zeilen;
    const auto& alle = Anforderungsvorgaben();
    for (int i = 0; i < static_cast<int>(alle.size()); ++i)
        if (alle[i].gebaeude == arten[gebaeude]) zeilen.push_back(i);
    return zeilen;
}

AnforderungDialog AnforderungDialogFuellen(const Projekt& p) {
    const char sep = p.Dezimaltrenner;
    AnforderungDialog d;
    d.edit_uprog = Zehntel(kUProgVorgabe, sep);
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
    if (d.art == AnforderungDialog::Art::Keine) return {};
    const auto u = Dezibel(d.edit_uprog, sep, kUProgMax);
    if (!u) return {std::nullopt, "Das Vorhaltemaß u_prog muss zwischen 0 und 10 dB liegen."};
    Anforderung a;
    if (d.art == AnforderungDialog::Art::Vorgabe) {
        const auto zeilen = VorgabenFuer(d.combo_Gebaeude);
        if (d.combo_Bauteil < 0 || d.combo_Bauteil >= static_cast<int>(zeilen.size()))
            return {std::nullopt, "Bitte ein Bauteil wählen."};
        a = AnforderungAus(Anforderungsvorgaben()[zeilen[d.combo_Bauteil]]);
    } else {
        const auto wert = Dezibel(d.edit_Wert, sep, kAnforderungMax);
        if (!wert)
            return {std::nullopt, "Die Anforderung muss eine Zahl zwischen 0 und 150 dB sein."};
        a.groesse = d.combo_Groesse;
        a.wert = *wert;
        a.quelle = d.edit_Quelle;
    }
    a.u_prog = *u;
    return {a, std::nullopt};
}

std::optional<std::string> AnforderungUebernehmen(const AnforderungDialog& d, Projekt& p) {
    Anforderungseingabe e = AnforderungAuswerten(d, p.Dezimaltrenner);
    if (e.fehler) return e.fehler;
    const bool geaendert = e.anforderung != p.Nachweis;
    p.Nachweis = e.anforderung;
    p.NachweisHinweis.clear();
    // A requirement confirmed unchanged is no change of the project: it only renews the proof.
    if (!geaendert) return Berechnen(p);
    return NachAenderung(p, Nachlauf::FarbenBehalten);
}

}  // namespace phonikon
