/*
 * Runs the smithy as a chain of steps: choose a way, choose a target, pick materials, watch the
 * melting. The current step decides which list is updated, what the buttons do and what is drawn,
 * and two short slides join the target and material lists. Picks are flags on the shared pieces
 * themselves, and price, experience and preview are worked out from those flags whenever they are
 * needed. Starting takes the price and the pieces and hands the rest to the effect; the save
 * follows when the player closes it.
 */
#include <algorithm>
#include <array>

#include "data/EquipData.h"
#include "data/ItemData.h"
#include "ext/ui/Toast.h"
#include "ext/util/LibRandom.h"
#include "form/SubForm.h"
#include "form/parts/BlackSmithEffect.h"
#include "form/parts/Buttons.h"
#include "form/parts/Current.h"
#include "form/parts/Prices.h"
#include "form/parts/Texts.h"
#include "game/Colors.h"
#include "game/UserData.h"
#include "library/graph/Graph.h"
#include "library/ui/Motion.h"
#include "library/util/NumberText.h"
#include "main/AppData.h"
#include "main/R.h"
#include "surface/GameView.h"

namespace kabbit::form {
namespace {

constexpr int PRICE_PER_LEVEL = 25;
constexpr int PRICE_PER_PIECE = 50;
constexpr int SLIDE_FRAMES = 8;
constexpr int FEED_WIDTH = 160;
constexpr int FEED_HEIGHT = 80;
constexpr int FEED_DARKNESS = 168;
constexpr std::string_view AT_MAXIMUM = "これ以上強化できません";

struct Bonus {
    float multiplier;
    /// The chance that it stands once it has been drawn.
    float acceptance;
    std::string_view text;
    int color;
};

constexpr float NO_BONUS_CHANCE = 0.75f;
constexpr std::array<Bonus, 3> EnhanceRate{{
    {1.5f, 0.25f, "成功", Graphics::GetColorOfRGB(35, 35, 255)},
    {2, 0.125f, "大成功", Graphics::GetColorOfRGB(35, 255, 35)},
    {3, 0.075f, "超大成功", Graphics::GetColorOfRGB(255, 35, 35)},
}};

// Three times in four there is no bonus, and the result is null. Otherwise entries are drawn until
// one is accepted, so their acceptances act as weights: with even draws, 0.25, 0.125 and 0.075 of
// a sum of 0.45 give about 56, 28 and 17 percent. At least one acceptance must stay above zero, or
// the loop would not end.
const Bonus* RollBonus() {
    if (Lib::RandomChoiceF(NO_BONUS_CHANCE)) return nullptr;
    while (true) {
        const Bonus& bonus = Lib::Random(EnhanceRate);
        if (Lib::RandomChoiceF(bonus.acceptance)) return &bonus;
    }
}

enum Way { WAY_MELT, WAY_ITEMS };
constexpr std::array<const char*, 2> EnhanceSelectList{"普通の強化", "アイテムで強化"};

void DrawWay(Graphics& g, float w, float h, int way) {
    DrawButtonFace(g, w, h, 10, EnhanceSelectList.at(way));
}

enum Action { ACTION_BACK, ACTION_START };

/// The smithy: raises one piece by melting others into it.
class EnhanceEquipScreen : public SubForm {
public:
    explicit EnhanceEquipScreen(MenuForm* parent) : SubForm(TYPE_ENHANCE_EQUIP, parent) {
        SetProcess(&EnhanceEquipScreen::InitEnhanceEquip, &EnhanceEquipScreen::ProEnhanceEquip,
                   &EnhanceEquipScreen::DrawEnhanceEquip);
    }

private:
    // ChooseWay is used only if level-up items were in stock at the start. The slides lead on by
    // themselves, while the other steps wait for the player.
    enum class Step { ChooseWay, ChooseTarget, SlideToMaterials, ChooseMaterials, SlideBack, Feed };

    void InitEnhanceEquip() {
        openItemEnhance_ = ItemData::EquipLvup().Num() > 0;
        SetStep(openItemEnhance_ ? Step::ChooseWay : Step::ChooseTarget);

        CreateChoiceButton(*this, wayButton_, DrawWay, [this](int way) { ChooseWay(way); });

        ResetEquipMarks();
        CreateEquipGrid(*this, targets_, SortEquips()).onEvent_ = [this](const TouchEvent&) { showHint_ = false; };

        CreateActionButton(
            actionButton_, [this](Graphics& g, int action, float w, float h) { return ActionTitle(g, action, w, h); },
            [this](const UIButton::Value& v) { Act(v.o); });
    }

    // Restarting the count here lets each slide begin at frame 0, whichever step came before.
    void SetStep(Step step) {
        processStep_ = step;
        frame_ = 0;
    }

    static void UnpickAll() {
        for (const auto& piece : User().equips_) piece->select_ = false;
    }

    // Works on a copy of the player's list, so erasing leaves the owned pieces alone. The target
    // and the pieces in use are left out and thus cannot be melted. Old picks are cleared first
    // because the flags outlive the grid.
    void CreateEnhanceSelectList() {
        UnpickAll();
        EquipList spare = User().equips_;
        std::erase_if(spare, [this](const auto& piece) { return piece == selectEquip_ || piece->use_; });
        PointOutModel(CreateEquipGrid(*this, materials_, std::move(spare)), &selectEquip_->Model());
    }

    // A level 4 piece costs 4 * 25 + 50 = 150. As each pick adds at least 50 from level 0 up, a
    // price of 0 means that nothing is picked; Start and ActionTitle rely on that.
    int GetEquipCost() const {
        int price = 0;
        for (const auto& piece : materials_->list_) {
            if (piece->select_) price += piece->lvo_.lv_ * PRICE_PER_LEVEL + PRICE_PER_PIECE;
        }
        return price;
    }

    /// What the picked materials give without a bonus.
    int GetEquipExp() const {
        int exp = 0;
        for (const auto& piece : materials_->list_) {
            // The amount depends on the target too, so the sum holds for the current target only.
            if (piece->select_) exp += piece->Exp(*selectEquip_);
        }
        return exp;
    }

    void ProEnhanceEquip() {
        switch (processStep_) {
        case Step::ChooseWay: break;
        case Step::ChooseTarget:
            if (const auto piece = UpdateEquipGrid(*this, *targets_)) ChooseTarget(piece);
            break;
        case Step::SlideToMaterials:
            // Frames 1 to 8 are drawn as part of the slide, the last with the lists in their final
            // places; the ninth count ends it.
            if (++frame_ > SLIDE_FRAMES) SetStep(Step::ChooseMaterials);
            break;
        case Step::ChooseMaterials:
            if (const auto piece = UpdateEquipGrid(*this, *materials_)) ChooseMaterial(*piece);
            break;
        case Step::SlideBack:
            if (++frame_ > SLIDE_FRAMES) SetStep(Step::ChooseTarget);
            break;
        case Step::Feed: blackSmithEffect_->Update(); break;
        }
    }

    void ChooseWay(int way) {
        if (way == WAY_ITEMS) {
            Push(TYPE_ENHANCE_ITEM);
        } else {
            SetStep(Step::ChooseTarget);
        }
    }

    void ChooseTarget(const std::shared_ptr<Equip>& piece) {
        if (piece->lvo_.IsLvMax()) return Toast::Add(AT_MAXIMUM);
        // Must be set before the material list is built, which leaves this piece out.
        selectEquip_ = piece;
        CreateEnhanceSelectList();
        SetStep(Step::SlideToMaterials);
    }

    // The check covers what is picked so far, without this piece. A pick that carries the target
    // past the maximum is therefore still taken, and only further ones are refused. Taking back a
    // pick stays possible at the maximum.
    void ChooseMaterial(Equip& piece) {
        if (piece.lock_) return Toast::Add("ロックされています");
        bool isMax = false;
        selectEquip_->lvo_.CheckAddExp(GetEquipExp(), isMax);
        if (isMax && !piece.select_) return Toast::Add(AT_MAXIMUM);
        piece.select_ = !piece.select_;
    }

    void Act(int action) {
        switch (processStep_) {
        case Step::ChooseWay: Back(); break;
        // Goes back to the choice of ways only if this visit began there.
        case Step::ChooseTarget: openItemEnhance_ ? SetStep(Step::ChooseWay) : Back(); break;
        case Step::ChooseMaterials:
            if (action == ACTION_START) return Start();
            // Without this the flags would stay set on the player's pieces after the material list
            // is left.
            UnpickAll();
            PointOutModel(*materials_, nullptr);
            SetStep(Step::SlideBack);
            break;
        case Step::Feed:
            blackSmithEffect_.reset();
            SetStep(Step::ChooseMaterials);
            // Not before now, so that price, materials and experience reach the save together or not at all.
            apdat_->SaveSystem();
            break;
        // Button presses during a slide are ignored.
        default: break;
        }
    }

    void Start() {
        const int price = GetEquipCost();
        // The order matters: with nothing picked, no payment is tried. If the payment fails,
        // nothing has been taken yet and the picks stay as they are.
        if (price == 0 || !TryPay(price)) return;

        const EquipList melted = TakePickedEquips(*materials_);
        EquipList& rows = targets_->list_;
        // The target list holds its own pointers to the melted pieces and would go on offering
        // them.
        for (const auto& piece : melted) std::erase(rows, piece);
        // Erasing shifts the places, so the cursor is set to the target anew: a target at 5 with
        // two melted pieces before it is now at 3. It is still in the list, as it was never among
        // the materials.
        targets_->Set(static_cast<int>(std::find(rows.begin(), rows.end(), selectEquip_) - rows.begin()));
        materials_->Set(0);

        const Bonus* bonus = RollBonus();
        std::optional<EnhanceFont> text;
        if (bonus) text.emplace(bonus->color, LT(bonus->text) + " × " + ToText(bonus->multiplier));
        blackSmithEffect_.emplace(selectEquip_, melted, bonus ? bonus->multiplier : 1, std::move(text));
        SetStep(Step::Feed);
    }

    // Returns the title as text, or draws coin, price and word itself and returns nothing. The
    // price is worked out at each draw, so it follows the picks at once.
    std::optional<std::string> ActionTitle(Graphics& g, int action, float w, float h) const {
        if (action == ACTION_BACK) return "戻る";
        const int price = GetEquipCost();
        if (price == 0) return "素材を選択";
        Lib::LinkDraw row;
        AddSmallCoin(row, 1)
            .AddNum(PriceDigits(price, User().Money()), price, 0, 2)
            .AddText(g, colors::WHITE, 10, "開始", 2)
            .Draw(g, w / 2, h / 2 - 1, 10, CENTRED, 2);
        return std::nullopt;
    }

    void DrawEnhanceEquip(Graphics& g) {
        const int width = view_->GameWidth;
        // Runs from 0 to the screen width. Both lists move by the same amount and stay one screen
        // width apart: in the first slide at -slid and width - slid, in the second at slid - width
        // and slid.
        const int slid = Graph::Easing(0, width, SLIDE_FRAMES, frame_, Graph::EASE_OUT);
        switch (processStep_) {
        case Step::ChooseWay: DrawWays(g); break;
        case Step::ChooseTarget: DrawTargets(g, SlideX()); break;
        case Step::SlideToMaterials:
            DrawTargets(g, -slid);
            DrawMaterials(g, width - slid);
            break;
        case Step::ChooseMaterials: DrawMaterials(g, 0); break;
        case Step::SlideBack:
            DrawTargets(g, slid - width);
            DrawMaterials(g, slid);
            break;
        case Step::Feed: DrawFeed(g); break;
        }
    }

    void DrawWays(Graphics& g) {
        const RectF box = DrawChoiceBox(g, *wayButton_, EnhanceSelectList.size(), SlideX());
        DrawButtonBelow(g, *actionButton_, box, 3, ACTION_BACK);
    }

    void DrawTargets(Graphics& g, int x) {
        // A list that is sliding is drawn without touch and without its button.
        const bool isTouch = processStep_ == Step::ChooseTarget;
        const RectF area = EquipGridArea(*targets_, x);
        DrawEquipGridTitle(g, area, "強化する装備の選択", [&](float w, float h) { DrawMoney(g, w, h); });
        const RectF explain = DrawEnhanceEquipScroll(g, area, *targets_, isTouch, true, showHint_);
        if (isTouch) DrawButtonBelow(g, *actionButton_, explain, 2, ACTION_BACK);
    }

    void DrawMaterials(Graphics& g, int x) {
        const bool isTouch = processStep_ == Step::ChooseMaterials;
        const RectF area = EquipGridArea(*materials_, x);
        DrawEquipGridTitle(g, area, "", [&](float w, float h) {
            DrawPreview(g, h);
            DrawMoney(g, w, h);
        });
        const RectF explain = DrawEnhanceEquipScroll(g, area, *materials_, isTouch, false, false);
        if (!isTouch) return;
        DrawButtonBelow(g, *actionButton_, explain, 2, ACTION_BACK, 0.25f);
        DrawButtonBelow(g, *actionButton_, explain, 2, ACTION_START, 0.75f);
    }

    /// The target, and what the picked materials would make of it.
    void DrawPreview(Graphics& g, float h) const {
        constexpr int LEVEL_RIGHT = 26;
        const LvupObject& level = selectEquip_->lvo_;
        const int exp = GetEquipExp();
        bool isMax = false;
        // The gain is in levels. At the maximum it is added to the level shown, beside the word
        // "Max"; below it, the level stays as it is and the gain stands apart as a green plus.
        const int gain = level.CheckAddExp(exp, isMax);

        selectEquip_->Model().Draw(g, 0, h / 2, ANCHOR_MIDDLE);
        DrawCellLevel(g, R::Com::NumWhite(), level.lv_ + (isMax ? gain : 0), LEVEL_RIGHT, h - 2);
        if (isMax) {
            g.SetColor(colors::YELLOW);
            return Lib::DrawString(g, 9, "Max", LEVEL_RIGHT + 4, h / 2, ANCHOR_MIDDLE);
        }

        // The ratio is taken at the level the piece would reach, not at its present one, so the
        // meter shows progress after the gain.
        const int percent = level.GetNextExpRatio(level.lv_ + gain, level.exp_ + exp);
        const auto meter = [&](float meterW, float rowH) {
            g.SetColor(colors::WHITE);
            Lib::DrawString(g, 9, "Exp " + ToText(exp), 0, -1);
            DrawMater(g, percent / 100.0f, percent >= 100, 0, rowH, meterW, 2, ANCHOR_LEFT);
        };
        Lib::LinkDraw row;
        if (gain > 0) row.AddMotion(R::Com::NumGreen(), 0, 1, Lib::GLYPH_PLUS).AddNum(R::Com::NumGreen(), gain, 0, 1);
        row.Add(4).Add(40, meter).Draw(g, LEVEL_RIGHT, h / 2, 9, ANCHOR_MIDDLE);
    }

    void DrawFeed(Graphics& g) {
        // The effect exists only from Start until the closing press in Act, which is just as long
        // as the Feed step lasts. Drawing or updating it in another step would read an empty
        // optional.
        BlackSmithEffect& feed = *blackSmithEffect_;
        FillDark(g, feed.Opening(FEED_DARKNESS, 0));
        const int x = view_->GameWidth / 2;
        const int width = feed.Opening(FEED_WIDTH, Graph::EASE_OUT);
        const RectF box = DrawBox(
            g, x, view_->GameHeight / 2, width, FEED_HEIGHT, [&](float w, float h) { feed.Draw(g, w, h); }, CENTRED);

        const auto title = [&](float w, float h) {
            if (!feed.IsOpen()) return;
            const std::string text = LT("<0>の強化", selectEquip_->Model().Name());
            g.SetColor(colors::WHITE);
            DrawFitted(g, 10, text, w - 6, w / 2, h / 2, CENTRED);
        };
        DrawBox(g, x, box.Y - 6, width, 24, title, ANCHOR_CENTER | ANCHOR_BOTTOM);
        // The button appears once the effect is done, so the player cannot close it, and trigger
        // the save, halfway.
        if (feed.IsDone()) DrawButtonBelow(g, *actionButton_, box, 6, ACTION_BACK);
    }

    Step processStep_ = Step::ChooseTarget;
    int frame_ = 0;
    /// The player had level-up items when the screen opened.
    bool openItemEnhance_ = false;
    /// Until the list of targets is first touched.
    bool showHint_ = true;
    // Set by ChooseTarget, and needed by everything that shows or sums up the materials.
    std::shared_ptr<Equip> selectEquip_;
    std::optional<BlackSmithEffect> blackSmithEffect_;
    EquipGridPtr targets_;
    EquipGridPtr materials_;
    ButtonPtr actionButton_;
    ButtonPtr wayButton_;
};

}  // namespace

SubForm::Ptr SubForm::CreateEnhanceEquip(MenuForm* parent) {
    return std::make_shared<EnhanceEquipScreen>(parent);
}

}  // namespace kabbit::form
