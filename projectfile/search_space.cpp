#include "projectfile/search_space.h"

#include "base/number_text.h"
#include "construction/catalogue.h"
#include "construction/mass_curve.h"
#include "lining/library_file.h"

namespace phonikon {
namespace {

int TabellenRohdichte(const WandRohdichteZeile& z, Tabellenmoertel m) {
    switch (m) {
        case Tabellenmoertel::leicht:
            return z.Leichtmoertel;
        case Tabellenmoertel::duennbett:
            return z.Duennbettmoertel;
        case Tabellenmoertel::normal:
            break;
    }
    return z.Normalmoertel;
}

// Units of a kind are made only up to a density class: aerated concrete up to 1,0 kg/dm³,
// lightweight concrete up to 2,0, clay units in every class of the table. The light-mortar column
// holds only for units up to 1,0 kg/dm³, as its head says. Rows beyond would offer walls no one
// can build (a 24 cm aerated concrete wall of 1900 kg/m³).
bool Hergestellt(int art, const WandRohdichteZeile& z, Tabellenmoertel m) {
    long double grenze = 2.2L;
    if (art == kKonstruktPorenbeton || m == Tabellenmoertel::leicht)
        grenze = 1.0L;
    else if (art == kKonstruktLeichtbeton)
        grenze = 2.0L;
    const auto steinrohdichte = ParseReal(z.Steinrohdichte, ',');
    return steinrohdichte && *steinrohdichte <= grenze + 1e-9L;
}

bool ImDickenbereich(const Suchraum& raum, long double d) {
    return d >= raum.dickeVon && d <= raum.dickeBis;
}

// A core with every plaster on either side, and where the pair of unit types is offered, with
// both unit types.
void MitPutzen(Aufbauvorschlag v, std::vector<Aufbauvorschlag>& liste) {
    std::vector<std::optional<bool>> steine{std::nullopt};
    if (ZulassungAngeboten(v.Konstrukt, Kerndicke(v))) steine = {true, false};
    for (const auto& zulassung : steine) {
        v.zulassung1 = zulassung;
        for (int b1 = 0; b1 < static_cast<int>(kPutze.size()); ++b1)
            for (int b3 = 0; b3 < static_cast<int>(kPutze.size()); ++b3) {
                v.B1 = b1;
                v.B3 = b3;
                liste.push_back(v);
            }
    }
}

}  // namespace

long double Kerndicke(const Aufbauvorschlag& v) {
    if (v.Konstrukt == kKonstruktBrevon) return BrevonDicke(v.B2b).value_or(0);
    return v.d2;
}

std::vector<Aufbauvorschlag> Aufbauten(const Suchraum& raum) {
    std::vector<Aufbauvorschlag> liste;
    for (int art = 0; art < kSuchArten; ++art) {
        if (!raum.arten[art]) continue;
        Aufbauvorschlag v;
        v.Konstrukt = art;
        if (art == kKonstruktBrevon) {
            for (int moertel = 0; moertel < static_cast<int>(kMoertelTexte.size()); ++moertel)
                for (int klasse = 0; klasse < static_cast<int>(kRohdichteklassenTexte.size());
                     ++klasse)
                    for (int dicke = 0; dicke < static_cast<int>(kBrevonWanddicken.size());
                         ++dicke) {
                        if (!ImLieferprogramm(moertel, klasse, dicke)) continue;
                        v.Moertel = moertel;
                        v.B2 = klasse;
                        v.B2b = dicke;
                        if (ImDickenbereich(raum, Kerndicke(v))) MitPutzen(v, liste);
                    }
        } else if (art == kKonstruktBeton) {
            for (int beton = 0; beton < static_cast<int>(kBetone.size()); ++beton)
                for (int d = kBetonDickeVon; d <= kBetonDickeBis; ++d) {
                    v.B2a = beton;
                    v.d2 = d;
                    if (ImDickenbereich(raum, v.d2)) MitPutzen(v, liste);
                }
        } else {
            for (const WandRohdichteZeile& zeile : kWandRohdichteTabelle)
                for (long double d : kTabellenDicken) {
                    if (!Hergestellt(art, zeile, raum.moertel)) continue;
                    v.roh2 = TabellenRohdichte(zeile, raum.moertel);
                    v.d2 = d;
                    if (ImDickenbereich(raum, v.d2)) MitPutzen(v, liste);
                }
        }
    }
    return liste;
}

int BibliothekFuerPlatz(int ausrichtung, int zeile, int spalte) {
    if (ausrichtung == 1) {
        if (zeile == 0) return spalte == 1 ? kVSArtEstrich : kVSArtDecke;
        return kVSArtWand;
    }
    if (zeile == 2) return kVSArtDecke;
    if (zeile == 4) return kVSArtEstrich;
    return kVSArtWand;
}

Bauteil AlsBauteil(const Aufbauvorschlag& v) {
    Bauteil b;
    b.Konstrukt = v.Konstrukt;
    b.B1 = v.B1;
    b.B3 = v.B3;
    b.Moertel = v.Moertel;
    b.B2 = v.B2;
    b.B2b = v.B2b;
    b.B2a = v.B2a;
    b.d2 = v.d2;
    if (v.Konstrukt != kKonstruktBrevon && v.Konstrukt != kKonstruktBeton) {
        b.roh1 = kPutze[v.B1].Rohdichte;
        b.d1 = kPutze[v.B1].Dicke;
        b.roh2 = v.roh2;
        b.roh3 = kPutze[v.B3].Rohdichte;
        b.d3 = kPutze[v.B3].Dicke;
    }
    if (v.zulassung1) {
        b.Zulassung1 = *v.zulassung1 ? 1 : 0;
        b.Zulassung2 = 1 - b.Zulassung1;
    }
    b.RwUserAktiv = 0;
    return b;
}

Uebernahmepruefung AufbauEinstellen(AufbauDialog& d, const Aufbauvorschlag& v, const Projekt& p) {
    const char sep = p.Dezimaltrenner;
    auto G = [sep](long double x) { return FormatGeneral(x, sep); };

    // Choosing the kind sets up its controls and names afresh, whatever the element was before.
    d.combo_Konstrukt = v.Konstrukt;
    combo_KonstruktChange(d, sep);
    if (d.chk_RwUser) {
        d.chk_RwUser = false;
        chk_RwUserClick(d, sep);
    }
    if (v.Konstrukt == kKonstruktBrevon || v.Konstrukt == kKonstruktBeton) {
        d.combo_B1 = v.B1;
        d.combo_B3 = v.B3;
        if (v.Konstrukt == kKonstruktBrevon) {
            d.rg_Moertel = v.Moertel;
            rg_MoertelClick(d, p);
            d.combo_B2 = v.B2;
            d.combo_B2b = v.B2b;
        } else {
            d.combo_B2a = v.B2a;
        }
        combo_B1Click(d, sep);
        if (v.Konstrukt == kKonstruktBeton) {
            d.edit_d[2] = G(v.d2);
            edit_d1Change(d, p);
        }
    } else {
        // The plasters of the catalogue, typed with their values.
        const Putz putz1 = kPutze[v.B1], putz3 = kPutze[v.B3];
        d.edit_d = {"", G(putz1.Dicke), G(v.d2), G(putz3.Dicke)};
        d.edit_roh = {"", G(putz1.Rohdichte), G(v.roh2), G(putz3.Rohdichte)};
        edit_d1Change(d, p);
    }
    if (v.zulassung1) {
        d.rg_Zulassung1 = *v.zulassung1;
        rg_Zulassung1Click(d, p);
    }
    return btn_OKClick(d, sep);
}

}  // namespace phonikon
