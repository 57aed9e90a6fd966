/*
 * Converts the calculation basis to its file word and display name and back; the parse compares
 * against GrundlageWort for both values, so any other word, a different case included, yields
 * nothing.
 */
#include "calc/calculation_basis.h"

namespace phonikon {

std::string_view GrundlageWort(Berechnungsgrundlage g) {
    return g == Berechnungsgrundlage::Din4109 ? "din4109" : "programm";
}

std::optional<Berechnungsgrundlage> GrundlageAusWort(std::string_view wort) {
    for (Berechnungsgrundlage g : {Berechnungsgrundlage::Programm, Berechnungsgrundlage::Din4109})
        if (wort == GrundlageWort(g)) return g;
    return std::nullopt;
}

std::string_view GrundlageName(Berechnungsgrundlage g) {
    return g == Berechnungsgrundlage::Din4109 ? "DIN 4109-2:2018" : "Programm-Modell";
}

}  // namespace phonikon
