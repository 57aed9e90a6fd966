// The working state of the dialog "Anforderung" without its window. The dialog holds two
// requirements of one kind each, the airborne one (R'w or DnT,w) and, for a floor, the impact one
// (L'n,w); each is none, a published one chosen by standard, building type and element, or an
// own value with its source; and each has its safety margin u_prog.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/project_state.h"
#include "calc/requirement.h"

namespace phonikon {

struct AnforderungDialog {
    enum class Art { Keine, Vorgabe, Eigene };

    // One requirement as the dialog's panel holds it.
    struct Teil {
        Art art = Art::Keine;
        int combo_Norm = 0;      // index into Normen(trittschall)
        int combo_Gebaeude = 0;  // index into Gebaeudearten(trittschall, norm)
        int combo_Bauteil = 0;   // index into VorgabenFuer(trittschall, norm, gebaeude)
        Nachweisgroesse combo_Groesse = Nachweisgroesse::R_w;  // of an own requirement
        std::string edit_Wert;                                 // own required value [dB]
        std::string edit_Quelle;  // own source ("VDI 4100, SSt II", "Vertrag" …)
        std::string zeile;        // the row an own requirement brought from the file
        std::string edit_uprog;   // safety margin [dB]

        bool operator==(const Teil&) const = default;
    };
    Teil luft;
    Teil tritt{Art::Keine, 0, 0, 0, Nachweisgroesse::L_n_w, {}, {}, {}, {}};

    bool operator==(const AnforderungDialog&) const = default;
};

// The standards with published requirements of the kind (airborne or impact sound), in order.
std::vector<std::string_view> Normen(bool trittschall);
// The building types of a standard, in the order of its tables.
std::vector<std::string_view> Gebaeudearten(bool trittschall, int norm);
// The rows (indices into Anforderungsvorgaben()) of one building type of a standard.
std::vector<int> VorgabenFuer(bool trittschall, int norm, int gebaeude);

// Choosing none, a published or an own requirement: another kind starts without the source and
// row of the one before, so that an own value never cites a standard it does not come from.
void ArtWaehlen(AnforderungDialog::Teil& t, AnforderungDialog::Art art);

// The dialog as it opens on the project's requirements.
AnforderungDialog AnforderungDialogFuellen(const Projekt& p);

// The requirements the dialog stands for (nothing for "keine Anforderung"), or the German
// message why the input cannot be taken.
struct Anforderungseingabe {
    std::optional<Anforderung> anforderung;
    std::optional<std::string> fehler;
    std::optional<Anforderung> trittschall;
};
Anforderungseingabe AnforderungAuswerten(const AnforderungDialog& d, char sep);

// "Übernehmen": puts the requirements (airborne and impact) into the project and calculates;
// returns the message when the input cannot be taken (the project is then unchanged) or the
// calculation's conversion message. The project counts as changed only when a requirement
// changed.
std::optional<std::string> AnforderungUebernehmen(const AnforderungDialog& d, Projekt& p);

}  // namespace phonikon
