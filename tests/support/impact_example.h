// The floor of DIN EN 12354-2, Annex E.3, in the worked example: a separating floor of
// 322 kg/m² over room 2 (V2 = 50 m³), the four walls of room 2 of 150 kg/m², a covering with
// ΔLw = 33 dB from its test certificate.
#pragma once

#include "calc/calculation.h"
#include "calc/impact_sound.h"
#include "calc/requirement.h"
#include "worked_example.h"

namespace phonikon::test {

inline Trittschalleingabe DirektEingabe(long double dLw = 33, int raumUnten = 2) {
    Trittschalleingabe e;
    e.Raum_unten = raumUnten;
    e.dLw_Art = DeltaLwArt::Direkt;
    e.dLw = dLw;
    return e;
}

inline Projekt Deckenbeispiel(char sep = ',') {
    Projekt p = Beispielprojekt(sep, "60", "50");
    p.Fenster.rg_horizontal = false;
    p.Ausrichtung = 1;
    SetzeElement(p, 0, 0, 322, 57);
    for (int i = 1; i <= 4; ++i) {
        p.IdentischF[i] = 0;
        p.Fenster.chk_id[i] = false;
        SetzeElement(p, i, 2, 150, 45);
    }
    TrittschallSetzen(p, DirektEingabe());
    Berechnen(p);
    return p;
}

// The i-th published row of DIN 4109-1 on quantity g (R'w or L'n,w), in the order of its tables.
inline const Anforderungsvorgabe& Vorgabe(Nachweisgroesse g, std::size_t i) {
    std::vector<const Anforderungsvorgabe*> zeilen;
    for (const auto& v : Anforderungsvorgaben())
        if (v.groesse == g && v.norm == "DIN 4109-1:2018-01") zeilen.push_back(&v);
    return *zeilen.at(i);
}

}  // namespace phonikon::test
