#include "app/impact_json.h"

#include "app/requirement_json.h"
#include "base/json_text.h"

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
    NachweisJson(out, p.TrittschallAnforderung, p.TrittschallNachweisStand,
                 GrundlageWort(p.Grundlage));
    out += '}';
    return out;
}

}  // namespace phonikon
