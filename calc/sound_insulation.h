// The acoustics of one situation as a pure function: numbers in, numbers out, nothing read from
// or written to window texts. The calculation of the program, the requirement check and the
// search for constructions all go through it.
#pragma once

#include <array>
#include <string>

#include "calc/raster.h"

namespace phonikon {

// Everything the simplified model needs of a complete input.
struct Rechenfall {
    Raster<long double> Rw{};        // Rw of the bare element per element cell [dB]
    Raster<long double> mFlaeche{};  // m' per element cell [kg/m²], for the junctions
    Raster<int> f0_VS{};             // lining resonance frequency per slot [Hz], 0 = none
    std::array<std::string, 5> Stoss{};
    // K values a flank keeps when its junction code is unknown (those of the run before).
    std::array<std::array<long double, 3>, 5> K_ij_vorher{};
    long double S_TB = 0;                        // area of the separating element [m²]
    long double Raumtiefe1 = 0, Raumtiefe2 = 0;  // room depth or height [m]
    std::array<double, 5> l_F{};                 // common edge lengths, flanks 1..4 [m]
    // Area of a flank element that runs on in line with the separating element (corner
    // junctions), as typed [m²]; used only for that element.
    Raster<long double> Flankenflaeche{};
    long double V_Raum1 = 0, V_Raum2 = 0;  // room volumes [m³], 0 = not given

    bool operator==(const Rechenfall&) const = default;
};

// The results of the model for one situation.
struct Rechenergebnis {
    Raster<long double> dRw_VS{};                        // improvement of each lining [dB]
    std::array<std::array<long double, 4>, 5> dR_Weg{};  // (0,0) Dd; (i,1) Ff, (i,2) Fd, (i,3) Df
    std::array<std::array<long double, 3>, 5> K_ij{};    // flanks 1..4 by Ff, Fd, Df
    Raster<long double> S_F{};                           // flank element areas (i,1), (i,2)
    std::array<std::array<long double, 3>, 5> R_ij{};    // flanks 1..4 by Ff, Fd, Df
    long double R_Dd = 0;
    // The five parts of R'w: the separating element with the Fd paths, then flanks 1..4 with
    // their Ff and Df paths, each as a level [dB].
    std::array<long double, 5> R_Anteil{};
    long double R_w_Bau = 0;
    long double DnTw_12 = 0, DnTw_21 = 0;  // 0 while a volume is missing

    bool operator==(const Rechenergebnis&) const = default;
};

// R'w and DnT,w of a complete input by the simplified model.
Rechenergebnis Schalldaemmung(const Rechenfall& fall);

// A level as the sound energy it stands for, 10^(−R/10); the energetic sums add these.
long double Energie(long double R);
// The level of an energy, −10·lg E.
long double Pegel(long double energie);

// R'w and DnT,w of situations that differ from one base situation only in one row of the element
// grid: the separating element with its two linings (row 0), or the two elements of flank i with
// theirs (row i). What the row does not touch — the geometry, the other flanks' paths and shares,
// the linings elsewhere — is computed once; a variant then costs only the paths through the row.
// Every result is the one Schalldaemmung gives for the changed situation, to the bit: both run
// the same steps in the same order.
class Zeilenvariation {
  public:
    Zeilenvariation(const Rechenfall& basis, int zeile);

    int zeile() const { return zeile_; }

    // m' [kg/m²] and Rw [dB] of the row's elements: the separating element (row 0: m1, Rw1), or
    // flank i's elements in room 1 (m1, Rw1) and room 2 (m2, Rw2).
    struct Elemente {
        long double m1 = 0, Rw1 = 0, m2 = 0, Rw2 = 0;
    };

    // What one set of elements fixes, whatever linings they carry: the junction values of the
    // flanks the row reaches and the parts of their paths without the linings.
    struct Aufbau {
        long double RwTB = 0;
        std::array<std::array<long double, 3>, 5> K{};            // after the geometric minimum
        std::array<long double, 5> halbFf{}, halbFd{}, halbDf{};  // the two Rw/2 of each path
        std::array<long double, 5> E_Ff{};  // row 0: the Ff paths, which its linings miss
    };
    Aufbau Vorbereiten(const Elemente& e) const;

    struct Ergebnis {
        long double R_w_Bau = 0;
        long double DnTw_12 = 0, DnTw_21 = 0;  // 0 while a volume is missing
    };

    // The results with improvements dRw1, dRw2 [dB] of the linings in the row's slots (row, 1)
    // and (row, 2), as dRw_Vorsatzschale gives them for the element carrying each.
    Ergebnis Rechnen(const Aufbau& a, long double dRw1, long double dRw2) const;

    // Row 0 side by side: what the lining on the room-1 side of the separating element fixes
    // alone (its Df paths, so the flanks' parts) and what the one on the room-2 side fixes alone
    // (its Fd paths). Pairs of sides then cost only the direct path and the sum.
    struct Raum1Seite {
        long double dRw1 = 0;
        std::array<long double, 5> E_Anteil{};  // parts 1..4
    };
    struct Raum2Seite {
        long double dRw2 = 0;
        long double E_Fd = 0;  // the four Fd paths' energies, summed in order
    };
    Raum1Seite Raum1(const Aufbau& a, long double dRw1) const;
    Raum2Seite Raum2(const Aufbau& a, long double dRw2) const;
    Ergebnis Rechnen(const Aufbau& a, const Raum1Seite& s1, const Raum2Seite& s2) const;

  private:
    Ergebnis Ergebnisse(const std::array<long double, 5>& E_Anteil) const;

    int zeile_;
    std::array<long double, 5> geometrie_{};                // 10·lg(S/l) per flank
    std::array<std::array<long double, 3>, 5> K_min_{};     // geometric minimum per path
    std::array<std::array<long double, 3>, 5> K_vorher_{};  // for an unknown junction code
    std::array<std::string, 5> stoss_;
    Raster<long double> Rw_{}, m_{}, dRw_{};
    bool volumen_ = false;
    long double zuRaum2_ = 0, zuRaum1_ = 0;  // 10·lg(0.32·V/S) of the receiving room
    // The paths and shares the row leaves alone, from the base situation.
    Rechenergebnis basis_;
    std::array<long double, 5> E_Fd_{}, E_Anteil_{};
    long double E_Dd_ = 0, E_Start_ = 0;
};

// The share of the sound energy each of the five parts of R'w transmits, in percent (summing to
// 100): the energy of part i over the energy of all parts.
std::array<long double, 5> Energieanteile(const std::array<long double, 5>& R_Anteil);

}  // namespace phonikon
