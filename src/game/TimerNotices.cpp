/*
 * Schedules a notice for each running training, for the stamina refill and for each open work,
 * unless notices are switched off. All go through one lambda, which skips finished timers and
 * spaces out the rest.
 */
#include "game/TimerNotices.h"

#include <algorithm>
#include <climits>

#include "data/FighterModel.h"
#include "ext/util/LibString.h"
#include "game/UserData.h"
#include "library/notification/Notification.h"
#include "main/Xls.h"
#include "save/SystemData.h"

namespace kabbit::game {

void ScheduleTimerNotices(const UserData& user) {
    if (S::System::Int::Notify() == 0) return;

    // Each notice comes a second later than the one before, so that timers ending together don't hide each other.
    int delay = 0;
    const auto send = [&delay](std::int64_t sec, std::string_view title, std::string_view text) {
        if (sec <= 0) return;
        // The delay grows only with notices really sent: three timers at 60 seconds come at 60, 61
        // and 62. The sum is made in 64 bits and capped before it is narrowed to int.
        const int due = static_cast<int>(std::min<std::int64_t>(sec + delay++, INT_MAX));
        Notification::GetInstance().SendText(due, Lib::LT(title), Lib::LT(text));
    };

    for (const FighterModel& unit : Xls::FighterModelList()) {
        if (!unit.IsLvupActive()) continue;
        // The time is in milliseconds; less than a second left rounds down to 0 and sends nothing.
        send(unit.LvUpTime() / 1000, "強化完了", Lib::Replace("<0>がトレーニングから帰ってきた", unit.Name()));
    }
    send(user.stamina_.NotifySec(), "お知らせ", "スタミナが最大になりました");
    for (const Work& work : user.work_) {
        if (!work.IsOpen()) continue;
        const bool isJob = work.type_ == Work::TYPE_TICKET;
        send(work.NotifySec(), "お知らせ",
             isJob ? "バイトが終わってたい焼きを持ち帰りました" : "神社のお賽銭箱が満杯になりました");
    }
}

}  // namespace kabbit::game
