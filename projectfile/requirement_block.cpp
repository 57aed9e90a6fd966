#include "projectfile/requirement_block.h"

#include "base/number_text.h"

namespace phonikon {
namespace {

std::string Unbrauchbar(const std::string& grund) {
    return "Die Anforderung in der Datei wurde nicht übernommen: " + grund;
}

// A value of the block within [0, max], or the reason why not.
std::optional<long double> Zahl(const Dateiblock& block, std::string_view schluessel,
                                long double max, std::string& grund) {
    const std::string* text = block.Wert(schluessel);
    const auto wert = text ? BlockZahl(*text) : std::nullopt;
    if (wert && *wert >= 0 && *wert <= max) return wert;
    grund = std::string(schluessel) + " = \"" + (text ? *text : std::string()) +
            "\" ist keine Zahl von 0 bis " + FormatGeneral(max, ',') + " dB.";
    return std::nullopt;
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
    const auto wert = Zahl(block, "Anforderung", kAnforderungMax, grund);
    if (!wert) return Unbrauchbar(grund);
    Anforderung a;
    a.groesse = *g;
    a.wert = *wert;
    if (block.Wert("u_prog")) {
        const auto u = Zahl(block, "u_prog", kUProgMax, grund);
        if (!u) return Unbrauchbar(grund);
        a.u_prog = *u;
    }
    if (const std::string* q = block.Wert("Quelle")) a.quelle = *q;
    if (const std::string* z = block.Wert("Zeile")) a.zeile = *z;
    p.Nachweis = a;
    return std::nullopt;
}

}  // namespace phonikon
