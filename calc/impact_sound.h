// Impact sound of a heavy separating floor by the simplified model of DIN EN 12354-2:
//   L'n,w = Ln,w,eq − ΔLw + K,   L'nT,w = L'n,w − 10 lg(0.032 · V),
// with Ln,w,eq of the bare floor from its mass per unit area, ΔLw of the covering or floating
// screed (typed from a test certificate or calculated from the screed and its resilient layer)
// and K for the flanking transmission through the walls of the room below.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace phonikon {

struct Projekt;

// Where ΔLw comes from.
enum class DeltaLwArt {
    Direkt,           // typed, from a test certificate
    Estrich_Zement,   // floating cement or calcium-sulfate screed
    Estrich_Trocken,  // floating asphalt or dry screed
};

// "Direkt", "Estrich_Zement", "Estrich_Trocken", as the project file writes them.
std::string_view DeltaLwArtText(DeltaLwArt art);
std::optional<DeltaLwArt> DeltaLwArtAusText(std::string_view text);

// The impact input of a floor as the project holds and stores it.
struct Trittschalleingabe {
    int Raum_unten = 2;  // the room below the floor: 1 or 2
    DeltaLwArt dLw_Art = DeltaLwArt::Estrich_Zement;
    long double dLw = 0;        // typed ΔLw [dB]
    long double Estrich_m = 0;  // m' of the screed [kg/m²]
    long double Estrich_s = 0;  // dynamic stiffness s' of the resilient layer [MN/m³]

    bool operator==(const Trittschalleingabe&) const = default;
};

// Where Ln,w,eq holds: 100 … 600 kg/m².
inline constexpr long double kTrittMasseMin = 100.0L;
inline constexpr long double kTrittMasseMax = 600.0L;
// The range of ΔLw, typed or calculated [dB].
inline constexpr long double kDeltaLwMax = 50.0L;
// A lining on a flanking wall of the room below with a resonance frequency below this [Hz]
// takes the wall out of the mean mass of the flanks.
inline constexpr int kVorsatzschaleGrenzfrequenz = 125;

// Ln,w,eq = 164 − 35 lg(m'/1 kg/m²); nothing outside 100 … 600 kg/m².
std::optional<long double> Lnw_eq(long double m);

// ΔLw of a floating screed from its m' [kg/m²] and the stiffness s' [MN/m³] of the layer below:
// cement and calcium-sulfate screeds 13 lg m' − 14.2 lg s' + 20.8; asphalt and dry screeds
// (−0.21 m' − 5.45) lg s' + 0.46 m' + 23.8. Both need m' > 0 and s' > 0.
long double DeltaLw_Zementestrich(long double m, long double s);
long double DeltaLw_Trockenestrich(long double m, long double s);
// Resonance frequency of the screed on its layer, f0 = 160 · √(s'/m') [Hz].
long double f0_Estrich(long double m, long double s);

// L'nT,w = L'n,w − 10 lg(0.032 · V) of the room below with volume V [m³] > 0.
long double L_nT_w_Aus(long double L_n_w, long double V_unten);

// The masses of K's table and the table cell a pair of masses falls in.
inline constexpr std::array<int, 13> kKTabelleDecke{100, 150, 200, 250, 300, 350, 400,
                                                    450, 500, 600, 700, 800, 900};
inline constexpr std::array<int, 9> kKTabelleFlanken{100, 150, 200, 250, 300, 350, 400, 450, 500};
struct KAbleseung {
    int K = 0;                       // [dB]
    int m_Decke = 0, m_Flanken = 0;  // the tabulated masses read [kg/m²]; 0 = not read

    bool operator==(const KAbleseung&) const = default;
};
// K from the separating floor's m' and the mean m' of the flanking walls: in each direction the
// nearest tabulated mass, of two equally near ones the one giving the larger K; beyond the table
// its edge.
KAbleseung K_Tabelle(long double mDecke, long double mFlankenMittel);

// One flanking wall of the room below.
struct Flankenwand {
    long double m = 0;  // m' [kg/m²]
    int f0_VS = 0;      // resonance frequency of its lining in the room below [Hz], 0 = none
};

// Everything the impact model needs of a floor.
struct Trittschallfall {
    long double mDecke = 0;                // m' of the separating floor [kg/m²]
    std::array<Flankenwand, 4> flanken{};  // flanks 1..4 in the room below
    Trittschalleingabe eingabe;
    long double V_unten = 0;  // volume of the room below [m³], 0 = not given
};

// The results; a value that cannot be given stays empty and `hinweise` says why.
struct Trittschallergebnis {
    bool vorhanden = false;  // a floor with impact input: the results below apply
    std::optional<long double> Lnw_eq, dLw, f0;
    std::optional<KAbleseung> K;
    std::optional<long double> mFlankenMittel;
    std::array<bool, 5> flankeImMittel{};  // flanks 1..4 that entered the mean
    std::optional<long double> L_n_w, L_nT_w;
    std::vector<std::string> hinweise;

    bool operator==(const Trittschallergebnis&) const = default;
};

// The impact model for one floor. `sep` is the decimal separator of the numbers in the hints.
Trittschallergebnis Trittschall(const Trittschallfall& fall, char sep);

// The impact results of the project: nothing (vorhanden = false) for a wall or without impact
// input; with incomplete airborne input only the hint that the input is incomplete.
Trittschallergebnis Trittschall_Berechnen(const Projekt& p);

// Puts an impact input into the project and the texts of its fields.
void TrittschallSetzen(Projekt& p, const Trittschalleingabe& e);

}  // namespace phonikon
