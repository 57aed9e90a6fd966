// The impact sound of a floor in the project file: two blocks after the record, each written
// only when its data is set, so that every other file stays byte for byte as before.
//   [Trittschall]
//   Raum_unten=2
//   dLw_Art=Estrich_Zement     (or Direkt, Estrich_Trocken)
//   dLw=0
//   Estrich_m=100.0
//   Estrich_s=10.0
// The impact requirement is a requirement block of its own (requirement_block.h). Keys in any
// order, unknown keys ignored.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/project_state.h"
#include "projectfile/file_blocks.h"

namespace phonikon {

inline constexpr std::string_view kTrittschallBlock = "Trittschall";

// The block of the impact input; nothing without one (also for a wall, whose input is kept).
std::optional<Dateiblock> TrittschallBlock(const Projekt& p);

// Takes the impact input of the block into the project and its fields. A block that cannot be
// used (unknown room or kind, a value that is no number, negative or beyond the number range)
// leaves the project without impact input and returns the message saying why.
std::optional<std::string> TrittschallAusBlock(const Dateiblock& block, Projekt& p);

}  // namespace phonikon
