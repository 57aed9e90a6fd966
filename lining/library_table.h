// The library table of the lining dialog as plain data: the entries shown, the lock state and
// the selected row, with the table editor's commands. The window shows this state and forwards
// the user's edits to it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lining/library_file.h"

namespace phonikon {

inline constexpr const char* kSpaltentitelName = " Vorsatzschalen-System und Resonanzfrequenz";
inline constexpr const char* kSpaltentitelFrequenz = "   [Hz]";

struct Bibliothekstabelle {
    // The entry rows below the header row; there is always at least one (empty) row.
    std::vector<Bibliothekseintrag> Zeilen{1};
    // Unlocked: cells are edited in place and rows may be added, blanked and saved.
    bool Entsperrt = false;
    // Index into `Zeilen` of the bottom row of the selection.
    int Auswahl = 0;
    // " Dateiname: VS_Wand.lib" — always the default name of the kind.
    std::string lb_DateiName;
    // The entries as last loaded or saved: what the library file holds.
    std::vector<Bibliothekseintrag> Datei;
    // The kind's library file exists but was refused: the table stands for no file, so it is
    // neither edited nor saved over that file.
    bool Abgelehnt = false;
};

// Empties the table to its one empty row, ready for a load.
void Tabelle_Leeren(Bibliothekstabelle& t);

// Fills the table with the entries of a loaded file (one empty row when there are none).
void Tabelle_Fuellen(Bibliothekstabelle& t, std::vector<Bibliothekseintrag> eintraege);

// The kind's file was refused: an empty table that cannot be edited or saved.
void Tabelle_Ablehnen(Bibliothekstabelle& t);

// Unlocked and standing for a file (or for none yet): cells, rows and saving are open.
bool Bearbeitbar(const Bibliothekstabelle& t);

// The table would save something else than its file holds: the user has unsaved edits.
bool Tabelle_Geaendert(const Bibliothekstabelle& t);

// Writes the table to the library file `pfad` of kind `vsArt`, locked or not; afterwards the
// table counts as unchanged. A failure leaves the file and the table as they were and returns
// the message to show.
std::optional<std::string> Tabelle_Speichern(Bibliothekstabelle& t, int vsArt,
                                             const std::string& pfad);

// "Tabelle editieren" / "Tabelle sperren": toggles the lock.
void btn_EditTabClick(Bibliothekstabelle& t);

// The caption of btn_EditTab for the current lock state.
std::string EditTabBeschriftung(const Bibliothekstabelle& t);

// " Zeile einfügen": appends one empty row (editable only).
void btn_AddLineClick(Bibliothekstabelle& t);

// " Zeile Löschen ": blanks both cells of the selected row; the row stays until the next load
// and is not saved (editable only).
void DeleteLibLineClick(Bibliothekstabelle& t);

// The user edited a cell (editable only): spalte 0 name, 1 frequency.
void Zelle_Geaendert(Bibliothekstabelle& t, int zeile, int spalte, const std::string& text);

// "Tabelle speichern ": saves the unlocked table (`Tabelle_Speichern`).
std::optional<std::string> btn_SaveTabClick(Bibliothekstabelle& t, int vsArt,
                                            const std::string& pfad);

}  // namespace phonikon
