// The search for constructions (Bauteilsuche): which construction of the catalogue, with which
// linings of the libraries, meets the target on the element the user chose, and which are the
// lightest, the thinnest or the ones with the largest reserve.
//
// Only the varied element changes; everything else of the project is taken once, and each
// variant runs through the same acoustics as the calculation of the window (Zeilenvariation),
// so that a variant written into the project shows exactly the R'w the search listed. Variants
// whose linings improve the element by the same amount share one evaluation.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/project_state.h"
#include "calc/requirement.h"
#include "calc/sound_insulation.h"
#include "lining/library_file.h"
#include "projectfile/search_space.h"

namespace phonikon {

// The element the search varies: the separating element (zeile 0), or the element of flank
// `zeile` on side `seite` (1 room 1, 2 room 2). The room-2 element of a flank that is
// "identisch zu Raum 1" follows its room-1 element, so such a flank is varied on side 1 only.
struct Suchelement {
    int zeile = 0;
    int seite = 1;

    bool operator==(const Suchelement&) const = default;
};

enum class Sortierung { masse, dicke, reserve };

// The lining libraries by `VS_Art` (1 wall, 2 ceiling, 3 screed; entry 0 unused).
using Vorsatzschalenbibliotheken = std::array<std::vector<Bibliothekseintrag>, 4>;

// The three libraries where the lining dialog finds them (the start directory first), with the
// message of each one that could not be read.
struct Bibliotheksladung {
    Vorsatzschalenbibliotheken bibliotheken;
    std::vector<std::string> fehler;
};
Bibliotheksladung SuchbibliothekenLaden(const std::string& startVerzeichnis);

struct Suchauftrag {
    Suchelement element;
    Suchraum raum;
    Anforderung ziel;  // the target, with its u_prog
    Sortierung sortierung = Sortierung::masse;
    int anzahl = 50;  // how many of the best to keep
    // Each construction once, with the linings that rank it best (the fewest, then the largest
    // reserve); otherwise every combination of linings is a variant of its own.
    bool jeAufbauEinmal = true;
    int threads = 0;  // 0: as many as the machine has cores
};

// One lining slot the search fills: its cell, its library and the usable entries of it (those
// whose frequency is a whole number, as the lining dialog demands).
struct Vorsatzachse {
    int zeile = 0, spalte = 1;
    int vsArt = 1;
    std::vector<int> eintraege;  // indices into the library
};

// The key of the axis's slot: "TB_VS1", "VS2_1" …
std::string Platzschluessel(const Vorsatzachse& a);

// The side a lining of the search goes on, for the user: "Raum 1 (Wohnen)", "Raum 1 und 2" for
// an identical flank.
std::string VorsatzseiteName(const Projekt& p, const Vorsatzachse& a, bool identisch);

// A variant that meets the target.
struct Treffer {
    int aufbau = 0;                    // index into Suchergebnis::aufbauten
    std::array<int, 2> vorsatz{0, 0};  // per lining axis: 0 none, k the k-th usable entry
    std::uint64_t nummer = 0;          // place in the search space: the last tie-break
    long double mFlaeche = 0;          // m' [kg/m²]
    long double dicke = 0;             // thickness of the three layers [cm]
    int vorsatzschalen = 0;            // lining slots filled
    long double Rw = 0;                // Rw of the element [dB]
    long double R_w_Bau = 0, DnTw_12 = 0, DnTw_21 = 0;
    Vergleich vergleich;

    // Filled for the listed variants only.
    std::string art;                    // the kind as the list names it, without trailing blanks
    std::array<std::string, 3> zeilen;  // description lines as the construction dialog writes them
    std::string steine;                 // the unit type, where the dialog offers the choice
    std::vector<std::string> vorsatzTexte;  // slot text of each lining, as the lining dialog
                                            // writes it
};

struct Suchergebnis {
    std::optional<std::string> fehler;  // why the search could not run
    bool abgebrochen = false;
    std::uint64_t varianten = 0;     // variants in the space
    std::uint64_t auswertungen = 0;  // acoustic evaluations they needed
    std::uint64_t erfuellt = 0;      // variants that meet the target
    double sekunden = 0;             // wall-clock time of the search

    Suchauftrag auftrag;
    std::vector<Aufbauvorschlag> aufbauten;
    std::vector<Vorsatzachse> achsen;  // at most two: the room-1 side first
    Vorsatzschalenbibliotheken bibliotheken;
    Rechenfall basis;        // the rest of the project as searched, for the check before applying
    bool identisch = false;  // the varied flank's room-2 element followed its room-1 element
    std::vector<Treffer> treffer;  // the best first
};

// Watching and stopping a search from another thread.
struct Suchsteuerung {
    std::atomic<bool> abbrechen{false};
    std::atomic<std::uint64_t> erledigt{0};  // variants done
    std::atomic<std::uint64_t> gesamt{0};    // variants in the space, set when the search starts
};

// Runs the search on the project as it stands; the project is only read. The threads share the
// constructions; the result does not depend on their number or timing.
Suchergebnis Bauteilsuche(const Projekt& p, const Suchauftrag& auftrag,
                          const Vorsatzschalenbibliotheken& bibliotheken,
                          Suchsteuerung* steuerung = nullptr);

// Whether `a` comes before `b` in the order asked for. Ties on the order's own quantity go to
// the lighter, then the thinner variant, then the one with fewer linings, the larger reserve
// and the earlier place in the space.
bool Besser(const Treffer& a, const Treffer& b, Sortierung s);

// The rest of the project as the search takes it: `q`, a copy of `p`, gets a placeholder for the
// varied element and is calculated; `basis` is then its situation. Returns why there is none
// (a text that is no number, missing inputs).
std::optional<std::string> SuchbasisBilden(const Projekt& p, const Suchelement& e, Projekt& q,
                                           Rechenfall& basis);

// The element named for the user: "Trennbauteil", "Flanke 2 (Außenwand)", "Flanke 2 / Raum 1 …".
std::string SuchelementName(const Projekt& p, const Suchelement& e);

// The varied element is a flank whose room-2 element follows its room-1 element.
bool FlankeIdentisch(const Projekt& p, int zeile);

}  // namespace phonikon
