// The follow-up of every change the user makes to the project's input, in one place: a handler
// that changes the input ends here, so that no change goes unsaved at Close and no result or
// sketch stays behind.
#pragma once

#include <optional>
#include <string>

#include "calc/project_state.h"

namespace phonikon {

enum class Nachlauf {
    // Sketch colours from the element masses, calculation, unsaved. For changes of elements,
    // linings, junctions and the identical-flank option.
    Voll,
    // Calculation and unsaved; the sketch keeps the colours its last drawing left (highlighted
    // element, junction pieces). For typing in a numeric field, the orientation and a lining from
    // the lining dialog, which have always drawn so.
    FarbenBehalten,
    // Unsaved only. For names and address texts: no figure depends on them, and a keystroke in a
    // name must not repeat the conversion message of a numeric field.
    OhneBerechnung,
    // Calculation only; the project stays as saved or unsaved as it was. For what changes no
    // input: the element the sketch highlights, the protocol window opening, a requirement
    // confirmed unchanged.
    NurBerechnung,
};

// Ends every handler that changed the input, and those that only need the results anew. While
// `BerechnungAktiv` is cleared a flow is filling the project from code and does all of this itself
// at its end, so nothing happens then. Returns the conversion message of the calculation ("'x' ist
// kein gültiger Fließkommawert"), if any.
std::optional<std::string> NachAenderung(Projekt& p, Nachlauf art = Nachlauf::Voll);

}  // namespace phonikon
