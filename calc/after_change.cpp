#include "calc/after_change.h"

#include "calc/calculation.h"
#include "calc/sketch_scene.h"

namespace phonikon {

std::optional<std::string> NachAenderung(Projekt& p, Nachlauf art) {
    if (!p.BerechnungAktiv) return std::nullopt;
    // Marked first: the input has changed even when a text turns out to be no number.
    if (art != Nachlauf::NurBerechnung) p.Gespeichert = 0;
    if (art == Nachlauf::OhneBerechnung) return std::nullopt;
    if (art == Nachlauf::Voll) Skizzenfarben(p);
    return Berechnen(p);
}

}  // namespace phonikon
