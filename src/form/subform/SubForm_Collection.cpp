/*
 * Shows the figures owned in a grid and lets the selected one perform. Units, enemies, terrain and
 * Auren records travel as one variant of pointers into the data tables, and overloads chosen by
 * the pointed type supply motions, bonus and drawing. ProCollection notes which figure is selected
 * and moves its act and frame on, DrawCell reads them for that cell, and the info line gives its
 * name and bonus. The back button goes through Leave, which deals with the "New" marks first.
 */
#include <array>
#include <optional>
#include <span>
#include <variant>

#include "data/Ability.h"
#include "data/Auren.h"
#include "data/EnemyModel.h"
#include "data/FighterModel.h"
#include "data/TerrainModel.h"
#include "ext/util/LibMath.h"
#include "form/parts/FigureGrid.h"
#include "form/parts/Texts.h"
#include "game/Colors.h"
#include "library/ui/Motion.h"
#include "library/ui/ResourceManager.h"
#include "main/R.h"
#include "main/Xls.h"

namespace kabbit::form {
namespace {

constexpr int CELL_HEIGHT = 36;
constexpr int INFO_HEIGHT = 20;
constexpr int INFO_SIDE = 8;
constexpr int NAME_SIZE = 12;
constexpr int BOB_DEGREES = 4;
constexpr int BOB_HEIGHT = 2;

using Figure = std::variant<FighterModel*, EnemyModel*, TerrainModel*, Auren*>;

enum class Act { Walk, Wait, Attack, Entry };

/// What the selected figure performs, over and over.
struct PictureMotionTable {
    static constexpr std::array PLANT{Act::Entry, Act::Wait, Act::Attack};
    // An act listed more than once is played more often: an enemy walks three times, waits and
    // then attacks.
    static constexpr std::array ENEMY{Act::Walk, Act::Walk, Act::Walk, Act::Wait, Act::Attack};
    static constexpr std::array UNIT{Act::Wait, Act::Wait, Act::Wait, Act::Attack};
};

std::span<const Act> ActsOf(const FighterModel&) {
    return PictureMotionTable::UNIT;
}

std::span<const Act> ActsOf(const EnemyModel& e) {
    if (e.type_ == EnemyModel::TYPE_PLANT) return PictureMotionTable::PLANT;
    return PictureMotionTable::ENEMY;
}

// Units have no walking or entry motion here, so every act but the attack gives the waiting one.
int GetCollectionMotionId(const FighterModel& unit, Act act) {
    if (act != Act::Attack) return unit.motionWait_;
    return unit.OpenAbility(Ability::ATK_UPGRADE) ? unit.motionAttackLv2_ : unit.motionAttack_;
}

int GetCollectionMotionId(const EnemyModel& e, Act act) {
    switch (act) {
    case Act::Walk: return e.motionWalk_;
    case Act::Attack: return e.motionAttack_;
    case Act::Entry: return e.motionEntry_;
    default: return e.motionWait_;
    }
}

const Motion& MotionOf(const FighterModel& unit, Act act) {
    return R::Body::Motion(GetCollectionMotionId(unit, act));
}

const Motion& MotionOf(const EnemyModel& e, Act act) {
    // A missile has one motion for all acts, taken from the effects, so this comes before the
    // lookup by act.
    if (e.type_ == EnemyModel::TYPE_MISSILE) return R::Effect::Motion(e.missileMotion_);
    return e.Res()->GetMotion(GetCollectionMotionId(e, act));
}

std::string BonusOf(const auto& figure) {
    return EnemyModel::GetFigureEffectExplain(figure.figureType_, 1);
}

// For an Auren this overload wins over the template above, since a plain function is preferred at
// an equal match; the bonus is a fixed attack one.
std::string BonusOf(const Auren&) {
    return EnemyModel::GetFigureEffectExplain(EnemyModel::FIGURE_TYPE_ATK, 2);
}

/// The figures that the player owns. Their numbers run over all that exist, so the gaps show what is missing.
class CollectionScreen : public FigureGrid {
public:
    explicit CollectionScreen(MenuForm* parent) : FigureGrid(TYPE_COLLECTION, parent) {
        SetProcess(&CollectionScreen::InitCollection, &CollectionScreen::ProCollection,
                   &CollectionScreen::DrawCollection);
    }

private:
    static std::vector<Figure> OwnedFigures() {
        std::vector<Figure> figures;
        int count = 0;
        const auto addTable = [&](const auto& table) {
            for (auto& record : table) {
                // Numbered before the test for ownership, and with one count for all tables, so a
                // figure not owned still uses up its number.
                Number(record, count);
                if (record.getCollection_) figures.emplace_back(&record);
            }
        };
        addTable(Xls::FighterModelList());
        for (EnemyModel* e : CollectEnemy(count)) {
            if (e->getCollection_) figures.emplace_back(e);
        }
        addTable(Xls::TerrainModelList());
        addTable(Xls::AurenList());
        return figures;
    }

    void InitCollection() {
        CreateGrid(scrollList_, OwnedFigures(), CELL_HEIGHT)
            .SetRenderScroll([this](Graphics& g, int w, int h, int, bool isSelect, const Figure& figure) {
                DrawCell(g, w, h, isSelect, figure);
            });
        scrollList_->emptyText_ = "フィギュアはおみくじで獲得";
        CreateActionButton(button_, "戻る", [this](const UIButton::Value&) { Leave(); });
    }

    // The marks are dealt with on the way out and not on drawing, so "New" can blink throughout
    // the visit.
    void Leave() {
        ClearSeen(Xls::EnemyModelList(), &EnemyModel::collectionNew_);
        ClearSeen(Xls::FighterModelList(), &FighterModel::collectionNew_);
        ClearSeen(Xls::TerrainModelList(), &TerrainModel::collectionNew_);
        ClearSeen(Xls::AurenList(), &Auren::collectionNew_);
        Back();
    }

    void ProCollection() {
        scrollList_->Update();
        const Figure* figure = scrollList_->GetSelectItem();
        if (!figure) {
            // Chosen again, the figure starts its motion from the beginning.
            selectCollection_.reset();
            return;
        }
        // Variants compare by type and then by pointer, so this notices any change of figure. The
        // first selection counts as one, as the optional is still empty.
        if (*figure != selectCollection_) {
            selectCollection_ = *figure;
            // Both go back together, because a step is valid only for its own list of acts: step 4
            // of an enemy lies beyond the three of a plant.
            frame_ = step_ = 0;
        } else if (const auto* unit = std::get_if<FighterModel*>(figure)) {
            Advance(**unit);
        } else if (const auto* enemy = std::get_if<EnemyModel*>(figure)) {
            // Terrain and Auren figures match neither branch, as they have no acts to step
            // through.
            Advance(**enemy);
        }
    }

    void Advance(const auto& figure) {
        const std::span<const Act> acts = ActsOf(figure);
        // With a length of 30, frame 29 is followed by 0, and that 0 moves to the next act,
        // wrapping after the last. The length must be above zero.
        frame_ = (frame_ + 1) % MotionOf(figure, acts[step_]).Length();
        if (frame_ == 0) step_ = (step_ + 1) % static_cast<int>(acts.size());
    }

    // Holds a reference to a motion owned elsewhere, and is used up within one draw.
    struct Pose {
        const Motion& motion;
        int frame;
    };

    template <class Model>
    Pose PoseOf(Model& figure, bool isSelect) const {
        // Unselected figures stand still on the first waiting frame.
        if (!isSelect) return {MotionOf(figure, Act::Wait), 0};
        // A touch can move the selection while the screen slides, and `step_` still belongs to the figure before.
        if (Figure(&figure) != selectCollection_) return {MotionOf(figure, ActsOf(figure).front()), 0};
        return {MotionOf(figure, ActsOf(figure)[step_]), frame_};
    }

    void DrawCell(Graphics& g, int w, int h, bool isSelect, const Figure& figure) const {
        DrawCellFrame(g, w, h, isSelect);
        // The variant is opened once here, and the overload of DrawFigure follows from the
        // pointer's type.
        std::visit(
            [&](auto* record) {
                record->newDelete_ = true;
                if (record->getCollection_) {
                    DrawFigure(g, *record, w / 2, h, isSelect);
                } else {
                    DrawUnknown(g, w, h);
                }
                DrawCellLabels(g, w, record->workId_, record->getCollection_ && record->collectionNew_);
            },
            figure);
    }

    void DrawFigure(Graphics& g, FighterModel& unit, int x, int bottom, bool isSelect) const {
        const Pose pose = PoseOf(unit, isSelect);
        pose.motion.Draw(g, x, bottom - 4, pose.frame);
    }

    void DrawFigure(Graphics& g, EnemyModel& e, int x, int bottom, bool isSelect) const {
        const Pose pose = PoseOf(e, isSelect);
        if (e.type_ == EnemyModel::TYPE_MISSILE) {
            pose.motion.Draw(g, x, bottom - 4, pose.frame);
        } else {
            EnemyModel::Draw(g, e, pose.motion, x, bottom - 1, pose.frame, 1);
        }
    }

    static void DrawFigure(Graphics& g, const TerrainModel& terrain, int x, int bottom, bool) {
        terrain.Draw(g, x, bottom - 2, 1);
    }

    void DrawFigure(Graphics& g, const Auren& god, int x, int bottom, bool isSelect) const {
        // Four degrees a count make a full swing in 90 counts, 2 up and 2 down at most.
        const float bob = isSelect ? BOB_HEIGHT * Lib::Sin(loopCounter_ * BOB_DEGREES % 360) : 0;
        god.Draw(g, x, bottom - 2 + bob, ANCHOR_CENTER | ANCHOR_BOTTOM, 1, false);
    }

    void DrawCollection(Graphics& g) {
        DrawPage(g, *scrollList_, "コレクション", INFO_HEIGHT, [&](float w, float h) {
            const Figure* figure = scrollList_->GetSelectItem();
            if (!figure) return;
            g.SetColor(colors::WHITE);
            std::visit(
                [&](const auto* record) {
                    const std::string bonus = BonusOf(*record);
                    // Three margins are taken off: left, right and between the texts. At a width
                    // of 200 and a bonus of 60, 116 remain for the name, which shrinks to fit.
                    const float room = w - 3 * INFO_SIDE - Lib::StringWidth(g, bonus);
                    DrawFitted(g, NAME_SIZE, record->name_, room, INFO_SIDE, h / 2);
                    Lib::DrawString(g, bonus, w - INFO_SIDE, h / 2, ANCHOR_RIGHT | ANCHOR_MIDDLE);
                },
                *figure);
        });
    }

    ScrollListPtr<Figure> scrollList_;
    /// The figure that `step_` and `frame_` belong to.
    std::optional<Figure> selectCollection_;
    int step_ = 0;
    int frame_ = 0;
};

}  // namespace

SubForm::Ptr SubForm::CreateCollection(MenuForm* parent) {
    return std::make_shared<CollectionScreen>(parent);
}

}  // namespace kabbit::form
