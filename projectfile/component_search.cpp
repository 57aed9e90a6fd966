/*
 * Searches the catalogue of constructions for the element chosen in a project, with every allowed
 * choice of linings, and keeps the best variants that meet the target. Bauteilsuche checks the
 * request, builds the base calculation on a copy of the project, then lists the constructions, the
 * lining axes and their combinations. It hands the constructions to worker threads through a
 * shared counter. Each thread rates whole constructions into its own Ausbeute; once all threads
 * are joined, their lists are merged, sorted by Besser and given their texts. Cancellation through
 * Suchsteuerung stops the threads between constructions and leaves the result without hits.
 */
#include "projectfile/component_search.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "base/data_files.h"
#include "base/number_text.h"
#include "calc/calculation.h"
#include "calc/formulas.h"
#include "construction/catalogue.h"
#include "construction/construction_dialog_state.h"
#include "construction/evaluation.h"
#include "construction/mass_curve.h"
#include "lining/lining_dialog_state.h"

namespace phonikon {
namespace {

// Two improvements are the same for the calculation when all their bits are (the sign of a zero
// included).
bool GleicheBits(long double a, long double b) {
    // Unlike ==, +0 and -0 differ here, while two NaNs with the same bits match.
    return std::memcmp(&a, &b, 10) == 0;  // the 80 bits of the extended format
}

// Only spaces are stripped, and only at the end.
std::string OhneEndleerzeichen(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return std::string(text);
}

// The cells of the element grid the varied element occupies.
std::vector<std::pair<int, int>> VariierteZellen(const Projekt& p, const Suchelement& e) {
    // Row 0, the separating element, has one cell; an identical flank is one construction on both
    // sides, so both of its cells change.
    if (e.zeile == 0) return {{0, 0}};
    if (FlankeIdentisch(p, e.zeile)) return {{e.zeile, 1}, {e.zeile, 2}};
    return {{e.zeile, e.seite}};
}

// The lining slots the search fills, each with its library.
std::vector<Vorsatzachse> Achsen(const Projekt& p, const Suchauftrag& a,
                                 const Vorsatzschalenbibliotheken& bib) {
    const Suchelement& e = a.element;
    // The separating element has a lining slot on each room side (columns 1 and 2); a flank has
    // only the slot on the chosen side, which ElementPruefen has already made side 1 for an
    // identical flank.
    std::vector<Vorsatzachse> achsen(e.zeile == 0 ? 2 : 1);
    achsen[0].zeile = e.zeile;
    achsen[0].spalte = e.zeile == 0 ? 1 : e.seite;
    if (e.zeile == 0) achsen[1].spalte = 2;
    for (Vorsatzachse& x : achsen) {
        x.vsArt = BibliothekFuerPlatz(p.Ausrichtung, x.zeile, x.spalte);
        // With no linings wanted, the axis keeps its library kind but no entries, so only the
        // option "none" remains.
        if (a.raum.vorsatzschalen == Vorsatzschalenwahl::keine) continue;
        const auto& eintraege = bib[x.vsArt];
        // Only entries whose frequency reads as a whole number are usable; `eintraege` holds their
        // indices into the library, and option k means eintraege[k - 1].
        for (int k = 0; k < static_cast<int>(eintraege.size()); ++k)
            if (ParseInt(eintraege[k].Frequenz)) x.eintraege.push_back(k);
    }
    return achsen;
}

// One choice of linings: the option per axis (0 none, k the k-th usable entry) and how many
// slots it fills.
struct Kombination {
    std::array<int, 2> option{0, 0};
    int vorsatzschalen = 0;
};

// The linings in the order of the space: none, then one side (room 1 side first), then both.
std::vector<Kombination> Kombinationen(const std::vector<Vorsatzachse>& achsen,
                                       Vorsatzschalenwahl wahl, int slotsJeVorsatz) {
    // The first combination, all zero, is the element without linings, whatever the choice.
    std::vector<Kombination> k{{}};
    if (wahl == Vorsatzschalenwahl::keine) return k;
    for (std::size_t x = 0; x < achsen.size(); ++x)
        for (int o = 1; o <= static_cast<int>(achsen[x].eintraege.size()); ++o) {
            Kombination c;
            c.option[x] = o;
            // slotsJeVorsatz is 2 for an identical flank, where the one lining stands on both
            // sides.
            c.vorsatzschalen = slotsJeVorsatz;
            k.push_back(c);
        }
    // Worked count: axes with 2 and 3 usable entries and both sides wanted give 1 + 2 + 3 + 2·3 =
    // 12 combinations; any choice other than keine and beide stops after the single ones.
    if (wahl == Vorsatzschalenwahl::beide && achsen.size() == 2)
        for (int a = 1; a <= static_cast<int>(achsen[0].eintraege.size()); ++a)
            for (int b = 1; b <= static_cast<int>(achsen[1].eintraege.size()); ++b)
                k.push_back({{a, b}, 2});
    return k;
}

// The best `n` variants in the order asked for.
class Bestenliste {
  public:
    // With n at least 1 (ElementPruefen runs before any list is built), the replacing branch below
    // only runs on a full, non-empty heap.
    Bestenliste(int n, Sortierung s) : n_(static_cast<std::size_t>(n)), s_(s) {}

    void Anbieten(const Treffer& t) {
        // With Besser as the heap's "less", the variant no other one beats sits in front: the
        // worst of those kept. A new variant enters a full list only if it beats that one, and
        // then replaces it.
        auto schlechter = [this](const Treffer& a, const Treffer& b) { return Besser(a, b, s_); };
        if (liste_.size() < n_) {
            liste_.push_back(t);
            std::push_heap(liste_.begin(), liste_.end(), schlechter);
        } else if (Besser(t, liste_.front(), s_)) {
            std::pop_heap(liste_.begin(), liste_.end(), schlechter);
            liste_.back() = t;
            std::push_heap(liste_.begin(), liste_.end(), schlechter);
        }
    }

    // Merging the per-thread lists this way loses nothing: each of the overall best n is among the
    // best n of the thread that found it.
    void Uebernehmen(const Bestenliste& andere) {
        for (const Treffer& t : andere.liste_) Anbieten(t);
    }

    // Best first; Besser ends on the unique number, so the order does not depend on which thread
    // found which variant.
    std::vector<Treffer> Sortiert() const {
        std::vector<Treffer> v = liste_;
        std::sort(v.begin(), v.end(),
                  [this](const Treffer& a, const Treffer& b) { return Besser(a, b, s_); });
        return v;
    }

  private:
    std::size_t n_;
    Sortierung s_;
    std::vector<Treffer> liste_;  // a heap with the worst in front
};

// Everything the threads share, read only.
struct Arbeit {
    // References into Bauteilsuche's locals, which outlive every thread because it joins them all
    // before returning.
    const Suchauftrag& auftrag;
    const std::vector<Aufbauvorschlag>& aufbauten;
    const std::vector<Vorsatzachse>& achsen;
    const std::vector<Kombination>& kombinationen;
    // Entry 0 is 0 for "no lining", so a combination's option number indexes this directly.
    std::array<std::vector<int>, 2> f0;  // frequency per axis option (0 for none)
    const Zeilenvariation& variation;
    // For a flank: the base project's m' and Rw on both sides; AufbauBewerten overwrites the
    // varied side or sides.
    Zeilenvariation::Elemente basisElemente;
    // Indexed by side 1 and 2; a flank side the search does not vary keeps the improvement of the
    // lining the project already has there.
    std::array<long double, 3> festesdRw{};  // row slots no axis fills: improvement as they are
    bool identisch = false;
};

// One thread's findings, on cache lines of their own.
struct alignas(64) Ausbeute {
    Bestenliste beste;
    std::uint64_t auswertungen = 0;
    std::uint64_t erfuellt = 0;
};

// One construction with all its linings.
void AufbauBewerten(const Arbeit& w, std::size_t index, Ausbeute& aus) {
    // m' and Rw as the construction dialog computes them (its texts follow for the listed ones).
    Bauteil b = AlsBauteil(w.aufbauten[index]);
    const Aufbauwerte werte = AufbauAuswerten(b);
    // The dialog's commit warns below 80 kg/m² and without Rw: no element for the search.
    if (!(werte.Rw > 0 && MassekurveGueltig(werte.mFlaeche))) return;
    const long double m = werte.mFlaeche, Rw = werte.Rw;
    const long double dicke = b.d1 + b.d2 + b.d3;

    const Suchelement& el = w.auftrag.element;
    Zeilenvariation::Elemente e = w.basisElemente;
    // The separating element and side 1 of a flank take the construction as element 1; side 2
    // takes it as element 2, and an identical flank takes it on both sides.
    if (el.zeile == 0 || w.identisch || el.seite == 1) {
        e.m1 = m;
        e.Rw1 = Rw;
    }
    if (el.zeile > 0 && (w.identisch || el.seite == 2)) {
        e.m2 = m;
        e.Rw2 = Rw;
    }
    // Prepared once per construction; every lining combination below reuses it.
    const Zeilenvariation::Aufbau aufbau = w.variation.Vorbereiten(e);

    // The improvement of every lining option on this element, and which options improve it
    // alike (they share one evaluation).
    std::array<std::vector<long double>, 2> dRw;
    std::array<std::vector<int>, 2> klasse;
    std::array<int, 2> klassen{1, 1};
    // Options whose improvements have exactly the same bits share a class: frequencies {0, 63, 80,
    // 63} give classes {0, 1, 2, 1} when 63 and 80 improve differently, so three evaluations serve
    // four options. An axis that does not exist keeps a single class, index 0.
    for (std::size_t x = 0; x < w.achsen.size(); ++x) {
        std::vector<long double> werte;
        for (int f0 : w.f0[x]) {
            const long double v = dRw_Vorsatzschale(f0, Rw);
            int k = 0;
            while (k < static_cast<int>(werte.size()) && !GleicheBits(werte[k], v)) ++k;
            if (k == static_cast<int>(werte.size())) werte.push_back(v);
            klasse[x].push_back(k);
        }
        klassen[x] = static_cast<int>(werte.size());
        dRw[x] = std::move(werte);
    }

    struct Bewertung {
        bool gerechnet = false;
        Zeilenvariation::Ergebnis r;
        Vergleich v;
    };
    // One slot per pair of classes, found at k0 * klassen[1] + k1; each is computed at most once,
    // the first time a combination needs it.
    std::vector<Bewertung> bewertet(static_cast<std::size_t>(klassen[0] * klassen[1]));
    // The separating element: each side's lining is worked out once for all pairs.
    std::vector<std::optional<Zeilenvariation::Raum1Seite>> seite1(
        el.zeile == 0 ? static_cast<std::size_t>(klassen[0]) : 0);
    std::vector<std::optional<Zeilenvariation::Raum2Seite>> seite2(
        el.zeile == 0 ? static_cast<std::size_t>(klassen[1]) : 0);
    std::uint64_t auswertungen = 0, erfuellt = 0;

    // Within one construction m' and thickness are the same: the order ranks its combinations
    // by the number of linings and the reserve, then by their place (they run in order).
    std::optional<Treffer> bester;
    const bool reserveZuerst = w.auftrag.sortierung == Sortierung::reserve;
    auto EinmalBesser = [reserveZuerst](int vorsatzschalen, int reserve, const Treffer& b) {
        const int reserveB = b.vergleich.reserve_zehntel;
        if (reserveZuerst && reserve != reserveB) return reserve > reserveB;
        if (vorsatzschalen != b.vorsatzschalen) return vorsatzschalen < b.vorsatzschalen;
        return reserve > reserveB;
    };
    // A number unique across the whole search: the construction index times the combination count,
    // plus the combination's place.
    const std::uint64_t erste = index * w.kombinationen.size();
    for (std::size_t k = 0; k < w.kombinationen.size(); ++k) {
        const Kombination& c = w.kombinationen[k];
        const int k0 = klasse[0][c.option[0]];
        const int k1 = w.achsen.size() > 1 ? klasse[1][c.option[1]] : 0;
        Bewertung& bw = bewertet[static_cast<std::size_t>(k0 * klassen[1] + k1)];
        if (!bw.gerechnet) {
            const long double v0 = dRw[0][k0];
            if (el.zeile == 0) {
                auto& s1 = seite1[static_cast<std::size_t>(k0)];
                auto& s2 = seite2[static_cast<std::size_t>(k1)];
                // Each room side is worked out on the first use of its class and then reused for
                // every pair containing it.
                if (!s1) s1 = w.variation.Raum1(aufbau, v0);
                if (!s2) s2 = w.variation.Raum2(aufbau, dRw[1][k1]);
                bw.r = w.variation.Rechnen(aufbau, *s1, *s2);
            } else if (w.identisch) {
                bw.r = w.variation.Rechnen(aufbau, v0, v0);
            } else {
                // The varied side gets the lining under test; the other side keeps its existing
                // improvement from festesdRw.
                bw.r = w.variation.Rechnen(aufbau, el.seite == 1 ? v0 : w.festesdRw[1],
                                           el.seite == 2 ? v0 : w.festesdRw[2]);
            }
            bw.v = Vergleichen(w.auftrag.ziel, bw.r.R_w_Bau, bw.r.DnTw_12, bw.r.DnTw_21);
            bw.gerechnet = true;
            ++auswertungen;
        }
        // A negative reserve means the target is missed; erfuellt counts met combinations, while
        // auswertungen counts only distinct evaluations.
        if (bw.v.reserve_zehntel < 0) continue;
        ++erfuellt;
        // With jeAufbauEinmal, only this construction's best combination is kept and offered once
        // after the loop; the strict comparison keeps the earlier combination on a tie, matching
        // Besser's fall-back to the lower number.
        if (bester && !EinmalBesser(c.vorsatzschalen, bw.v.reserve_zehntel, *bester)) continue;
        Treffer t;
        t.aufbau = static_cast<int>(index);
        t.vorsatz = c.option;
        t.nummer = erste + k;
        t.mFlaeche = m;
        t.dicke = dicke;
        t.vorsatzschalen = c.vorsatzschalen;
        t.Rw = Rw;
        t.R_w_Bau = bw.r.R_w_Bau;
        t.DnTw_12 = bw.r.DnTw_12;
        t.DnTw_21 = bw.r.DnTw_21;
        t.vergleich = bw.v;
        if (w.auftrag.jeAufbauEinmal)
            bester = t;
        else
            aus.beste.Anbieten(t);
    }
    if (bester) aus.beste.Anbieten(*bester);
    aus.auswertungen += auswertungen;
    aus.erfuellt += erfuellt;
}

void Arbeiten(const Arbeit& w, std::atomic<std::size_t>& naechster, Suchsteuerung* steuerung,
              Ausbeute& aus) {
    for (;;) {
        // Cancellation is seen only between constructions, so a construction already started runs
        // to its end.
        if (steuerung && steuerung->abbrechen.load(std::memory_order_relaxed)) return;
        // Each fetch_add hands a construction index to exactly one thread; relaxed order suffices
        // because the results are read only after the threads are joined.
        const std::size_t index = naechster.fetch_add(1, std::memory_order_relaxed);
        if (index >= w.aufbauten.size()) return;
        AufbauBewerten(w, index, aus);
        // Progress counts all combinations of the construction, rated or skipped, so `erledigt`
        // reaches `gesamt` (aufbauten × kombinationen) when nothing is cancelled.
        if (steuerung)
            steuerung->erledigt.fetch_add(w.kombinationen.size(), std::memory_order_relaxed);
    }
}

// The texts of a listed variant: the element as the construction dialog describes it, the
// unit type where it chose one, the slot text of each lining.
void Beschreiben(Treffer& t, const Suchergebnis& e, const AufbauDialog& geoeffnet,
                 const Projekt& q) {
    const Aufbauvorschlag& v = e.aufbauten[static_cast<std::size_t>(t.aufbau)];
    // A copy per variant, so each description starts from the dialog as opened on the element.
    AufbauDialog d = geoeffnet;
    AufbauEinstellen(d, v, q);
    const auto zeilen = Beschreibungszeilen(d);
    t.zeilen = zeilen;
    t.art = OhneEndleerzeichen(kKonstruktionsarten[static_cast<std::size_t>(v.Konstrukt)].Text);
    // When the construction carries an approval value, that value picks the first or second unit
    // type of the construction's pair.
    if (v.zulassung1)
        if (const auto paar = ZulassungspaarNach(v.Konstrukt))
            t.steine = OhneEndleerzeichen(*v.zulassung1 ? paar->Erste : paar->Zweite);
    t.vorsatzTexte.clear();
    for (std::size_t x = 0; x < e.achsen.size(); ++x) {
        const int o = t.vorsatz[x];
        if (o == 0) continue;
        const Vorsatzachse& a = e.achsen[x];
        // The option is 1-based, and the entry is read from the libraries kept in the result,
        // giving for example "<name> / f = 63Hz".
        const Bibliothekseintrag& b = e.bibliotheken[a.vsArt][a.eintraege[o - 1]];
        t.vorsatzTexte.push_back(b.Name + " / f = " + std::to_string(*ParseInt(b.Frequenz)) + "Hz");
    }
}

std::optional<std::string> ElementPruefen(const Projekt& p, const Suchauftrag& a) {
    const Suchelement& e = a.element;
    // Rows 0 to 4 only; a flank must name side 1 or 2, while the separating element's side is not
    // read.
    if (e.zeile < 0 || e.zeile > 4 || (e.zeile > 0 && e.seite != 1 && e.seite != 2))
        return "Kein Bauteil für die Suche gewählt.";
    // An identical flank is searched through side 1, which carries the construction for both
    // rooms.
    if (e.zeile > 0 && e.seite == 2 && FlankeIdentisch(p, e.zeile))
        return "Flanke " + std::to_string(e.zeile) +
               " ist identisch zu Raum 1: gesucht wird das Bauteil in Raum 1.";
    if (a.anzahl < 1) return "Die Anzahl der Vorschläge muss mindestens 1 sein.";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> SuchbasisBilden(const Projekt& p, const Suchelement& e, Projekt& q,
                                           Rechenfall& basis) {
    q.SkizzeZeichnen = false;
    q.ProtokollAktiv = 0;
    // Any element the calculation accepts stands in for the varied one.
    for (auto [z, s] : VariierteZellen(p, e)) {
        q.Element[z][s].mFlaeche = 400;
        q.Element[z][s].Rw = 55;
    }
    // A message from Berechnen ends the search as it stands; an incomplete project yields its
    // non-empty messages, one per line.
    if (auto meldung = Berechnen(q)) return meldung;
    if (!q.EingabenVollstaendig) {
        std::string text = "Das Projekt ist unvollständig:";
        for (const auto& m : q.Meldungen)
            if (!m.empty()) text += "\n" + m;
        return text;
    }
    basis = RechenfallDesProjekts(q);
    basis.K_ij_vorher = p.K_ij;  // what the calculation after a commit starts from
    return std::nullopt;
}

Bibliotheksladung SuchbibliothekenLaden(const std::string& startVerzeichnis) {
    Bibliotheksladung l;
    // A library that fails to load is reported under its file name and left out; the others still
    // load.
    for (int art : {kVSArtWand, kVSArtDecke, kVSArtEstrich}) {
        const std::string pfad = DatenDatei(startVerzeichnis, BibliotheksDateiname(art));
        BibliotheksLadung ladung = Bibliothek_Laden(pfad);
        if (ladung.fehler)
            l.fehler.push_back(BibliotheksDateiname(art) + ": " + *ladung.fehler);
        else
            l.bibliotheken[art] = std::move(ladung.eintraege);
    }
    return l;
}

std::string Platzschluessel(const Vorsatzachse& a) {
    return VSSchluessel(a.zeile, a.spalte);
}

std::string VorsatzseiteName(const Projekt& p, const Vorsatzachse& a, bool identisch) {
    // An identical flank's lining serves both rooms; otherwise the standard room name is used,
    // followed by the project's own name in brackets when that is set and differs.
    if (a.zeile > 0 && identisch) return "Raum 1 und 2";
    const std::string& name = p.Fenster.edit_room[a.spalte];
    const std::string standard = StandardRaumName(a.spalte);
    return name.empty() || name == standard ? standard : standard + " (" + name + ")";
}

bool FlankeIdentisch(const Projekt& p, int zeile) {
    // Only rows 1 to 4 are flanks, so row 0 is never identical.
    return zeile >= 1 && zeile <= 4 && p.Fenster.chk_id[zeile];
}

std::string SuchelementName(const Projekt& p, const Suchelement& e) {
    if (e.zeile == 0) return AnteilName(p, 0);
    std::string name = AnteilName(p, e.zeile);
    if (FlankeIdentisch(p, e.zeile)) return name;
    // Side 2 names room 2; any other side names room 1.
    return name + " / " + p.Fenster.edit_room[e.seite == 2 ? 2 : 1];
}

// A strict order: the chosen key first (the reserve, or the thickness), then lighter, thinner,
// fewer linings, more reserve, and finally the lower number, which is unique, so no two variants
// tie.
bool Besser(const Treffer& a, const Treffer& b, Sortierung s) {
    const int reserveA = a.vergleich.reserve_zehntel, reserveB = b.vergleich.reserve_zehntel;
    if (s == Sortierung::reserve && reserveA != reserveB) return reserveA > reserveB;
    if (s == Sortierung::dicke && a.dicke != b.dicke) return a.dicke < b.dicke;
    if (a.mFlaeche != b.mFlaeche) return a.mFlaeche < b.mFlaeche;
    if (a.dicke != b.dicke) return a.dicke < b.dicke;
    if (a.vorsatzschalen != b.vorsatzschalen) return a.vorsatzschalen < b.vorsatzschalen;
    if (reserveA != reserveB) return reserveA > reserveB;
    return a.nummer < b.nummer;
}

Suchergebnis Bauteilsuche(const Projekt& p, const Suchauftrag& auftrag,
                          const Vorsatzschalenbibliotheken& bibliotheken,
                          Suchsteuerung* steuerung) {
    const auto start = std::chrono::steady_clock::now();
    Suchergebnis e;
    e.auftrag = auftrag;
    // Checked first, before any list is built, so the request's count is at least 1 from here on.
    if ((e.fehler = ElementPruefen(p, auftrag))) return e;
    const Suchelement& el = auftrag.element;
    const bool identisch = FlankeIdentisch(p, el.zeile);

    // A copy of the project with the construction dialog opened on the element, as the search
    // sets each construction there.
    Projekt q = p;
    AufbauDialog dialog;
    // Opened on q before SuchbasisBilden changes the varied cells, so it starts from the project's
    // own element.
    AufbauDialogOeffnen(dialog, q, el.zeile, el.zeile == 0 ? 0 : el.seite);

    if ((e.fehler = SuchbasisBilden(p, el, q, e.basis))) return e;
    // DnT,w needs both room volumes; the check reads the recalculated copy.
    if (auftrag.ziel.groesse == Nachweisgroesse::DnT_w && !(q.V_Raum1 > 0 && q.V_Raum2 > 0)) {
        e.fehler =
            "Zur Berechnung der Schallpegeldifferenz DnT,w müssen die Raumvolumen vorgegeben "
            "werden";
        return e;
    }
    e.identisch = identisch;
    const Zeilenvariation variation(e.basis, el.zeile);

    e.aufbauten = Aufbauten(auftrag.raum);
    e.achsen = Achsen(p, auftrag, bibliotheken);
    // Only the libraries in use are copied into the result, where Beschreiben reads the entries
    // after the threads are done.
    for (const Vorsatzachse& x : e.achsen) e.bibliotheken[x.vsArt] = bibliotheken[x.vsArt];
    const auto kombinationen =
        Kombinationen(e.achsen, auftrag.raum.vorsatzschalen, el.zeile > 0 && identisch ? 2 : 1);
    // The progress total; Arbeiten adds the combination count of each construction until it is
    // reached.
    e.varianten = e.aufbauten.size() * kombinationen.size();
    if (steuerung) steuerung->gesamt = e.varianten;

    Arbeit w{auftrag, e.aufbauten, e.achsen, kombinationen, {}, variation, {}, {}, identisch};
    for (std::size_t x = 0; x < e.achsen.size(); ++x) {
        w.f0[x] = {0};
        for (int k : e.achsen[x].eintraege)
            w.f0[x].push_back(*ParseInt(e.bibliotheken[e.achsen[x].vsArt][k].Frequenz));
    }
    if (el.zeile > 0) {
        const int i = el.zeile;
        w.basisElemente = {e.basis.mFlaeche[i][1], e.basis.Rw[i][1], e.basis.mFlaeche[i][2],
                           e.basis.Rw[i][2]};
        for (int j = 1; j <= 2; ++j)
            w.festesdRw[j] = dRw_Vorsatzschale(e.basis.f0_VS[i][j], e.basis.Rw[i][j]);
    }

    // hardware_concurrency may report 0; the max below makes at least one thread, the calling one.
    int threads = auftrag.threads > 0 ? auftrag.threads
                                      : static_cast<int>(std::thread::hardware_concurrency());
    threads = std::max(1, threads);
    std::vector<Ausbeute> ausbeute(static_cast<std::size_t>(threads),
                                   Ausbeute{Bestenliste(auftrag.anzahl, auftrag.sortierung)});
    std::atomic<std::size_t> naechster{0};
    std::vector<std::thread> helfer;
    // Helpers take the entries from 1 on; the calling thread works as entry 0 and then waits for
    // all of them.
    for (int t = 1; t < threads; ++t)
        helfer.emplace_back(Arbeiten, std::cref(w), std::ref(naechster), steuerung,
                            std::ref(ausbeute[static_cast<std::size_t>(t)]));
    Arbeiten(w, naechster, steuerung, ausbeute[0]);
    for (auto& h : helfer) h.join();

    e.abgebrochen = steuerung && steuerung->abbrechen.load();
    // A cancelled search returns no hits, but keeps its evaluation counts and its time.
    if (!e.abgebrochen) {
        Bestenliste alle(auftrag.anzahl, auftrag.sortierung);
        for (const Ausbeute& a : ausbeute) alle.Uebernehmen(a.beste);
        e.treffer = alle.Sortiert();
        // Texts are made only for the final hits, using the copy q and the dialog opened on it.
        for (Treffer& t : e.treffer) Beschreiben(t, e, dialog, q);
    }
    for (const Ausbeute& a : ausbeute) {
        e.auswertungen += a.auswertungen;
        e.erfuellt += a.erfuellt;
    }
    e.sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return e;
}

}  // namespace phonikon
