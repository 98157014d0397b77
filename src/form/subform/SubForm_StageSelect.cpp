#include "data/StageData.h"
#include "ext/util/LinkDraw.h"
#include "form/GetNetScore.h"
#include "form/SubForm.h"
#include "form/menu/StartStage.h"
#include "form/parts/StageHeading.h"
#include "game/Colors.h"
#include "library/ui/Image.h"
#include "library/util/NumberText.h"
#include "main/AppData.h"
#include "main/R.h"
#include "main/Xls.h"
#include "surface/GameView.h"

namespace kabbit::form {
namespace {

constexpr int ROWS_SHOWN = 4;
constexpr int ROW_WIDTH = 220;
constexpr int ROW_HEIGHT = 28;
constexpr int ROW_STEP = 30;
constexpr int TITLE_HEIGHT = 22;
constexpr int GAP = 6;
constexpr int PADDING = 4;
constexpr int SMALL_FONT = 10;

enum NetButton { NET_REFRESH, NET_RANKING };

std::string NetCaption(Graphics&, int button, float, float) {
    if (button == NET_RANKING) return "Netランキング";
    return GetNetScore::GetInstance().IsLoad() ? "通信中" : "Netスコア更新";
}

/// The open stages, then the open parts of one of them, then the departure dialog.
class StageSelectScreen : public SubForm {
public:
    explicit StageSelectScreen(MenuForm* parent) : SubForm(TYPE_STAGE_SELECT, parent) {
        SetProcess(&StageSelectScreen::InitStageSelect, &StageSelectScreen::ProStageSelect,
                   &StageSelectScreen::DrawStageSelect);
    }

private:
    void InitStageSelect() {
        std::vector<StageData*> stages;
        for (StageData& stage : Xls::StageDataList()) {
            if (stage.open_) stages.insert(stages.begin(), &stage);
        }
        if (stages.size() < ROWS_SHOWN) stages.resize(ROWS_SHOWN);
        CreateScrollList(stageList_, stages, ROWS_SHOWN, ROW_WIDTH, ROW_HEIGHT, ROW_STEP)
            .SetRenderScroll([this](Graphics& g, int w, int h, int, bool, const StageData* stage) {
                DrawBox(
                    g, 0, 0, w, h,
                    [&](float, float) {
                        if (stage) DrawStageRow(g, w, h, *stage);
                    },
                    ANCHOR_LEFT);
            });

        CreateActionButton(backButton_, "戻る", [this](const UIButton::Value&) {
            if (!std::exchange(stage_, nullptr)) Back();
        });
        CreateActionButton(netButton_, NetCaption, [this](const UIButton::Value& v) {
            if (v.o == NET_REFRESH) {
                GetNetScore::GetInstance().Start();
            } else if (stage_) {
                Push(CreateNetRank(*stage_));
            }
        });
    }

    void SetStageSelectScroll(StageData& stage) {
        stage_ = &stage;
        std::vector<int> parts;
        for (int part = stage.PageInfo().open - 1; part >= 0; --part) parts.push_back(part);
        CreateScrollList(partList_, parts, ROWS_SHOWN, ROW_WIDTH, ROW_HEIGHT, ROW_STEP)
            .SetRenderScroll([this, &stage](Graphics& g, int w, int h, int, bool, int part) {
                DrawBox(
                    g, 0, 0, w, h, [&](float, float) { DrawPartRow(g, w, h, stage, part); }, ANCHOR_LEFT);
            });
    }

    void ProStageSelect() {
        if (startStage_) {
            if (startStage_->Update()) startStage_.reset();
        } else if (stage_) {
            partList_->Update();
            if (IsPushSelect()) OpenDeparture();
        } else {
            stageList_->Update();
            if (StageData* stage = stageList_->GetSelectItem(); IsPushSelect() && stage) SetStageSelectScroll(*stage);
        }
    }

    void OpenDeparture() {
        const int* selected = partList_->GetSelectItem();
        const int part = selected ? *selected : 0;
        const auto newGame = [id = stage_->id_, part] {
            apdat_->NewGame(id, part);
            return true;
        };
        startStage_.emplace(*this, false, newGame, stage_->id_, part);
    }

    void DrawStageSelect(Graphics& g) {
        if (!stage_) {
            const RectF area = DrawPage(g, *stageList_, [&](float w, float h) {
                g.SetColor(colors::WHITE);
                Lib::DrawString(g, "ステージセレクト", w / 2, h / 2, ANCHOR_CENTER | ANCHOR_MIDDLE);
            });
            DrawButtons(g, area, NET_REFRESH);
            return;
        }
        const RectF area = DrawPage(g, *partList_, [&](float w, float h) { DrawStageHeading(g, w, h, *stage_); });
        if (startStage_) {
            startStage_->Draw(g);
        } else {
            DrawButtons(g, area, stage_->TotalScore() > 0 ? std::optional(NET_RANKING) : std::nullopt);
        }
    }

    /// A list under its title box. Returns the list's area.
    RectF DrawPage(Graphics& g, ScrollList& list, Lib::FuncBox title) {
        const RectF area =
            list.GetListArea(view_->GameWidth / 2 + SlideX(), view_->GameHeight / 2, ANCHOR_CENTER | ANCHOR_MIDDLE);
        DrawBox(g, area.X, area.Y - GAP, area.W, TITLE_HEIGHT, title, ANCHOR_BOTTOM);
        list.DrawList(g, area.X, area.Y, false, !startStage_);
        list.DrawScrollBar(g, area.Right() + 1, area.Y, area.H);
        return area;
    }

    void DrawButtons(Graphics& g, const RectF& list, std::optional<NetButton> net) {
        const auto draw = [&](UIButton& button, int value, float across) {
            button.Draw(g, list.X + list.W * across, list.Bottom() + GAP, UIButton::Click(0, value).Margin(5, 5, 10, 5),
                        value, ANCHOR_CENTER);
        };
        draw(*backButton_, 0, net ? 0.25f : 0.5f);
        if (net) draw(*netButton_, *net, 0.75f);
    }

    void DrawStageRow(Graphics& g, float w, float h, const StageData& stage) const {
        const Image& thumbnail = R::Thumbnail::Img(stage.thumbnailId_);
        g.DrawImage(thumbnail, 2, 2);
        const float left = thumbnail.Width() + GAP;
        const float right = w - PADDING;

        Lib::LinkDraw marks;
        if (const std::string rank = stage.NetRankValue(); !rank.empty()) {
            marks.AddText(g, colors::WHITE, SMALL_FONT, "Rank " + rank);
        }
        if (stage.IsNew()) AddNewBadge(g, marks, SMALL_FONT);
        const RectF taken = marks.Draw(g, right, 2, SMALL_FONT, ANCHOR_RIGHT, PADDING);

        const std::string name = "Lv." + ToText(stage.lvMin_) + " " + stage.Name();
        g.SetColor(colors::WHITE);
        Lib::DrawString(g, Lib::GetFontSize(g, SMALL_FONT, name, taken.X - PADDING - left), name, left, 2);
        if (const int total = stage.AchieveCount(); total > 0) {
            Lib::DrawString(g, SMALL_FONT, LT("合計難易度") + " " + ToText(total), left, h - 3, ANCHOR_BOTTOM);
        }
        const auto [cleared, open] = stage.PageInfo();
        Lib::DrawString(g, SMALL_FONT, ToText(cleared) + "/" + ToText(open), right, h - 3,
                        ANCHOR_RIGHT | ANCHOR_BOTTOM);
    }

    void DrawPartRow(Graphics& g, float w, float h, const StageData& stage, int part) const {
        constexpr int SIZE = 12;
        g.SetColor(colors::WHITE);
        g.DrawString("Stage " + ToText(part + 1), PADDING, 1);
        g.DrawString(ToText(stage.days_.at(part)) + "days", w - PADDING, h - 3, ANCHOR_RIGHT | ANCHOR_BOTTOM);
        if (const int score = stage.Score(part); score > 0) {
            Lib::LinkDraw()
                .AddText(g, SCORE_LABEL_COLOR, SIZE, "Score")
                .AddText(g, colors::WHITE, SIZE, " " + Lib::CommaSeparate(score))
                .Draw(g, PADDING, h - 3, SIZE, ANCHOR_BOTTOM);
        }

        Lib::LinkDraw marks;
        if (!stage.new_.at(part)) AddNewBadge(g, marks, SIZE);
        if (const int best = stage.maxDifficult_.at(part); best > 0) {
            marks.AddText(g, colors::WHITE, SMALL_FONT, LT("クリア難易度") + " " + ToText(best));
        } else if (stage.clear_.at(part)) {
            marks.AddText(g, colors::YELLOW, SIZE, "Clear");
        }
        marks.Draw(g, w - PADDING, 2, SIZE, ANCHOR_RIGHT, PADDING);
    }

    void AddNewBadge(Graphics& g, Lib::LinkDraw& row, int size) const {
        row.Add(Lib::StringWidth(g, size, "NEW"), [this, size](const Lib::LinkDraw::Item& item) {
            DrawNew(item.g, 0, 0, ANCHOR_LEFT, size, "NEW", true);
        });
    }

    ScrollListPtr<StageData*> stageList_;  ///< Newest first; empty rows are null.
    ScrollListPtr<int> partList_;
    StageData* stage_ = nullptr;  ///< The stage whose parts are listed; null in the stage list.
    std::optional<StartStage> startStage_;
    ButtonPtr backButton_;
    ButtonPtr netButton_;
};

}  // namespace

SubForm::Ptr SubForm::CreateStageSelect(MenuForm* parent) {
    return std::make_shared<StageSelectScreen>(parent);
}

}  // namespace kabbit::form
