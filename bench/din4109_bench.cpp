// Speed of the calculation by DIN 4109-2:2018 on its own: a complete situation with a lining,
// a corner junction and decoupled elements, so that every kind of path is reckoned.
#include <benchmark/benchmark.h>

#include "calc/din4109.h"

namespace {

using namespace phonikon;

Rechenfall Situation() {
    Rechenfall e;
    e.S_TB = 14.2L;
    e.Raumtiefe1 = 5;
    e.Raumtiefe2 = 4;
    e.Stoss = {"", "TS_ohneTrennung", "KS_TrennungR1", "LSa_TrennungTB", "LSb_ohneTrennung"};
    e.l_F = {0, 4.65, 3.05, 4.65, 3.05};
    e.mFlaeche[0][0] = 432;
    e.Rw[0][0] = 59.2L;
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 2; ++j) {
            e.mFlaeche[i][j] = 150 + 60 * i + 25 * j;
            e.Rw[i][j] = 40 + 3 * i + j;
        }
    e.Flankenflaeche[3][2] = 9;
    e.Flankenflaeche[4][1] = 7;
    e.f0_VS[0][1] = 59;
    e.f0_VS[2][2] = 250;
    e.V_Raum1 = 50;
    e.V_Raum2 = 40;
    return e;
}

void BM_Din4109_Luftschall(benchmark::State& state) {
    const Rechenfall e = Situation();
    for (auto _ : state) {
        const Din4109Ergebnis r = Din4109_Luftschall(e);
        benchmark::DoNotOptimize(r.R_w_Bau);
    }
    if (!Din4109_Luftschall(e).berechnet()) state.SkipWithError("junction code unknown");
}
BENCHMARK(BM_Din4109_Luftschall);

}  // namespace
