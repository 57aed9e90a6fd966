#include "calc/impact_protocol.h"

#include "base/number_text.h"
#include "calc/impact_sound.h"
#include "calc/requirement.h"

namespace phonikon {
namespace {

const std::string kTrennlinie = " " + std::string(98, '_');

// The protocol's number form ⟨x; 4, 1⟩.
std::string Zahl(long double x, char sep) {
    return FormatFixed(x, 4, 1, sep);
}

std::string Ganz(long double x, char sep) {
    return FormatFixed(x, 18, 0, sep);
}

bool MitTrittschallzeilen(const Projekt& p) {
    return p.TrittschallStand.vorhanden && p.EingabenVollstaendig;
}

}  // namespace

std::string AusgelasseneFlanken(const Trittschallergebnis& t) {
    std::vector<int> weg;
    for (int i = 1; i <= 4; ++i)
        if (!t.flankeImMittel[i]) weg.push_back(i);
    if (weg.empty()) return {};
    std::string text = weg.size() == 1 ? "Flanke " : "Flanken ";
    for (std::size_t n = 0; n < weg.size(); ++n) text += (n ? ", " : "") + std::to_string(weg[n]);
    return text;
}

std::string RaumUntenText(const Projekt& p) {
    const int raum = p.Trittschall && p.Trittschall->Raum_unten == 1 ? 1 : 2;
    const std::string standard = StandardRaumName(raum);
    const std::string& name = p.Fenster.edit_room[raum];
    return name.empty() || name == standard ? standard : standard + " (" + name + ")";
}

std::string DeltaLwHerkunft(const Projekt& p) {
    if (!p.Trittschall) return {};
    const Trittschalleingabe& e = *p.Trittschall;
    const char sep = p.Dezimaltrenner;
    if (e.dLw_Art == DeltaLwArt::Direkt) return "Prüfzeugnis";
    std::string text = e.dLw_Art == DeltaLwArt::Estrich_Zement ? "Zement-/Calciumsulfatestrich"
                                                               : "Asphalt-/Trockenestrich";
    text += " m' = " + FormatGeneral(e.Estrich_m, sep) +
            " kg/m², s' = " + FormatGeneral(e.Estrich_s, sep) + " MN/m³";
    if (p.TrittschallStand.f0) text += ", f0 = " + Ganz(*p.TrittschallStand.f0, sep) + " Hz";
    return text;
}

std::string TrittPegelText(long double wert, char sep) {
    return FormatFixed(wert, 3, 1, sep) + " dB";
}

std::vector<std::string> TrittschallProtokoll(const Projekt& p) {
    if (!MitTrittschallzeilen(p)) return {};
    const Trittschallergebnis& t = p.TrittschallStand;
    const char sep = p.Dezimaltrenner;
    std::vector<std::string> z;
    z.push_back(" TRITTSCHALL (Decke, vereinfachtes Verfahren nach DIN EN 12354-2):");
    z.push_back("");
    z.push_back(" Raum unter der Decke: " + RaumUntenText(p));
    z.push_back("      flächenbezogene Masse der Decke m' = " +
                Zahl(p.Element[0][0].mFlaeche, sep) + " [kg/m²]");
    if (t.Lnw_eq)
        z.push_back("      äquivalenter bewerteter Norm-Trittschallpegel Ln,w,eq = " +
                    Zahl(*t.Lnw_eq, sep) + " [dB]");
    if (t.dLw)
        z.push_back("      Trittschallminderung ΔLw = " + Zahl(*t.dLw, sep) + " [dB] (" +
                    DeltaLwHerkunft(p) + ")");
    if (t.mFlankenMittel) {
        std::string zeile = "      mittlere flächenbezogene Masse der Flankenwände m'f,m = " +
                            Zahl(*t.mFlankenMittel, sep) + " [kg/m²]";
        const std::string weg = AusgelasseneFlanken(t);
        if (!weg.empty())
            zeile += " (ohne " + weg + ": Vorsatzschale f0 < " +
                     std::to_string(kVorsatzschaleGrenzfrequenz) + " Hz)";
        z.push_back(zeile);
    }
    if (t.K) {
        std::string zeile = "      Korrekturwert K = " + std::to_string(t.K->K) + " [dB]";
        if (t.K->m_Flanken > 0)
            zeile += " (Tabellenwerte m' = " + std::to_string(t.K->m_Decke) +
                     " [kg/m²], m'f,m = " + std::to_string(t.K->m_Flanken) + " [kg/m²])";
        z.push_back(zeile);
    }
    z.push_back("");
    if (t.L_n_w) {
        z.push_back(" bewerteter Norm-Trittschallpegel:");
        z.push_back(" L'n,w = " + Zahl(*t.L_n_w, sep) + " [dB]");
    } else {
        z.push_back(" Norm-Trittschallpegel L'n,w kann nicht berechnet werden!");
    }
    if (t.L_nT_w) {
        z.push_back(" bewerteter Standard-Trittschallpegel:");
        z.push_back(" L'nT,w = " + Zahl(*t.L_nT_w, sep) + " [dB]");
    }
    for (const std::string& h : t.hinweise) z.push_back(" Hinweis: " + h);
    z.push_back(" ");
    z.push_back(" (Berechnungsergebnisse ohne Vorhaltemaß)");
    const auto nachweis = TrittschallNachweisProtokoll(p, p.TrittschallNachweisStand);
    if (!nachweis.empty()) {
        z.push_back("");
        z.insert(z.end(), nachweis.begin(), nachweis.end());
    }
    z.push_back(kTrennlinie);
    return z;
}

}  // namespace phonikon
