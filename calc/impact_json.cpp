#include "calc/impact_json.h"

#include "base/json_text.h"
#include "calc/requirement.h"

namespace phonikon {
namespace {

// A result, or null where there is none.
void Zahl(std::string& out, const std::optional<long double>& x) {
    if (x)
        JsonZahl(out, *x);
    else
        out += "null";
}

void Schluessel(std::string& out, const char* name) {
    out += ",\"";
    out += name;
    out += "\":";
}

void Nachweis(std::string& out, const Projekt& p) {
    const Nachweisergebnis& n = p.TrittschallNachweisStand;
    if (!n.gefordert) {
        out += "null";
        return;
    }
    const Trittschallanforderung& a = *p.TrittschallAnforderung;
    out += "{\"groesse\":";
    JsonText(out, std::string(kTrittschallGroesse));
    Schluessel(out, "anforderung");
    JsonKurz(out, static_cast<double>(a.wert));
    Schluessel(out, "u_prog");
    JsonKurz(out, static_cast<double>(a.u_prog));
    if (n.erfuellt) {
        Schluessel(out, "vergleichswert");
        JsonKurz(out, n.vergleichswert_zehntel / 10.0);
        Schluessel(out, "reserve");
        JsonKurz(out, n.reserve_zehntel / 10.0);
        Schluessel(out, "erfuellt");
        out += *n.erfuellt ? "true" : "false";
    } else {
        Schluessel(out, "erfuellt");
        out += "null";
        Schluessel(out, "hinweis");
        JsonText(out, n.hinweis);
    }
    Schluessel(out, "quelle");
    JsonText(out, a.quelle);
    Schluessel(out, "zeile");
    JsonText(out, a.zeile);
    out += '}';
}

}  // namespace

std::string TrittschallJson(const Projekt& p) {
    const Trittschallergebnis& t = p.TrittschallStand;
    if (!t.vorhanden) return "null";
    std::string out = "{\"Lnw_eq\":";
    Zahl(out, t.Lnw_eq);
    Schluessel(out, "dLw");
    Zahl(out, t.dLw);
    Schluessel(out, "K");
    out += t.K ? std::to_string(t.K->K) : "null";
    Schluessel(out, "L_n_w");
    Zahl(out, t.L_n_w);
    Schluessel(out, "L_nT_w");
    Zahl(out, t.L_nT_w);
    Schluessel(out, "f0");
    Zahl(out, t.f0);
    Schluessel(out, "hinweise");
    out += '[';
    for (std::size_t i = 0; i < t.hinweise.size(); ++i) {
        if (i) out += ',';
        JsonText(out, t.hinweise[i]);
    }
    out += ']';
    Schluessel(out, "nachweis");
    Nachweis(out, p);
    out += '}';
    return out;
}

}  // namespace phonikon
