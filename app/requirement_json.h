// A requirement with its proof in the JSON output of the command-line tool, the same for the
// airborne ("nachweis") and the impact requirement ("trittschall" → "nachweis").
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/requirement.h"

namespace phonikon {

// null without a requirement, else {"groesse":…,"anforderung":…,"u_prog":…,"vergleichswert":…,
// "reserve":…,"erfuellt":…,"hinweis":…,"quelle":…,"zeile":…} with every key present: the figures
// of the proof in their tenths; "vergleichswert", "reserve" and "erfuellt" null with a "hinweis"
// saying why when no verdict is possible, "hinweis" null with a verdict; "quelle" and "zeile"
// null when the requirement has none; "grundlage" the basis whose figures the verdict takes
// ("programm" or "din4109").
void NachweisJson(std::string& out, const std::optional<Anforderung>& a, const Nachweisergebnis& n,
                  std::string_view grundlage);

}  // namespace phonikon
