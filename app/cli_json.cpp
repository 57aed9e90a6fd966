#include "app/cli_json.h"

#include "app/impact_json.h"
#include "app/requirement_json.h"
#include "base/json_text.h"

namespace phonikon {
namespace {

void Pfade(std::string& out, const std::array<std::array<long double, 3>, 5>& werte) {
    out += '[';
    for (int i = 1; i <= 4; ++i) {
        out += i > 1 ? ",[" : "[";
        for (int w = 0; w < 3; ++w) {
            if (w) out += ',';
            JsonZahl(out, werte[i][w]);
        }
        out += ']';
    }
    out += ']';
}

// The energy shares and the proof of the airborne requirement.
void Nachweis(std::string& out, const Projekt& p) {
    const Nachweisergebnis& n = p.NachweisStand;
    out += ",\"anteile_prozent\":";
    if (n.anteileBerechnet) {
        out += '[';
        for (int i = 0; i < 5; ++i) {
            if (i) out += ',';
            JsonZahl(out, n.anteile[i]);
        }
        out += ']';
    } else {
        out += "null";
    }
    out += ",\"nachweis\":";
    NachweisJson(out, p.Nachweis, n);
}

}  // namespace

std::string ErgebnisJson(const std::string& datei, const Projekt& p) {
    std::string out;
    out.reserve(1024);
    out += "{\"datei\":";
    JsonText(out, datei);
    out += ",\"vollstaendig\":";
    out += p.EingabenVollstaendig ? "true" : "false";
    out += ",\"meldungen\":[";
    bool erste = true;
    for (const auto& m : p.Meldungen) {
        if (m.empty()) continue;
        if (!erste) out += ',';
        erste = false;
        JsonText(out, m);
    }
    out += "],\"R_w_Bau\":";
    JsonZahl(out, p.R_w_Bau);
    out += ",\"DnTw_12\":";
    JsonZahl(out, p.DnTw_12);
    out += ",\"DnTw_21\":";
    JsonZahl(out, p.DnTw_21);
    out += ",\"R_Dd\":";
    JsonZahl(out, p.R_Dd);
    out += ",\"R_Anteil\":[";
    for (int i = 0; i <= 4; ++i) {
        if (i) out += ',';
        JsonZahl(out, p.R_Anteil[i]);
    }
    out += "],\"K_ij\":";
    Pfade(out, p.K_ij);
    out += ",\"R_ij\":";
    Pfade(out, p.R_ij);
    Nachweis(out, p);
    out += ",\"trittschall\":" + TrittschallJson(p);
    out += '}';
    return out;
}

std::string FehlerJson(const std::string& datei, const std::string& meldung) {
    std::string out = "{\"datei\":";
    JsonText(out, datei);
    out += ",\"fehler\":";
    JsonText(out, meldung);
    out += '}';
    return out;
}

}  // namespace phonikon
