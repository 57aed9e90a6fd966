// Speed of the search for constructions on the example project (examples/beispiel.dat): the
// separating element through the whole space without linings, with linings on one side and on
// both sides, on one thread and on all; and one evaluation of the acoustics with a varied row.
#include <benchmark/benchmark.h>

#include "calc/calculation.h"
#include "calc/formulas.h"
#include "calc/project_reset.h"
#include "projectfile/component_search.h"
#include "projectfile/file_flows.h"

namespace {

using namespace phonikon;

Projekt Beispiel() {
    Projekt p(',');
    p.SkizzeZeichnen = false;
    Projekt_Frisch(p);
    Projekt_Einlesen(p, std::string(PHONIKON_EXAMPLES_DIR) + "/beispiel.dat");
    return p;
}

// Arguments: linings (0 none, 1 one side, 2 both sides), threads (0 all cores).
void BM_Bauteilsuche(benchmark::State& state) {
    const Projekt p = Beispiel();
    const Bibliotheksladung bib = SuchbibliothekenLaden("/nonexistent");
    if (!bib.fehler.empty()) state.SkipWithError(bib.fehler.front().c_str());
    Suchauftrag a;
    a.raum.vorsatzschalen = static_cast<Vorsatzschalenwahl>(state.range(0));
    a.threads = static_cast<int>(state.range(1));
    a.ziel.wert_zehntel = 530;
    std::uint64_t varianten = 0, auswertungen = 0;
    for (auto _ : state) {
        const Suchergebnis e = Bauteilsuche(p, a, bib.bibliotheken);
        if (e.fehler) state.SkipWithError(e.fehler->c_str());
        varianten += e.varianten;
        auswertungen += e.auswertungen;
        benchmark::DoNotOptimize(e.treffer.data());
    }
    state.counters["Varianten"] = benchmark::Counter(static_cast<double>(varianten) /
                                                     static_cast<double>(state.iterations()));
    state.counters["Varianten/s"] =
        benchmark::Counter(static_cast<double>(varianten), benchmark::Counter::kIsRate);
    state.counters["Auswertungen/s"] =
        benchmark::Counter(static_cast<double>(auswertungen), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Bauteilsuche)
    ->ArgsProduct({{0, 1, 2}, {1, 0}})
    ->ArgNames({"vorsatzschalen", "threads"})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// One variant of the separating element with linings on both sides: what each acoustic
// evaluation of the search costs on one core.
void BM_Zeilenvariation(benchmark::State& state) {
    Projekt p = Beispiel();
    Berechnen(p);
    const Zeilenvariation v(RechenfallDesProjekts(p), 0);
    const auto aufbau = v.Vorbereiten({300, 52, 0, 0});
    long double dRw1 = dRw_Vorsatzschale(55, 52), dRw2 = dRw_Vorsatzschale(95, 52);
    for (auto _ : state) {
        benchmark::DoNotOptimize(dRw1);
        benchmark::DoNotOptimize(v.Rechnen(aufbau, dRw1, dRw2));
    }
    state.counters["Auswertungen/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Zeilenvariation);

}  // namespace
