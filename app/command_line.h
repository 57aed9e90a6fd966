// The command lines of phonikon-cli and phonikon-pdf: one parser, one set of options, one help.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/project_state.h"
#include "calc/requirement.h"

namespace phonikon {

// The requirement a command line sets for every file instead of the file's own.
struct Nachweisvorgabe {
    std::optional<Anforderung> anforderung;  // --anforderung 53 | R'w=53 | DnT,w=57
    std::optional<int> uProg;                // --u-prog 2, in tenths
};

struct Befehlszeile {
    std::vector<std::string> woerter;  // what is no option, in order: the command, the files
    std::optional<char> dezimal;       // --dezimal , | .
    bool ohneDeckblatt = false;        // --ohne-deckblatt
    Nachweisvorgabe nachweis;          // --anforderung, --u-prog
    bool hilfe = false;                // --hilfe, --help, -h
    bool version = false;              // --version
    std::string fehler;                // the first usage error, naming its option; empty if none
};

// Takes a command line apart. Options may stand anywhere; a value follows after "=" or as the
// next word ("--dezimal=." or "--dezimal ."). "--" ends the options, so that the words after it
// are files even when they begin with "-"; "-" alone is a word (standard output).
Befehlszeile Befehlszeile_Zerlegen(const std::vector<std::string>& args);

// The usage error of an option that `befehl` does not take, or empty.
std::string Befehlszeile_OptionenPruefen(const Befehlszeile& z, const std::string& befehl);

// The arguments for phonikon-pdf: the options written out, "--", then `dateien`, so that file
// names beginning with "-" arrive as files.
std::vector<std::string> Befehlszeile_FuerPdf(const Befehlszeile& z,
                                              const std::vector<std::string>& dateien);

// Puts the command line's requirement into a project just opened and renews its proof: an
// --anforderung replaces the file's requirement (with --u-prog, else the file's or the default
// u_prog); --u-prog alone changes the u_prog of the file's requirement.
void NachweisvorgabeAnwenden(const Nachweisvorgabe& v, Projekt& p);

// "53", "R'w=53" or "DnT,w=57.5": the quantity and the required value in dB (point or comma),
// 0 to 150 dB, taken in tenths; nothing for any other text.
std::optional<Anforderung> AnforderungAusText(const std::string& text);
// u_prog in dB (point or comma), 0 to 10 dB, in tenths.
std::optional<int> UProgAusText(const std::string& text);
// --hilfe, --help or -h.
bool IstHilfe(std::string_view name);

// The usage lines, printed with every usage error, and the whole help of the two programs.
extern const char* const kAufrufCli;
extern const char* const kAufrufPdf;
std::string HilfeCli();
std::string HilfePdf();

// "<programm> <version>" and a line end, for --version.
std::string Versionszeile(const std::string& programm);

}  // namespace phonikon
