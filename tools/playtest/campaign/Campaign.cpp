/*
 * Takes the stage parts in the order of the list and stops at the first one it can't clear. Play
 * hands each part to Clear, which repeats Attempt up to a limit. An attempt runs the errands,
 * departs, leaves the fighting to the Commander, moves the clock on and returns home, which is
 * where the next one starts. The figures add up over all tries of a part and end in one line of
 * the report.
 */
#include "playtest/campaign/Campaign.h"

#include "cfg/Config.h"
#include "data/FighterModel.h"
#include "data/StageData.h"
#include "main/Xls.h"

namespace kabbit::playtest {
namespace {

constexpr int MOST_TRIES = 4;
/// A day lasts three minutes. A player hurries through less of it than this one does, and reads the menus.
constexpr int UNHURRIED_SECONDS_PER_DAY = 120;
/// One is slept after each stage.
constexpr int NIGHT_SECONDS = 12 * 60 * 60;

}  // namespace

void Campaign::Play() {
    driver_.StartGame();
    std::fputs("part tries days lost money monsters deepest boss  formation\n", report_);
    std::optional<Part> previous;
    for (const StageData& stage : Xls::StageDataList()) {
        for (int index = 0; index < stage.PartCount(); ++index) {
            const Part part{&stage, index};
            if (!Clear(part, previous)) {
                // Both numbers are shown counting from 1, so stage id 2 with index 0 reads "3-1".
                throw std::runtime_error("stopped at " + std::to_string(stage.id_ + 1) + "-" +
                                         std::to_string(index + 1));
            }
            // Kept across stages, so the first part of a stage can fall back on the last part of
            // the one before.
            previous = part;
        }
        driver_.Clock(NIGHT_SECONDS);
    }
    menus_.Run([&] { menus_.OpenIcon(Navigator::ICON_PHOTO); });
    menus_.Expect("photo");
    menus_.GoHome();
    RequireNoErrors();
    std::fputs("all stages cleared, and the photo seen\n", report_);
}

bool Campaign::Clear(const Part& part, const std::optional<Part>& previous) {
    BattleFigures figures;
    int tries = 1;
    // A fourth failure ends the loop with tries still at 4, and a success leaves it at the try
    // that won. So at most three replays of the part before lie in between, and their figures are
    // thrown away.
    for (; !Attempt(part, figures) && tries < MOST_TRIES; ++tries) {
        // The part before pays for what is missing.
        if (BattleFigures replay; upgrades_ && previous) Attempt(*previous, replay);
    }
    Report(part, tries, figures);
    // Reads the game's own record instead of Attempt's result, so a win that the game did not note
    // down counts as a failure.
    return part.stage->clear_.at(part.index);
}

bool Campaign::Attempt(const Part& part, BattleFigures& figures) {
    if (upgrades_) {
        errands_.RunAll(*part.stage);
    } else {
        errands_.BuySpeedButton();
    }
    errands_.Depart(*part.stage, part.index);
    const int daysBefore = figures.days;
    const bool cleared = commander_.PlayPart(figures);
    // The figures run on over several tries, so only the days of this one move the clock: from 3
    // to 5 days, that is 2 * 120 = 240 seconds.
    driver_.Clock((figures.days - daysBefore) * UNHURRIED_SECONDS_PER_DAY);
    menus_.GoHome();
    RequireNoErrors();
    return cleared;
}

void Campaign::Report(const Part& part, int tries, const BattleFigures& figures) const {
    // The ticks become whole seconds, rounded down. A dash means that no boss battle was won.
    const std::string boss = figures.bossTicks > 0 ? std::to_string(figures.bossTicks / Config::FPS) + "s" : "-";
    std::string formation;
    for (const FighterModel* unit : Roster::Pick(*part.stage)) {
        formation += " " + unit->Name() + ":" + std::to_string(unit->baseLv_);
    }
    std::fprintf(report_, " %d-%d %5d %4d %4d %5d %8d %7d %4s %s\n", part.stage->id_ + 1, part.index + 1, tries,
                 figures.days, figures.lostDays, figures.money, figures.monsters, figures.deepestColumn, boss.c_str(),
                 formation.c_str());
    // Flushed line by line, so that the report is readable during a long run and complete up to a
    // failure.
    std::fflush(report_);
}

void Campaign::RequireNoErrors() {
    // The host would keep every sound of the whole campaign.
    driver_.Host().TakeSounds();
    if (const auto errors = driver_.TakeErrors(); !errors.empty())
        throw std::runtime_error("error in " + errors.front());
}

}  // namespace kabbit::playtest
