// The search for constructions against brute force: every variant of a small space written into
// the project the ordinary way and calculated gives the R'w the search found, to the bit; found
// variants applied through the dialogs' handlers show the listed R'w, texts and linings; the
// order with its ties; cancelling; what the search refuses.
#include "projectfile/component_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <thread>

#include "calc/calculation.h"
#include "calc/identical_flank.h"
#include "calc/project_reset.h"
#include "construction/catalogue.h"
#include "construction/evaluation.h"
#include "projectfile/file_flows.h"
#include "projectfile/project_file.h"
#include "projectfile/search_apply.h"

namespace phonikon {
namespace {

const std::string kBeispiel = std::string(PHONIKON_EXAMPLES_DIR) + "/beispiel.dat";

bool GleicheBits(long double a, long double b) {
    return std::memcmp(&a, &b, 10) == 0;
}

Projekt Beispiel() {
    Projekt p;
    p.SkizzeZeichnen = false;
    Projekt_Frisch(p);
    EXPECT_FALSE(Projekt_Einlesen(p, kBeispiel).fehler);
    EXPECT_TRUE(p.EingabenVollstaendig);
    return p;
}

const Vorsatzschalenbibliotheken& Bibliotheken() {
    static const Bibliotheksladung l = SuchbibliothekenLaden("/nonexistent");
    EXPECT_TRUE(l.fehler.empty());
    return l.bibliotheken;
}

Anforderung Ziel(long double wert, Nachweisgroesse g = Nachweisgroesse::R_w) {
    Anforderung a;
    a.groesse = g;
    a.wert_zehntel = static_cast<int>(std::lround(static_cast<double>(wert) * 10));
    return a;
}

// The element record of a construction, evaluated straight from its catalogue values without
// the dialog.
Bauteil Unabhaengig(const Aufbauvorschlag& v) {
    Bauteil b;
    b.Konstrukt = v.Konstrukt;
    b.Moertel = v.Moertel;
    b.B2 = v.B2;
    b.B2b = v.B2b;
    b.B2a = v.B2a;
    b.B1 = v.B1;
    b.B3 = v.B3;
    b.d2 = v.d2;
    if (v.Konstrukt >= kKonstruktPorenbeton) {
        b.roh1 = kPutze[v.B1].Rohdichte;
        b.d1 = kPutze[v.B1].Dicke;
        b.roh2 = v.roh2;
        b.roh3 = kPutze[v.B3].Rohdichte;
        b.d3 = kPutze[v.B3].Dicke;
    }
    if (v.zulassung1) b.Zulassung1 = *v.zulassung1 ? 1 : 0;
    const Aufbauwerte w = AufbauAuswerten(b, std::nullopt);
    b.mFlaeche = w.mFlaeche;
    b.Rw = w.Rw;
    return b;
}

struct Bruteforcefall {
    const char* name;
    Suchelement element;
    std::array<bool, kSuchArten> arten;
    long double dickeVon, dickeBis;
    Vorsatzschalenwahl vorsatzschalen;
    bool flanke3Getrennt;  // flank 3 without "identisch zu Raum 1"
};

// Every variant of the space: its element and linings put into the project directly, the
// ordinary calculation run. The search must list each usable variant once, with the same bits.
TEST(Bauteilsuche, EveryVariantAsTheOrdinaryCalculationGivesIt) {
    using W = Vorsatzschalenwahl;
    const Bruteforcefall faelle[] = {
        {"Trennbauteil, Brevon 17,5 cm, beide Seiten",
         {0, 1},
         {true, false, false, false, false},
         17.5L,
         17.5L,
         W::beide,
         false},
        {"Trennbauteil, Beton und Porenbeton, eine Seite",
         {0, 1},
         {false, true, true, false, false},
         17,
         17.5L,
         W::eine,
         false},
        {"Flanke 2 identisch, Ziegel mit Abschlag",
         {2, 1},
         {false, false, false, true, false},
         30,
         36.5L,
         W::beide,
         false},
        {"Flanke 3 getrennt, Raum 2, Leichtbeton",
         {3, 2},
         {false, false, false, false, true},
         24,
         30,
         W::eine,
         true},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Projekt p = Beispiel();
        if (fall.flanke3Getrennt) {
            p.Fenster.chk_id[3] = false;
            IdentischeFlanke_Setzen(p, 3);
        }
        Suchauftrag a;
        a.element = fall.element;
        a.raum.arten = fall.arten;
        a.raum.dickeVon = fall.dickeVon;
        a.raum.dickeBis = fall.dickeBis;
        a.raum.vorsatzschalen = fall.vorsatzschalen;
        a.ziel = Ziel(0);  // every variant meets it
        a.anzahl = 1000000;
        a.jeAufbauEinmal = false;
        const Suchergebnis e = Bauteilsuche(p, a, Bibliotheken());
        ASSERT_FALSE(e.fehler) << *e.fehler;

        const int z = fall.element.zeile;
        const bool identisch = FlankeIdentisch(p, z);
        std::size_t nutzbar = 0;
        for (const auto& v : e.aufbauten) nutzbar += Unabhaengig(v).mFlaeche >= 80;
        std::size_t kombinationen = 1;
        for (const auto& x : e.achsen) kombinationen += x.eintraege.size();
        if (e.achsen.size() == 2 && fall.vorsatzschalen == W::beide)
            kombinationen += e.achsen[0].eintraege.size() * e.achsen[1].eintraege.size();
        EXPECT_GT(nutzbar, 0u);
        EXPECT_EQ(e.treffer.size(), nutzbar * kombinationen);
        EXPECT_EQ(e.varianten, e.aufbauten.size() * kombinationen);

        std::set<std::uint64_t> nummern;
        for (const Treffer& t : e.treffer) {
            nummern.insert(t.nummer);
            Projekt r = p;
            const Bauteil b = Unabhaengig(e.aufbauten[t.aufbau]);
            if (z == 0) r.Element[0][0] = b;
            if (z > 0 && (identisch || fall.element.seite == 1)) r.Element[z][1] = b;
            if (z > 0 && (identisch || fall.element.seite == 2)) r.Element[z][2] = b;
            for (std::size_t x = 0; x < e.achsen.size(); ++x) {
                const Vorsatzachse& achse = e.achsen[x];
                int f0 = 0;
                if (t.vorsatz[x] > 0)
                    f0 = std::stoi(
                        e.bibliotheken[achse.vsArt][achse.eintraege[t.vorsatz[x] - 1]].Frequenz);
                r.f0_VS[achse.zeile][achse.spalte] = f0;
                if (z > 0 && identisch) r.f0_VS[z][2] = f0;
            }
            ASSERT_FALSE(Berechnen(r));
            ASSERT_TRUE(r.EingabenVollstaendig);
            ASSERT_TRUE(GleicheBits(t.R_w_Bau, r.R_w_Bau))
                << t.nummer << ": " << t.R_w_Bau << " statt " << r.R_w_Bau;
            ASSERT_TRUE(GleicheBits(t.DnTw_12, r.DnTw_12));
            ASSERT_TRUE(GleicheBits(t.DnTw_21, r.DnTw_21));
            EXPECT_EQ(t.mFlaeche, b.mFlaeche);
        }
        EXPECT_EQ(nummern.size(), e.treffer.size());
    }
}

// The best variants written into the project through the construction and lining dialogs: the
// project shows the listed R'w, the element's description and the linings as listed, and is
// marked changed; a lining the variant does not have is removed.
TEST(Bauteilsuche, AppliedVariantsShowTheListedResults) {
    Projekt p = Beispiel();
    p.f0_VS[0][1] = 55;
    p.Fenster.edit_VS[0][1] = "vorher / f = 55Hz";
    Berechnen(p);
    p.Gespeichert = 1;
    const struct {
        Suchelement element;
        Vorsatzschalenwahl vorsatzschalen;
        bool jeAufbauEinmal;
    } faelle[] = {
        {{0, 1}, Vorsatzschalenwahl::beide, false},
        {{0, 1}, Vorsatzschalenwahl::eine, true},
        {{0, 1}, Vorsatzschalenwahl::keine, true},  // the lining there before goes
        {{4, 1}, Vorsatzschalenwahl::beide, true},
    };
    for (const auto& fall : faelle) {
        Suchauftrag a;
        a.element = fall.element;
        a.raum.vorsatzschalen = fall.vorsatzschalen;
        a.jeAufbauEinmal = fall.jeAufbauEinmal;
        a.ziel = Ziel(fall.element.zeile == 0 ? 55 : 49);
        a.anzahl = 30;
        const Suchergebnis e = Bauteilsuche(p, a, Bibliotheken());
        ASSERT_FALSE(e.fehler) << *e.fehler;
        ASSERT_EQ(e.treffer.size(), 30u);
        for (const Treffer& t : e.treffer) {
            Projekt r = p;
            EXPECT_FALSE(TrefferVeraltet(r, e));
            ASSERT_FALSE(TrefferUebernehmen(r, e, t));
            const int z = fall.element.zeile, s = z == 0 ? 0 : 1;
            EXPECT_TRUE(GleicheBits(r.R_w_Bau, t.R_w_Bau));
            EXPECT_EQ(r.Element[z][s].mFlaeche, t.mFlaeche);
            EXPECT_EQ(r.Fenster.Memo[z][s],
                      std::vector<std::string>(t.zeilen.begin(), t.zeilen.end()));
            EXPECT_EQ(r.Gespeichert, 0);
            const auto nachweis = Vergleichen(a.ziel, r.R_w_Bau, r.DnTw_12, r.DnTw_21);
            EXPECT_EQ(nachweis.reserve_zehntel, t.vergleich.reserve_zehntel);
            EXPECT_GE(nachweis.reserve_zehntel, 0);
            std::vector<std::string> vorsatz;
            for (const Vorsatzachse& x : e.achsen) {
                const std::string& text = r.Fenster.edit_VS[x.zeile][x.spalte];
                if (!text.empty()) vorsatz.push_back(text);
                EXPECT_EQ(r.f0_VS[x.zeile][x.spalte] != 0, !text.empty());
            }
            EXPECT_EQ(vorsatz, t.vorsatzTexte);
            if (z > 0) {  // the identical room-2 side follows
                EXPECT_EQ(r.Element[z][2], r.Element[z][1]);
                EXPECT_EQ(r.f0_VS[z][2], r.f0_VS[z][1]);
                EXPECT_EQ(r.Fenster.edit_VS[z][2], r.Fenster.edit_VS[z][1]);
            }
        }
    }

    // One variant after another from the same list: the element is what changes.
    Suchauftrag a;
    a.ziel = Ziel(53);
    a.raum.vorsatzschalen = Vorsatzschalenwahl::beide;
    const Suchergebnis e = Bauteilsuche(p, a, Bibliotheken());
    ASSERT_GE(e.treffer.size(), 5u);
    Projekt nacheinander = p;
    for (std::size_t k : {0, 4, 2}) {
        EXPECT_FALSE(TrefferVeraltet(nacheinander, e));
        TrefferUebernehmen(nacheinander, e, e.treffer[k]);
        EXPECT_TRUE(GleicheBits(nacheinander.R_w_Bau, e.treffer[k].R_w_Bau));
    }

    // A changed project is searched anew before anything is written.
    Projekt geaendert = p;
    geaendert.Fenster.edit_L1 = "4,5";
    EXPECT_TRUE(TrefferVeraltet(geaendert, e));
    Projekt andererTB = p;
    andererTB.Element[0][0].Rw = 40;  // the varied element itself may be anything
    EXPECT_FALSE(TrefferVeraltet(andererTB, e));
}

// Threads share the constructions; the list must not depend on them. Each order is kept, and
// variants equal in everything the order looks at keep their place in the space.
TEST(Bauteilsuche, OrderAndTiesDoNotDependOnTheThreads) {
    const Projekt p = Beispiel();
    for (Sortierung s : {Sortierung::masse, Sortierung::dicke, Sortierung::reserve}) {
        Suchauftrag a;
        a.ziel = Ziel(52);
        a.raum.arten = {true, false, true, false, false};
        a.raum.dickeVon = 17.5L;
        a.raum.dickeBis = 24;
        a.raum.vorsatzschalen = Vorsatzschalenwahl::eine;
        a.sortierung = s;
        a.anzahl = 100;
        a.threads = 1;
        const Suchergebnis eins = Bauteilsuche(p, a, Bibliotheken());
        a.threads = 2;
        const Suchergebnis zwei = Bauteilsuche(p, a, Bibliotheken());
        ASSERT_EQ(eins.treffer.size(), 100u);
        ASSERT_EQ(zwei.treffer.size(), eins.treffer.size());
        for (std::size_t k = 0; k < eins.treffer.size(); ++k) {
            EXPECT_EQ(eins.treffer[k].nummer, zwei.treffer[k].nummer);
            if (k > 0) {
                EXPECT_TRUE(Besser(eins.treffer[k - 1], eins.treffer[k], s));
            }
        }

        // Each construction once: as the first of its combinations in the list of all.
        a.jeAufbauEinmal = false;
        a.anzahl = 1000000;
        const Suchergebnis alle = Bauteilsuche(p, a, Bibliotheken());
        std::vector<std::uint64_t> erste;
        std::set<int> gesehen;
        for (const Treffer& t : alle.treffer)
            if (gesehen.insert(t.aufbau).second && erste.size() < eins.treffer.size())
                erste.push_back(t.nummer);
        for (std::size_t k = 0; k < erste.size(); ++k) EXPECT_EQ(eins.treffer[k].nummer, erste[k]);
    }
}

TEST(Bauteilsuche, TiesGoByTheOrderOfTheTable) {
    auto T = [](long double m, long double d, int vs, int reserve, std::uint64_t nr) {
        Treffer t;
        t.mFlaeche = m;
        t.dicke = d;
        t.vorsatzschalen = vs;
        t.vergleich.reserve_zehntel = reserve;
        t.nummer = nr;
        return t;
    };
    using S = Sortierung;
    const struct {
        Treffer a, b;
        Sortierung s;
        bool aZuerst;
    } faelle[] = {
        {T(300, 20, 0, 5, 9), T(301, 10, 0, 50, 1), S::masse, true},   // lighter first
        {T(300, 20, 0, 5, 9), T(301, 10, 0, 50, 1), S::dicke, false},  // thinner first
        {T(300, 20, 0, 5, 9), T(301, 10, 0, 50, 1), S::reserve, false},
        {T(300, 20, 0, 5, 9), T(300, 21, 0, 50, 1), S::masse, true},     // same m': thinner
        {T(300, 20, 0, 5, 9), T(299, 20, 0, 50, 1), S::dicke, false},    // same d: lighter
        {T(300, 20, 1, 5, 9), T(300, 20, 0, 1, 10), S::masse, false},    // fewer linings
        {T(300, 20, 1, 5, 9), T(300, 20, 1, 1, 1), S::dicke, true},      // larger reserve
        {T(300, 20, 1, 5, 9), T(290, 20, 1, 5, 10), S::reserve, false},  // same reserve: lighter
        {T(300, 20, 1, 5, 9), T(300, 20, 1, 5, 10), S::masse, true},     // then the place
        {T(300, 20, 1, 5, 9), T(300, 20, 1, 5, 10), S::reserve, true},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Besser(f.a, f.b, f.s), f.aZuerst);
        EXPECT_EQ(Besser(f.b, f.a, f.s), !f.aZuerst);
    }
}

// A cancelled search lists nothing and has not touched the project.
TEST(Bauteilsuche, CancellingLeavesTheProjectUntouched) {
    const Projekt p = Beispiel();
    const std::string vorher = Projektdatei_Text(p);
    Suchauftrag a;
    a.raum.vorsatzschalen = Vorsatzschalenwahl::beide;
    a.ziel = Ziel(53);
    Suchsteuerung steuerung;
    std::thread abbrechen([&steuerung] {
        while (steuerung.erledigt.load() == 0) std::this_thread::yield();
        steuerung.abbrechen = true;
    });
    const Suchergebnis e = Bauteilsuche(p, a, Bibliotheken(), &steuerung);
    abbrechen.join();
    EXPECT_TRUE(e.abgebrochen);
    EXPECT_TRUE(e.treffer.empty());
    EXPECT_LT(steuerung.erledigt.load(), steuerung.gesamt.load());
    EXPECT_EQ(Projektdatei_Text(p), vorher);
    EXPECT_EQ(p.Gespeichert, 1);
}

TEST(Bauteilsuche, RefusesWhatItCannotSearch) {
    Projekt leer;
    leer.SkizzeZeichnen = false;
    Projekt_Frisch(leer);
    Projekt ohneVolumen = Beispiel();
    ohneVolumen.Fenster.edit_Vol2 = "0";
    Berechnen(ohneVolumen);
    const struct {
        const Projekt& p;
        Suchelement element;
        Anforderung ziel;
        const char* meldung;
    } faelle[] = {
        {leer, {0, 1}, Ziel(53), "Das Projekt ist unvollständig:\n Trennbauteil: keine Fläche"},
        {ohneVolumen, {0, 1}, Ziel(57, Nachweisgroesse::DnT_w), "Zur Berechnung der Schall"},
        {Beispiel(), {2, 2}, Ziel(53), "Flanke 2 ist identisch zu Raum 1"},
        {Beispiel(), {5, 1}, Ziel(53), "Kein Bauteil"},
    };
    for (const auto& f : faelle) {
        Suchauftrag a;
        a.element = f.element;
        a.ziel = f.ziel;
        const Suchergebnis e = Bauteilsuche(f.p, a, Bibliotheken());
        ASSERT_TRUE(e.fehler);
        EXPECT_EQ(e.fehler->rfind(f.meldung, 0), 0u) << *e.fehler;
    }
    // A separating element that is missing is just what the search is for.
    Projekt ohneTB = Beispiel();
    ohneTB.Element[0][0] = Bauteil{};
    Berechnen(ohneTB);
    ASSERT_FALSE(ohneTB.EingabenVollstaendig);
    Suchauftrag a;
    a.ziel = Ziel(53);
    EXPECT_FALSE(Bauteilsuche(ohneTB, a, Bibliotheken()).treffer.empty());
}

// The space as the catalogue gives it: Brevon masonry only as delivered, concrete in 1 cm steps,
// the typed kinds by the reference table; clay brick and lightweight concrete over 24 cm with
// both unit types.
TEST(Suchraum, ConstructionsByKind) {
    std::array<int, kSuchArten> anzahl{};
    for (const Aufbauvorschlag& v : Aufbauten(Suchraum{})) {
        ++anzahl[v.Konstrukt];
        if (v.Konstrukt == kKonstruktBrevon) {
            EXPECT_TRUE(ImLieferprogramm(v.Moertel, v.B2, v.B2b));
        }
        EXPECT_EQ(
            v.zulassung1.has_value(),
            (v.Konstrukt == kKonstruktZiegel || v.Konstrukt == kKonstruktLeichtbeton) && v.d2 > 24);
    }
    // Aerated concrete in the seven classes up to 1,0 kg/dm³, lightweight concrete in the twelve
    // up to 2,0, clay brick in all thirteen; over 24 cm two unit types each.
    EXPECT_EQ(anzahl, (std::array<int, kSuchArten>{53 * 16, 42 * 16, 7 * 7 * 16, 13 * 9 * 16,
                                                   12 * 9 * 16}));
    for (const Aufbauvorschlag& v : Aufbauten(Suchraum{}))
        if (v.Konstrukt == kKonstruktPorenbeton) {
            EXPECT_LE(v.roh2, 1000);
        }

    // The light-mortar column holds for units up to 1,0 kg/dm³ only.
    Suchraum leicht;
    leicht.moertel = Tabellenmoertel::leicht;
    for (const Aufbauvorschlag& v : Aufbauten(leicht))
        if (v.Konstrukt >= kKonstruktPorenbeton) {
            EXPECT_LE(v.roh2, 950);
        }

    Suchraum schmal;
    schmal.arten = {false, true, false, false, false};
    schmal.dickeVon = 18;
    schmal.dickeBis = 20.5L;
    EXPECT_EQ(Aufbauten(schmal).size(), 2u * 3 * 16);
}

}  // namespace
}  // namespace phonikon
