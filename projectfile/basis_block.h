// The calculation basis of a project in the file: the block "[Berechnungsgrundlage]" after the
// record, written only for a project on the basis of DIN 4109-2:2018, so that every project on
// the program's own model stays byte for byte as before.
//   [Berechnungsgrundlage]
//   Modell=din4109
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/project_state.h"
#include "projectfile/file_blocks.h"

namespace phonikon {

inline constexpr std::string_view kGrundlageBlock = "Berechnungsgrundlage";

// The block of the project's basis; nothing on the program's model.
std::optional<Dateiblock> GrundlageBlock(const Projekt& p);

// Takes the basis of the block into the project. A value other than "din4109" or "programm"
// leaves the project on the program's model and returns the message saying why.
std::optional<std::string> GrundlageAusBlock(const Dateiblock& block, Projekt& p);

}  // namespace phonikon
