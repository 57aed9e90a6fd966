// The impact sound of a project in the JSON output of the command-line tool.
#pragma once

#include <string>

#include "calc/project_state.h"

namespace phonikon {

// The value of the key "trittschall": null for a wall or without impact input, else
// {"Lnw_eq":…,"dLw":…,"K":…,"L_n_w":…,"L_nT_w":…,"f0":…,"hinweise":[…],"nachweis":…}.
// A value that could not be calculated is null and a hint says why; f0 only for a screed.
// "nachweis" is the impact requirement with its proof (requirement_json.h). Results as doubles
// with 17 significant digits.
std::string TrittschallJson(const Projekt& p);

}  // namespace phonikon
