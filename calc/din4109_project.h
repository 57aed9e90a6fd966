// The DIN 4109-2:2018 numbers of a project, and the figures a proof takes on the basis the
// project chose: one call for the calculation, the verdicts, the window and the search.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "calc/project_state.h"

namespace phonikon {

// The DIN 4109-2 numbers of the project's input as it stands (after Berechnen has read it and
// the impact model has run): nothing while the input is incomplete.
Din4109Stand Din4109_Berechnen(const Projekt& p);

// What the airborne proof reads on the project's basis: nothing while there are no numbers on
// that basis (incomplete input, or a junction code outside the 20 on the DIN basis; `hinweis`
// says why).
struct Grundlagenwerte {
    bool vorhanden = false;
    std::string hinweis;
    long double R_w_Bau = 0;
    long double DnTw_12 = 0, DnTw_21 = 0;  // 0 while a volume is missing
    std::array<long double, 5> anteile{};  // shares of the five parts [%]
};
Grundlagenwerte Luftschallwerte(const Projekt& p);

// L'n,w on the project's basis; nothing where that basis has none.
std::optional<long double> TrittschallLnw(const Projekt& p);

}  // namespace phonikon
