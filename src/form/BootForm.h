#pragma once

#include <atomic>
#include <memory>

#include "form/MyFormBase.h"
#include "form/PetalManager.h"
#include "platform/Worker.h"

namespace kabbit::form {

/// The first screen: thanks the player while the game loads in the background, then plays the title.
class BootForm : public MyFormBase {
public:
    enum class Step { Notice, Waiting, Pan, Title };

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    void Finish() override;

    Step ProcessStep() const { return processStep_; }
    /// From the start of the screen until everything has been loaded; for good when that fails. Meanwhile the
    /// resources, the tables and the saves belong to the loading thread.
    bool IsLoading() const { return loading_; }

private:
    static constexpr int PAN_FRAMES = 120;

    void LoadAll();
    void CreateStartButton();
    void ChangeStep(Step step);

    void DrawNotice(Graphics& g) const;
    void DrawScenery(Graphics& g);
    void SpawnPetals();
    void DrawTitle(Graphics& g);

    platform::Worker th_;
    std::atomic<bool> loading_ = false;
    std::atomic<int> loadCount_ = 0;
    int loadMax_ = 0;

    ButtonPtr button_;
    std::unique_ptr<PetalManager> petalManager_;
    bool petalFirst_ = true;
    bool addPetal_ = true;  ///< Allows one spawn for each update, however often the screen is repainted.
    float camY_ = 0;        ///< 0 shows the landscape; below that, the sky.
    Step processStep_ = Step::Notice;
    int frame_ = 0;
    int adFrame_ = 0;
};

}  // namespace kabbit::form
