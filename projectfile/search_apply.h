// Writing a variant the search found into the project, the way the user would with the
// construction dialog and the lining dialog: the same record, description, warnings, approval
// flags and slot texts, the project then calculated and marked changed.
#pragma once

#include <optional>
#include <string>

#include "calc/project_state.h"
#include "projectfile/component_search.h"

namespace phonikon {

// Why a found variant can no longer be applied as it was listed: the rest of the project (what
// the search took as fixed) has changed since the search. Nothing when it still can.
std::optional<std::string> TrefferVeraltet(const Projekt& p, const Suchergebnis& e);

// Commits the construction of `t` through the construction dialog, then each lining slot of the
// element through the lining dialog (a slot without lining in `t` is emptied with its
// "löschen"). Returns the calculation's conversion message, if any (or, were the element one the
// dialog would question, its warning, with nothing written).
std::optional<std::string> TrefferUebernehmen(Projekt& p, const Suchergebnis& e, const Treffer& t);

}  // namespace phonikon
