#include "projectfile/search_apply.h"

#include "calc/calculation.h"
#include "calc/junction_codes.h"
#include "construction/construction_dialog_state.h"
#include "lining/library_table.h"
#include "lining/lining_dialog_state.h"

namespace phonikon {
namespace {

// The situation of the search without the varied element's own values and linings.
Rechenfall OhneVariiertesElement(Rechenfall f, const Suchelement& el, bool identisch) {
    for (int s = 0; s <= 2; ++s) {
        const bool element = el.zeile == 0 ? s == 0 : s > 0 && (identisch || s == el.seite);
        const bool vorsatz = s > 0 && (el.zeile == 0 || identisch || s == el.seite);
        if (element) f.Rw[el.zeile][s] = f.mFlaeche[el.zeile][s] = 0;
        if (vorsatz) f.f0_VS[el.zeile][s] = 0;
    }
    // The K values left by the run before count only where a junction code is unknown.
    for (int i = 1; i <= 4; ++i)
        if (StossVon(f.Stoss[i])) f.K_ij_vorher[i] = {};
    return f;
}

}  // namespace

std::optional<std::string> TrefferVeraltet(const Projekt& p, const Suchergebnis& e) {
    const char* const kVeraltet =
        "Das Projekt wurde seit der Suche geändert. Bitte starten Sie die Suche erneut.";
    const Suchelement& el = e.auftrag.element;
    if (FlankeIdentisch(p, el.zeile) != e.identisch) return kVeraltet;
    Projekt q = p;
    Rechenfall jetzt;
    if (SuchbasisBilden(p, el, q, jetzt)) return kVeraltet;
    if (OhneVariiertesElement(jetzt, el, e.identisch) !=
        OhneVariiertesElement(e.basis, el, e.identisch))
        return kVeraltet;
    return std::nullopt;
}

std::optional<std::string> TrefferUebernehmen(Projekt& p, const Suchergebnis& e, const Treffer& t) {
    const Suchelement& el = e.auftrag.element;
    std::optional<std::string> meldung;

    AufbauDialog d;
    AufbauDialogOeffnen(d, p, el.zeile, el.zeile == 0 ? 0 : el.seite);
    const Uebernahmepruefung pruefung =
        AufbauEinstellen(d, e.aufbauten[static_cast<std::size_t>(t.aufbau)], p);
    // The search lists only elements the dialog commits without a question.
    if (pruefung.ergebnis != Uebernahmepruefung::Ergebnis::Uebernehmen) return pruefung.text;
    meldung = AufbauUebernehmen(d, p);

    for (std::size_t x = 0; x < e.achsen.size(); ++x) {
        const Vorsatzachse& a = e.achsen[x];
        const int o = t.vorsatz[x];
        if (o == 0) {
            if (p.f0_VS[a.zeile][a.spalte] != 0 || !p.Fenster.edit_VS[a.zeile][a.spalte].empty())
                meldung = Button_TB_VS1clearClick(p, a.zeile, a.spalte);
            continue;
        }
        VorsatzschalenDialog vd;
        VS_Dialog_Oeffnen(vd, p, a.zeile, a.spalte);
        p.VS_Art = a.vsArt;  // the library's button in the dialog
        Tabelle_Fuellen(vd.Tabelle, e.bibliotheken[a.vsArt]);
        vd.Tabelle.Auswahl = a.eintraege[o - 1];
        meldung = Button_EnterClick(vd, p).rechenmeldung;
    }
    return meldung;
}

}  // namespace phonikon
