// The working state of the dialog "Anforderung" without its window: no requirement, a published
// one chosen by building type and element, or an own value with its quantity and source; and
// the safety margin u_prog.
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
    Art art = Art::Keine;
    int combo_Gebaeude = 0;  // index into Gebaeudearten()
    int combo_Bauteil = 0;   // index into VorgabenFuer(combo_Gebaeude)
    Nachweisgroesse combo_Groesse = Nachweisgroesse::R_w;
    std::string edit_Wert;    // own required value [dB]
    std::string edit_Quelle;  // own source ("VDI 4100, SSt II", "Vertrag" …)
    std::string edit_uprog;   // safety margin [dB]

    // Impact sound of a floor: none, a published maximum of L'n,w or an own one.
    Art tritt_art = Art::Keine;
    int combo_TrittGebaeude = 0;  // index into Gebaeudearten(Trittschallvorgaben())
    int combo_TrittBauteil = 0;   // index into VorgabenFuer(Trittschallvorgaben(), …)
    std::string edit_TrittWert;   // own highest L'n,w [dB]
    std::string edit_TrittQuelle;
    std::string edit_Tritt_uprog;  // safety margin for impact sound [dB]

    bool operator==(const AnforderungDialog&) const = default;
};

// The building types of the published requirements, in the order of the standard's tables.
std::vector<std::string_view> Gebaeudearten();
std::vector<std::string_view> Gebaeudearten(const std::vector<Anforderungsvorgabe>& vorgaben);

// The rows (indices into Anforderungsvorgaben(), or into `vorgaben`) of one building type.
std::vector<int> VorgabenFuer(int gebaeude);
std::vector<int> VorgabenFuer(const std::vector<Anforderungsvorgabe>& vorgaben, int gebaeude);

// The dialog as it opens on the project's requirement.
AnforderungDialog AnforderungDialogFuellen(const Projekt& p);

// The requirement the dialog stands for (nothing for "keine Anforderung"), or the German message
// why the input cannot be taken.
struct Anforderungseingabe {
    std::optional<Anforderung> anforderung;
    std::optional<std::string> fehler;
    std::optional<Trittschallanforderung> trittschall;
};
Anforderungseingabe AnforderungAuswerten(const AnforderungDialog& d, char sep);

// "Übernehmen": puts the requirements (airborne and impact) into the project and calculates;
// returns the message when the input cannot be taken (the project is then unchanged) or the
// calculation's conversion message. The project counts as changed only when a requirement
// changed.
std::optional<std::string> AnforderungUebernehmen(const AnforderungDialog& d, Projekt& p);

}  // namespace phonikon
