#include "calc/sound_insulation.h"

#include "calc/formulas.h"
#include "calc/junction_codes.h"

namespace phonikon {
namespace {

long double Energie(long double R) {
    return Potenz(10, -R / 10);
}

}  // namespace

Rechenergebnis Schalldaemmung(const Rechenfall& e) {
    Rechenergebnis r;
    const auto& Rw = e.Rw;

    r.dRw_VS[0][1] = dRw_Vorsatzschale(e.f0_VS[0][1], Rw[0][0]);
    r.dRw_VS[0][2] = dRw_Vorsatzschale(e.f0_VS[0][2], Rw[0][0]);
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 2; ++j) r.dRw_VS[i][j] = dRw_Vorsatzschale(e.f0_VS[i][j], Rw[i][j]);

    // A path picks up the lining on its source side in room 1 and on its radiating side in room 2.
    const auto& dRw = r.dRw_VS;
    r.dR_Weg[0][0] = dR_Kombination(dRw[0][1], dRw[0][2]);
    for (int i = 1; i <= 4; ++i) {
        r.dR_Weg[i][1] = dR_Kombination(dRw[i][1], dRw[i][2]);  // Ff
        r.dR_Weg[i][2] = dR_Kombination(dRw[i][1], dRw[0][2]);  // Fd
        r.dR_Weg[i][3] = dR_Kombination(dRw[0][1], dRw[i][2]);  // Df
    }

    r.K_ij = e.K_ij_vorher;
    for (int i = 1; i <= 4; ++i)
        if (auto K =
                KijDesStosses(e.Stoss[i], e.mFlaeche[0][0], e.mFlaeche[i][1], e.mFlaeche[i][2]))
            r.K_ij[i] = *K;

    for (int i = 1; i <= 4; ++i) {
        const long double l = e.l_F[i];
        r.S_F[i][1] = e.Raumtiefe1 * l;
        r.S_F[i][2] = e.Raumtiefe2 * l;
        const int imVerlauf = FlankeImVerlauf(e.Stoss[i]);
        if (imVerlauf == 1) r.S_F[i][1] = e.Flankenflaeche[i][1];
        if (imVerlauf == 2) r.S_F[i][2] = e.Flankenflaeche[i][2];
    }

    const long double S = e.S_TB;
    const long double RwTB = Rw[0][0];
    for (int i = 1; i <= 4; ++i) {
        const long double l = e.l_F[i];
        const long double S1 = r.S_F[i][1], S2 = r.S_F[i][2];
        const long double Rw1 = Rw[i][1], Rw2 = Rw[i][2];
        const long double geometrie = 10 * Lg(S / l);
        auto& K = r.K_ij[i];
        // Kij never lies below the geometric minimum of the junction.
        auto mindestens = [](long double& k, long double min) {
            if (k < min) k = min;
        };
        mindestens(K[0], 10 * Lg(l * (1 / S1 + 1 / S2)));
        r.R_ij[i][0] = Rw1 / 2 + Rw2 / 2 + r.dR_Weg[i][1] + K[0] + geometrie;
        mindestens(K[1], 10 * Lg(l * (1 / S + 1 / S1)));
        r.R_ij[i][1] = RwTB / 2 + Rw1 / 2 + r.dR_Weg[i][2] + K[1] + geometrie;
        mindestens(K[2], 10 * Lg(l * (1 / S + 1 / S2)));
        r.R_ij[i][2] = Rw2 / 2 + RwTB / 2 + r.dR_Weg[i][3] + K[2] + geometrie;
    }

    r.R_Dd = RwTB + r.dR_Weg[0][0];

    long double summe = 0;
    for (int i = 1; i <= 4; ++i) summe += Energie(r.R_ij[i][1]);
    summe += Energie(r.R_Dd);
    r.R_Anteil[0] = -10 * Lg(summe);
    for (int i = 1; i <= 4; ++i)
        r.R_Anteil[i] = -10 * Lg(Energie(r.R_ij[i][0]) + Energie(r.R_ij[i][2]));

    long double R = 1000;
    for (long double anteil : r.R_Anteil) R = -10 * Lg(Energie(R) + Energie(anteil));
    r.R_w_Bau = R;

    if (e.V_Raum1 > 0 && e.V_Raum2 > 0) {
        r.DnTw_12 = r.R_w_Bau + 10 * Lg(0.32L * e.V_Raum2 / S);
        r.DnTw_21 = r.R_w_Bau + 10 * Lg(0.32L * e.V_Raum1 / S);
    }
    return r;
}

std::array<long double, 5> Energieanteile(const std::array<long double, 5>& R_Anteil) {
    std::array<long double, 5> anteil{};
    long double summe = 0;
    for (int i = 0; i < 5; ++i) summe += anteil[i] = Energie(R_Anteil[i]);
    for (auto& a : anteil) a = 100 * a / summe;
    return anteil;
}

}  // namespace phonikon
