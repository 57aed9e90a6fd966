// The impact group of the main window without its widgets: the handlers of its controls and what
// it shows. The group belongs to the floor ("vertikal (Decke/Boden)"); for a wall it is hidden
// and the project's impact input is kept but not calculated.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/impact_sound.h"
#include "calc/project_state.h"

namespace phonikon {

// "Trittschall berechnen": on, the project gets impact input (from the texts of the fields, with
// the room below and the kind of ΔLw as they start); off, the input goes (the field texts stay).
// Marks the project changed and calculates; returns the calculation's conversion message.
std::optional<std::string> TrittschallEinschalten(Projekt& p, bool an);

// "Raum unter der Decke: Raum 1 / Raum 2".
std::optional<std::string> TrittschallRaumUnten(Projekt& p, int raum);

// Where ΔLw comes from: typed or one of the two screed formulas.
std::optional<std::string> TrittschallArt(Projekt& p, DeltaLwArt art);

enum class Trittschallfeld { dLw, Estrich_m, Estrich_s };

// Typing into a numeric field of the group. An emptied field gets "0" back. A text that is no
// number returns the conversion message ("'x' ist kein gültiger Fließkommawert") and leaves the
// input and the results as they were; a number goes into the input, marks the project changed
// and calculates (while BerechnungAktiv is set).
std::optional<std::string> TrittschallFeldGeaendert(Projekt& p, Trittschallfeld feld,
                                                    std::string text);

// The text of a field as the project holds it.
std::string& TrittschallText(Hauptfenster& f, Trittschallfeld feld);

// What the group shows.
struct TrittschallAnzeige {
    bool sichtbar = false;  // a floor
    bool eingabe = false;   // "Trittschall berechnen" checked
    int raum_unten = 2;
    DeltaLwArt art = DeltaLwArt::Estrich_Zement;
    std::string label_f0;  // "f0 = 51 Hz" beside the screed, else empty
    // Result labels in the airborne labels' form ("76,2 [dB]"); "--- [dB]" without a value.
    std::string label_Lnweq, label_dLw, label_K, label_Lnw, label_LnTw;
    std::vector<std::string> hinweise;  // why something is missing, what the file could not give
    std::vector<std::string> nachweis;  // the impact verdict lines
    std::optional<bool> erfuellt;       // the verdict, for its colour

    bool operator==(const TrittschallAnzeige&) const = default;
};
TrittschallAnzeige TrittschallAnzeigen(const Projekt& p);

}  // namespace phonikon
