/*
 * Turns the project's calculation basis into a file block and back: no block is written on the
 * program's model, and a missing or unknown model reads as the program's model with a message.
 */
#include "projectfile/basis_block.h"

namespace phonikon {

std::optional<Dateiblock> GrundlageBlock(const Projekt& p) {
    if (p.Grundlage == Berechnungsgrundlage::Programm) return std::nullopt;
    return Dateiblock{
        std::string(kGrundlageBlock), {{"Modell", std::string(GrundlageWort(p.Grundlage))}}, {}};
}

std::optional<std::string> GrundlageAusBlock(const Dateiblock& block, Projekt& p) {
    const std::string* modell = block.Wert("Modell");
    const auto g = modell ? GrundlageAusWort(*modell) : std::nullopt;
    // Set whatever the outcome; a block without "Modell" gives the message with empty quotes.
    p.Grundlage = g.value_or(Berechnungsgrundlage::Programm);
    if (g) return std::nullopt;
    return "Die Berechnungsgrundlage in der Datei wurde nicht übernommen: unbekanntes Modell \"" +
           (modell ? *modell : std::string()) + "\"; gerechnet wird mit dem " +
           std::string(GrundlageName(Berechnungsgrundlage::Programm)) + ".";
}

}  // namespace phonikon
