#include "projectfile/requirement_block.h"

namespace phonikon {
namespace {

std::string Wiedergabe(const std::string* text) {
    return "\"" + (text ? *text : std::string()) + "\"";
}

// A required value or u_prog of the block in tenths; a missing key gives `fehlt` where set.
std::optional<int> Zehntel(const Dateiblock& block, std::string_view schluessel, int max_zehntel,
                           std::optional<int> fehlt, std::string& grund) {
    const std::string* text = block.Wert(schluessel);
    if (!text && fehlt) return fehlt;
    if (const auto z = text ? ZehntelAusText(*text, '.', max_zehntel) : std::nullopt) return z;
    grund = std::string(schluessel) + " = " + Wiedergabe(text) + " ist keine Zahl von 0 bis " +
            std::to_string(max_zehntel / 10) + " dB.";
    return std::nullopt;
}

}  // namespace

std::optional<Dateiblock> AnforderungBlock(const Anforderungsblock& art, const Projekt& p) {
    const std::optional<Anforderung>& anforderung = p.*art.anforderung;
    if (!anforderung) return std::nullopt;
    const Anforderung& a = *anforderung;
    Dateiblock b{std::string(art.name), {}, {}};
    b.werte = {{"Groesse", std::string(GroesseText(a.groesse))},
               {"Anforderung", ZehntelKurzText(a.wert_zehntel, '.')},
               {"u_prog", ZehntelText(a.u_prog_zehntel, '.')}};
    if (art.leereTexteSchreiben || !a.quelle.empty()) b.werte.emplace_back("Quelle", a.quelle);
    if (art.leereTexteSchreiben || !a.zeile.empty()) b.werte.emplace_back("Zeile", a.zeile);
    return b;
}

std::optional<std::string> AnforderungAusBlock(const Anforderungsblock& art,
                                               const Dateiblock& block, Projekt& p) {
    std::optional<Anforderung>& ziel = p.*art.anforderung;
    ziel.reset();
    auto unbrauchbar = [&art](const std::string& grund) {
        return std::string(art.was) + " in der Datei wurde nicht übernommen: " + grund;
    };
    const std::string* groesse = block.Wert("Groesse");
    auto g = groesse ? GroesseAusText(*groesse) : std::nullopt;
    if (!groesse && art.trittschall) g = Nachweisgroesse::L_n_w;
    if (!g || IstHoechstwert(*g) != art.trittschall)
        return unbrauchbar("unbekannte Größe " + Wiedergabe(groesse) + ".");
    std::string grund;
    const auto wert = Zehntel(block, "Anforderung", kAnforderungMaxZehntel, std::nullopt, grund);
    if (!wert) return unbrauchbar(grund);
    const auto u = Zehntel(block, "u_prog", kUProgMaxZehntel, UProgVorgabeZehntel(*g), grund);
    if (!u) return unbrauchbar(grund);
    if (auto zuLang = BlockwertZuLang(block)) return unbrauchbar(*zuLang);
    Anforderung a = AnforderungFuer(*g, *wert);
    a.u_prog_zehntel = *u;
    if (const std::string* q = block.Wert("Quelle")) a.quelle = *q;
    if (const std::string* z = block.Wert("Zeile")) a.zeile = *z;
    ziel = a;
    return std::nullopt;
}

}  // namespace phonikon
