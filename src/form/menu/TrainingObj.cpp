/*
 * Animates a few models picked at random from those in training. SetTraining fills the slots and
 * starts a countdown; Update steps each slot, empties it when its training is over, and picks anew
 * once the countdown has run out. Each slot has its own fixed place, so an emptied one leaves a
 * gap until the next pick.
 */
#include "form/menu/TrainingObj.h"

#include "cfg/Config.h"
#include "data/FighterModel.h"
#include "ext/util/LibRandom.h"
#include "ext/util/LibRender.h"
#include "library/ui/Graphics.h"
#include "library/ui/Motion.h"
#include "main/R.h"
#include "main/Xls.h"

namespace kabbit::form {
namespace {

constexpr int UPDATES_PER_FRAME = 2;
/// From the middle of the panel's bottom edge.
constexpr std::array<std::array<float, 2>, 3> PLACES{{{0, -50}, {-30, -35}, {30, -35}}};

}  // namespace

TrainingObj::Obj::Obj(int modelId) : modelId_(modelId), attacking_(!Lib::RandomChoice(50)) {}

const FighterModel& TrainingObj::Obj::Model() const {
    return Xls::FighterModelList()[modelId_];
}

const Motion& TrainingObj::Obj::Body() const {
    return R::Body::Motion(attacking_ ? Model().motionAttack_ : Model().motionWait_);
}

bool TrainingObj::Obj::Update() {
    // Each picture is held for 2 updates, so a motion of 10 frames ends at the 20th. The count
    // restarts with the switch because the other motion may be shorter.
    if (++frame_ / UPDATES_PER_FRAME >= Body().Length()) {
        frame_ = 0;
        attacking_ = !attacking_;
    }
    return Model().IsLvupActive();
}

void TrainingObj::Obj::Draw(Graphics& g, float x, float y) const {
    Body().Draw(g, x, y, frame_ / UPDATES_PER_FRAME);
    Lib::DrawTime(g, Model().LvUpTime() / 1000, x, y + 1, ANCHOR_CENTER);
}

void TrainingObj::SetTraining() {
    std::vector<int> trainees;
    for (const FighterModel& model : Xls::FighterModelList()) {
        if (model.IsLvupActive()) trainees.push_back(model.id_);
    }
    // The first entries of this random order choose the trainees. With fewer than three, the
    // remaining slots stay empty.
    const std::vector<int> order = Lib::GetRandTable(static_cast<int>(trainees.size()));
    objs_ = {};
    for (std::size_t i = 0; i < objs_.size() && i < order.size(); ++i) objs_[i].emplace(trainees[order[i]]);
    // Seconds become updates: 10 seconds at 30 updates a second would be 300.
    frame_ = Lib::GetRand(10, 20) * Config::FPS;
}

void TrainingObj::Update() {
    for (std::optional<Obj>& obj : objs_) {
        if (obj && !obj->Update()) obj.reset();
    }
    if (--frame_ < 0) SetTraining();
}

void TrainingObj::Draw(Graphics& g, float w, float h) const {
    for (std::size_t i = 0; i < objs_.size(); ++i) {
        if (objs_[i]) objs_[i]->Draw(g, w / 2 + PLACES[i][0], h + PLACES[i][1]);
    }
}

}  // namespace kabbit::form
