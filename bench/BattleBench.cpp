#include <benchmark/benchmark.h>
#include <malloc.h>

#include "LateGame.h"
#include "form/FormManager.h"
#include "form/GameForm.h"
#include "game/PlayerData.h"
#include "main/AppData.h"
#include "main/Xls.h"
#include "playtest/Staging.h"

namespace kabbit::bench {
namespace {

constexpr int CROWD = 40;
/// What the speed button runs in one frame.
constexpr int FAST_TICKS = 10;

PlayerData& StartLastStage() {
    return playtest::StartDay(Xls::StageDataList().Length() - 1);
}

double HeapKilobytes() {
    return static_cast<double>(mallinfo2().uordblks) / 1024;
}

/// A whole day on a full field, not drawn, with at least as many live enemies as the argument says. The budget is
/// 180 ms for 40 enemies, and five times that figure's time for 160. The heap is compared from one dawn to the next.
void BattleDay(benchmark::State& state) {
    const LateGame game;
    const auto playDay = [&] {
        playtest::Crowd crowd(*AppData::GetInstance().player_, static_cast<int>(state.range(0)));
        for (int tick = 0; tick < PlayerData::TIME_MAX; ++tick) crowd.Tick();
        AppData::GetInstance().player_->InitGame(false);
    };
    StartLastStage();
    playDay();

    const double heapBefore = HeapKilobytes();
    for ([[maybe_unused]] auto _ : state) playDay();
    state.counters["heap_kB_per_day"] = {HeapKilobytes() - heapBefore, benchmark::Counter::kAvgIterations};
}
BENCHMARK(BattleDay)->Arg(CROWD)->Arg(4 * CROWD)->Unit(benchmark::kMillisecond);

/// One frame of that day under the speed button: ten ticks and a repaint, without the pixels. The budget is 1.5 ms.
void CrowdedFrame(benchmark::State& state) {
    LateGame game;
    PlayerData& player = StartLastStage();
    const auto screen = AppData::GetInstance().frmGame_ = std::make_shared<GameForm>();
    FormManager& forms = FormManager::GetInstance();
    forms.ChangeCurrentForm(screen);
    game.driver.WaitUntil([&] { return screen->state_ == GameForm::STATE_PLAY; });

    playtest::Crowd crowd(player, CROWD);
    for ([[maybe_unused]] auto _ : state) {
        for (int tick = 0; tick < FAST_TICKS; ++tick) crowd.Tick();
        ++screen->loopCounter_;
        forms.Draw();
    }
    game.driver.Host().Capture([&] { forms.Draw(); });
    state.counters["draw_calls"] = game.driver.Host().DrawCalls();
}
BENCHMARK(CrowdedFrame)->Iterations(PlayerData::TIME_MAX / FAST_TICKS)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kabbit::bench
