// What a situation fixes before any element is looked at: the areas of the flank elements, the
// geometric term of every flanking path, the geometric minimum of every path's Kij and the terms
// that turn R'w into DnT,w. The program's own model and the DIN 4109-2 calculation take them
// alike, so both bases rest on the same areas.
#pragma once

#include <array>

#include "calc/sound_insulation.h"

namespace phonikon {

struct Geometrie {
    long double S = 0;
    // Flank element areas (i,1), (i,2): depth times edge length, or for the element that runs
    // on in line with the separating element (corner junctions) the area as typed.
    Raster<long double> S_F{};
    std::array<long double, 5> geometrie{};             // 10·lg(S/l) per flank
    std::array<std::array<long double, 3>, 5> K_min{};  // geometric minimum of Ff, Fd, Df
    bool volumen = false;                               // both room volumes given
    long double zuRaum2 = 0, zuRaum1 = 0;  // 10·lg(0.32·V/S) with room 2 or room 1 receiving
};

Geometrie GeometrieVon(const Rechenfall& e);

}  // namespace phonikon
