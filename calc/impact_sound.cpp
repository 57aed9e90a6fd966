#include "calc/impact_sound.h"

#include <cmath>

#include "base/number_text.h"
#include "calc/formulas.h"
#include "calc/project_state.h"

namespace phonikon {
namespace {

// K [dB] of DIN EN 12354-2, Table 1: rows the separating floor's m', columns the mean m' of the
// flanking walls (the masses of kKTabelleDecke and kKTabelleFlanken).
constexpr int kKTabelle[13][9] = {
    {1, 0, 0, 0, 0, 0, 0, 0, 0},  // 100
    {1, 1, 0, 0, 0, 0, 0, 0, 0},  // 150
    {2, 1, 1, 0, 0, 0, 0, 0, 0},  // 200
    {2, 1, 1, 1, 0, 0, 0, 0, 0},  // 250
    {3, 2, 1, 1, 1, 0, 0, 0, 0},  // 300
    {3, 2, 1, 1, 1, 1, 0, 0, 0},  // 350
    {4, 2, 2, 1, 1, 1, 1, 0, 0},  // 400
    {4, 3, 2, 2, 1, 1, 1, 1, 1},  // 450
    {4, 3, 2, 2, 1, 1, 1, 1, 1},  // 500
    {5, 4, 3, 2, 2, 1, 1, 1, 1},  // 600
    {5, 4, 3, 3, 2, 2, 1, 1, 1},  // 700
    {6, 4, 4, 3, 2, 2, 2, 1, 1},  // 800
    {6, 5, 4, 3, 3, 2, 2, 2, 2},  // 900
};

// The indices of the tabulated masses nearest to m: one, or two equally near ones; the first or
// last beyond the table.
template <std::size_t N>
std::vector<int> Naechste(const std::array<int, N>& massen, long double m) {
    if (!(m > massen.front())) return {0};
    if (m >= massen.back()) return {static_cast<int>(N) - 1};
    int i = 0;
    while (massen[i + 1] < m) ++i;  // massen[i] < m ≤ massen[i + 1]
    const long double unten = m - massen[i], oben = massen[i + 1] - m;
    if (unten < oben) return {i};
    if (oben < unten) return {i + 1};
    return {i, i + 1};
}

std::string Zahl(long double x, char sep) {
    return FormatFixed(x, 18, 1, sep);
}

std::optional<long double> DeltaLw(const Trittschalleingabe& e, char sep,
                                   std::vector<std::string>& hinweise) {
    if (e.dLw_Art == DeltaLwArt::Direkt) {
        if (e.dLw >= 0 && e.dLw <= kDeltaLwMax) return e.dLw;
        hinweise.push_back("ΔLw muss zwischen 0 und 50 dB liegen (eingegeben: " +
                           FormatGeneral(e.dLw, sep) + " dB)");
        return std::nullopt;
    }
    if (!(e.Estrich_m > 0 && e.Estrich_s > 0)) {
        hinweise.push_back("Estrich: m' und s' müssen größer als 0 sein");
        return std::nullopt;
    }
    const long double d = e.dLw_Art == DeltaLwArt::Estrich_Zement
                              ? DeltaLw_Zementestrich(e.Estrich_m, e.Estrich_s)
                              : DeltaLw_Trockenestrich(e.Estrich_m, e.Estrich_s);
    // The formulas are fits over usual screeds; far from them they give values no screed has.
    if (d >= 0 && d <= kDeltaLwMax) return d;
    hinweise.push_back("ΔLw des Estrichs = " + Zahl(d, sep) +
                       " dB liegt außerhalb von 0 bis 50 dB: Estrichwerte prüfen");
    return std::nullopt;
}

}  // namespace

std::string_view DeltaLwArtText(DeltaLwArt art) {
    switch (art) {
        case DeltaLwArt::Direkt:
            return "Direkt";
        case DeltaLwArt::Estrich_Zement:
            return "Estrich_Zement";
        case DeltaLwArt::Estrich_Trocken:
            return "Estrich_Trocken";
    }
    return "Direkt";
}

std::optional<DeltaLwArt> DeltaLwArtAusText(std::string_view text) {
    for (DeltaLwArt art :
         {DeltaLwArt::Direkt, DeltaLwArt::Estrich_Zement, DeltaLwArt::Estrich_Trocken})
        if (text == DeltaLwArtText(art)) return art;
    return std::nullopt;
}

std::optional<long double> Lnw_eq(long double m) {
    if (!(m >= kTrittMasseMin && m <= kTrittMasseMax)) return std::nullopt;
    return 164.0L - 35.0L * Lg(m);
}

long double DeltaLw_Zementestrich(long double m, long double s) {
    return 13.0L * Lg(m) - 14.2L * Lg(s) + 20.8L;
}

long double DeltaLw_Trockenestrich(long double m, long double s) {
    return (-0.21L * m - 5.45L) * Lg(s) + 0.46L * m + 23.8L;
}

long double f0_Estrich(long double m, long double s) {
    return 160.0L * std::sqrt(s / m);
}

long double L_nT_w_Aus(long double L_n_w, long double V_unten) {
    return L_n_w - 10.0L * Lg(0.032L * V_unten);
}

KAbleseung K_Tabelle(long double mDecke, long double mFlankenMittel) {
    KAbleseung best{-1, 0, 0};
    for (int z : Naechste(kKTabelleDecke, mDecke))
        for (int s : Naechste(kKTabelleFlanken, mFlankenMittel))
            if (kKTabelle[z][s] > best.K)
                best = {kKTabelle[z][s], kKTabelleDecke[z], kKTabelleFlanken[s]};
    return best;
}

Trittschallergebnis Trittschall(const Trittschallfall& fall, char sep) {
    Trittschallergebnis r;
    r.vorhanden = true;
    const Trittschalleingabe& e = fall.eingabe;

    r.Lnw_eq = Lnw_eq(fall.mDecke);
    if (!r.Lnw_eq)
        r.hinweise.push_back("Ln,w,eq gilt nur für Decken von 100 bis 600 kg/m² (Trennbauteil: " +
                             Zahl(fall.mDecke, sep) + " kg/m²)");

    if (e.dLw_Art != DeltaLwArt::Direkt && e.Estrich_m > 0 && e.Estrich_s > 0)
        r.f0 = f0_Estrich(e.Estrich_m, e.Estrich_s);
    r.dLw = DeltaLw(e, sep, r.hinweise);

    // Walls with a lining of low resonance frequency in the room below hardly radiate: they
    // stay out of the mean. With every wall lined so, no flanking path is left to correct for.
    long double summe = 0;
    int anzahl = 0;
    for (int i = 1; i <= 4; ++i) {
        const Flankenwand& w = fall.flanken[i - 1];
        if (w.f0_VS > 0 && w.f0_VS < kVorsatzschaleGrenzfrequenz) continue;
        r.flankeImMittel[i] = true;
        summe += w.m;
        ++anzahl;
    }
    if (anzahl > 0) {
        r.mFlankenMittel = summe / anzahl;
        r.K = K_Tabelle(fall.mDecke, *r.mFlankenMittel);
    } else {
        r.K = KAbleseung{};
        r.hinweise.push_back("K = 0: alle Flankenwände des unteren Raums mit Vorsatzschale f0 < " +
                             std::to_string(kVorsatzschaleGrenzfrequenz) + " Hz");
    }

    if (r.Lnw_eq && r.dLw) {
        r.L_n_w = *r.Lnw_eq - *r.dLw + r.K->K;
        if (fall.V_unten > 0)
            r.L_nT_w = L_nT_w_Aus(*r.L_n_w, fall.V_unten);
        else
            r.hinweise.push_back("L'nT,w: kein Raumvolumen des unteren Raums vorhanden");
    }
    return r;
}

Trittschallergebnis Trittschall_Berechnen(const Projekt& p) {
    Trittschallergebnis r;
    if (p.Ausrichtung != 1 || !p.Trittschall) return r;
    if (!p.EingabenVollstaendig) {
        r.vorhanden = true;
        r.hinweise.push_back("keine Berechnung: Eingaben unvollständig");
        return r;
    }
    Trittschallfall fall;
    fall.eingabe = *p.Trittschall;
    const int unten = fall.eingabe.Raum_unten == 1 ? 1 : 2;
    fall.mDecke = p.Element[0][0].mFlaeche;
    for (int i = 1; i <= 4; ++i)
        fall.flanken[i - 1] = {p.Element[i][unten].mFlaeche, p.f0_VS[i][unten]};
    fall.V_unten = unten == 1 ? p.V_Raum1 : p.V_Raum2;
    return Trittschall(fall, p.Dezimaltrenner);
}

void TrittschallSetzen(Projekt& p, const Trittschalleingabe& e) {
    p.Trittschall = e;
    const char sep = p.Dezimaltrenner;
    p.Fenster.edit_dLw = FormatGeneral(e.dLw, sep);
    p.Fenster.edit_Estrich_m = FormatGeneral(e.Estrich_m, sep);
    p.Fenster.edit_Estrich_s = FormatGeneral(e.Estrich_s, sep);
}

}  // namespace phonikon
