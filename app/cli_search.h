// "phonikon-cli suche": the search for constructions from the command line.
#pragma once

#include <string>
#include <vector>

namespace phonikon {

// The usage line of the command.
extern const char* const kSucheAufruf;

// Runs the command with the arguments after the word "suche". Exit status: 0 at least one
// variant meets the target, 1 none does, 2 the project could not be read or searched (missing
// inputs, DnT,w without room volumes), 64 wrong usage.
int SucheBefehl(const std::vector<std::string>& args);

}  // namespace phonikon
