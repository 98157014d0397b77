#pragma once

#include <optional>
#include <string>

#include "ext/util/LibRender.h"
#include "form/menu/TrainingObj.h"
#include "form/menu/WorkGuest.h"

namespace kabbit::form {

/// One panel of the home scene: life at the shrine, the stall or the training ground.
class MainStage {
public:
    static constexpr int TYPE_SHRINE = 0;
    static constexpr int TYPE_WORK_SHOP = 1;
    static constexpr int TYPE_TRAINING = 2;

    static constexpr int Width = 172;
    static constexpr int Height = 106;

    explicit MainStage(int type);

    std::string Name() const;
    void Update();
    /// `frame` runs the animations; `box` draws over the scene, with the origin at the panel's corner.
    RectF Draw(Graphics& g, float x, float y, int frame, Lib::FuncBox box) const;

    const int type_;

private:
    void DrawWorkShop(Graphics& g, int frame) const;
    void DrawTraining(Graphics& g, int frame) const;

    std::optional<TrainingObj> training_;
    std::optional<WorkGuest> workGuest_;
};

}  // namespace kabbit::form
