#include "calc/impact_json.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "base/number_text.h"
#include "calc/requirement.h"

namespace phonikon {
namespace {

void Text(std::string& out, const std::string& s) {
    out += nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A result: 17 significant digits, as every result of the JSON output.
void Zahl(std::string& out, const std::optional<long double>& x) {
    out += x ? FormatDouble17(static_cast<double>(*x)) : "null";
}

// A figure of the proof: the shortest text that reads back as the same double (48.2, 50).
void Kurz(std::string& out, double x) {
    char buf[32];
    out.append(buf, std::to_chars(buf, buf + sizeof buf, x).ptr);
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
    Text(out, std::string(kTrittschallGroesse));
    Schluessel(out, "anforderung");
    Kurz(out, static_cast<double>(a.wert));
    Schluessel(out, "u_prog");
    Kurz(out, static_cast<double>(a.u_prog));
    if (n.erfuellt) {
        Schluessel(out, "vergleichswert");
        Kurz(out, n.vergleichswert_zehntel / 10.0);
        Schluessel(out, "reserve");
        Kurz(out, n.reserve_zehntel / 10.0);
        Schluessel(out, "erfuellt");
        out += *n.erfuellt ? "true" : "false";
    } else {
        Schluessel(out, "erfuellt");
        out += "null";
        Schluessel(out, "hinweis");
        Text(out, n.hinweis);
    }
    Schluessel(out, "quelle");
    Text(out, a.quelle);
    Schluessel(out, "zeile");
    Text(out, a.zeile);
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
        Text(out, t.hinweise[i]);
    }
    out += ']';
    Schluessel(out, "nachweis");
    Nachweis(out, p);
    out += '}';
    return out;
}

}  // namespace phonikon
