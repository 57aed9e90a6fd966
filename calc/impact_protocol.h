// The impact sound of a floor in the texts: the lines the protocol appends and the texts the
// window and the report share. All of them only for a floor with impact
// input; the airborne texts are not touched.
#pragma once

#include <string>
#include <vector>

#include "calc/impact_sound.h"
#include "calc/project_state.h"

namespace phonikon {

// The protocol lines after the existing last line (and after the airborne proof): the impact
// input, Ln,w,eq, ΔLw, K, L'n,w, L'nT,w, the hints and the impact verdict. Empty for a wall,
// without impact input and while the input is incomplete.
std::vector<std::string> TrittschallProtokoll(const Projekt& p);

// "Flanke 3" or "Flanken 1, 3": the flanks left out of the mean mass of the flanking walls;
// empty when none is.
std::string AusgelasseneFlanken(const Trittschallergebnis& t);

// "Raum 2" or "Raum 2 (Wohnen)": the room below with its name where it is not the default one.
std::string RaumUntenText(const Projekt& p);

// How ΔLw came about: "Prüfzeugnis", or the screed with m', s' and f0.
std::string DeltaLwHerkunft(const Projekt& p);

// A level for the window and the report: "45,2 dB" in the result label's rounding.
std::string TrittPegelText(long double wert, char sep);

}  // namespace phonikon
