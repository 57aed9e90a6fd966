#include "mainwindow/impact_group_state.h"

#include "base/number_text.h"
#include "calc/after_change.h"
#include "calc/calculation.h"
#include "calc/requirement.h"

namespace phonikon {
namespace {

const char* const kKeinWert = "--- [dB]";

long double& Wert(Trittschalleingabe& e, Trittschallfeld feld) {
    switch (feld) {
        case Trittschallfeld::dLw:
            return e.dLw;
        case Trittschallfeld::Estrich_m:
            return e.Estrich_m;
        case Trittschallfeld::Estrich_s:
            return e.Estrich_s;
    }
    return e.dLw;
}

// Impact input changes no element mass: the sketch keeps its colours.
std::optional<std::string> Geaendert(Projekt& p) {
    return NachAenderung(p, Nachlauf::FarbenBehalten);
}

std::string Label(const std::optional<long double>& wert, char sep) {
    return wert ? FormatResultLabel(*wert, sep) : kKeinWert;
}

}  // namespace

std::string& TrittschallText(Hauptfenster& f, Trittschallfeld feld) {
    switch (feld) {
        case Trittschallfeld::dLw:
            return f.edit_dLw;
        case Trittschallfeld::Estrich_m:
            return f.edit_Estrich_m;
        case Trittschallfeld::Estrich_s:
            return f.edit_Estrich_s;
    }
    return f.edit_dLw;
}

std::optional<std::string> TrittschallEinschalten(Projekt& p, bool an) {
    if (an == p.Trittschall.has_value()) return std::nullopt;
    if (an) {
        Trittschalleingabe e;
        for (Trittschallfeld feld :
             {Trittschallfeld::dLw, Trittschallfeld::Estrich_m, Trittschallfeld::Estrich_s}) {
            std::string& text = TrittschallText(p.Fenster, feld);
            if (const auto wert = ParseReal(text, p.Dezimaltrenner))
                Wert(e, feld) = *wert;
            else
                text = "0";
        }
        p.Trittschall = e;
        p.TrittschallHinweis.clear();
    } else {
        p.Trittschall.reset();
    }
    return Geaendert(p);
}

std::optional<std::string> TrittschallRaumUnten(Projekt& p, int raum) {
    if (!p.Trittschall || p.Trittschall->Raum_unten == raum) return std::nullopt;
    p.Trittschall->Raum_unten = raum == 1 ? 1 : 2;
    return Geaendert(p);
}

std::optional<std::string> TrittschallArt(Projekt& p, DeltaLwArt art) {
    if (!p.Trittschall || p.Trittschall->dLw_Art == art) return std::nullopt;
    p.Trittschall->dLw_Art = art;
    return Geaendert(p);
}

std::optional<std::string> TrittschallFeldGeaendert(Projekt& p, Trittschallfeld feld,
                                                    std::string text) {
    if (text.empty()) text = "0";
    TrittschallText(p.Fenster, feld) = text;
    const auto wert = ParseReal(text, p.Dezimaltrenner);
    if (!wert) return InvalidRealMessage(text);
    if (!p.Trittschall) return std::nullopt;
    Wert(*p.Trittschall, feld) = *wert;
    return Geaendert(p);
}

TrittschallAnzeige TrittschallAnzeigen(const Projekt& p) {
    const char sep = p.Dezimaltrenner;
    const Trittschallergebnis& t = p.TrittschallStand;
    TrittschallAnzeige a;
    a.sichtbar = p.Ausrichtung == 1;
    a.eingabe = p.Trittschall.has_value();
    if (p.Trittschall) {
        a.raum_unten = p.Trittschall->Raum_unten;
        a.art = p.Trittschall->dLw_Art;
    }
    if (t.f0) a.label_f0 = "f0 = " + FormatFixed(*t.f0, 18, 0, sep) + " Hz";
    a.label_Lnweq = Label(t.Lnw_eq, sep);
    a.label_dLw = Label(t.dLw, sep);
    a.label_K = t.K ? std::to_string(t.K->K) + " [dB]" : kKeinWert;
    a.label_Lnw = Label(t.L_n_w, sep);
    a.label_LnTw = Label(t.L_nT_w, sep);
    if (!p.TrittschallHinweis.empty()) a.hinweise.push_back(p.TrittschallHinweis);
    a.hinweise.insert(a.hinweise.end(), t.hinweise.begin(), t.hinweise.end());
    a.nachweis = p.Fenster.label_TrittschallNachweis;
    a.erfuellt = p.TrittschallNachweisStand.erfuellt;
    return a;
}

}  // namespace phonikon
