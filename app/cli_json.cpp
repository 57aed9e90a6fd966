#include "app/cli_json.h"

#include "app/impact_json.h"
#include "app/requirement_json.h"
#include "base/json_text.h"
#include "calc/din4109_project.h"
#include "calc/sound_insulation.h"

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

// A result, or null where there is none.
void Zahl(std::string& out, const std::optional<long double>& x) {
    if (x)
        JsonZahl(out, *x);
    else
        out += "null";
}

void Anteile(std::string& out, const std::array<long double, 5>& anteile) {
    out += '[';
    for (int i = 0; i < 5; ++i) {
        if (i) out += ',';
        JsonZahl(out, anteile[i]);
    }
    out += ']';
}

// "din4109": the numbers by DIN 4109-2:2018, or null where there are none (incomplete input, a
// junction code outside the 20); DnT,w null while a volume is missing, "trittschall" null
// without impact numbers.
void Din4109(std::string& out, const Projekt& p) {
    out += ",\"din4109\":";
    if (!p.Din.berechnet()) {
        out += "null";
        return;
    }
    const Din4109Ergebnis& d = *p.Din.luft;
    std::array<std::array<long double, 3>, 5> K{}, R{};
    for (int i = 1; i <= 4; ++i)
        for (int w = 0; w < 3; ++w) {
            K[i][w] = d.Weg[i][w].K;
            R[i][w] = d.Weg[i][w].R;
        }
    out += "{\"R_w_Bau\":";
    JsonZahl(out, d.R_w_Bau);
    out += ",\"DnTw_12\":";
    Zahl(out, d.DnTw_12);
    out += ",\"DnTw_21\":";
    Zahl(out, d.DnTw_21);
    out += ",\"R_Dd\":";
    JsonZahl(out, d.R_Dd);
    out += ",\"K_ij\":";
    Pfade(out, K);
    out += ",\"R_ij\":";
    Pfade(out, R);
    out += ",\"anteile_prozent\":";
    Anteile(out, d.anteile);
    out += ",\"trittschall\":";
    if (const auto& t = p.Din.tritt) {
        out += "{\"K\":";
        JsonZahl(out, t->K);
        out += ",\"L_n_w\":";
        JsonZahl(out, t->L_n_w);
        out += ",\"L_nT_w\":";
        Zahl(out, t->L_nT_w);
        out += '}';
    } else {
        out += "null";
    }
    out += '}';
}

// The energy shares and the proof of the airborne requirement.
void Nachweis(std::string& out, const Projekt& p) {
    const Nachweisergebnis& n = p.NachweisStand;
    // The shares of the program's model, beside its other results; those by DIN 4109-2 stand
    // in "din4109".
    out += ",\"anteile_prozent\":";
    if (p.EingabenVollstaendig) {
        Anteile(out, Energieanteile(p.R_Anteil));
    } else {
        out += "null";
    }
    out += ",\"nachweis\":";
    NachweisJson(out, p.Nachweis, n, GrundlageWort(p.Grundlage));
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
    out += ",\"R_Anteil\":";
    Anteile(out, p.R_Anteil);
    out += ",\"K_ij\":";
    Pfade(out, p.K_ij);
    out += ",\"R_ij\":";
    Pfade(out, p.R_ij);
    Nachweis(out, p);
    out += ",\"trittschall\":" + TrittschallJson(p);
    Din4109(out, p);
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
