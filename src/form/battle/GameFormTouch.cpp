// Touches on the battle field: dragging entries onto cells, reading about them and dismissing units.

#include "data/ShopData.h"
#include "form/GameForm.h"
#include "game/FighterBase.h"
#include "game/PlayerData.h"
#include "library/util/Numeric.h"
#include "main/AppData.h"
#include "main/R.h"
#include "surface/GameView.h"

namespace kabbit::form {

bool GameForm::OnTouchEvent(const TouchEvent& e) {
    MyFormBase::OnTouchEvent(e);
    if (e.component->id != GameView::ID_CAMERA) return true;
    OnTouchCamera(e);
    return false;
}

void GameForm::OnTouchCamera(const TouchEvent& e) {
    const int x = ToInt(e.x);
    const int y = ToInt(e.y);
    switch (e.type) {
    case TouchEvent::DOWN:
        explainMenu_.reset();
        // A drag that another screen or state interrupted lives on until the next release.
        if (!dragItem_) StartDrag(x, y);
        break;
    case TouchEvent::MOVE: PointAt(x, y); break;
    case TouchEvent::CLICK:
        explainMenu_.reset();
        if (const MenuItem* slot = Player().GetMenu(curPosX_, curPosY_, false); slot && !tutorial_)
            explainMenu_ = *slot;
        if (ShopData::OpenDestruct()) TapForRemoval(x, y);
        break;
    case TouchEvent::UP:
    case TouchEvent::LOST:
        PointAt(x, y);
        if (dragItem_) EndDrag(e.type == TouchEvent::UP);
        break;
    default: break;
    }
}

void GameForm::StartDrag(int x, int y) {
    PointAt(x, y);
    const MenuItem* slot = Player().GetMenu(x, y, true);
    if (!slot || !slot->IsSetEnable()) return;
    apdat_->PlaySe(R::Sound::SND_SE_BUTTON05, 50);
    dragItem_.emplace(*slot, x, y);
}

void GameForm::EndDrag(bool drop) {
    setObject_ = drop && DayField().SetChip(dragItem_->menu_, curPosX_, curPosY_);
    if (!setObject_) {
        dragItem_->Release(curPosX_, curPosY_);
        notSetItem_.push_back(*dragItem_);
    }
    dragItem_.reset();
}

void GameForm::TapForRemoval(int x, int y) {
    // A release is a click before it is a drop, so it is the tap after a placement that finds `setObject_` set.
    Chip* chip = DayField().GetChip(x, y);
    if (std::exchange(setObject_, false) || !chip || !chip->obj_) {
        destructChip_.reset();
        return;
    }
    if (const ChipIndex tapped{chip->Ax, chip->Ay}; destructChip_ != tapped) {
        destructChip_ = tapped;
        return;
    }
    if (PlayerData& player = Player(); player.Food() >= DestructCost) {
        player.SetFood(player.Food() - DestructCost);
        chip->obj_->isDestruct_ = true;
    }
    destructChip_.reset();
}

Chip* GameForm::DestructChip() const {
    Chip* chip = destructChip_ ? DayField().GetAryChip(destructChip_->ax, destructChip_->ay) : nullptr;
    return chip && chip->Living() ? chip : nullptr;
}

}  // namespace kabbit::form
