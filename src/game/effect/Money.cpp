/*
 * Splits earnings into pieces that travel to their counter on the screen and are credited on
 * arrival. The Add functions size the pieces and choose the slots for magic power; the constructor
 * decides whether a piece bounces first or flies at once. Update takes it from bouncing through
 * its wait and flight to Credit, and Draw follows the same steps. Score is collected in
 * GetNetValue, which other effects also call.
 */
#include "game/effect/Money.h"

#include "data/FighterModel.h"
#include "data/MagicData.h"
#include "ext/util/Lib.h"
#include "ext/util/LibRender.h"
#include "form/GameForm.h"
#include "game/Field.h"
#include "game/Fighter.h"
#include "game/Gus.h"
#include "game/PlayerData.h"
#include "game/UserData.h"
#include "game/effect/Trail.h"
#include "game/enemy/Difficulty.h"
#include "game/enemy/Enemy.h"
#include "library/graph/Graph.h"
#include "library/ui/Graphics.h"
#include "library/ui/Motion.h"
#include "library/util/Teardown.h"
#include "main/AppData.h"
#include "main/R.h"
#include "main/Xls.h"

namespace kabbit::game::effect {
namespace {

constexpr int MAX_PIECES = 10;
constexpr std::array<float, 3> PIECE_SIZES = {1, 5, 10};
constexpr float SMALLEST_PIECE = 0.5f;
constexpr float MAGIC_PIECE = 0.05f;

constexpr int BOUNCE_FRAMES = 30;
constexpr int FLIGHT_FRAMES = 20;
constexpr int MAGIC_FLIGHT_FRAMES = 40;

/// Score per whole unit of each resource, before the difficulty is added.
constexpr std::array<int, Point::MAX> SCORE_WEIGHT = {5, 20, 30, 1};
// The fractions outlive the single pieces, so many small credits of a resource still add up to
// score.
PerRun<std::array<float, Point::MAX>> netFractions;

/// Saves `add` up in `now`. Once that exceeds 1, its whole part is taken out and scores `mul` apiece.
int _GetNetValue(float& now, float add, int mul) {
    now += add;
    // A sum of exactly 1 stays saved. If 1.75 is then added, the sum is 2.75: 2 units score and
    // 0.75 remains.
    if (now <= 1) return 0;
    const int whole = static_cast<int>(now);
    now -= whole;
    return mul * whole;
}

}  // namespace

Money::Source::Source(const UnitBase& unit)
    : x(unit.DrawX()), y(unit.DrawY()), isPlayer(unit.type_ == UnitBase::TYPE_PLAYER) {}

Money::Source::Source(const Gus& gus) : x(gus.x_), y(gus.y_), isPlayer(false) {}

void Money::Add(Field& field, Enemy& e) {
    float money = e.Money();
    // An enemy without a damaging unit, or one hurt by something other than a Fighter, pays its
    // plain amount.
    if (const Fighter* killer = e.damageUnit_ ? e.damageUnit_->AsFighter() : nullptr) {
        money *= killer->Model().MoneyRatio();
    }
    // The equipment bonus is a percentage: 20 turns 100 into 120.
    money += money * AppData::GetInstance().user_->equipEffect_.GetChipValue(Point::MONEY) / 100;
    Add(field, e, Point::MONEY, money, true);
}

void Money::Add(Field& field, Source source, int type, float value, bool bound) {
    if (value < 0) return;
    if (type == TYPE_MAGIC_POW) {
        AddMagicPower(field, source, value, bound);
        return;
    }
    int count = 0;
    for (const auto& piece : Lib::DivValueF(value, MAX_PIECES, PIECE_SIZES, SMALLEST_PIECE)) {
        field.AddEffect<Money>(field, piece[0], source, count++, type, bound, std::nullopt);
    }
}

void Money::AddMagicPower(Field& field, Source source, float value, bool bound) {
    const PlayerData& player = field.Player();
    std::vector<PlayerData::MagicSlot> slots = player.GetMagicMenu();
    const auto isFull = [&](const PlayerData::MagicSlot& magic) {
        return player.menu_[FORCE_EQUIPS][magic.slot].IsMagicActive();
    };
    // Full slots are left out as long as another can still use the power. If all are full they all
    // stay, so the pieces still have somewhere to fly.
    if (!std::all_of(slots.begin(), slots.end(), isFull)) std::erase_if(slots, isFull);

    const auto bend = [] { return static_cast<float>(Lib::GetRand(50, 100)); };
    // An amount of 0.12 becomes pieces of 0.05, 0.05 and about 0.02, each with its own random
    // slot. Without any slot the power is dropped.
    for (int count = 0; value > 0 && !slots.empty(); ++count) {
        const auto [slot, magicId] = Lib::Random(slots);
        const MagicInfo info{slot, magicId, {bend(), -bend()}};
        const float piece = std::min(value, MAGIC_PIECE);
        field.AddEffect<Money>(field, piece, source, count, TYPE_MAGIC_POW, bound, info);
        value -= piece;
    }
}

void Money::GetNetValue(PlayerData& player, int type, float add) {
    // Types without a weight, such as magic power, add no score.
    if (!Lib::CheckLength(SCORE_WEIGHT, type)) return;
    player.enemyScore_ += _GetNetValue(netFractions->at(type), add, EnemyAddLv() + SCORE_WEIGHT[type]);
}

Money::Money(Field& field, float value, Source source, int count, int type, bool bound, std::optional<MagicInfo> magic)
    : EffectBase(source.x, source.y), value_(value), type_(type), field_(field), wait_(2 * count), magicInfo_(magic) {
    bounce_.powX_ = Lib::GetRatioValueF(4, 80, 160) / 10;
    bounce_.powY_ = Lib::GetRatioValueF(4, 80, 160) / 5;
    if (Lib::RandomChoice(50)) bounce_.powX_ = -bounce_.powX_;

    if (type == TYPE_MAGIC_POW || (!bound && !source.isPlayer)) {
        y_ -= Chip::Height / 2.0f;
        // Loose pieces from anything but a player's unit skip the bouncing.
        if (!source.isPlayer) step_ = Step::Flying;
    } else {
        // A bouncing piece drops from one cell height above the ground.
        bounce_.h_ = -Chip::Height;
        if (source.isPlayer) bounce_.powX_ = -bounce_.powX_;
    }
}

bool Money::Update() {
    if (step_ == Step::Bouncing) {
        ++frame_;
        // Both conditions are needed: the piece leaves after more than 30 frames, but just at a
        // ground contact, so h_ is 0 and the flight starts without a jump.
        if (bounce_.Update() && frame_ > BOUNCE_FRAMES) {
            frame_ = 0;
            step_ = Step::Flying;
        }
        x_ += bounce_.powX_;
        return true;
    }
    // The wait starts after the bouncing, and frame_ does not advance until it is over.
    if (--wait_ > 0 || ++frame_ <= (magicInfo_ ? MAGIC_FLIGHT_FRAMES : FLIGHT_FRAMES)) return true;
    Credit();
    return false;
}

void Money::Credit() {
    PlayerData& player = field_.Player();
    if (magicInfo_) {
        const MenuItem& slot = player.menu_[FORCE_EQUIPS].at(magicInfo_->slot);
        // The slot may have lost its magic during the flight; the piece is then lost, though its
        // sound still plays.
        if (slot.Magic()) slot.Piece()->AddMagicRatio(value_);
    } else if (Lib::CheckLength(player.point_, type_)) {
        player.point_[type_].Add(value_);
        GetNetValue(player, type_, value_);
    }
    AppData::GetInstance().PlaySe(type_ == Point::MONEY ? R::Sound::SND_SE_COIN03 : R::Sound::SND_SE_BUTTON05);
}

std::array<float, 2> Money::Target() const {
    const auto counter = [](const Rect& box) {
        return std::array<float, 2>{box.X + box.W / 2.0f + 7, box.H / 2.0f - 2};
    };
    switch (type_) {
    case Point::MONEY: return counter(GameForm::Layout[0]);
    case Point::WOOD: return counter(GameForm::Layout[1]);
    case Point::STONE: return counter(GameForm::Layout[2]);
    case Point::FOOD:
    case TYPE_MAGIC_POW: break;
    default: return {};
    }
    const GameForm* screen = AppData::GetInstance().frmGame_.get();
    // Without a game screen or a food position the target falls back to an empty box.
    const Rect food = screen ? screen->GetFoodPos().value_or(Rect()) : Rect();
    // Magic power goes to the page button, right of the food box.
    return {food.X + food.W / 2.0f + (magicInfo_ ? MenuItem::SIZE : 0), food.Y + food.H / 2.0f - 1};
}

void Money::Draw(Graphics& g) {
    if (magicInfo_) {
        // The trail works out the whole curve from start, bends and target, so x_ and y_ stay at
        // the starting point during the flight.
        const Trail trail{{x_, y_}, magicInfo_->bend, Target(), MAGIC_FLIGHT_FRAMES};
        trail.Draw(g, Xls::MagicDataList()[magicInfo_->magicId].color_, frame_);
        return;
    }
    float x = x_;
    float y = y_ + bounce_.h_;
    if (step_ == Step::Flying) {
        const auto [toX, toY] = Target();
        // The target is asked for on each draw, so the piece follows a counter that moves.
        x = Graph::Easing(x, toX, FLIGHT_FRAMES, frame_, 80);
        y = Graph::Easing(y, toY, FLIGHT_FRAMES, frame_, 80);
    }
    // Types beyond the resources have no icon of their own here and use the first one.
    Lib::DrawMotion(g, R::Com::IconMini(), x, y, type_ < Point::MAX ? type_ : 0, Motion::ALL_LAYERS,
                    ANCHOR_CENTER | ANCHOR_MIDDLE);
}

}  // namespace kabbit::game::effect
