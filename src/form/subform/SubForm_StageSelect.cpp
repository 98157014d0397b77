/*
 * Lets the player choose a stage, then a part of it, and opens the departure dialog that starts a
 * new game. Two members decide which level is active: the chosen stage, null while the stages are
 * listed, and the optional dialog, present while it is open. Updating and drawing both branch on
 * them, so input goes to one level at a time. The same two buttons serve both lists, and their
 * action depends on the level: back returns to the stages or leaves the screen, and the net button
 * refreshes scores or opens a ranking.
 */
#include "data/StageData.h"
#include "ext/util/LinkDraw.h"
#include "form/GetNetScore.h"
#include "form/SubForm.h"
#include "form/menu/StartStage.h"
#include "form/parts/Buttons.h"
#include "form/parts/Lists.h"
#include "form/parts/StageHeading.h"
#include "form/parts/Texts.h"
#include "game/Colors.h"
#include "library/ui/Image.h"
#include "library/util/NumberText.h"
#include "main/AppData.h"
#include "main/R.h"
#include "main/Xls.h"

namespace kabbit::form {
namespace {

constexpr int PADDING = 4;
constexpr int SMALL_FONT = 10;

/// Only the way back is drawn: the departure dialog is where the formation is offered.
enum Action { ACTION_BACK, ACTION_FORMATION };
// Which of the two is drawn depends on the level: refresh in the stage list, ranking in the part
// list.
enum NetButton { NET_REFRESH, NET_RANKING };

std::string ActionCaption(Graphics&, int action, float, float) {
    return action == ACTION_FORMATION ? "部隊変更" : "戻る";
}

std::string NetCaption(Graphics&, int button, float, float) {
    if (button == NET_RANKING) return "Netランキング";
    // While IsLoad() is true the caption reports the transfer instead of offering a refresh.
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
            // Inserting at the front reverses the order: open stages A, B, C are listed as C, B,
            // A. The pointers refer to elements of the stage data list, so those must stay in
            // place while the screen is open.
            if (stage.open_) stages.insert(stages.begin(), &stage);
        }
        StandardList::CreatePadded(*this, stageList_, std::move(stages))
            .SetRenderScroll([this](Graphics& g, int w, int h, int, bool, const StageData* stage) {
                // The box is drawn for the null filler rows too, so a short list still looks full.
                DrawRowBox(g, w, h);
                if (stage) DrawStageRow(g, w, h, *stage);
            });

        CreateActionButton(button_, ActionCaption, [this](const UIButton::Value& v) {
            // Back clears the chosen stage, which returns to the stage list. If there was none,
            // the stage list was already showing and the screen is left.
            if (v.o == ACTION_FORMATION) {
                Push(CreateFormation(false, false));
            } else if (!std::exchange(stage_, nullptr)) {
                Back();
            }
        });
        CreateActionButton(netButton_, NetCaption, [this](const UIButton::Value& v) {
            if (v.o == NET_REFRESH) {
                GetNetScore::GetInstance().Start();
            } else if (stage_) {
                // The ranking belongs to one stage, so without a chosen one the press does
                // nothing.
                Push(CreateNetRank(*stage_));
            }
        });
    }

    void SetStageSelectScroll(StageData& stage) {
        // From here on, ProStageSelect and DrawStageSelect work on the part list, so that list
        // must be filled before this method returns.
        stage_ = &stage;
        std::vector<int> parts;
        // The latest open part comes first: 3 open parts give 2, 1, 0. With none open the list
        // stays empty.
        for (int part = stage.PageInfo().open - 1; part >= 0; --part) parts.push_back(part);
        // Not padded, unlike the stage list: the rows are plain numbers, and a filler could not be
        // told from a real part.
        StandardList::Create(*this, partList_, std::move(parts))
            .SetRenderScroll([this, &stage](Graphics& g, int w, int h, int, bool, int part) {
                DrawRowBox(g, w, h);
                DrawPartRow(g, w, h, stage, part);
            });
    }

    void ProStageSelect() {
        if (startStage_) {
            // While the dialog exists it takes the whole update, and neither list moves. When its
            // Update returns true it is removed, and the part list is active again.
            if (startStage_->Update()) startStage_.reset();
        } else if (stage_) {
            partList_->Update();
            if (IsPushSelect()) OpenDeparture();
        } else {
            stageList_->Update();
            // A filler row gives a null stage, so pushing it does nothing.
            if (StageData* stage = stageList_->GetSelectItem(); IsPushSelect() && stage) SetStageSelectScroll(*stage);
        }
    }

    void OpenDeparture() {
        const int* selected = partList_->GetSelectItem();
        // Falls back to the first part when no row is selected.
        const int part = selected ? *selected : 0;
        // The id and the part are copied, so the callback does not depend on stage_ or on the list
        // selection when it runs.
        const auto newGame = [id = stage_->id_, part] {
            apdat_->NewGame(id, part);
            return true;
        };
        startStage_.emplace(*this, false, newGame, stage_->id_, part);
    }

    void DrawStageSelect(Graphics& g) {
        // Must come first, because everything after this block dereferences stage_.
        if (!stage_) {
            const RectF area = DrawPage(g, *stageList_, [&](float w, float h) {
                DrawLabel(g, 12, "ステージセレクト", w / 2, h / 2, ANCHOR_CENTER);
            });
            DrawButtons(g, area, NET_REFRESH);
            return;
        }
        const RectF area = DrawPage(g, *partList_, [&](float w, float h) { DrawStageHeading(g, w, h, *stage_); });
        if (startStage_) {
            // The dialog takes the place of the buttons, so back can't clear the stage under it.
            startStage_->Draw(g);
        } else {
            // Without any score in this stage the ranking is not offered, and back stands alone.
            DrawButtons(g, area, stage_->TotalScore() > 0 ? std::optional(NET_RANKING) : std::nullopt);
        }
    }

    /// A list under its title box. Returns the list's area.
    RectF DrawPage(Graphics& g, ScrollList& list, Lib::FuncBox title) {
        const RectF area = CentredListArea(list, SlideX());
        DrawBoxAbove(g, area, StandardList::GAP, StandardList::TITLE_HEIGHT, title);
        // The rows stop reacting to touch while the departure dialog is open.
        DrawListRows(g, list, area, {.isMark = false, .isTouch = !startStage_});
        return area;
    }

    void DrawButtons(Graphics& g, const RectF& list, std::optional<NetButton> net) {
        // With two buttons the centres are at a quarter and three quarters of the width; a single
        // one goes in the middle.
        DrawButtonBelow(g, *button_, list, StandardList::GAP, RoomyClick(ACTION_BACK), net ? 0.25f : 0.5f);
        if (net) DrawButtonBelow(g, *netButton_, list, StandardList::GAP, RoomyClick(*net), 0.75f);
    }

    void DrawStageRow(Graphics& g, float w, float h, const StageData& stage) const {
        const Image& thumbnail = R::Thumbnail::Img(stage.thumbnailId_);
        g.DrawImage(thumbnail, 2, 2);
        // The text starts after the thumbnail, its offset of 2 and the padding: a thumbnail 40
        // wide gives 46.
        const float left = thumbnail.Width() + 2 + PADDING;
        const float right = w - PADDING;

        Lib::LinkDraw marks;
        if (const std::string rank = stage.NetRankValue(); !rank.empty()) {
            marks.AddText(g, colors::WHITE, SMALL_FONT, "Rank " + rank);
        }
        if (stage.IsNew()) AddNewBadge(g, marks, SMALL_FONT);
        // The marks are drawn before the name, because the room they take decides how wide the
        // name may be.
        const RectF taken = marks.Draw(g, right, 2, SMALL_FONT, ANCHOR_RIGHT, PADDING);

        const std::string name = "Lv." + ToText(stage.lvMin_) + " " + stage.Name();
        g.SetColor(colors::WHITE);
        // The name gets what is left between the thumbnail and the marks: with marks from 200 and
        // text from 46, that is 200 - 4 - 46 = 150.
        DrawFitted(g, SMALL_FONT, name, taken.X - PADDING - left, left, 2, ANCHOR_TOP);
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
        // Parts are counted from 0 in the data and from 1 on the screen.
        g.DrawString("Stage " + ToText(part + 1), PADDING, 1);
        g.DrawString(ToText(stage.days_.at(part)) + "days", w - PADDING, h - 3, ANCHOR_RIGHT | ANCHOR_BOTTOM);
        if (const int score = stage.Score(part); score > 0) {
            Lib::LinkDraw()
                .AddText(g, SCORE_LABEL_COLOR, SIZE, "Score")
                .AddText(g, colors::WHITE, SIZE, " " + Lib::CommaSeparate(score))
                .Draw(g, PADDING, h - 3, SIZE, ANCHOR_BOTTOM);
        }

        Lib::LinkDraw marks;
        // The flag reads the other way round from its name: the badge shows while new_ is false.
        if (!stage.new_.at(part)) AddNewBadge(g, marks, SIZE);
        // A best difficulty above 0 replaces the plain "Clear" mark, which is left for cleared
        // parts without one.
        if (const int best = stage.maxDifficult_.at(part); best > 0) {
            marks.AddText(g, colors::WHITE, SMALL_FONT, LT("クリア難易度") + " " + ToText(best));
        } else if (stage.clear_.at(part)) {
            marks.AddText(g, colors::YELLOW, SIZE, "Clear");
        }
        marks.Draw(g, w - PADDING, 2, SIZE, ANCHOR_RIGHT, PADDING);
    }

    void AddNewBadge(Graphics& g, Lib::LinkDraw& row, int size) const {
        // The row needs the width at once to lay out its parts, while the badge itself is drawn
        // later by the callback. Hence size is captured by value.
        row.Add(Lib::StringWidth(g, size, "NEW"), [this, size](const Lib::LinkDraw::Item& item) {
            DrawNew(item.g, 0, 0, ANCHOR_LEFT, size, "NEW", true);
        });
    }

    ScrollListPtr<StageData*> stageList_;  ///< Newest first; empty rows are null.
    ScrollListPtr<int> partList_;
    StageData* stage_ = nullptr;  ///< The stage whose parts are listed; null in the stage list.
    // Present exactly while the departure dialog is open.
    std::optional<StartStage> startStage_;
    ButtonPtr button_;
    ButtonPtr netButton_;
};

}  // namespace

SubForm::Ptr SubForm::CreateStageSelect(MenuForm* parent) {
    return std::make_shared<StageSelectScreen>(parent);
}

}  // namespace kabbit::form
