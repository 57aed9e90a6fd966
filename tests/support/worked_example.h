// The worked example used across the tests: S = 10 m², both rooms 4 m deep, every common edge
// 4 m, every element 400 kg/m² with Rw = 55 dB, no linings, T junctions without decoupling.
#pragma once

#include "calc/calculation.h"
#include "calc/project_reset.h"
#include "calc/project_state.h"

namespace phonikon::test {

inline void SetzeElement(Projekt& p, int r, int c, long double m, long double rw) {
    p.Element[r][c].mFlaeche = m;
    p.Element[r][c].Rw = rw;
}

inline Projekt Beispielprojekt(char sep = ',', const char* v1 = "50", const char* v2 = "40") {
    Projekt p(sep);
    Projekt_Zuruecksetzen(p);
    SetzeElement(p, 0, 0, 400, 55);
    for (int i = 1; i <= 4; ++i) {
        SetzeElement(p, i, 1, 400, 55);
        SetzeElement(p, i, 2, 400, 55);
        p.Fenster.edit_LF[i] = "4";
    }
    p.Fenster.edit_A = "10";
    p.Fenster.edit_L1 = "4";
    p.Fenster.edit_L2 = "4";
    p.Fenster.edit_Vol1 = v1;
    p.Fenster.edit_Vol2 = v2;
    Berechnen(p);
    return p;
}

// A second example whose masses, Rw and room depths all differ, so that the ratios of the
// junction formulas are no longer 1, each flank's two sides differ (Fd ≠ Df) and the room volumes
// differ. S = 12 m², room depths 5 m and 3.5 m, separating element 350 kg/m² with Rw 54 dB,
// V1 = 60 m³, V2 = 45 m³, no linings. Flanks (m1, m2 [kg/m²]; Rw1, Rw2 [dB]; l [m]; junction):
//   1: 300, 500; 48, 56; 4; T junction          x = 2·350/800 = 0.875
//   2: 200, 500; 46, 57; 3; T, separating element decoupled   x = m1/m2 = 0.4
//   3: 150, 120; 44, 41; 4; cross junction      x = 2·350/270 = 2.593
//   4: 300,  90; 50, 40; 3; cross, room-1 flank decoupled     x = m2/mTB = 0.2571
inline Projekt Ungleich() {
    Projekt p;
    Projekt_Zuruecksetzen(p);
    SetzeElement(p, 0, 0, 350, 54);
    const struct {
        long double m1, m2, rw1, rw2;
        const char *l, *stoss;
    } flanken[] = {{300, 500, 48, 56, "4", "TS_ohneTrennung"},
                   {200, 500, 46, 57, "3", "TS_TrennungTB"},
                   {150, 120, 44, 41, "4", "KS_ohneTrennung"},
                   {300, 90, 50, 40, "3", "KS_TrennungR1"}};
    for (int i = 1; i <= 4; ++i) {
        const auto& f = flanken[i - 1];
        SetzeElement(p, i, 1, f.m1, f.rw1);
        SetzeElement(p, i, 2, f.m2, f.rw2);
        p.Fenster.edit_LF[i] = f.l;
        p.Stoss[i] = f.stoss;
        p.IdentischF[i] = 0;
    }
    p.Fenster.edit_A = "12";
    p.Fenster.edit_L1 = "5";
    p.Fenster.edit_L2 = "3,5";
    p.Fenster.edit_Vol1 = "60";
    p.Fenster.edit_Vol2 = "45";
    Berechnen(p);
    return p;
}

}  // namespace phonikon::test
