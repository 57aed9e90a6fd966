// The space of the search for constructions (Bauteilsuche): which constructions of the catalogue
// and which linings of the libraries it runs through, described once as data, and how one of its
// constructions is set in the construction dialog — the way the search rates it and the way a
// found one is written into the project.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calc/project_state.h"
#include "construction/construction_dialog_state.h"

namespace phonikon {

// Linings from the libraries on the varied element: none, on one side, or on both sides. "eine"
// includes the variants without lining, "beide" those with one.
enum class Vorsatzschalenwahl { keine, eine, beide };

// The column of the wall-density reference table that gives the core densities of aerated
// concrete, clay brick and lightweight concrete.
enum class Tabellenmoertel { normal, leicht, duennbett };

// The kinds the search offers: Brevon masonry, concrete, aerated concrete, clay brick,
// lightweight concrete ("other constructions" need a typed core and have no catalogue).
inline constexpr int kSuchArten = 5;

// Core thicknesses [cm] of aerated concrete, clay brick and lightweight concrete.
inline constexpr std::array<long double, 7> kTabellenDicken{11.5L, 15.0L, 17.5L, 20.0L,
                                                            24.0L, 30.0L, 36.5L};
// Concrete: core thickness from … to … [cm] in steps of 1 cm.
inline constexpr int kBetonDickeVon = 10;
inline constexpr int kBetonDickeBis = 30;

// What the user narrowed the space to.
struct Suchraum {
    std::array<bool, kSuchArten> arten{true, true, true, true, true};  // by `Konstrukt`
    long double dickeVon = 0, dickeBis = 1000;  // core thickness [cm], both included
    Tabellenmoertel moertel = Tabellenmoertel::normal;
    Vorsatzschalenwahl vorsatzschalen = Vorsatzschalenwahl::keine;

    bool operator==(const Suchraum&) const = default;
};

// One construction of the space: the choices in the construction dialog that make it.
struct Aufbauvorschlag {
    int Konstrukt = 0;
    int B1 = 0, B3 = 0;  // plaster on either side (typed kinds: the plaster's values typed)
    int Moertel = 0, B2 = 0, B2b = 0;  // Brevon masonry: mortar, density class, thickness item
    int B2a = 0;                       // concrete
    long double d2 = 0;                // concrete and the typed kinds: core thickness [cm]
    long double roh2 = 0;  // typed kinds: wall density from the reference table [kg/m³]
    // Clay brick and lightweight concrete over 24 cm: the unit type (true: units with an
    // approval, deduction always; false: units after DIN). Both are in the space.
    std::optional<bool> zulassung1;

    bool operator==(const Aufbauvorschlag&) const = default;
};

// The core thickness of a construction [cm].
long double Kerndicke(const Aufbauvorschlag& v);

// The constructions of the space in a fixed order: kind by kind; Brevon masonry by mortar,
// density class and thickness (only what the delivery range holds), concrete by concrete and
// thickness, the typed kinds by reference-table row and thickness; then the unit type, then
// the plaster on the first and on the second side.
std::vector<Aufbauvorschlag> Aufbauten(const Suchraum& raum);

// The lining library (`VS_Art`) whose systems fit lining slot (zeile, spalte). A wall between
// the rooms: wall linings on it and on flanks 1 and 3, suspended ceilings on flank 2 (the
// ceiling), floating screeds on flank 4 (the floor). A floor between them (room 1 above): a
// floating screed on top, a suspended ceiling below, wall linings on the four flanks (walls).
int BibliothekFuerPlatz(int ausrichtung, int zeile, int spalte);

// The layer values and choices of construction `v` in a record, ready for AufbauAuswerten: m'
// and Rw come out as the construction dialog computes them (its texts are left empty).
Bauteil AlsBauteil(const Aufbauvorschlag& v);

// Sets the construction dialog, opened on an element, to construction `v` as a user would: the
// kind, the catalogue choices or the typed values, the unit type where offered, the user's own
// Rw switched off. Returns what "Übernehmen" would do.
Uebernahmepruefung AufbauEinstellen(AufbauDialog& d, const Aufbauvorschlag& v, const Projekt& p);

}  // namespace phonikon
