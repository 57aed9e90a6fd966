#include "calc/din4109_project.h"

#include "calc/calculation.h"
#include "calc/sound_insulation.h"

namespace phonikon {

Din4109Stand Din4109_Berechnen(const Projekt& p) {
    Din4109Stand s;
    if (!p.EingabenVollstaendig) return s;
    s.luft = Din4109_Luftschall(RechenfallDesProjekts(p));
    if (p.TrittschallStand.vorhanden && p.Trittschall) {
        const long double V = p.Trittschall->Raum_unten == 1 ? p.V_Raum1 : p.V_Raum2;
        s.tritt = Din4109_Trittschall(p.Element[0][0].mFlaeche, p.TrittschallStand, V);
    }
    return s;
}

Grundlagenwerte Luftschallwerte(const Projekt& p) {
    Grundlagenwerte w;
    if (!p.EingabenVollstaendig) {
        w.hinweis = "Eingaben unvollständig";
        return w;
    }
    if (p.Grundlage == Berechnungsgrundlage::Programm) {
        w.vorhanden = true;
        w.R_w_Bau = p.R_w_Bau;
        w.DnTw_12 = p.DnTw_12;
        w.DnTw_21 = p.DnTw_21;
        w.anteile = Energieanteile(p.R_Anteil);
        return w;
    }
    if (!p.Din.berechnet()) {
        const int i = p.Din.luft ? p.Din.luft->unbekannterStoss : 0;
        w.hinweis = i > 0 ? Din4109_StossUnbekannt(i, p.Stoss[i]) : "keine Werte nach DIN 4109-2";
        return w;
    }
    const Din4109Ergebnis& d = *p.Din.luft;
    w.vorhanden = true;
    w.R_w_Bau = d.R_w_Bau;
    w.DnTw_12 = d.DnTw_12.value_or(0);
    w.DnTw_21 = d.DnTw_21.value_or(0);
    w.anteile = d.anteile;
    return w;
}

std::optional<long double> TrittschallLnw(const Projekt& p) {
    if (p.Grundlage == Berechnungsgrundlage::Programm) return p.TrittschallStand.L_n_w;
    if (!p.Din.tritt) return std::nullopt;
    return p.Din.tritt->L_n_w;
}

}  // namespace phonikon
