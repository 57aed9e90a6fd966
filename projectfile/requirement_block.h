// A requirement of a project in the file: a block after the record, written only when the
// requirement is set. The airborne requirement has the block "[Nachweis]", the impact
// requirement of a floor the block "[Trittschallnachweis]"; both have the same keys:
//   [Nachweis]
//   Groesse=R'w            (or DnT,w; L'n,w in [Trittschallnachweis])
//   Anforderung=53
//   u_prog=2.0
//   Quelle=DIN 4109-1:2018-01, Tabelle 2
//   Zeile=Wohnungstrennwände und Wände zwischen fremden Arbeitsräumen
// The impact requirement has a block of its own rather than keys in "[Nachweis]": a floor may
// carry it alone, and a program that knows only the airborne block then still reads that block
// unchanged. Keys in any order, unknown keys ignored.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/project_state.h"
#include "projectfile/file_blocks.h"

namespace phonikon {

// What tells the two requirement blocks apart.
struct Anforderungsblock {
    std::string_view name;     // the block's name
    std::string_view was;      // "Die Anforderung", "Die Trittschall-Anforderung"
    bool trittschall;          // L'n,w, which the block may leave unnamed; else R'w or DnT,w
    bool leereTexteSchreiben;  // Quelle and Zeile also when empty, as impact files have them
    std::optional<Anforderung> Projekt::*anforderung;
    std::string Projekt::*hinweis;  // why the file's requirement was not taken over
};

inline constexpr Anforderungsblock kNachweisBlock{
    "Nachweis", "Die Anforderung", false, false, &Projekt::Nachweis, &Projekt::NachweisHinweis};
inline constexpr Anforderungsblock kTrittschallNachweisBlock{
    "Trittschallnachweis",
    "Die Trittschall-Anforderung",
    true,
    true,
    &Projekt::TrittschallAnforderung,
    &Projekt::TrittschallAnforderungHinweis};

// The block of the project's requirement of that kind; nothing without one.
std::optional<Dateiblock> AnforderungBlock(const Anforderungsblock& art, const Projekt& p);

// Takes the requirement of the block into the project. A block that cannot be used (a quantity
// of the other kind, a value that is no number or out of range, a missing airborne quantity)
// leaves the project without that requirement and returns the message saying why. A missing
// u_prog is the quantity's default.
std::optional<std::string> AnforderungAusBlock(const Anforderungsblock& art,
                                               const Dateiblock& block, Projekt& p);

}  // namespace phonikon
