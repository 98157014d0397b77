// The balance of the very first battle, with the real tables and an empty save.

#include "cfg/Config.h"
#include "data/FighterModel.h"
#include "form/GameForm.h"
#include "game/EnemyControl.h"
#include "game/PlayerData.h"
#include "game/enemy/Enemy.h"
#include "main/Xls.h"
#include "support/FlowFixture.h"

namespace kabbit {
namespace {

class FirstPartTest : public FlowFixture {
protected:
    /// Reads the talks, and between them calls `play` until the day is won or lost.
    void PlayDay(const std::function<void()>& play) {
        OpenMainMenu();
        Depart();
        while (Battle().state_ == GameForm::STATE_PLAY) {
            if (driver.Screen() == "talk") {
                driver.Tap(160, 100);
            } else {
                play();
            }
        }
    }

    /// The free cell in front of the foremost monster that has no unit in its way, or null.
    static const Chip* CellToGuard() {
        Field& field = *Player().field_;
        for (int column = 1; column < Field::SizeW; ++column) {
            for (int row = 0; row < Field::SizeH; ++row) {
                const auto& monsters = field.Enemies().map_[row][column];
                if (monsters.empty() || monsters.front()->GetTarget(field.chips_[row][column], column)) continue;
                return &field.chips_[row][column - 1];
            }
        }
        return nullptr;
    }

    static const MenuItem& Swordsman() {
        return *std::ranges::find(Player().Menus(), &Xls::FighterModelList()[0], &MenuItem::UnitModel);
    }
};

TEST_F(FirstPartTest, IsWonBySlowlyDraggingSwordsmenInFrontOfTheMonsters) {
    constexpr int THINKING_FRAMES = 5 * Config::FPS;
    constexpr int DRAG_FRAMES = 2 * Config::FPS;
    PlayDay([this] {
        driver.Wait(THINKING_FRAMES);
        const Chip* cell = CellToGuard();
        if (!cell || Battle().tutorial_ || Battle().state_ != GameForm::STATE_PLAY) return;
        const Rect& slot = Swordsman().rect_;
        driver.Drag(slot.X + slot.W / 2, slot.Y + slot.H / 2, cell->DrawX(), cell->CenterY(), DRAG_FRAMES);
    });
    EXPECT_EQ(Battle().state_, GameForm::STATE_RESULT);
}

TEST_F(FirstPartTest, IsLostByDoingNothing) {
    PlayDay([this] { driver.Wait(); });
    EXPECT_EQ(Battle().state_, GameForm::STATE_GAMEOVER);
}

}  // namespace
}  // namespace kabbit
