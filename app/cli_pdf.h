// "phonikon-cli pdf": hands the command to phonikon-pdf, so that the other commands never load Qt.
#pragma once

#include <string>
#include <vector>

namespace phonikon {

// Where phonikon-pdf lies for the command-line tool in the folder `eigenerOrdner`: beside it in
// the build tree, or <prefix>/lib/phonikon/ when the tool is installed in <prefix>/bin/. Empty
// when it is in neither place.
std::string PdfProgramm(const std::string& eigenerOrdner);

// Replaces the process by phonikon-pdf with `args`; returns only when that fails, with exit
// status 2 and a message.
int PdfBefehl(const std::vector<std::string>& args);

}  // namespace phonikon
