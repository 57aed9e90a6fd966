// The acoustics of one situation as a pure function: numbers in, numbers out, nothing read from
// or written to window texts. The calculation of the program, the requirement check and the
// search for constructions all go through it.
#pragma once

#include <array>
#include <string>

#include "calc/project_state.h"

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

// The share of the sound energy each of the five parts of R'w transmits, in percent (summing to
// 100): the energy of part i over the energy of all parts.
std::array<long double, 5> Energieanteile(const std::array<long double, 5>& R_Anteil);

}  // namespace phonikon
