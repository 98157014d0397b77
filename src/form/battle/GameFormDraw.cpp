// The battle screen's layers, back to front. Drawing also registers its touch areas.

#include <algorithm>

#include "data/ShopData.h"
#include "data/StageData.h"
#include "form/AurenEffect.h"
#include "form/FontEffect.h"
#include "form/FormManager.h"
#include "form/GameForm.h"
#include "form/SubForm.h"
#include "form/battle/DragPreview.h"
#include "form/battle/LinkAnimation.h"
#include "form/battle/Panels.h"
#include "form/battle/Tutorial.h"
#include "game/Colors.h"
#include "game/EnemyControl.h"
#include "game/PlayerData.h"
#include "game/enemy/Enemy.h"
#include "library/graph/Graph.h"
#include "library/ui/Motion.h"
#include "main/AppData.h"
#include "main/R.h"
#include "main/ZSort.h"
#include "surface/GameView.h"

namespace kabbit::form {
namespace {

constexpr int GAUGE_X = 32;
constexpr int BOTTOM_BAR_HEIGHT = 30;
constexpr int BLOCKED_FADE_FRAMES = 5;
constexpr int GAME_OVER_FADE_FRAMES = 60;
constexpr int CHOICE_STEP = 28;
constexpr float DRAG_SCALE = 1.25f;

struct Daylight {
    int ratio;
    float r, g, b;
};
// The ratios must rise, because GetTimeColor searches neighbouring pairs. Equal colours at 0 and
// 35 keep the first part of the day untinted.
constexpr std::array<Daylight, 5> TimeColor{
    {{0, 255, 255, 255}, {35, 255, 255, 255}, {60, 255, 200, 200}, {70, 200, 200, 255}, {100, 128, 128, 255}}};

UIButton::TouchCommand Tap(int value = 0) {
    return UIButton::Click(0, value).Margin(5, 5, 10, 5);
}

// Without a touch command a button is still drawn but takes no taps.
std::optional<UIButton::TouchCommand> TapIf(bool touchable, int value = 0) {
    return touchable ? std::optional(Tap(value)) : std::nullopt;
}

void Darken(Graphics& g, int alpha, int top = 0) {
    g.SetColor(colors::BLACK, alpha);
    g.FillRect(0, top, Field::Width, Field::Height - top);
}

// Draw calls this twice, so that effects marked as back lie behind the figures and the others over
// the menus.
void DrawEffects(Graphics& g, const Field& field, bool back) {
    for (const std::unique_ptr<EffectBase>& effect : field.effect_) {
        if (effect->back_ == back) effect->Draw(g);
    }
}

void DrawFigures(Graphics& g, Field& field) {
    // The sorter's list is shared, so it is emptied before this frame's figures are registered;
    // sorting has to wait until both the field and the enemies have added theirs.
    ZSort::Clear();
    field.RegistZSort();
    field.Enemies().RegistZSort();
    ZSort::Sort();
    ZSort::Draw(g);
}

void DrawPage(Graphics& g, const std::vector<MenuItem>& page, int offset) {
    for (const MenuItem& slot : page) slot.DrawMenu(g, offset, offset);
}

}  // namespace

void GameForm::Draw(Graphics& g) {
    MyFormBase::Draw(g);
    // A finished battle stays under the menus, where starting or continuing a game replaces its day with none.
    if (!apdat_->player_ || !Player().field_) return;

    Field& field = DayField();
    // Null when the current form is this one or is not a SubForm.
    const auto* above = dynamic_cast<const SubForm*>(formMan_->GetCurrentForm().get());
    const bool playing = IsTopForm() && state_ == STATE_PLAY;
    // Without this area the field gets no touches, so no drag can start while the pages turn or
    // another form is on top.
    if (playing && !rotateMenuFlag_) GameView::AddTouch(g, GameView::ID_CAMERA, 0, 0, Field::Width, Field::Height);

    g.SetOrigin(0, ShakePow());
    DrawBackground(g);
    DrawEffects(g, field, true);
    DrawFigures(g, field);
    DrawDragAids(g);
    if (field.chipLinks_) DrawLink(g, field, *field.chipLinks_);

    // The tutorial locks the gauge buttons, while the command row below stays usable.
    DrawGauges(g, playing && !tutorial_);
    Darken(g, 48, Field::Height - BOTTOM_BAR_HEIGHT);
    DrawCommandRow(g, playing);
    DrawMenuPages(g);
    DrawEffects(g, field, false);
    DrawPointer(g);
    DrawInfo(g, above);
    DrawStateOverlay(g);

    // The shake ends here, so the dimming covers the screen without moving. Results and talks
    // leave the battle undimmed.
    g.SetOrigin(0, 0);
    if (above && above->type_ != SubForm::TYPE_RESULT && above->type_ != SubForm::TYPE_TALK) Darken(g, 200);
}

// Finds the pair of entries around the ratio and blends between them. A ratio of 65 lies between
// 60 and 70, so t is 0.5 on the way from (255, 200, 200) to (200, 200, 255).
int GameForm::GetTimeColor(int ratio) {
    // The last colour is the fallback: 100 belongs to no pair, since each one excludes its upper
    // end.
    Daylight light = TimeColor.back();
    for (std::size_t i = 1; i < TimeColor.size(); ++i) {
        const Daylight& from = TimeColor[i - 1];
        const Daylight& to = TimeColor[i];
        if (ratio < from.ratio || ratio >= to.ratio) continue;
        const float t = static_cast<float>(ratio - from.ratio) / (to.ratio - from.ratio);
        const auto blend = [t](float a, float b) { return Graph::Easing(a, b, 1, t, 0); };
        light = {ratio, blend(from.r, to.r), blend(from.g, to.g), blend(from.b, to.b)};
    }
    return Graphics::GetColorOfRGB(static_cast<int>(light.r), static_cast<int>(light.g), static_cast<int>(light.b));
}

void GameForm::DrawBackground(Graphics& g) const {
    const Sprite& back = Field::Layout::Box(Field::Layout::BACK);
    // The remaining time is turned round, so a full gauge gives the colour at 0 and an empty one
    // that at 100. The tint stays pushed while the chips are drawn, so they darken with the
    // ground.
    g.PushBlendColor(GetTimeColor(100 - Player().TimeRatio()));
    g.DrawImage(R::Stage::Img(Player().enemyControl_->Model().imgId_), back.X, back.Y, back.U, back.V, back.W, back.H);
    DayField().ForEachChip([&](const Chip& chip) { chip.Draw(g, 0, 0); });
    g.PopBlendColor();

    const Sprite& grid = Field::Layout::Box(Field::Layout::FIELD);
    g.PushAlpha(24);
    // The grid comes after the daylight tint is popped, so its faint black is the same at any
    // hour.
    g.PushBlendColor(colors::BLACK);
    g.DrawImage(R::Field::Img(grid.TexId), grid.X, grid.Y, grid.U, grid.V, grid.W, grid.H);
    g.PopBlendColor();
    g.PopAlpha();

    if (deadLineRed_ == 0) return;
    g.SetColor(colors::RED, deadLineRed_);
    // deadLineRed_ serves as the alpha. The strip includes column DEAD_LINE_LV itself, hence the
    // plus one.
    g.FillRect(grid.X, grid.Y, (DEAD_LINE_LV + 1) * Chip::Width, grid.H);
}

void GameForm::DrawDragAids(Graphics& g) {
    Field& field = DayField();
    if (dragItem_) field.AlphaDraw(g);
    // The count moves with each draw, up during a drag and down after it, so the marks fade both
    // ways. A drag of three frames reaches 3 and then takes three more to vanish.
    noSetFrame_ = Clamp(noSetFrame_ + (dragItem_ ? 1 : -1), 0, BLOCKED_FADE_FRAMES);
    if (noSetFrame_ == 0) return;

    g.PushAlpha(Graph::Easing(0, 128, BLOCKED_FADE_FRAMES, noSetFrame_, 0));
    field.ForEachChip([&](const Chip& chip) {
        if (field.Enemies().terrainMap_[chip.Ay][chip.Ax].empty()) return;
        Lib::DrawMotion(g, R::Com::Prohibited(), chip.DrawX(), chip.CenterY(), Motion::CURRENT_FRAME,
                        Motion::ALL_LAYERS, CENTRED);
    });
    g.PopAlpha();
}

void GameForm::DrawGauges(Graphics& g, bool touchable) {
    // The short gauges leave room for the pray button.
    const bool canPray = ShopData::OpenYuranePray();
    const Motion& dayGauge = canPray ? R::Field::TimeGaugeS() : R::Field::TimeGauge();
    const Motion& bossTimeGauge = canPray ? R::Field::TimeGauge2S() : R::Field::TimeGauge2();
    const Motion& timeGauge = isBossBattle_ ? bossTimeGauge : dayGauge;
    Lib::DrawMater(g, timeGauge, Player().TimeRatio(), GAUGE_X, 3);
    if (isBossBattle_) {
        Lib::DrawMater(g, canPray ? R::Field::BossMaterS() : R::Field::BossMater(), BossRatio(), GAUGE_X, 15);
    }

    if (ShopData::OpenHighSpeed()) highSpeedButton_->Draw(g, 5, 1, TapIf(touchable));
    if (canPray) {
        // The pray button stands right after whichever gauge was chosen above, so its place
        // follows that gauge's width. The members keep the position of the latest draw.
        aurenButtonX_ = GAUGE_X + timeGauge.GetBRect(Motion::ALL_FRAMES).W + 2;
        aurenButtonY_ = 1;
        aurenButton_->Draw(g, aurenButtonX_, aurenButtonY_, TapIf(touchable));
    }
    DrawCounters(g, Player(), canPray ? 4 : 0);
    // Unlike the other buttons, this one disappears altogether when touches are off.
    if (touchable) optionButton_->Draw(g, Layout.back().X + 30, 0, Tap());
}

// In STATE_BOSS the gauge fills from 0 as an animation, whatever the boss's health. Afterwards it
// shows the health cut down to a whole percentage, and 0 when there is no boss.
int GameForm::BossRatio() const {
    if (state_ == STATE_BOSS) return Graph::Easing(0, 100, REFILL_FRAMES, frame_, 100);
    const Enemy* boss = Player().enemyControl_->GetBoss();
    return boss ? static_cast<int>(boss->HpRatio() * 100) : 0;
}

// Counts slots from the right, as DrawCommandRow lays them out, so the two must change together.
// Food as the last command gives the box itself; one place earlier gives box.X - MenuItem::SIZE.
// Empty when the row has no food.
std::optional<Rect> GameForm::GetFoodPos() const {
    const auto food = std::find(command_.rbegin(), command_.rend(), COMMAND_FOOD);
    if (food == command_.rend()) return std::nullopt;
    const Sprite& box = Field::Layout::Box(Field::Layout::ITEM_BOX);
    const auto fromRight = static_cast<int>(food - command_.rbegin());
    return Rect(box.X - MenuItem::SIZE * fromRight, box.Y, MenuItem::SIZE, MenuItem::SIZE);
}

void GameForm::DrawCommandRow(Graphics& g, bool touchable) {
    const Sprite& box = Field::Layout::Box(Field::Layout::ITEM_BOX);
    int x = box.X;
    // The last command stands furthest right. The step to the left sits in the loop header so that
    // the continue below still takes it.
    for (auto command = command_.rbegin(); command != command_.rend(); ++command, x -= MenuItem::SIZE) {
        if (*command != COMMAND_FOOD) {
            commandButton_->Draw(g, x, box.Y, TapIf(touchable, *command), *command);
            continue;
        }
        // Food box and arrow draw from their own corner, so the origin moves to the slot and has
        // to be popped again.
        g.AddPushOrigin(x, box.Y);
        DrawFoodBox(g, Player());
        if (tutorial_) tutorial_->DrawFoodArrow(g);
        g.PopOrigin();
    }
}

void GameForm::DrawMenuPages(Graphics& g) const {
    const PlayerData& player = Player();
    if (!rotateMenuFlag_) {
        DrawPage(g, player.Menus(), 0);
        return;
    }
    // The pages part diagonally, and the new one comes to the front halfway.
    constexpr int HALF = ROTATE_MENU_MAX / 2;
    constexpr int APART = 12;
    // menuPage_ still names the old page during the turn; the remainder wraps from the last page
    // to the first.
    const std::vector<MenuItem>& next = player.menu_[(player.menuPage_ + 1) % player.MenuPageMax()];
    // Both halves meet at an offset of APART, so swapping the drawing order there causes no jump:
    // the old page is on top before it, the new one after it.
    if (rotateMenuFrame_ < HALF) {
        const int offset = Graph::Easing(0, APART, HALF, rotateMenuFrame_, 100);
        DrawPage(g, next, -offset);
        DrawPage(g, player.Menus(), offset);
    } else {
        const int offset = Graph::Easing(APART, 0, HALF, rotateMenuFrame_ - HALF, 100);
        DrawPage(g, player.Menus(), offset);
        DrawPage(g, next, -offset);
    }
}

void GameForm::DrawPointer(Graphics& g) const {
    if (const MenuItem* slot = Player().GetMenu(curPosX_, curPosY_, false)) {
        DrawThickRect(g, colors::GREEN, slot->rect_.X, slot->rect_.Y, slot->rect_.W - 1, slot->rect_.H - 1, 2);
    }
    if (dragItem_) {
        // The reach is outlined only while the finger is over a cell, and before the entry, which
        // therefore covers it.
        if (const Chip* chip = DayField().GetChip(curPosX_, curPosY_)) DrawDragPreview(g, dragItem_->menu_, *chip);
        dragItem_->Draw(g, curPosX_, curPosY_, DRAG_SCALE);
    }
    if (tutorial_) tutorial_->DrawMarks(g);
    if (const Chip* chip = DestructChip()) DrawRemoveBalloon(g, Player(), *chip);
    for (const DragItem& item : notSetItem_) item.BackDraw(g);
}

void GameForm::DrawInfo(Graphics& g, const SubForm* above) const {
    // An explained unit takes the place of the score box. The score also gives way to the tutorial
    // and to any sub form other than the options.
    if (explainMenu_ && explainMenu_->unit_) {
        DrawExplainPanel(g, *explainMenu_);
    } else if (!tutorial_ && (!above || above->type_ == SubForm::TYPE_OPTION) && S::System::Int::ShowScore() == 1) {
        DrawScoreBox(g, Player());
    }
}

void GameForm::DrawStateOverlay(Graphics& g) {
    if (state_ == STATE_START || state_ == STATE_BOSS) {
        // fontEffect_ is used without a test, so it must be set before either of these states is
        // drawn.
        fontEffect_->Draw(g, Field::Width / 2.0f, Field::Height / 2.0f, CENTRED);
    } else if (state_ == STATE_GAMEOVER) {
        DrawGameOver(g);
    } else if (state_ == STATE_AUREN && auren_) {
        auren_->Draw(g);
    }
}

void GameForm::DrawGameOver(Graphics& g) {
    constexpr float MIDDLE = Field::Width / 2.0f;
    // Darkening comes before PushAlpha, so it follows its own ramp to 200 and is not faded a
    // second time.
    Darken(g, Graph::Easing(0, 200, GAME_OVER_FADE_FRAMES, frame_, 0));
    g.PushAlpha(Graph::Easing(0, 255, GAME_OVER_FADE_FRAMES, frame_, 0));
    g.SetColor(colors::WHITE);
    Lib::DrawString(g, 32, "Game Over", MIDDLE, Field::Height / 4.0f, CENTRED);
    for (int choice = 0; choice < GAMEOVER_MAX; ++choice) {
        const float y = Field::Height / 2.0f + CHOICE_STEP * choice;
        // The choices can be tapped from the first frame of the fade. They stand 28 pixels apart,
        // so choice 2 lies 56 below the middle.
        gameoverButton_->Draw(g, MIDDLE, y, Tap(choice).Mark(), choice, ANCHOR_CENTER);
    }
    g.PopAlpha();
}

}  // namespace kabbit::form
