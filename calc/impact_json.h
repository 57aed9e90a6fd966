// The impact sound of a project in the JSON output of the command-line tool.
#pragma once

#include <string>

#include "calc/project_state.h"

namespace phonikon {

// The value of the key "trittschall": null for a wall or without impact input, else
// {"Lnw_eq":…,"dLw":…,"K":…,"L_n_w":…,"L_nT_w":…,"f0":…,"hinweise":[…],"nachweis":…}.
// A value that could not be calculated is null and a hint says why; f0 only for a screed.
// "nachweis" is null without an impact requirement, else {"groesse":"L'n,w","anforderung":50,
// "u_prog":3,"vergleichswert":48.2,"reserve":1.8,"erfuellt":true,"quelle":…,"zeile":…}, with
// "erfuellt":null and a "hinweis" when no verdict is possible. Results as doubles with 17
// significant digits, the figures of the proof in their tenths.
std::string TrittschallJson(const Projekt& p);

}  // namespace phonikon
