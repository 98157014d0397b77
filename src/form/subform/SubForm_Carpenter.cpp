/*
 * Sells upgrades for two work places, where each row stands for one parameter of one place. A row
 * keeps only indices and looks the Work up in the user's data on each use, so levels, prices and
 * values drawn after a purchase are the new ones. The list is built from the places that are open,
 * ProCarpenter takes the payment and raises the level, and the box below compares the present
 * value with the next.
 */
#include "data/ShopData.h"
#include "form/SubForm.h"
#include "form/parts/Buttons.h"
#include "form/parts/Current.h"
#include "form/parts/Lists.h"
#include "form/parts/Prices.h"
#include "form/parts/Texts.h"
#include "game/Colors.h"
#include "game/UserData.h"
#include "library/ui/Motion.h"
#include "library/util/NumberText.h"
#include "library/util/Numeric.h"
#include "main/AppData.h"
#include "main/R.h"

namespace kabbit::form {
namespace {

constexpr int ROWS_SHOWN = 3;
constexpr int ROW_WIDTH = 220;
constexpr int ROW_HEIGHT = 24;
constexpr int ROW_STEP = 26;
// Lifts the list by 23 to make room for the explanation under it.
constexpr int LIST_RAISE = ROW_STEP / 2 + 10;
constexpr int TITLE_HEIGHT = 22;
constexpr int EXPLAIN_HEIGHT = 44;
constexpr int BOX_GAP = 3;
constexpr int TEXT_MARGIN = 8;
constexpr int TEXT_SIZE = 10;

std::string ValueText(const Work& work, int type) {
    const float value = work.GetLvParam(type);
    switch (type) {
    case Work::Data::TYPE_ADD: return ToFixedText(value, 2);
    // The speed is in milliseconds: 300000 gives 300 seconds and "5:00".
    case Work::Data::TYPE_SPEED: return MinutesText(ToInt(value / 1000));
    default: return ToText(ToInt(value));
    }
}

/// Sells the levels of the shrine and of the part-time job.
class CarpenterScreen : public SubForm {
public:
    explicit CarpenterScreen(MenuForm* parent) : SubForm(TYPE_CARPENTER, parent) {
        SetProcess(&CarpenterScreen::InitCarpenter, &CarpenterScreen::ProCarpenter, &CarpenterScreen::DrawCarpenter);
    }

private:
    /// One parameter of one work place.
    struct Row {
        int place;
        int type;

        Work& Place() const { return User().work_.at(place); }
    };

    void InitCarpenter() {
        std::vector<Row> rows;
        // With both places open the list has twice COUNT rows, the shrine's first; with neither it
        // is empty.
        const auto offer = [&rows](int place) {
            for (int type = 0; type < Work::Data::COUNT; ++type) rows.push_back({place, type});
        };
        if (ShopData::OpenShrineUp()) offer(Work::TYPE_MONEY);
        if (ShopData::OpenWorkShopUp()) offer(Work::TYPE_TICKET);

        CreateScrollList(scrollList_, std::move(rows), ROWS_SHOWN, ROW_WIDTH, ROW_HEIGHT, ROW_STEP)
            .SetRenderScroll([](Graphics& g, int w, int h, int, bool, const Row& row) {
                DrawRowBox(g, w, h, UIButton::Marker);
                DrawRow(g, row, w, h);
            });
        CreateBackButton(backButton_);
    }

    void ProCarpenter() {
        UpdateMarkedList(*scrollList_);
        const Row* row = scrollList_->GetSelectItem();
        if (!IsPushSelect() || !row) return;

        Work& work = row->Place();
        // The order matters: at the highest level the test ends before TryPay, so nothing is paid
        // for a level that does not exist.
        if (work.IsLvMax(row->type) || !TryPay(work.LvupCost(row->type))) return;
        // Reached only after payment; the save follows, so that money and level are stored
        // together.
        ++work.lv_[row->type];
        apdat_->PlaySe(R::Sound::SND_SE_PI4);
        apdat_->SaveSystem();
    }

    void DrawCarpenter(Graphics& g) {
        const RectF list = CentredListArea(*scrollList_, SlideX(), LIST_RAISE);
        DrawListRows(g, *scrollList_, list);
        DrawMoneyTitle(g, list, BOX_GAP, TITLE_HEIGHT, "大工");

        const auto explain = [&](float w, float h) {
            if (const Row* row = scrollList_->GetSelectItem()) DrawExplain(g, *row, w, h);
        };
        DrawButtonBelow(g, *backButton_, DrawBoxBelow(g, list, BOX_GAP, EXPLAIN_HEIGHT, explain), BOX_GAP);
    }

    static void DrawRow(Graphics& g, const Row& row, float w, float h) {
        const Work& work = row.Place();
        const std::string level = "Lv" + Lib::FormatString(work.lv_[row.type], 2);
        DrawLabel(g, 11, level, 4, h / 2);

        // The icon starts 8 past the level's text, and the name 4 past the icon, so neither has a
        // fixed column.
        const RectF icon = Lib::DrawMotion(g, R::Com::WorkIcon(), Lib::StringWidth(g, 11, level) + 8, h / 2, row.place,
                                           Motion::ALL_LAYERS, ANCHOR_MIDDLE);
        Lib::DrawString(g, TEXT_SIZE, LT("<0>を強化", Work::Data::List()[row.type]), icon.Right() + 4, h / 2,
                        ANCHOR_MIDDLE);
        if (!work.IsLvMax(row.type)) DrawPrice(g, work.LvupCost(row.type), w - 6, h / 2);
    }

    static void DrawExplain(Graphics& g, const Row& row, float w, float h) {
        g.SetColor(colors::WHITE);
        const std::string_view explain = Work::Data::Explain()[row.type];
        if (En()) {
            // With h at 44 the first line is centred on 9 and a second on 21, above the values at
            // 33.
            DrawWrapped(g, TEXT_SIZE, explain, w - 2 * TEXT_MARGIN, TEXT_MARGIN, h / 4 - 2);
        } else {
            Lib::DrawString(g, TEXT_SIZE, explain, TEXT_MARGIN, h / 4, ANCHOR_MIDDLE);
        }

        std::string values = std::string(Work::Data::List()[row.type].Text()) + " " + ValueText(row.Place(), row.type);
        // A copy takes the extra level, so the preview does not touch the user's data; at the
        // highest level there is no next value and no arrow.
        if (Work next = row.Place(); !next.IsLvMax(row.type)) {
            ++next.lv_[row.type];
            values += " → " + ValueText(next, row.type);
        }
        Lib::DrawString(g, TEXT_SIZE, values, TEXT_MARGIN, h * 3 / 4, ANCHOR_MIDDLE);
    }

    ButtonPtr backButton_;
    ScrollListPtr<Row> scrollList_;
};

}  // namespace

SubForm::Ptr SubForm::CreateCarpenter(MenuForm* parent) {
    return std::make_shared<CarpenterScreen>(parent);
}

}  // namespace kabbit::form
