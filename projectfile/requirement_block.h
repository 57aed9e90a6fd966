// The requirement of a project in the file: the block "[Nachweis]" after the record, written
// only when a requirement is set.
//   [Nachweis]
//   Groesse=R'w            (or DnT,w)
//   Anforderung=53
//   u_prog=2.0
//   Quelle=DIN 4109-1:2018-01, Tabelle 2
//   Zeile=Wohnungstrennwände und Wände zwischen fremden Arbeitsräumen
#pragma once

#include <optional>
#include <string>

#include "calc/project_state.h"
#include "projectfile/file_blocks.h"

namespace phonikon {

inline constexpr std::string_view kNachweisBlock = "Nachweis";

// The block of the project's requirement; nothing without one.
std::optional<Dateiblock> NachweisBlock(const Projekt& p);

// Takes the requirement of the block into the project. A block that cannot be used (unknown
// quantity, a value that is no number or out of range) leaves the project without requirement
// and returns the message saying why.
std::optional<std::string> NachweisAusBlock(const Dateiblock& block, Projekt& p);

}  // namespace phonikon
