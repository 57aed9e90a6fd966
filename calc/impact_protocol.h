// The impact sound of a floor in the texts: the lines the protocol appends, the block of the
// calculation sheet and the result texts of the window. All of them only for a floor with impact
// input; the airborne texts are not touched.
#pragma once

#include <string>
#include <vector>

#include "calc/project_state.h"

namespace phonikon {

// The protocol lines after the existing last line (and after the airborne proof): the impact
// input, Ln,w,eq, ΔLw, K, L'n,w, L'nT,w, the hints and the impact verdict. Empty for a wall,
// without impact input and while the input is incomplete.
std::vector<std::string> TrittschallProtokoll(const Projekt& p);

// One line of the impact block on the calculation sheet.
struct Berichtszeile {
    std::string text;
    bool fett = false;  // the results and the verdict

    bool operator==(const Berichtszeile&) const = default;
};

// The impact block of the calculation sheet, to stand under the airborne results. Empty where
// the protocol has no impact lines.
std::vector<Berichtszeile> TrittschallBericht(const Projekt& p);

// "Raum 2" or "Raum 2 (Wohnen)": the room below with its name where it is not the default one.
std::string RaumUntenText(const Projekt& p);

// How ΔLw came about: "Prüfzeugnis", or the screed with m', s' and f0.
std::string DeltaLwHerkunft(const Projekt& p);

// A level for the window and the report: "45,2 dB" in the result label's rounding.
std::string TrittPegelText(long double wert, char sep);

}  // namespace phonikon
