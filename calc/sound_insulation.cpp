#include "calc/sound_insulation.h"

#include <cmath>

#include "calc/formulas.h"
#include "calc/situation_geometry.h"

namespace phonikon {
namespace {

// ln 10, the logarithm Potenz(10, x) takes; the energies all have base 10.
const long double kLn10 = std::log(10.0L);

// The three K values of a flank from its junction code (the previous ones for an unknown code),
// raised to the geometric minimum.
std::array<long double, 3> KDerFlanke(const std::string& stoss,
                                      const std::array<long double, 3>& vorher,
                                      const std::array<long double, 3>& minimum, long double mTB,
                                      long double m1, long double m2) {
    std::array<long double, 3> K = vorher;
    if (auto k = KijDesStosses(stoss, mTB, m1, m2)) K = *k;
    for (int w = 0; w < 3; ++w)
        if (K[w] < minimum[w]) K[w] = minimum[w];
    return K;
}

// A flanking path: half the Rw of the element it starts on and of the one it radiates from, the
// linings on it, the junction and the geometric term, summed in this order.
long double Halb(long double von, long double nach) {
    return von / 2 + nach / 2;
}
long double Weg(long double halb, long double dR, long double K, long double geometrie) {
    return halb + dR + K + geometrie;
}

// R'w: the five parts' energies folded in order onto a start value too high to count.
long double Gesamt(long double E_Start, const std::array<long double, 5>& E_Anteil) {
    long double R = 1000;
    bool erster = true;
    for (long double e : E_Anteil) {
        R = Pegel((erster ? E_Start : Energie(R)) + e);
        erster = false;
    }
    return R;
}

}  // namespace

long double Energie(long double R) {
    // Potenz(10, −R/10), with ln 10 taken once.
    return std::exp(-R / 10 * kLn10);
}

long double Pegel(long double energie) {
    return -10 * Lg(energie);
}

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

    const Geometrie g = GeometrieVon(e);
    r.S_F = g.S_F;

    const long double RwTB = Rw[0][0];
    r.K_ij = e.K_ij_vorher;
    for (int i = 1; i <= 4; ++i) {
        const long double Rw1 = Rw[i][1], Rw2 = Rw[i][2];
        const auto& K = r.K_ij[i] =
            KDerFlanke(e.Stoss[i], e.K_ij_vorher[i], g.K_min[i], e.mFlaeche[0][0], e.mFlaeche[i][1],
                       e.mFlaeche[i][2]);
        r.R_ij[i][0] = Weg(Halb(Rw1, Rw2), r.dR_Weg[i][1], K[0], g.geometrie[i]);
        r.R_ij[i][1] = Weg(Halb(RwTB, Rw1), r.dR_Weg[i][2], K[1], g.geometrie[i]);
        r.R_ij[i][2] = Weg(Halb(Rw2, RwTB), r.dR_Weg[i][3], K[2], g.geometrie[i]);
    }

    r.R_Dd = RwTB + r.dR_Weg[0][0];

    // Each part collects the paths that radiate from one element into room 2.
    long double summe = 0;
    for (int i = 1; i <= 4; ++i) summe += Energie(r.R_ij[i][1]);
    summe += Energie(r.R_Dd);
    r.R_Anteil[0] = Pegel(summe);
    for (int i = 1; i <= 4; ++i)
        r.R_Anteil[i] = Pegel(Energie(r.R_ij[i][0]) + Energie(r.R_ij[i][2]));

    std::array<long double, 5> E_Anteil;
    for (int k = 0; k < 5; ++k) E_Anteil[k] = Energie(r.R_Anteil[k]);
    r.R_w_Bau = Gesamt(Energie(1000), E_Anteil);

    if (g.volumen) {
        r.DnTw_12 = r.R_w_Bau + g.zuRaum2;
        r.DnTw_21 = r.R_w_Bau + g.zuRaum1;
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

// --- One row varied ------------------------------------------------------------------------

Zeilenvariation::Zeilenvariation(const Rechenfall& basis, int zeile)
    : zeile_(zeile),
      K_vorher_(basis.K_ij_vorher),
      stoss_(basis.Stoss),
      Rw_(basis.Rw),
      m_(basis.mFlaeche),
      basis_(Schalldaemmung(basis)) {
    const Geometrie g = GeometrieVon(basis);
    geometrie_ = g.geometrie;
    K_min_ = g.K_min;
    volumen_ = g.volumen;
    zuRaum2_ = g.zuRaum2;
    zuRaum1_ = g.zuRaum1;
    dRw_ = basis_.dRw_VS;
    for (int i = 1; i <= 4; ++i) E_Fd_[i] = Energie(basis_.R_ij[i][1]);
    E_Dd_ = Energie(basis_.R_Dd);
    for (int k = 0; k < 5; ++k) E_Anteil_[k] = Energie(basis_.R_Anteil[k]);
    E_Start_ = Energie(1000);
}

Zeilenvariation::Aufbau Zeilenvariation::Vorbereiten(const Elemente& e) const {
    Aufbau a;
    if (zeile_ == 0) {
        // The separating element enters every junction and every Fd and Df path.
        a.RwTB = e.Rw1;
        for (int i = 1; i <= 4; ++i) {
            a.K[i] = KDerFlanke(stoss_[i], K_vorher_[i], K_min_[i], e.m1, m_[i][1], m_[i][2]);
            a.halbFd[i] = Halb(a.RwTB, Rw_[i][1]);
            a.halbDf[i] = Halb(Rw_[i][2], a.RwTB);
            a.E_Ff[i] = Energie(
                Weg(Halb(Rw_[i][1], Rw_[i][2]), basis_.dR_Weg[i][1], a.K[i][0], geometrie_[i]));
        }
        return a;
    }
    const int i = zeile_;
    a.RwTB = Rw_[0][0];
    a.K[i] = KDerFlanke(stoss_[i], K_vorher_[i], K_min_[i], m_[0][0], e.m1, e.m2);
    a.halbFf[i] = Halb(e.Rw1, e.Rw2);
    a.halbFd[i] = Halb(a.RwTB, e.Rw1);
    a.halbDf[i] = Halb(e.Rw2, a.RwTB);
    return a;
}

Zeilenvariation::Raum1Seite Zeilenvariation::Raum1(const Aufbau& a, long double dRw1) const {
    Raum1Seite s;
    s.dRw1 = dRw1;
    for (int i = 1; i <= 4; ++i) {
        const long double R_Df =
            Weg(a.halbDf[i], dR_Kombination(dRw1, dRw_[i][2]), a.K[i][2], geometrie_[i]);
        s.E_Anteil[i] = Energie(Pegel(a.E_Ff[i] + Energie(R_Df)));
    }
    return s;
}

Zeilenvariation::Raum2Seite Zeilenvariation::Raum2(const Aufbau& a, long double dRw2) const {
    Raum2Seite s;
    s.dRw2 = dRw2;
    for (int i = 1; i <= 4; ++i)
        s.E_Fd +=
            Energie(Weg(a.halbFd[i], dR_Kombination(dRw_[i][1], dRw2), a.K[i][1], geometrie_[i]));
    return s;
}

Zeilenvariation::Ergebnis Zeilenvariation::Rechnen(const Aufbau& a, const Raum1Seite& s1,
                                                   const Raum2Seite& s2) const {
    std::array<long double, 5> E_Anteil = s1.E_Anteil;
    E_Anteil[0] = Energie(Pegel(s2.E_Fd + Energie(a.RwTB + dR_Kombination(s1.dRw1, s2.dRw2))));
    return Ergebnisse(E_Anteil);
}

Zeilenvariation::Ergebnis Zeilenvariation::Rechnen(const Aufbau& a, long double dRw1,
                                                   long double dRw2) const {
    if (zeile_ == 0) return Rechnen(a, Raum1(a, dRw1), Raum2(a, dRw2));
    const int i = zeile_;
    const auto& K = a.K[i];
    const long double R_Ff = Weg(a.halbFf[i], dR_Kombination(dRw1, dRw2), K[0], geometrie_[i]);
    const long double R_Fd =
        Weg(a.halbFd[i], dR_Kombination(dRw1, dRw_[0][2]), K[1], geometrie_[i]);
    const long double R_Df =
        Weg(a.halbDf[i], dR_Kombination(dRw_[0][1], dRw2), K[2], geometrie_[i]);
    long double summe = 0;
    for (int k = 1; k <= 4; ++k) summe += k == i ? Energie(R_Fd) : E_Fd_[k];
    summe += E_Dd_;
    std::array<long double, 5> E_Anteil = E_Anteil_;
    E_Anteil[0] = Energie(Pegel(summe));
    E_Anteil[i] = Energie(Pegel(Energie(R_Ff) + Energie(R_Df)));
    return Ergebnisse(E_Anteil);
}

Zeilenvariation::Ergebnis Zeilenvariation::Ergebnisse(
    const std::array<long double, 5>& E_Anteil) const {
    Ergebnis r;
    r.R_w_Bau = Gesamt(E_Start_, E_Anteil);
    if (volumen_) {
        r.DnTw_12 = r.R_w_Bau + zuRaum2_;
        r.DnTw_21 = r.R_w_Bau + zuRaum1_;
    }
    return r;
}

}  // namespace phonikon
