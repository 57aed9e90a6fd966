#include "calc/requirement.h"

#include <algorithm>
#include <cmath>

#include "base/number_text.h"
#include "calc/din4109_project.h"
#include "calc/impact_sound.h"
#include "calc/project_state.h"
#include "calc/sound_insulation.h"

namespace phonikon {
namespace {

constexpr std::string_view kDin1 = "DIN 4109-1:2018-01";
constexpr std::string_view kDin5 = "DIN 4109-5:2020";
constexpr std::string_view kTabelle2 = "DIN 4109-1:2018-01, Tabelle 2";
constexpr std::string_view kTabelle3 = "DIN 4109-1:2018-01, Tabelle 3";
constexpr std::string_view kTabelle4 = "DIN 4109-1:2018-01, Tabelle 4";
constexpr std::string_view kTabelle5 = "DIN 4109-1:2018-01, Tabelle 5";
constexpr std::string_view kTabelle6 = "DIN 4109-1:2018-01, Tabelle 6";
constexpr std::string_view kMehrfamilien =
    "Mehrfamilienhäuser, Bürogebäude, gemischt genutzte Gebäude";
constexpr std::string_view kMehrfamilien5 = "Mehrfamilienhäuser (erhöhte Anforderungen)";
constexpr std::string_view kReihenhaeuser = "Einfamilien-Reihenhäuser und Doppelhäuser";
constexpr std::string_view kBeherbergung = "Beherbergungsstätten";
constexpr std::string_view kKrankenhaeuser = "Krankenhäuser und Sanatorien";
constexpr std::string_view kSchulen = "Schulen und vergleichbare Einrichtungen";

// A value in dB rounded to whole tenths.
int Zehntel(long double wert) {
    return static_cast<int>(std::llround(wert * 10));
}

std::string Prozent(long double anteil, int nachkomma, char sep) {
    return FormatFixed(anteil, 18, nachkomma, sep) + " %";
}

// "R'w − u_prog", "L'n,w + u_prog": the comparison value as the verdict lines name it.
std::string Vergleichsgroesse(const Anforderung& a) {
    return std::string(GroesseText(a.groesse)) +
           (IstHoechstwert(a.groesse) ? " + u_prog" : " − u_prog");
}

std::string Urteil(const Nachweisergebnis& n) {
    return *n.erfuellt ? "erfüllt" : "nicht erfüllt";
}

// The window's lines: the requirement with its source, then the verdict ("R'w − u_prog = 55,8
// dB: erfüllt (Reserve 1,8 dB)") or why there is none.
std::vector<std::string> Fensterzeilen(const Anforderung& a, const Nachweisergebnis& n, char sep) {
    std::string kopf = "Anforderung: " + AnforderungText(a, sep);
    if (!a.quelle.empty()) kopf += " (" + a.quelle + ")";
    std::vector<std::string> zeilen{kopf};
    if (!n.erfuellt) {
        zeilen.push_back("kein Nachweis: " + n.hinweis);
        return zeilen;
    }
    zeilen.push_back(Vergleichsgroesse(a) + " = " + ZehntelText(n.vergleichswert_zehntel, sep) +
                     " dB: " + Urteil(n) + " (Reserve " + ZehntelText(n.reserve_zehntel, sep) +
                     " dB)");
    return zeilen;
}

// The protocol's lines of a requirement: its heading, the requirement, its source, u_prog, and
// the comparison value with the verdict, or why there is none.
std::vector<std::string> Protokollzeilen(const std::string& ueberschrift, const Anforderung& a,
                                         const Nachweisergebnis& n, char sep) {
    std::vector<std::string> z{ueberschrift, "", " Anforderung: " + AnforderungText(a, sep)};
    std::string herkunft = a.quelle;
    if (!a.zeile.empty()) herkunft += (herkunft.empty() ? "" : ": ") + a.zeile;
    if (!herkunft.empty()) z.push_back(" Quelle: " + herkunft);
    z.push_back(" Vorhaltemaß u_prog = " + ZehntelText(a.u_prog_zehntel, sep) + " [dB]");
    if (!n.erfuellt) {
        z.push_back(" kein Nachweis: " + n.hinweis);
        return z;
    }
    z.push_back(" Vergleichswert " + Vergleichsgroesse(a) + " = " +
                ZehntelText(n.vergleichswert_zehntel, sep) + " [dB]");
    z.push_back(" Anforderung " + Urteil(n) + " (Reserve " + ZehntelText(n.reserve_zehntel, sep) +
                " [dB])");
    return z;
}

// The airborne result a requirement is proved with, as shown: R'w, or the smaller DnT,w.
int ErgebnisZehntel(Nachweisgroesse g, long double R_w_Bau, long double DnTw_12,
                    long double DnTw_21) {
    return g == Nachweisgroesse::DnT_w
               ? std::min(AngezeigteZehntel(DnTw_12), AngezeigteZehntel(DnTw_21))
               : AngezeigteZehntel(R_w_Bau);
}

// The verdict of a result as shown, in tenths.
void Bewerten(const Anforderung& a, int ergebnis_zehntel, Nachweisergebnis& n) {
    const Vergleich v = Vergleichen(a, ergebnis_zehntel);
    n.vergleichswert_zehntel = v.vergleichswert_zehntel;
    n.reserve_zehntel = v.reserve_zehntel;
    n.erfuellt = n.reserve_zehntel >= 0;
}

}  // namespace

std::string_view GroesseText(Nachweisgroesse g) {
    switch (g) {
        case Nachweisgroesse::R_w:
            return "R'w";
        case Nachweisgroesse::DnT_w:
            return "DnT,w";
        case Nachweisgroesse::L_n_w:
            return "L'n,w";
    }
    return {};
}

std::optional<Nachweisgroesse> GroesseAusText(std::string_view text) {
    for (auto g : {Nachweisgroesse::R_w, Nachweisgroesse::DnT_w, Nachweisgroesse::L_n_w})
        if (text == GroesseText(g)) return g;
    return std::nullopt;
}

bool IstHoechstwert(Nachweisgroesse g) {
    return g == Nachweisgroesse::L_n_w;
}

Anforderung AnforderungFuer(Nachweisgroesse g, int wert_zehntel) {
    Anforderung a;
    a.groesse = g;
    a.wert_zehntel = wert_zehntel;
    a.u_prog_zehntel = UProgVorgabeZehntel(g);
    return a;
}

std::optional<int> ZehntelAusText(std::string_view text, char sep, int max_zehntel) {
    const auto zehntel = ParseTenths(text, sep);
    if (!zehntel || *zehntel < 0 || *zehntel > max_zehntel) return std::nullopt;
    return static_cast<int>(*zehntel);
}

const std::vector<Anforderungsvorgabe>& Anforderungsvorgaben() {
    constexpr auto R = Nachweisgroesse::R_w;
    constexpr auto L = Nachweisgroesse::L_n_w;
    static const std::vector<Anforderungsvorgabe> vorgaben{
        {kDin1, kMehrfamilien, kTabelle2, "Wohnungstrenndecken (auch -treppen)", R, 54},
        {kDin1, kMehrfamilien, kTabelle2,
         "Wohnungstrennwände und Wände zwischen fremden Arbeitsräumen", R, 53},
        {kDin1, kMehrfamilien, kTabelle2, "Treppenraumwände und Wände neben Hausfluren", R, 53},
        {kDin1, kMehrfamilien, kTabelle2,
         "Wände neben Durchfahrten oder Einfahrten von Sammelgaragen u. Ä.", R, 55},
        {kDin1, kMehrfamilien, kTabelle2, "Wände von Spiel- oder ähnlichen Gemeinschaftsräumen", R,
         55},
        {kDin1, kReihenhaeuser, kTabelle3,
         "Haustrennwände zu Aufenthaltsräumen im untersten Geschoss (erdberührt oder nicht)", R,
         59},
        {kDin1, kReihenhaeuser, kTabelle3,
         "Haustrennwände zu Aufenthaltsräumen, unter denen mindestens 1 Geschoss vorhanden ist", R,
         62},
        {kDin1, kBeherbergung, kTabelle4,
         "Wände zwischen Übernachtungsräumen sowie Fluren und Übernachtungsräumen", R, 47},
        {kDin1, kKrankenhaeuser, kTabelle5, "Decken, einschließlich Decken unter Fluren", R, 54},
        {kDin1, kKrankenhaeuser, kTabelle5, "Decken unter Bädern und WCs", R, 54},
        {kDin1, kKrankenhaeuser, kTabelle5,
         "Wände zwischen Krankenräumen, Untersuchungs- und Sprechzimmern, Fluren und diesen "
         "Räumen",
         R, 47},
        {kDin1, kKrankenhaeuser, kTabelle5,
         "Wände zwischen Räumen mit erhöhtem Ruhebedürfnis und besonderer Vertraulichkeit", R, 52},
        {kDin1, kKrankenhaeuser, kTabelle5,
         "Wände zwischen Operations- bzw. Behandlungsräumen und zu ihren Fluren", R, 42},
        {kDin1, kSchulen, kTabelle6, "Decken zwischen Unterrichtsräumen und Decken unter Fluren", R,
         55},
        {kDin1, kSchulen, kTabelle6, "Wände zwischen Unterrichtsräumen und zu Fluren", R, 47},
        {kDin1, kSchulen, kTabelle6, "Wände zwischen Unterrichtsräumen und Treppenhäusern", R, 52},
        {kDin1, kSchulen, kTabelle6,
         "Wände und Decken zu lauten Räumen (Speiseräume, Musikräume, Technikzentralen)", R, 55},
        {kDin1, kSchulen, kTabelle6,
         "Wände und Decken zu besonders lauten Räumen (Sporthallen, Küchen, Werkräume)", R, 60},

        {kDin1, kMehrfamilien, kTabelle2, "Wohnungstrenndecken (auch -treppen)", L, 50},
        {kDin1, kMehrfamilien, kTabelle2, "Trenndecken zwischen fremden Arbeitsräumen", L, 53},
        {kDin1, kMehrfamilien, kTabelle2, "Treppenläufe und -podeste", L, 53},
        {kDin1, kMehrfamilien, kTabelle2, "Decken unter Laubengängen", L, 53},
        {kDin1, kMehrfamilien, kTabelle2, "Decken innerhalb von Wohnungen über zwei Geschosse", L,
         50},
        {kDin1, kReihenhaeuser, kTabelle3, "Treppenläufe und -podeste", L, 46},
        {kDin1, kSchulen, kTabelle6, "Decken zwischen Unterrichtsräumen und unter Fluren", L, 53},

        {kDin5, kMehrfamilien5, kDin5, "Wohnungstrennwände", R, 56},
        {kDin5, kMehrfamilien5, kDin5, "Wohnungstrenndecken", R, 57},
        {kDin5, kMehrfamilien5, kDin5, "Wohnungstrenndecken", L, 45},
        {kDin5, kMehrfamilien5, kDin5, "Treppenläufe und -podeste", L, 47},
    };
    return vorgaben;
}

Anforderung AnforderungAus(const Anforderungsvorgabe& v) {
    Anforderung a = AnforderungFuer(v.groesse, v.wert * 10);
    a.quelle = std::string(v.quelle);
    a.zeile = std::string(v.bauteil);
    return a;
}

Nachweisergebnis Nachweis_Fuehren(const Projekt& p) {
    Nachweisergebnis n;
    // The figures of the basis the project chose.
    const Grundlagenwerte w = Luftschallwerte(p);
    if (w.vorhanden) {
        n.anteileBerechnet = true;
        n.anteile = w.anteile;
        for (int i = 1; i < 5; ++i)
            if (n.anteile[i] > n.anteile[n.massgebend]) n.massgebend = i;
    }
    if (!p.Nachweis) return n;
    const Anforderung& a = *p.Nachweis;
    n.gefordert = true;
    if (!p.EingabenVollstaendig) {
        n.hinweis = "Eingaben unvollständig";
        return n;
    }
    if (!w.vorhanden) {
        n.hinweis = w.hinweis;
        return n;
    }
    if (a.groesse == Nachweisgroesse::DnT_w && !(p.V_Raum1 > 0 && p.V_Raum2 > 0)) {
        n.hinweis =
            "Zur Berechnung der Schallpegeldifferenz DnT,w müssen die Raumvolumen vorgegeben "
            "werden";
        return n;
    }
    Bewerten(a, ErgebnisZehntel(a.groesse, w.R_w_Bau, w.DnTw_12, w.DnTw_21), n);
    return n;
}

void Nachweis_Aktualisieren(Projekt& p) {
    p.NachweisStand = Nachweis_Fuehren(p);
    p.Fenster.label_Nachweis = NachweisZeilen(p, p.NachweisStand);
}

int AngezeigteZehntel(long double wert) {
    const auto gezeigt = ParseReal(FormatFixed(wert, 3, 1, '.'), '.');
    return Zehntel(gezeigt ? *gezeigt : wert);
}

Vergleich Vergleichen(const Anforderung& a, int ergebnis_zehntel) {
    Vergleich v;
    if (IstHoechstwert(a.groesse)) {
        v.vergleichswert_zehntel = ergebnis_zehntel + a.u_prog_zehntel;
        v.reserve_zehntel = a.wert_zehntel - v.vergleichswert_zehntel;
    } else {
        v.vergleichswert_zehntel = ergebnis_zehntel - a.u_prog_zehntel;
        v.reserve_zehntel = v.vergleichswert_zehntel - a.wert_zehntel;
    }
    return v;
}

Vergleich Vergleichen(const Anforderung& a, long double R_w_Bau, long double DnTw_12,
                      long double DnTw_21) {
    return Vergleichen(a, ErgebnisZehntel(a.groesse, R_w_Bau, DnTw_12, DnTw_21));
}

std::string ZehntelKurzText(int zehntel, char sep) {
    return zehntel % 10 == 0 ? std::to_string(zehntel / 10) : ZehntelText(zehntel, sep);
}

std::string DezibelText(int zehntel, char sep) {
    return ZehntelKurzText(zehntel, sep) + " dB";
}

std::string ZehntelText(int zehntel, char sep) {
    return FormatFixed(zehntel / 10.0L, 18, 1, sep);
}

std::string AnforderungText(const Anforderung& a, char sep) {
    return "erf. " + std::string(GroesseText(a.groesse)) +
           (IstHoechstwert(a.groesse) ? " ≤ " : " = ") + DezibelText(a.wert_zehntel, sep);
}

std::string_view Urteilsfarbe(const std::optional<bool>& erfuellt) {
    return !erfuellt ? "#606060" : *erfuellt ? "#007000" : "#c00000";
}

std::string AnteilName(const Projekt& p, int i) {
    const Hauptfenster& f = p.Fenster;
    const std::string standard = i == 0 ? kStandardTrennbauteilName : StandardFlankenName(i);
    const std::string& name = i == 0 ? f.edit_TB : f.edit_Flanke[i];
    return name.empty() || name == standard ? standard : standard + " (" + name + ")";
}

std::vector<std::string> NachweisZeilen(const Projekt& p, const Nachweisergebnis& n) {
    if (!n.gefordert) {
        if (p.NachweisHinweis.empty()) return {};
        return {p.NachweisHinweis};
    }
    const char sep = p.Dezimaltrenner;
    std::vector<std::string> zeilen = Fensterzeilen(*p.Nachweis, n, sep);
    if (n.erfuellt)
        zeilen.push_back("maßgebend: " + AnteilName(p, n.massgebend) + ", " +
                         Prozent(n.anteile[n.massgebend], 0, sep));
    return zeilen;
}

std::vector<std::string> NachweisProtokoll(const Projekt& p, const Nachweisergebnis& n) {
    if (!n.gefordert) return {};
    const char sep = p.Dezimaltrenner;
    std::vector<std::string> z = Protokollzeilen(" NACHWEIS:", *p.Nachweis, n, sep);
    if (n.anteileBerechnet) {
        z.push_back("");
        z.push_back(" Anteile an der übertragenen Schallenergie:");
        for (int i = 0; i < 5; ++i)
            z.push_back("    " + AnteilName(p, i) + ": " + Prozent(n.anteile[i], 1, sep));
        z.push_back(" maßgebend: " + AnteilName(p, n.massgebend) + ", " +
                    Prozent(n.anteile[n.massgebend], 0, sep));
    }
    z.push_back(" " + std::string(98, '_'));
    return z;
}

Nachweisergebnis TrittschallNachweis_Fuehren(const Projekt& p) {
    Nachweisergebnis n;
    if (!p.TrittschallAnforderung) return n;
    n.gefordert = true;
    if (p.Ausrichtung != 1) {
        n.hinweis = "Trittschall nur bei Decken (Situation vertikal)";
    } else if (!p.Trittschall) {
        n.hinweis = "keine Trittschall-Eingaben";
    } else if (!p.EingabenVollstaendig) {
        n.hinweis = "Eingaben unvollständig";
    } else if (!TrittschallLnw(p)) {
        n.hinweis = "L'n,w nicht berechnet";
    } else {
        Bewerten(*p.TrittschallAnforderung, AngezeigteZehntel(*TrittschallLnw(p)), n);
    }
    return n;
}

std::vector<std::string> TrittschallNachweisZeilen(const Projekt& p, const Nachweisergebnis& n) {
    if (!n.gefordert) {
        if (p.TrittschallAnforderungHinweis.empty()) return {};
        return {p.TrittschallAnforderungHinweis};
    }
    return Fensterzeilen(*p.TrittschallAnforderung, n, p.Dezimaltrenner);
}

std::vector<std::string> TrittschallNachweisProtokoll(const Projekt& p, const Nachweisergebnis& n) {
    if (!n.gefordert) return {};
    return Protokollzeilen(" NACHWEIS TRITTSCHALL:", *p.TrittschallAnforderung, n,
                           p.Dezimaltrenner);
}

}  // namespace phonikon
