#include "calc/requirement.h"

#include <cmath>

#include "base/number_text.h"
#include "calc/impact_sound.h"
#include "calc/project_state.h"
#include "calc/sound_insulation.h"

namespace phonikon {
namespace {

constexpr std::string_view kTabelle2 = "DIN 4109-1:2018-01, Tabelle 2";
constexpr std::string_view kTabelle3 = "DIN 4109-1:2018-01, Tabelle 3";
constexpr std::string_view kTabelle4 = "DIN 4109-1:2018-01, Tabelle 4";
constexpr std::string_view kTabelle5 = "DIN 4109-1:2018-01, Tabelle 5";
constexpr std::string_view kTabelle6 = "DIN 4109-1:2018-01, Tabelle 6";
constexpr std::string_view kMehrfamilien =
    "Mehrfamilienhäuser, Bürogebäude, gemischt genutzte Gebäude";
constexpr std::string_view kReihenhaeuser = "Einfamilien-Reihenhäuser und Doppelhäuser";
constexpr std::string_view kBeherbergung = "Beherbergungsstätten";
constexpr std::string_view kKrankenhaeuser = "Krankenhäuser und Sanatorien";
constexpr std::string_view kSchulen = "Schulen und vergleichbare Einrichtungen";

// A value in dB rounded to whole tenths.
int Zehntel(long double wert) {
    return static_cast<int>(std::llround(wert * 10));
}

// The value as the results panel shows it, in tenths: the result label's rounding to three
// significant digits and one decimal, read back.
int AngezeigteZehntel(long double wert) {
    const auto gezeigt = ParseReal(FormatFixed(wert, 3, 1, '.'), '.');
    return Zehntel(gezeigt ? *gezeigt : wert);
}

std::string Groesse(const Anforderung& a) {
    return std::string(GroesseText(a.groesse));
}

std::string Prozent(long double anteil, int nachkomma, char sep) {
    return FormatFixed(anteil, 18, nachkomma, sep) + " %";
}

std::string Vergleichsgroesse(const Anforderung& a) {
    return Groesse(a) + " − u_prog";
}

const std::string kTrittVergleich = std::string(kTrittschallGroesse) + " + u_prog";

std::string TrittKopf(const Trittschallanforderung& a, char sep) {
    return "Anforderung: erf. " + std::string(kTrittschallGroesse) + " ≤ " +
           DezibelText(a.wert, sep);
}

std::string Urteil(const Nachweisergebnis& n) {
    return *n.erfuellt ? "erfüllt" : "nicht erfüllt";
}

// The window's verdict line: "R'w − u_prog = 55,8 dB: erfüllt (Reserve 1,8 dB)".
std::string Urteilszeile(const std::string& vergleich, const Nachweisergebnis& n, char sep) {
    return vergleich + " = " + ZehntelText(n.vergleichswert_zehntel, sep) + " dB: " + Urteil(n) +
           " (Reserve " + ZehntelText(n.reserve_zehntel, sep) + " dB)";
}

// The protocol's lines under the requirement: its source, u_prog, and the comparison value with
// the verdict, or why there is none.
void Protokollurteil(std::vector<std::string>& z, const std::string& quelle,
                     const std::string& zeile, long double u_prog, const std::string& vergleich,
                     const Nachweisergebnis& n, char sep) {
    std::string herkunft = quelle;
    if (!zeile.empty()) herkunft += (herkunft.empty() ? "" : ": ") + zeile;
    if (!herkunft.empty()) z.push_back(" Quelle: " + herkunft);
    z.push_back(" Vorhaltemaß u_prog = " + FormatFixed(u_prog, 18, 1, sep) + " [dB]");
    if (!n.erfuellt) {
        z.push_back(" kein Nachweis: " + n.hinweis);
        return;
    }
    z.push_back(" Vergleichswert " + vergleich + " = " +
                ZehntelText(n.vergleichswert_zehntel, sep) + " [dB]");
    z.push_back(" Anforderung " + Urteil(n) + " (Reserve " + ZehntelText(n.reserve_zehntel, sep) +
                " [dB])");
}

}  // namespace

std::string_view GroesseText(Nachweisgroesse g) {
    return g == Nachweisgroesse::R_w ? "R'w" : "DnT,w";
}

std::optional<Nachweisgroesse> GroesseAusText(std::string_view text) {
    if (text == "R'w") return Nachweisgroesse::R_w;
    if (text == "DnT,w") return Nachweisgroesse::DnT_w;
    return std::nullopt;
}

const std::vector<Anforderungsvorgabe>& Anforderungsvorgaben() {
    static const std::vector<Anforderungsvorgabe> vorgaben{
        {kMehrfamilien, kTabelle2, "Wohnungstrenndecken (auch -treppen)", 54},
        {kMehrfamilien, kTabelle2, "Wohnungstrennwände und Wände zwischen fremden Arbeitsräumen",
         53},
        {kMehrfamilien, kTabelle2, "Treppenraumwände und Wände neben Hausfluren", 53},
        {kMehrfamilien, kTabelle2,
         "Wände neben Durchfahrten oder Einfahrten von Sammelgaragen u. Ä.", 55},
        {kMehrfamilien, kTabelle2, "Wände von Spiel- oder ähnlichen Gemeinschaftsräumen", 55},
        {kReihenhaeuser, kTabelle3,
         "Haustrennwände zu Aufenthaltsräumen im untersten Geschoss (erdberührt oder nicht)", 59},
        {kReihenhaeuser, kTabelle3,
         "Haustrennwände zu Aufenthaltsräumen, unter denen mindestens 1 Geschoss vorhanden ist",
         62},
        {kBeherbergung, kTabelle4,
         "Wände zwischen Übernachtungsräumen sowie Fluren und Übernachtungsräumen", 47},
        {kKrankenhaeuser, kTabelle5, "Decken, einschließlich Decken unter Fluren", 54},
        {kKrankenhaeuser, kTabelle5, "Decken unter Bädern und WCs", 54},
        {kKrankenhaeuser, kTabelle5,
         "Wände zwischen Krankenräumen, Untersuchungs- und Sprechzimmern, Fluren und diesen "
         "Räumen",
         47},
        {kKrankenhaeuser, kTabelle5,
         "Wände zwischen Räumen mit erhöhtem Ruhebedürfnis und besonderer Vertraulichkeit", 52},
        {kKrankenhaeuser, kTabelle5,
         "Wände zwischen Operations- bzw. Behandlungsräumen und zu ihren Fluren", 42},
        {kSchulen, kTabelle6, "Decken zwischen Unterrichtsräumen und Decken unter Fluren", 55},
        {kSchulen, kTabelle6, "Wände zwischen Unterrichtsräumen und zu Fluren", 47},
        {kSchulen, kTabelle6, "Wände zwischen Unterrichtsräumen und Treppenhäusern", 52},
        {kSchulen, kTabelle6,
         "Wände und Decken zu lauten Räumen (Speiseräume, Musikräume, Technikzentralen)", 55},
        {kSchulen, kTabelle6,
         "Wände und Decken zu besonders lauten Räumen (Sporthallen, Küchen, Werkräume)", 60},
    };
    return vorgaben;
}

Anforderung AnforderungAus(const Anforderungsvorgabe& v) {
    Anforderung a;
    a.groesse = Nachweisgroesse::R_w;
    a.wert = v.wert;
    a.quelle = std::string(v.quelle);
    a.zeile = std::string(v.bauteil);
    return a;
}

Nachweisergebnis Nachweis_Fuehren(const Projekt& p) {
    Nachweisergebnis n;
    if (p.EingabenVollstaendig) {
        n.anteileBerechnet = true;
        n.anteile = Energieanteile(p.R_Anteil);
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
    if (a.groesse == Nachweisgroesse::DnT_w && !(p.V_Raum1 > 0 && p.V_Raum2 > 0)) {
        n.hinweis =
            "Zur Berechnung der Schallpegeldifferenz DnT,w müssen die Raumvolumen vorgegeben "
            "werden";
        return n;
    }
    const Vergleich v = Vergleichen(a, p.R_w_Bau, p.DnTw_12, p.DnTw_21);
    n.vergleichswert_zehntel = v.vergleichswert_zehntel;
    n.reserve_zehntel = v.reserve_zehntel;
    n.erfuellt = n.reserve_zehntel >= 0;
    return n;
}

void Nachweis_Aktualisieren(Projekt& p) {
    p.NachweisStand = Nachweis_Fuehren(p);
    p.Fenster.label_Nachweis = NachweisZeilen(p, p.NachweisStand);
}

Vergleich Vergleichen(const Anforderung& a, long double R_w_Bau, long double DnTw_12,
                      long double DnTw_21) {
    const int ergebnis = a.groesse == Nachweisgroesse::DnT_w
                             ? std::min(AngezeigteZehntel(DnTw_12), AngezeigteZehntel(DnTw_21))
                             : AngezeigteZehntel(R_w_Bau);
    Vergleich v;
    v.vergleichswert_zehntel = ergebnis - Zehntel(a.u_prog);
    v.reserve_zehntel = v.vergleichswert_zehntel - Zehntel(a.wert);
    return v;
}

std::string DezibelText(long double wert, char sep) {
    const int z = Zehntel(wert);
    return (z % 10 == 0 ? std::to_string(z / 10) : ZehntelText(z, sep)) + " dB";
}

std::string ZehntelText(int zehntel, char sep) {
    return FormatFixed(zehntel / 10.0L, 18, 1, sep);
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
    const Anforderung& a = *p.Nachweis;
    const char sep = p.Dezimaltrenner;
    std::string kopf = "Anforderung: erf. " + Groesse(a) + " = " + DezibelText(a.wert, sep);
    if (!a.quelle.empty()) kopf += " (" + a.quelle + ")";
    std::vector<std::string> zeilen{kopf};
    if (!n.erfuellt) {
        zeilen.push_back("kein Nachweis: " + n.hinweis);
        return zeilen;
    }
    zeilen.push_back(Urteilszeile(Vergleichsgroesse(a), n, sep));
    zeilen.push_back("maßgebend: " + AnteilName(p, n.massgebend) + ", " +
                     Prozent(n.anteile[n.massgebend], 0, sep));
    return zeilen;
}

std::vector<std::string> NachweisProtokoll(const Projekt& p, const Nachweisergebnis& n) {
    if (!n.gefordert) return {};
    const Anforderung& a = *p.Nachweis;
    const char sep = p.Dezimaltrenner;
    std::vector<std::string> z;
    z.push_back(" NACHWEIS:");
    z.push_back("");
    z.push_back(" Anforderung: erf. " + Groesse(a) + " = " + DezibelText(a.wert, sep));
    Protokollurteil(z, a.quelle, a.zeile, a.u_prog, Vergleichsgroesse(a), n, sep);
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

const std::vector<Anforderungsvorgabe>& Trittschallvorgaben() {
    static const std::vector<Anforderungsvorgabe> vorgaben{
        {kMehrfamilien, kTabelle2, "Wohnungstrenndecken (auch -treppen)", 50},
        {kMehrfamilien, kTabelle2, "Trenndecken zwischen fremden Arbeitsräumen", 53},
        {kMehrfamilien, kTabelle2, "Treppenläufe und -podeste", 53},
        {kMehrfamilien, kTabelle2, "Decken unter Laubengängen", 53},
        {kMehrfamilien, kTabelle2, "Decken innerhalb von Wohnungen über zwei Geschosse", 50},
        {kReihenhaeuser, kTabelle3, "Treppenläufe und -podeste", 46},
        {kSchulen, kTabelle6, "Decken zwischen Unterrichtsräumen und unter Fluren", 53},
    };
    return vorgaben;
}

Trittschallanforderung TrittschallanforderungAus(const Anforderungsvorgabe& v) {
    Trittschallanforderung a;
    a.wert = v.wert;
    a.quelle = std::string(v.quelle);
    a.zeile = std::string(v.bauteil);
    return a;
}

Nachweisergebnis TrittschallNachweis_Fuehren(const Projekt& p) {
    Nachweisergebnis n;
    if (!p.TrittschallAnforderung) return n;
    const Trittschallanforderung& a = *p.TrittschallAnforderung;
    n.gefordert = true;
    const Trittschallergebnis& t = p.TrittschallStand;
    if (p.Ausrichtung != 1) {
        n.hinweis = "Trittschall nur bei Decken (Situation vertikal)";
    } else if (!p.Trittschall) {
        n.hinweis = "keine Trittschall-Eingaben";
    } else if (!p.EingabenVollstaendig) {
        n.hinweis = "Eingaben unvollständig";
    } else if (!t.L_n_w) {
        n.hinweis = "L'n,w nicht berechnet";
    } else {
        n.vergleichswert_zehntel = AngezeigteZehntel(*t.L_n_w) + Zehntel(a.u_prog);
        n.reserve_zehntel = Zehntel(a.wert) - n.vergleichswert_zehntel;
        n.erfuellt = n.reserve_zehntel >= 0;
    }
    return n;
}

std::vector<std::string> TrittschallNachweisZeilen(const Projekt& p, const Nachweisergebnis& n) {
    if (!n.gefordert) {
        if (p.TrittschallAnforderungHinweis.empty()) return {};
        return {p.TrittschallAnforderungHinweis};
    }
    const Trittschallanforderung& a = *p.TrittschallAnforderung;
    const char sep = p.Dezimaltrenner;
    std::string kopf = TrittKopf(a, sep);
    if (!a.quelle.empty()) kopf += " (" + a.quelle + ")";
    std::vector<std::string> zeilen{kopf};
    if (!n.erfuellt) {
        zeilen.push_back("kein Nachweis: " + n.hinweis);
        return zeilen;
    }
    zeilen.push_back(Urteilszeile(kTrittVergleich, n, sep));
    return zeilen;
}

std::vector<std::string> TrittschallNachweisProtokoll(const Projekt& p, const Nachweisergebnis& n) {
    if (!n.gefordert) return {};
    const Trittschallanforderung& a = *p.TrittschallAnforderung;
    const char sep = p.Dezimaltrenner;
    std::vector<std::string> z;
    z.push_back(" NACHWEIS TRITTSCHALL:");
    z.push_back("");
    z.push_back(" " + TrittKopf(a, sep));
    Protokollurteil(z, a.quelle, a.zeile, a.u_prog, kTrittVergleich, n, sep);
    return z;
}

}  // namespace phonikon
