#include <benchmark/benchmark.h>

#include "LateGame.h"
#include "main/AppData.h"

namespace kabbit::bench {
namespace {

/// From launch until every folder, the tables and the save are loaded. The budget is 150 ms.
void Boot(benchmark::State& state) {
    LateGame game;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        game.driver.Quit();
        state.ResumeTiming();
        game.driver.Restart();
    }
}
// The loading is done by a worker, whose time the main thread's clock would miss.
BENCHMARK(Boot)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

/// Serialising the system record and writing it. The budget of 1 ms is for the CPU column; the rest is the disk.
void SaveSystem(benchmark::State& state) {
    const LateGame game;
    for ([[maybe_unused]] auto _ : state) AppData::GetInstance().SaveSystem();
}
BENCHMARK(SaveSystem)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kabbit::bench
