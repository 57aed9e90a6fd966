#include "printout/impact_rows.h"

#include "base/number_text.h"
#include "calc/impact_protocol.h"
#include "calc/impact_sound.h"
#include "calc/requirement.h"

namespace phonikon {
namespace {

using Rolle = Trittschallreihe::Rolle;

Formelsatz Zeichen(std::string text, std::string index = {}) {
    Formelsatz f{std::move(text), {}};
    if (!index.empty()) f.teile.push_back({std::move(index), {}});
    return f;
}

class Reihenbau {
  public:
    explicit Reihenbau(const Projekt& p) : p_(p), t_(p.TrittschallStand), sep_(p.Dezimaltrenner) {}

    std::vector<Trittschallreihe> Bauen() {
        Eingaben();
        Ergebnisse();
        for (const std::string& h : t_.hinweise) Neu(Rolle::Hinweis, "Hinweis: " + h);
        if (p_.TrittschallNachweisStand.gefordert) Nachweis();
        return std::move(r_);
    }

  private:
    std::string Masse(long double m) const { return FormatFixed(m, 5, 1, sep_) + " kg/m²"; }
    std::string Pegel(const std::optional<long double>& x) const {
        return TrittPegelText(*x, sep_);
    }

    Trittschallreihe& Neu(Rolle rolle, std::string beschreibung) {
        Trittschallreihe& r = r_.emplace_back();
        r.rolle = rolle;
        r.beschreibung = std::move(beschreibung);
        r.fett = rolle == Rolle::Ergebnis;
        return r;
    }
    // A row of the table: description, symbol, relation and value.
    Trittschallreihe& Reihe(Rolle rolle, std::string beschreibung, Formelsatz zeichen,
                            std::string wert, bool berechnet = true, std::string relation = "=") {
        Trittschallreihe& r = Neu(rolle, std::move(beschreibung));
        r.zeichen = std::move(zeichen);
        r.relation = std::move(relation);
        r.wert = std::move(wert);
        r.berechnet = berechnet;
        return r;
    }

    void Eingaben() {
        const int unten = p_.Trittschall && p_.Trittschall->Raum_unten == 1 ? 1 : 2;
        const long double volumen = unten == 1 ? p_.V_Raum1 : p_.V_Raum2;
        Neu(Rolle::Eingabe, "Raum unter der Decke:").wert = RaumUntenText(p_);
        if (volumen > 0)
            Reihe(Rolle::Eingabe, "Volumen des Raums unter der Decke:", Zeichen("V"),
                  FormatFixed(volumen, 5, 1, sep_) + " m³");
        else
            Reihe(Rolle::Eingabe, "Volumen des Raums unter der Decke:", Zeichen("V"),
                  "nicht angegeben", false);
        Reihe(Rolle::Eingabe, "flächenbezogene Masse der Decke:", Zeichen("m'"),
              Masse(p_.Element[0][0].mFlaeche));
        if (t_.Lnw_eq)
            Reihe(Rolle::Eingabe,
                  "äquivalenter bewerteter Norm-Trittschallpegel:", Zeichen("L", "n,w,eq"),
                  Pegel(t_.Lnw_eq));
        else
            Reihe(Rolle::Eingabe,
                  "äquivalenter bewerteter Norm-Trittschallpegel:", Zeichen("L", "n,w,eq"),
                  "nicht berechnet: gilt nur für Decken von 100 bis 600 kg/m²", false);
        if (t_.dLw)
            Reihe(Rolle::Eingabe, "Trittschallminderung:", Zeichen("ΔL", "w"),
                  Pegel(t_.dLw) + " (" + DeltaLwHerkunft(p_) + ")");
        else
            Reihe(Rolle::Eingabe, "Trittschallminderung:", Zeichen("ΔL", "w"),
                  "nicht berechnet: " + DeltaLwFehlt(), false);
        const std::string ohne = AusgelasseneFlanken(t_);
        const std::string grund =
            "Vorsatzschale f0 < " + std::to_string(kVorsatzschaleGrenzfrequenz) + " Hz";
        if (t_.mFlankenMittel)
            Reihe(Rolle::Eingabe,
                  "mittlere flächenbezogene Masse der Flankenwände:", Zeichen("m'", "f,m"),
                  Masse(*t_.mFlankenMittel) +
                      (ohne.empty() ? std::string() : " (ohne " + ohne + ": " + grund + ")"));
        else
            Reihe(Rolle::Eingabe,
                  "mittlere flächenbezogene Masse der Flankenwände:", Zeichen("m'", "f,m"),
                  "keine: alle Flankenwände mit " + grund, false);
        if (t_.K) {
            std::string wert = std::to_string(t_.K->K) + " dB";
            if (t_.K->m_Flanken > 0)
                wert += " (Tabellenwerte m' = " + std::to_string(t_.K->m_Decke) +
                        " kg/m², m'f,m = " + std::to_string(t_.K->m_Flanken) + " kg/m²)";
            Reihe(Rolle::Eingabe, "Korrekturwert:", Zeichen("K"), wert);
        }
    }

    std::string DeltaLwFehlt() const {
        const Trittschalleingabe& e = *p_.Trittschall;
        if (e.dLw_Art == DeltaLwArt::Direkt) return "Wert außerhalb von 0 bis 50 dB";
        if (!(e.Estrich_m > 0 && e.Estrich_s > 0)) return "m' und s' des Estrichs fehlen";
        return "die Estrichwerte ergeben einen Wert außerhalb von 0 bis 50 dB";
    }

    void Ergebnisse() {
        const char* norm = "bewerteter Norm-Trittschallpegel:";
        const char* standard = "bewerteter Standard-Trittschallpegel:";
        if (t_.L_n_w) {
            Reihe(Rolle::Ergebnis, norm, Zeichen("L'", "n,w"), Pegel(t_.L_n_w));
        } else {
            std::string fehlt = !t_.Lnw_eq && !t_.dLw ? "Ln,w,eq und ΔLw"
                                : !t_.Lnw_eq          ? "Ln,w,eq"
                                                      : "ΔLw";
            Reihe(Rolle::Ergebnis, norm, Zeichen("L'", "n,w"),
                  "nicht berechnet (ohne " + fehlt + ")", false);
        }
        if (t_.L_nT_w)
            Reihe(Rolle::Ergebnis, standard, Zeichen("L'", "nT,w"), Pegel(t_.L_nT_w));
        else
            Reihe(Rolle::Ergebnis, standard, Zeichen("L'", "nT,w"),
                  t_.L_n_w ? "nicht berechnet (Raumvolumen fehlt)" : "nicht berechnet (ohne L'n,w)",
                  false);
    }

    void Nachweis() {
        const Anforderung& a = *p_.TrittschallAnforderung;
        const Nachweisergebnis& n = p_.TrittschallNachweisStand;
        Trittschallreihe& kopf =
            Neu(Rolle::Urteil, "Nachweis" + (a.quelle.empty() ? "" : " nach " + a.quelle));
        kopf.wert = a.zeile;
        kopf.fett = true;
        // The impact requirement is a maximum of L'n,w.
        Reihe(Rolle::Urteil, "Anforderung:", Zeichen("zul. L'", "n,w"), DezibelText(a.wert_zehntel, sep_),
              true, "≤");
        Reihe(Rolle::Urteil, "Vorhaltemaß:", Zeichen("u", "prog"),
              ZehntelText(a.u_prog_zehntel, sep_) + " dB");
        if (!n.erfuellt) {
            Neu(Rolle::Urteil, "kein Nachweis: " + n.hinweis).fett = true;
            return;
        }
        Reihe(Rolle::Urteil, "Vergleichswert:", Formelsatz{"L'", {{"n,w", " + u"}, {"prog", ""}}},
              ZehntelText(n.vergleichswert_zehntel, sep_) + " dB");
        Trittschallreihe& urteil =
            Neu(Rolle::Urteil, std::string("Anforderung ") +
                                   (*n.erfuellt ? "erfüllt" : "nicht erfüllt") + " (Reserve " +
                                   ZehntelText(n.reserve_zehntel, sep_) + " dB)");
        urteil.erfuellt = n.erfuellt;
        urteil.fett = true;
    }

    const Projekt& p_;
    const Trittschallergebnis& t_;
    const char sep_;
    std::vector<Trittschallreihe> r_;
};

}  // namespace

std::vector<Trittschallreihe> Trittschallreihen(const Projekt& p) {
    if (!p.TrittschallStand.vorhanden || !p.EingabenVollstaendig || !p.Trittschall) return {};
    return Reihenbau(p).Bauen();
}

}  // namespace phonikon
