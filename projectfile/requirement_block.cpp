#include "projectfile/requirement_block.h"

#include "base/number_text.h"

namespace phonikon {
namespace {

std::string Unbrauchbar(const std::string& grund) {
    return "Die Anforderung in der Datei wurde nicht übernommen: " + grund;
}

}  // namespace

std::optional<Dateiblock> NachweisBlock(const Projekt& p) {
    if (!p.Nachweis) return std::nullopt;
    const Anforderung& a = *p.Nachweis;
    Dateiblock b{std::string(kNachweisBlock), {}};
    b.werte = {{"Groesse", std::string(GroesseText(a.groesse))},
               {"Anforderung", FormatGeneral(a.wert, '.')},
               {"u_prog", FormatFixed(a.u_prog, 18, 1, '.')}};
    if (!a.quelle.empty()) b.werte.emplace_back("Quelle", a.quelle);
    if (!a.zeile.empty()) b.werte.emplace_back("Zeile", a.zeile);
    return b;
}

std::optional<std::string> NachweisAusBlock(const Dateiblock& block, Projekt& p) {
    p.Nachweis.reset();
    const std::string* groesse = block.Wert("Groesse");
    const auto g = groesse ? GroesseAusText(*groesse) : std::nullopt;
    if (!g)
        return Unbrauchbar("unbekannte Größe \"" + (groesse ? *groesse : std::string()) + "\".");
    std::string grund;
    Anforderung a;
    const auto wert = BlockZahlImBereich(block, "Anforderung", kAnforderungMax, "von 0 bis 150 dB",
                                         std::nullopt, grund);
    if (!wert) return Unbrauchbar(grund);
    const auto u =
        BlockZahlImBereich(block, "u_prog", kUProgMax, "von 0 bis 10 dB", a.u_prog, grund);
    if (!u) return Unbrauchbar(grund);
    a.groesse = *g;
    a.wert = *wert;
    a.u_prog = *u;
    if (const std::string* q = block.Wert("Quelle")) a.quelle = *q;
    if (const std::string* z = block.Wert("Zeile")) a.zeile = *z;
    p.Nachweis = a;
    return std::nullopt;
}

}  // namespace phonikon
