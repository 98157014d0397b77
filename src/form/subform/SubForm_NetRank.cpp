/*
 * Shows the online scores of one stage, fetching them on opening unless they are already loaded.
 * While the fetch runs, the box holds an animated label. Once the loading flag drops, the scores
 * move into a scroll list, and from then on the existence of that list tells both the frame work
 * and the drawing that loading is over.
 */
#include "data/StageData.h"
#include "form/GetNetScore.h"
#include "form/SubForm.h"
#include "form/parts/Buttons.h"
#include "form/parts/Lists.h"
#include "form/parts/StageHeading.h"
#include "form/parts/Texts.h"
#include "game/Colors.h"
#include "library/util/NumberText.h"
#include "surface/GameView.h"

namespace kabbit::form {
namespace {

constexpr int WIDTH = 220;
constexpr int ROWS_IN_VIEW = 10;
constexpr int ROW_HEIGHT = 12;
constexpr int ROW_FONT_SIZE = 10;
constexpr int TITLE_HEIGHT = 22;
constexpr int SIDE = 8;
constexpr int GAP = 6;
constexpr int DOT_FRAMES = 12;
constexpr std::array<std::string_view, 4> CONNECTING{"Connecting", "Connecting・", "Connecting・・",
                                                     "Connecting・・・"};

// The index counts from 0, so the row with index 0 shows rank 1. Ranks 1, 3, 5 and so on get the
// dark band.
void DrawRow(Graphics& g, int w, int h, int index, int score, bool isPlayers) {
    if (index % 2 == 0) {
        g.SetColor(0, 0, 0, 64);
        g.FillRect(0, 0, w, h);
    }
    g.SetColor(isPlayers ? colors::YELLOW : colors::WHITE);
    Lib::DrawString(g, ROW_FONT_SIZE, ToText(index + 1), SIDE, h / 2, ANCHOR_MIDDLE);
    Lib::DrawString(g, ROW_FONT_SIZE, Lib::CommaSeparate(score), w - SIDE, h / 2, ANCHOR_RIGHT | ANCHOR_MIDDLE);
}

/// One stage's online ranking. A fetch that fails leaves the list empty.
class NetRankScreen : public SubForm {
public:
    explicit NetRankScreen(StageData& stage) : SubForm(TYPE_NET_RANK), stageData_(stage) {
        SetProcess(&NetRankScreen::InitNetRank, &NetRankScreen::ProNetRank, &NetRankScreen::DrawNetRank);
    }

private:
    void InitNetRank() {
        if (!stageData_.IsNetLoad()) GetNetScore::Fetch(stageData_);
        CreateBackButton(button_);
    }

    void ProNetRank() {
        // The list is built once. Later frames only update it and don't ask for the ranking again.
        if (scrollList_) return scrollList_->Update();
        StageData::Ranking ranking = stageData_.NetRanking();
        if (ranking.loading) return;
        CreateScrollList(scrollList_, std::move(ranking.scores), ROWS_IN_VIEW, WIDTH, ROW_HEIGHT, ROW_HEIGHT)
            .SetRenderScroll([total = stageData_.TotalScore()](Graphics& g, int w, int h, int index, bool, int score) {
                DrawRow(g, w, h, index, score, score == total);
            });
    }

    void DrawNetRank(Graphics& g) {
        const RectF box = Lib::DrawBox(
            g, view_->GameWidth / 2, view_->GameHeight / 2, WIDTH, ROWS_IN_VIEW * ROW_HEIGHT,
            [&](float w, float h) { DrawScores(g, w, h); }, CENTRED);
        DrawBoxAbove(g, box, GAP, TITLE_HEIGHT, [&](float w, float h) { DrawStageHeading(g, w, h, stageData_); });
        DrawButtonBelow(g, *button_, box, GAP);
    }

    void DrawScores(Graphics& g, float w, float h) {
        g.SetColor(0, 0, 0, 96);
        g.FillRect(0, 0, w, h);
        if (scrollList_) return DrawListRows(g, *scrollList_, {0, 0, w, h}, {.isMark = false});
        // The label changes every 12 frames and starts over after 48. It is placed by the width of
        // its longest form, so the text doesn't jump as the dots are added.
        DrawLabel(g, 12, CONNECTING[loopCounter_ / DOT_FRAMES % CONNECTING.size()],
                  (w - Lib::StringWidth(g, CONNECTING.back())) / 2, h / 2);
    }

    // Held by reference, so the stage has to outlive this screen.
    StageData& stageData_;
    /// Null until the fetch has ended.
    ScrollListPtr<int> scrollList_;
    ButtonPtr button_;
};

}  // namespace

SubForm::Ptr SubForm::CreateNetRank(StageData& stage) {
    return std::make_shared<NetRankScreen>(stage);
}

}  // namespace kabbit::form
