// The vibration reduction index Kij of DIN 4109-2:2018 for solid construction, by junction code:
// for each of the 20 codes and each of its three flanking paths the formula, the number of
// decoupled elements the path passes (each adds ΔK) and the masses M is formed from. The table
// is written out as the Berechnungsgrundlagen print it and checked at compile time against the
// geometry of the junction types.
#pragma once

#include <array>

#include "calc/junction_codes.h"

namespace phonikon {

// The three elements meeting at a flank's junction: the separating element and the flank's
// elements in room 1 and room 2. At a cross junction a fourth one, the separating element's
// continuation, is rigidly joined and has the separating element's m'.
enum class Glied { TB = 0, R1 = 1, R2 = 2 };

enum class DinKijFormel {
    Kreuz13,  // rigid cross junction, path in line: 8.7 + 17.1 M + 5.7 M² below M = 0.182,
              // above 9.6 + 11 M
    Kreuz12,  // rigid cross junction, path round the corner: 5.7 + 15.4 M²
    T13,      // rigid T junction, path in line: 5.7 + 14.1 M + 5.7 M² below M = 0.215,
              // above 8.0 + 6.8 M
    T12,      // rigid T junction, path round the corner: 4.7 + 5.7 M²
    Winkel,   // the path's two elements at right angles, the third one decoupled and taken as
              // absent: max(15 |M| − 3, −2)
    Gerade,   // the path's two elements in line, the third one decoupled and absent: 5 M² − 5
};

// The rule of one path: K = formula(M) + n·ΔK with M = lg(m'(zaehler) / m'(i)). On a path in line
// i is each of the path's two elements in turn and the smaller K counts, so that a path gives the
// same K in both directions; elsewhere i1 = i2.
struct DinWegRegel {
    DinKijFormel formel = DinKijFormel::T12;
    int n = 0;
    Glied zaehler = Glied::TB;
    Glied i1 = Glied::TB, i2 = Glied::TB;

    constexpr bool operator==(const DinWegRegel&) const = default;
};

// The path's first (sending) and second (radiating) element: Ff, Fd, Df.
inline constexpr std::array<std::array<Glied, 2>, 3> kWegGlieder = {{
    {Glied::R1, Glied::R2},
    {Glied::R1, Glied::TB},
    {Glied::TB, Glied::R2},
}};

namespace din_regeln {
using F = DinKijFormel;
using G = Glied;
inline constexpr DinWegRegel W(F f, int n, G zaehler, G i) {
    return {f, n, zaehler, i, i};
}
inline constexpr DinWegRegel W(F f, int n, G zaehler, G i1, G i2) {
    return {f, n, zaehler, i1, i2};
}
}  // namespace din_regeln

// Rows in the order of kStoesse; columns Ff, Fd, Df.
inline constexpr std::array<std::array<DinWegRegel, 3>, 20> kDinStoesse = [] {
    using namespace din_regeln;
    constexpr F X13 = F::Kreuz13, X12 = F::Kreuz12, T13 = F::T13, T12 = F::T12;
    constexpr F C = F::Winkel, D = F::Gerade;
    constexpr G s = G::TB, r1 = G::R1, r2 = G::R2;
    return std::array<std::array<DinWegRegel, 3>, 20>{{
        {W(T13, 0, s, r1, r2), W(T12, 0, s, r1), W(T12, 0, r2, s)},   // TS_ohneTrennung
        {W(D, 0, r2, r1), W(T12, 1, s, r1), W(T12, 1, r2, s)},        // TS_TrennungTB
        {W(T13, 1, s, r1, r2), W(T12, 1, s, r1), W(C, 0, r2, s)},     // TS_TrennungR1
        {W(T13, 1, s, r1, r2), W(C, 0, s, r1), W(T12, 1, r2, s)},     // TS_TrennungR2
        {W(T13, 2, s, r1, r2), W(T12, 1, s, r1), W(T12, 1, r2, s)},   // TS_TrennungR1R2
        {W(X13, 0, s, r1, r2), W(X12, 0, s, r1), W(X12, 0, r2, s)},   // KS_ohneTrennung
        {W(T13, 0, s, r1, r2), W(X12, 1, s, r1), W(X12, 1, r2, s)},   // KS_TrennungTB
        {W(X13, 1, s, r1, r2), W(X12, 1, s, r1), W(T12, 0, r2, s)},   // KS_TrennungR1
        {W(X13, 1, s, r1, r2), W(T12, 0, s, r1), W(X12, 1, r2, s)},   // KS_TrennungR2
        {W(X13, 2, s, r1, r2), W(X12, 1, s, r1), W(X12, 1, r2, s)},   // KS_TrennungR1R2
        {W(T12, 0, r2, r1), W(T12, 0, s, r1), W(T13, 0, r1, s, r2)},  // LSa_ohneTrennung
        {W(C, 0, r2, r1), W(T12, 1, s, r1), W(T13, 1, r1, s, r2)},    // LSa_TrennungTB
        {W(T12, 1, r2, r1), W(T12, 1, s, r1), W(D, 0, r2, s)},        // LSa_TrennungR1
        {W(T12, 1, r2, r1), W(C, 0, s, r1), W(T13, 1, r1, s, r2)},    // LSa_TrennungR2
        {W(T12, 2, r2, r1), W(T12, 1, s, r1), W(T13, 1, r1, s, r2)},  // LSa_TrennungR1R2
        {W(T12, 0, r2, r1), W(T13, 0, r2, r1, s), W(T12, 0, r2, s)},  // LSb_ohneTrennung
        {W(C, 0, r2, r1), W(T13, 1, r2, r1, s), W(T12, 1, r2, s)},    // LSb_TrennungTB
        {W(T12, 1, r2, r1), W(T13, 1, r2, r1, s), W(C, 0, r2, s)},    // LSb_TrennungR1
        {W(T12, 1, r2, r1), W(D, 0, s, r1), W(T12, 1, r2, s)},        // LSb_TrennungR2
        {W(T12, 2, r2, r1), W(T13, 1, r2, r1, s), W(T12, 1, r2, s)},  // LSb_TrennungR1R2
    }};
}();

namespace din_geometrie {

inline constexpr bool Entkoppelt(StossTrennung t, Glied g) {
    switch (t) {
        case StossTrennung::TB:
            return g == Glied::TB;
        case StossTrennung::R1:
            return g == Glied::R1;
        case StossTrennung::R2:
            return g == Glied::R2;
        case StossTrennung::R1R2:
            return g != Glied::TB;
        case StossTrennung::ohne:
            break;
    }
    return false;
}

// T and cross junctions carry the flank straight through (room 1 in line with room 2); a corner
// junction continues the separating element's line into the flank element of one room.
inline constexpr bool ImVerlauf(const StossTypDaten& typ, Glied a, Glied b) {
    const auto paar = [&](Glied x, Glied y) { return (a == x && b == y) || (a == y && b == x); };
    if (typ.raumImVerlauf == 0) return paar(Glied::R1, Glied::R2);
    return paar(Glied::TB, typ.raumImVerlauf == 1 ? Glied::R1 : Glied::R2);
}

// The rule of a path as the junction's geometry gives it: the junction's own rigid formula with
// one ΔK per decoupled element on the path; where the path's two elements are rigidly joined and
// the third one is decoupled, the third counts as absent, which leaves two elements (at right
// angles or in line) or, of a cross junction, a rigid T junction with the separating element's
// continuation.
inline constexpr DinWegRegel Regel(const StossDaten& s, int weg) {
    const Glied a = kWegGlieder[weg][0], b = kWegGlieder[weg][1];
    const Glied c = static_cast<Glied>(3 - static_cast<int>(a) - static_cast<int>(b));
    const StossTypDaten& typ = Daten(s.typ);
    const int n = Entkoppelt(s.trennung, a) + Entkoppelt(s.trennung, b);
    const bool gerade = ImVerlauf(typ, a, b);
    // Only a rigidly joined pair sees the decoupled third element as absent; a path through a
    // decoupled element keeps the junction's formula.
    const bool ohneDritten = n == 0 && Entkoppelt(s.trennung, c);
    using F = DinKijFormel;
    if (ohneDritten && !typ.durchlaufend) return {gerade ? F::Gerade : F::Winkel, n, b, a, a};
    const bool kreuz = typ.durchlaufend && !ohneDritten;
    if (gerade) return {kreuz ? F::Kreuz13 : F::T13, n, c, a, b};
    return {kreuz ? F::Kreuz12 : F::T12, n, b, a, a};
}

inline constexpr bool TabelleFolgtDerGeometrie() {
    for (int k = 0; k < 20; ++k)
        for (int w = 0; w < 3; ++w)
            if (!(kDinStoesse[k][w] == Regel(kStoesse[k], w))) return false;
    return true;
}

}  // namespace din_geometrie

static_assert(din_geometrie::TabelleFolgtDerGeometrie());

}  // namespace phonikon
