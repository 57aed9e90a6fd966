// The calculation of the main window in three stages: reading the geometry texts into numbers
// with the list of missing inputs, the acoustics of the complete input (Schalldaemmung, without
// any text), and presenting the results: result labels, message list, sketch and protocol.
#pragma once

#include <optional>
#include <string>

#include "calc/project_state.h"

namespace phonikon {

struct Rechenfall;

// Runs the whole calculation. Returns the conversion message ("'x' ist kein gültiger
// Fließkommawert") when a geometry text is no number; the run then stops at that field and what
// it had written so far stays.
std::optional<std::string> Berechnen(Projekt& p);

// The numbers of the project's input as the last complete run of Berechnen took them (the
// K values a flank with an unknown junction code keeps are those that run left).
Rechenfall RechenfallDesProjekts(const Projekt& p);

// The note shown beside DnT,w when the chosen direction is not the normative one, and the text
// of label_DnTW for the chosen direction (used by the direction radio buttons as well).
void DnTW_Richtung_Anzeigen(Projekt& p);

}  // namespace phonikon
