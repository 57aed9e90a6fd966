/*
 * Derives a case's geometry: each flank's area per room (depth times edge length, or the typed
 * area for the element in line), each flank's geometric term and Kij minima, and, only when both
 * room volumes are positive, the DnT,w terms.
 */
#include "calc/situation_geometry.h"

#include "calc/formulas.h"
#include "calc/junction_codes.h"

namespace phonikon {

Geometrie GeometrieVon(const Rechenfall& e) {
    Geometrie g;
    g.S = e.S_TB;
    for (int i = 1; i <= 4; ++i) {
        const long double l = e.l_F[i];
        g.S_F[i][1] = e.Raumtiefe1 * l;
        g.S_F[i][2] = e.Raumtiefe2 * l;
        const int imVerlauf = FlankeImVerlauf(e.Stoss[i]);
        // Only the room FlankeImVerlauf names (1 or 2) takes the typed area; the other keeps depth
        // times length.
        if (imVerlauf == 1) g.S_F[i][1] = e.Flankenflaeche[i][1];
        if (imVerlauf == 2) g.S_F[i][2] = e.Flankenflaeche[i][2];
    }
    const long double S = g.S;
    for (int i = 1; i <= 4; ++i) {
        const long double l = e.l_F[i];
        const long double S1 = g.S_F[i][1], S2 = g.S_F[i][2];
        g.geometrie[i] = 10 * Lg(S / l);
        // Kij never lies below the geometric minimum of the junction.
        g.K_min[i] = {10 * Lg(l * (1 / S1 + 1 / S2)), 10 * Lg(l * (1 / S + 1 / S1)),
                      10 * Lg(l * (1 / S + 1 / S2))};
    }
    g.volumen = e.V_Raum1 > 0 && e.V_Raum2 > 0;
    if (g.volumen) {
        // For example, V2 = 50 m³ and S = 10 m² give 10·lg(1.6) ≈ 2.0 dB.
        g.zuRaum2 = 10 * Lg(0.32L * e.V_Raum2 / S);
        g.zuRaum1 = 10 * Lg(0.32L * e.V_Raum1 / S);
    }
    return g;
}

}  // namespace phonikon
