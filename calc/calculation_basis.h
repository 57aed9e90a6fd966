// The calculation basis the proof of a project rests on: the program's own model (the default)
// or the method of DIN 4109-2:2018. Both are always calculated; the basis decides which numbers
// the verdict takes.
#pragma once

#include <optional>
#include <string_view>

namespace phonikon {

enum class Berechnungsgrundlage { Programm, Din4109 };

// "programm" or "din4109": the word of the file block, the JSON output and the command line.
std::string_view GrundlageWort(Berechnungsgrundlage g);
std::optional<Berechnungsgrundlage> GrundlageAusWort(std::string_view wort);

// "Programm-Modell" or "DIN 4109-2:2018": the name the window, the protocol and the report show.
std::string_view GrundlageName(Berechnungsgrundlage g);

}  // namespace phonikon
