// Where the program's data files are found: the lining libraries, the help documents. The start
// directory comes first, so a user's own copy wins; then the folders that belong to the running
// program itself, found from its own path: the installed data folder (<prefix>/share/phonikon,
// for programs in <prefix>/bin and in <prefix>/lib/phonikon) and the data folder of the build
// tree (build/data beside the programs, one level up from the tests). No path of the machine the
// program was built on is compiled in, so an installed program never looks into a build tree.
#pragma once

#include <string>
#include <vector>

namespace phonikon {

// The path of data file `name`: the first of the start directory and the program's data folders
// that holds it; when none does, the path in the start directory (so a message names the place
// the user knows).
std::string DatenDatei(const std::string& startVerzeichnis, const std::string& name);

// The program's own data folders, in the order they are searched, derived from `programm`, the
// path of the running executable (empty: the running process's own).
std::vector<std::string> Datenordner(const std::string& programm = {});

}  // namespace phonikon
