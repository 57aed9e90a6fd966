// The rows of the impact sheet, built from the numbers of the impact model and the impact proof:
// each row has a role (an input, a result, a hint or part of the verdict), a description, the
// symbol with its subscripts and the value, so that the sheet lays them out without reading any
// text back.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/project_state.h"
#include "printout/report_formula.h"

namespace phonikon {

struct Trittschallreihe {
    enum class Rolle { Eingabe, Ergebnis, Hinweis, Urteil };
    Rolle rolle = Rolle::Eingabe;
    std::string beschreibung;      // "flächenbezogene Masse der Decke:"; a hint or a verdict whole
    Formelsatz zeichen;            // "L'" with "n,w"; empty where the row has no symbol
    std::string relation;          // "=", or "≤" for the highest permitted level
    std::string wert;              // "45,2 dB"; or why the value could not be computed
    bool berechnet = true;         // false: `wert` gives the reason
    std::optional<bool> erfuellt;  // the verdict of the proof, on the rows that state it
    bool fett = false;

    bool operator==(const Trittschallreihe&) const = default;
};

// The rows of the impact sheet, top to bottom; empty where the project has no impact lines (a
// wall, no impact input, or incomplete inputs).
std::vector<Trittschallreihe> Trittschallreihen(const Projekt& p);

}  // namespace phonikon
