#include "projectfile/impact_block.h"

#include <cfloat>
#include <cmath>

#include "base/number_text.h"
#include "calc/impact_sound.h"

namespace phonikon {
namespace {

std::string EingabeUnbrauchbar(const std::string& grund) {
    return "Die Trittschall-Eingaben in der Datei wurden nicht übernommen: " + grund;
}

std::string Wiedergabe(const std::string* text) {
    return "\"" + (text ? *text : std::string()) + "\"";
}

// A mass or stiffness: the shortest text that reads back the same, with one decimal at least.
std::string MitDezimale(long double x) {
    std::string text = BlockZahlText(x);
    if (text.find_first_of(".Ee") == std::string::npos) text += ".0";
    return text;
}

}  // namespace

std::optional<Dateiblock> TrittschallBlock(const Projekt& p) {
    if (!p.Trittschall) return std::nullopt;
    const Trittschalleingabe& e = *p.Trittschall;
    Dateiblock b{std::string(kTrittschallBlock), {}, {}};
    b.werte = {{"Raum_unten", std::to_string(e.Raum_unten)},
               {"dLw_Art", std::string(DeltaLwArtText(e.dLw_Art))},
               {"dLw", BlockZahlText(e.dLw)},
               {"Estrich_m", MitDezimale(e.Estrich_m)},
               {"Estrich_s", MitDezimale(e.Estrich_s)}};
    return b;
}

std::optional<std::string> TrittschallAusBlock(const Dateiblock& block, Projekt& p) {
    p.Trittschall.reset();
    if (auto zuLang = BlockwertZuLang(block)) return EingabeUnbrauchbar(*zuLang);
    Trittschalleingabe e;
    const std::string* raum = block.Wert("Raum_unten");
    if (!raum || (*raum != "1" && *raum != "2"))
        return EingabeUnbrauchbar("Raum_unten = " + Wiedergabe(raum) + " ist weder 1 noch 2.");
    e.Raum_unten = *raum == "1" ? 1 : 2;
    const std::string* art = block.Wert("dLw_Art");
    const auto a = art ? DeltaLwArtAusText(*art) : std::nullopt;
    if (!a) return EingabeUnbrauchbar("unbekannte Art " + Wiedergabe(art) + " für ΔLw.");
    e.dLw_Art = *a;
    // What the fields take is stored as it is, also values the calculation then refuses: only
    // what no field can hold makes the block unusable. A missing value is the fields' 0.
    std::string grund;
    const std::string bereich = "ab 0";
    const auto dLw = BlockZahlImBereich(block, "dLw", DBL_MAX, bereich, 0.0L, grund);
    if (!dLw) return EingabeUnbrauchbar(grund);
    const auto m = BlockZahlImBereich(block, "Estrich_m", DBL_MAX, bereich, 0.0L, grund);
    if (!m) return EingabeUnbrauchbar(grund);
    const auto s = BlockZahlImBereich(block, "Estrich_s", DBL_MAX, bereich, 0.0L, grund);
    if (!s) return EingabeUnbrauchbar(grund);
    e.dLw = *dLw;
    e.Estrich_m = *m;
    e.Estrich_s = *s;
    TrittschallSetzen(p, e);
    return std::nullopt;
}

}  // namespace phonikon
