/*
 * Queues stages on the calling thread before a worker updates them, so that they count as loading
 * even before the worker gets to them.
 */
#include "form/GetNetScore.h"

#include <vector>

#include "data/StageData.h"
#include "library/util/Teardown.h"
#include "main/Xls.h"

namespace kabbit::form {

GetNetScore& GetNetScore::GetInstance() {
    static PerRun<GetNetScore> instance;
    return instance.Get();
}

void GetNetScore::Start() {
    if (IsLoad()) return;
    std::vector<StageData*> list;
    for (StageData& stage : Xls::StageDataList()) {
        if (!stage.open_ || stage.TotalScore() == 0) continue;
        stage.QueueNetScore();
        list.push_back(&stage);
    }
    // The worker holds pointers into the stage list, so the stages must stay in place while it
    // runs.
    th_ = platform::Worker([list = std::move(list)] {
        for (auto stage = list.rbegin(); stage != list.rend(); ++stage) (*stage)->UpdateNetScore();
    });
}

void GetNetScore::Fetch(StageData& stage) {
    stage.QueueNetScore();
    const platform::Worker joinedByHost([&stage] { stage.UpdateNetScore(); });
}

}  // namespace kabbit::form
