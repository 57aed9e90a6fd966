/*
 * Computes airborne and impact sound insulation by DIN 4109-2 from the numbers of a Rechenfall.
 * Din4109_Luftschall first maps each flank's junction code to a row of kDinStoesse and stops at
 * the first unknown one. It then takes each lining's improvement, the direct path, and each
 * flank's three paths, and adds their energies into five shares and R'w. DinVorsatzschale,
 * DinKombination and DinKij are the single formulas those steps call. The impact part adds the
 * standard's K to the impact model's Ln,eq,0,w − ΔLw.
 */
#include "calc/din4109.h"

#include <algorithm>
#include <cmath>

#include "calc/formulas.h"
#include "calc/impact_sound.h"
#include "calc/situation_geometry.h"

namespace phonikon {
namespace {

// ΔRw above the formula's range by the one-third-octave band f0 falls in, band n with the
// centre 10^(n/10) Hz: 200 Hz is band 23, 1600 Hz band 32.
long double BandWert(int band) {
    constexpr std::array<long double, 5> kBis630 = {-1, -3, -5, -7, -9};  // bands 23 … 27
    // Only bands from 23 up reach this, since the caller uses the table above 177.8 Hz; the clamp
    // keeps the index within the array.
    if (band <= 27) return kBis630[std::max(band, 23) - 23];
    return band <= 32 ? -10 : -5;
}

}  // namespace

long double DinVorsatzschale(long double f0, long double Rw) {
    // A comparison with NaN is false as well, so a NaN f0 also counts as no lining.
    if (!(f0 > 0)) return 0;
    // Example: f0 = 100 Hz on Rw = 50 gives 74.4 − 40 − 25 = 9.4 dB. Above the limit, f0 = 500
    // gives ceil(26.99 − 0.5) = band 27, so −9.
    if (f0 <= kDinFormelBisHz)
        return std::max(0.0L, 74.4L - 20 * Lg(std::max(f0, kDinFormelAbHz)) - Rw / 2);
    // Band n reaches from 10^((n − 0.5)/10) up to and including 10^((n + 0.5)/10).
    return BandWert(static_cast<int>(std::ceil(10 * Lg(f0) - 0.5L)));
}

long double DinKombination(std::optional<long double> a, std::optional<long double> b) {
    if (!a) return b.value_or(0);
    if (!b) return *a;
    // Example: 4 and −2 give 4 + (−1) = 3. Here gross < 0 only when both are negative: −3 and −1
    // give −3 − 0.5 = −3.5.
    const long double gross = std::max(*a, *b), klein = std::min(*a, *b);
    if (gross < 0) return klein + gross / 2;
    return gross + klein / 2;
}

long double DinKij(DinKijFormel formel, long double M) {
    switch (formel) {
        case DinKijFormel::Kreuz13:
            return M < 0.182L ? 8.7L + 17.1L * M + 5.7L * M * M : 9.6L + 11 * M;
        case DinKijFormel::Kreuz12:
            return 5.7L + 15.4L * M * M;
        case DinKijFormel::T13:
            return M < 0.215L ? 5.7L + 14.1L * M + 5.7L * M * M : 8.0L + 6.8L * M;
        case DinKijFormel::T12:
            return 4.7L + 5.7L * M * M;
        case DinKijFormel::Winkel:
            // M is a difference of logarithms and may be negative; the corner formula uses |M| and
            // never falls below −2.
            return std::max(15 * std::fabs(M) - 3, -2.0L);
        case DinKijFormel::Gerade:
            return 5 * M * M - 5;
    }
    return 0;
}

Din4109Ergebnis Din4109_Luftschall(const Rechenfall& e) {
    Din4109Ergebnis r;
    std::array<int, 5> stoss{};
    for (int i = 1; i <= 4; ++i) {
        stoss[i] = StossIndex(e.Stoss[i]);
        // Returns with every number still zero, so berechnet() is false.
        if (stoss[i] < 0) {
            r.unbekannterStoss = i;
            return r;
        }
    }
    const Geometrie g = GeometrieVon(e);
    const auto& Rw = e.Rw;

    // Every lining by the element that carries it; an empty slot is no lining at all.
    Raster<std::optional<long double>> vs{};
    for (int z = 0; z <= 4; ++z)
        for (int s = 1; s <= 2; ++s) {
            // A skipped slot leaves vs empty and dRw_VS at 0, so DinKombination reads it as no
            // lining.
            if (e.f0_VS[z][s] <= 0) continue;
            // Both linings of the separating element are rated against its own Rw; each flank
            // lining is rated against the element it sits on.
            const long double traeger = z == 0 ? Rw[0][0] : Rw[z][s];
            vs[z][s] = DinVorsatzschale(e.f0_VS[z][s], traeger);
            r.dRw_VS[z][s] = *vs[z][s];
        }
    r.dR_Dd = DinKombination(vs[0][1], vs[0][2]);
    r.R_Dd = Rw[0][0] + r.dR_Dd;

    // M is a difference of the masses' logarithms, each taken once.
    const long double lgTB = Lg(e.mFlaeche[0][0]);
    const long double E_Dd = Energie(r.R_Dd);
    std::array<long double, 5> E_Anteil{};
    // The direct path opens the separating element's share, and the Fd paths are added to it
    // below.
    E_Anteil[0] = E_Dd;
    for (int i = 1; i <= 4; ++i) {
        const std::array<long double, 3> lgm = {lgTB, Lg(e.mFlaeche[i][1]), Lg(e.mFlaeche[i][2])};
        const std::array<long double, 3> R = {Rw[0][0], Rw[i][1], Rw[i][2]};
        // The linings a path picks up: on its sending element in room 1, on its radiating one
        // in room 2.
        const std::array<std::array<std::optional<long double>, 2>, 3> linings = {{
            {vs[i][1], vs[i][2]},
            {vs[i][1], vs[0][2]},
            {vs[0][1], vs[i][2]},
        }};
        for (int w = 0; w < 3; ++w) {
            const DinWegRegel& regel = kDinStoesse[stoss[i]][w];
            DinWeg& p = r.Weg[i][w];
            p.formel = regel.formel;
            p.n = regel.n;
            const auto zaehler = lgm[static_cast<int>(regel.zaehler)];
            // Example: m' 400 over m' 100 gives M = lg 4 ≈ 0.602.
            p.M = zaehler - lgm[static_cast<int>(regel.i1)];
            long double K = DinKij(regel.formel, p.M);
            // On a path in line the smaller K of the two denominators counts, and M follows the K
            // that was taken.
            if (regel.i2 != regel.i1) {
                const long double M2 = zaehler - lgm[static_cast<int>(regel.i2)];
                const long double K2 = DinKij(regel.formel, M2);
                if (K2 < K) {
                    K = K2;
                    p.M = M2;
                }
            }
            p.K_Formel = K + regel.n * kDinDeltaK;
            p.K_min = g.K_min[i][w];
            // K never falls below the geometric minimum.
            p.K = std::max(p.K_Formel, p.K_min);
            p.dR = DinKombination(linings[w][0], linings[w][1]);
            const int a = static_cast<int>(kWegGlieder[w][0]),
                      b = static_cast<int>(kWegGlieder[w][1]);
            // Example: Rw 50 and 54, no lining, K = 10, geometry term 3 give 52 + 10 + 3 = 65 dB.
            p.R = (R[a] + R[b]) / 2 + p.dR + p.K + g.geometrie[i];
        }
        E_Anteil[0] += Energie(r.Weg[i][1].R);
        // The Ff and Df paths are indices 0 and 2.
        E_Anteil[i] = Energie(r.Weg[i][0].R) + Energie(r.Weg[i][2].R);
    }

    long double summe = 0;
    for (long double E : E_Anteil) summe += E;
    // The shares sum to 100, and R'w comes from the same energy sum.
    for (int k = 0; k < 5; ++k) r.anteile[k] = 100 * E_Anteil[k] / summe;
    r.R_w_Bau = Pegel(summe);
    // DnT,w exists only when the geometry has both room volumes.
    if (g.volumen) {
        r.DnTw_12 = r.R_w_Bau + g.zuRaum2;
        r.DnTw_21 = r.R_w_Bau + g.zuRaum1;
    }
    return r;
}

std::string Din4109_StossUnbekannt(int flanke, const std::string& code) {
    return "DIN 4109-2: Stoßstelle Flanke " + std::to_string(flanke) + " unbekannt (\"" + code +
           "\"), keine Berechnung";
}

long double Din4109_TrittschallK(long double mDecke, std::optional<long double> mFlankenMittel) {
    // Example: a floor of 400 with a flank mean of 200 gives 0.6 + 5.5·0.301 ≈ 2.26 dB.
    if (!mFlankenMittel || *mFlankenMittel > mDecke) return 0;
    return 0.6L + 5.5L * Lg(mDecke / *mFlankenMittel);
}

std::optional<Din4109Trittschall> Din4109_Trittschall(long double mDecke,
                                                      const Trittschallergebnis& modell,
                                                      long double V_unten) {
    if (!modell.Lnw_eq || !modell.dLw) return std::nullopt;
    Din4109Trittschall t;
    t.K = Din4109_TrittschallK(mDecke, modell.mFlankenMittel);
    t.L_n_w = *modell.Lnw_eq - *modell.dLw + t.K;
    // L'nT,w is set only for a positive volume of the room below.
    if (V_unten > 0) t.L_nT_w = L_nT_w_Aus(t.L_n_w, V_unten);
    return t;
}

}  // namespace phonikon
