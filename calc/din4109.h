// The proof by DIN 4109-2:2018 for solid construction, beside the program's own model and on the
// same numbers: the elements' m' and Rw, the areas, edge lengths, lining resonance frequencies
// and room volumes of a Rechenfall. What differs from the program's model: Kij per path by the
// standard's formulas (calc/din4109_junctions.h), the lining improvement by DIN 4109-34, how
// two linings on one path combine, and the impact correction K.
//
//   Rij = (Ri + Rj)/2 + ΔRij + Kij + 10 lg(Ss/(l0·lf)),  Kij ≥ 10 lg[lf·l0·(1/Si + 1/Sj)]
//   RDd = Rs + ΔRDd,  R'w = −10 lg Σ 10^(−R/10) over Dd and the twelve flanking paths
//   DnT,w = R'w + 10 lg(0.32·V/Ss), V the receiving room
#pragma once

#include <array>
#include <optional>
#include <string>

#include "calc/din4109_junctions.h"
#include "calc/sound_insulation.h"

namespace phonikon {

struct Trittschallergebnis;

// ΔK of a path through one element on elastic interlayers, 36 − 15 lg(E/t), with the E/t the
// program takes for every interlayer.
inline constexpr long double kDinEt = 100.0L;             // [MN/m³]
inline constexpr long double kDinDeltaK = 36.0L - 30.0L;  // 15 lg 100 = 30

// Up to the upper edge of the 160 Hz one-third-octave band the lining improvement follows the
// formula, above it the table of the band f0 falls in.
inline constexpr long double kDinFormelBisHz = 177.82794100389228L;  // 10^2.25
inline constexpr long double kDinFormelAbHz = 30.0L;  // lower frequencies are read as 30 Hz

// Improvement ΔRw [dB] of a lining with resonance frequency f0 [Hz] on an element of Rw [dB] by
// DIN 4109-34: 74.4 − 20 lg f0 − Rw/2, at least 0, up to 177.8 Hz; above, by one-third-octave
// band: 200 Hz −1, 250 −3, 315 −5, 400 −7, 500 −9, 630 … 1600 −10, higher −5. f0 ≤ 0: no lining.
long double DinVorsatzschale(long double f0, long double Rw);

// The linings on one path (nothing = no lining there): one counts fully; two as the larger plus
// half the smaller, both negative as the smaller plus half the larger.
long double DinKombination(std::optional<long double> a, std::optional<long double> b);

// Kij [dB] of a formula at M, without ΔK and before the geometric minimum.
long double DinKij(DinKijFormel formel, long double M);

// One flanking path with everything the protocol shows of it.
struct DinWeg {
    DinKijFormel formel = DinKijFormel::T12;
    int n = 0;                 // decoupled elements passed
    long double M = 0;         // the M taken (on a path in line the one of the smaller K)
    long double K_Formel = 0;  // formula + n·ΔK
    long double K_min = 0;     // the geometric minimum Kij,min
    long double K = 0;         // the larger of the two: the Kij of the path
    long double dR = 0;        // the linings on the path
    long double R = 0;         // Rij

    bool operator==(const DinWeg&) const = default;
};

struct Din4109Ergebnis {
    // The first flank (1..4) whose junction code is none of the 20; then there are no numbers.
    int unbekannterStoss = 0;

    Raster<long double> dRw_VS{};                // each lining's improvement [dB]
    std::array<std::array<DinWeg, 3>, 5> Weg{};  // flanks 1..4 by Ff, Fd, Df
    long double dR_Dd = 0, R_Dd = 0;
    // The shares of the sound energy [%] of the five parts as the program's model groups them:
    // the separating element with the Fd paths, then each flank's Ff and Df paths.
    std::array<long double, 5> anteile{};
    long double R_w_Bau = 0;
    std::optional<long double> DnTw_12, DnTw_21;  // nothing while a volume is missing

    bool berechnet() const { return unbekannterStoss == 0; }
    bool operator==(const Din4109Ergebnis&) const = default;
};

// The airborne sound insulation of a complete input by DIN 4109-2:2018.
Din4109Ergebnis Din4109_Luftschall(const Rechenfall& fall);

// The one message of a junction code the standard's table does not know.
std::string Din4109_StossUnbekannt(int flanke, const std::string& code);

// Impact sound by DIN 4109-2:2018: L'n,w = Ln,eq,0,w − ΔLw + K with
// K = 0.6 + 5.5 lg(m's/m'f,m), and K = 0 where m'f,m > m's or where no flanking wall enters the
// mean; Ln,eq,0,w, ΔLw, m'f,m and the L'nT,w rule as the impact model takes them.
struct Din4109Trittschall {
    long double K = 0;
    long double L_n_w = 0;
    std::optional<long double> L_nT_w;  // nothing without the volume of the room below

    bool operator==(const Din4109Trittschall&) const = default;
};

long double Din4109_TrittschallK(long double mDecke, std::optional<long double> mFlankenMittel);

// Nothing where the impact model has no Ln,eq,0,w or no ΔLw.
std::optional<Din4109Trittschall> Din4109_Trittschall(long double mDecke,
                                                      const Trittschallergebnis& modell,
                                                      long double V_unten);

// The DIN 4109-2 numbers of a project as the last calculation left them: airborne while the
// input is complete (without numbers, unbekannterStoss set, for a junction code outside the 20),
// impact for a floor whose impact model has Ln,eq,0,w and ΔLw.
struct Din4109Stand {
    std::optional<Din4109Ergebnis> luft;
    std::optional<Din4109Trittschall> tritt;

    // Airborne numbers exist.
    bool berechnet() const { return luft && luft->berechnet(); }
    bool operator==(const Din4109Stand&) const = default;
};

}  // namespace phonikon
