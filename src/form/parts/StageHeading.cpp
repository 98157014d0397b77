/*
 * Writes a stage's name at the left of a title box and its score and rank at the right, and words
 * the player's current difficulty against its maximum. The score is laid out first, because its
 * width decides how much room the name gets.
 */
#include "form/parts/StageHeading.h"

#include "data/StageData.h"
#include "ext/util/LibString.h"
#include "ext/util/LinkDraw.h"
#include "form/parts/Current.h"
#include "form/parts/Texts.h"
#include "game/Colors.h"
#include "game/UserData.h"
#include "library/util/NumberText.h"

namespace kabbit::form {

void DrawStageHeading(Graphics& g, float w, float h, const StageData& stage) {
    constexpr int SIZE = 9;
    constexpr int INSET = 8;
    constexpr int GAP = 4;
    Lib::LinkDraw scores;
    // Without a score the row stays empty, and the rank is left out with it.
    if (const int total = stage.TotalScore(); total > 0) {
        scores.AddText(g, SCORE_LABEL_COLOR, SIZE, "Total Score ")
            .AddText(g, colors::WHITE, SIZE, Lib::CommaSeparate(total));
        if (const std::string rank = stage.NetRankValue(); !rank.empty()) {
            scores.AddText(g, SCORE_LABEL_COLOR, SIZE, " Rank").AddText(g, colors::WHITE, SIZE, " " + rank);
        }
        scores.Draw(g, w - INSET, h / 2, SIZE, ANCHOR_RIGHT | ANCHOR_MIDDLE);
    }
    // Takes off both insets, the score and a gap: a box 220 wide with a score of 80 leaves 220 -
    // 16 - 80 - 4 = 120 for the name.
    const float room = w - 2 * INSET - scores.Width() - GAP;
    g.SetColor(colors::WHITE);
    DrawFitted(g, SIZE, stage.Name(), room, INSET, h / 2);
}

std::string DifficultyText() {
    return Lib::LT("難易度") + " " + ToText(User().enemyAddLv_) + "/" + ToText(UserData::EnemyAddLvMax());
}

}  // namespace kabbit::form
