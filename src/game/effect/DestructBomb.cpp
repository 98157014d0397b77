/*
 * Deals the damage of a self-destruction once and then plays the explosion. Explode chooses the
 * victims by who blew up: a Fighter hits the enemies within its model's area, and anything else
 * hits the occupants of the square around the blast. Update triggers it on the first tick and then
 * keeps the effect alive for the length of the motion.
 */
#include "game/effect/DestructBomb.h"

#include <algorithm>

#include "data/FighterModel.h"
#include "ext/util/LibRender.h"
#include "game/EnemyControl.h"
#include "game/Field.h"
#include "game/Fighter.h"
#include "game/enemy/Enemy.h"
#include "library/ui/Graphics.h"
#include "library/ui/Motion.h"
#include "main/AppData.h"
#include "main/R.h"

namespace kabbit::game::effect {
namespace {

std::vector<UnitBase*> OccupantsAround(Field& field, float x, float y) {
    const auto [ax, ay] = field.GetChipIndex(x, y);
    std::vector<UnitBase*> targets;
    for (const Chip* chip : field.GetAreaChips(Field::AREA_SQUARE, ax, ay)) {
        if (chip->obj_) targets.push_back(chip->obj_);
    }
    return targets;
}

std::vector<UnitBase*> EnemiesAround(Field& field, const Fighter& unit) {
    // A model without an area here yields an empty list, so the blast shows but hurts nobody.
    const auto area = unit.Model().GetArea(field, unit.Ax(), unit.Ay(), true, true).value_or(FighterModel::Cells{});
    std::vector<UnitBase*> targets;
    for (const Chip* chip : area) {
        for (Enemy* enemy : field.Enemies().map_[chip->Ay][chip->Ax]) {
            if (enemy->IsDead() || !enemy->CheckDamage()) continue;
            // An enemy can be listed in several cells; this search makes sure that it is hit once
            // per blast.
            if (std::find(targets.begin(), targets.end(), enemy) == targets.end()) targets.push_back(enemy);
        }
    }
    return targets;
}

}  // namespace

DestructBomb::DestructBomb(Field& field, UnitBase& u, float damage)
    : EffectBase(u.DrawX(), u.DrawY() - Chip::Height / 2.0f), field_(field), damage_(damage), unitBase_(u) {}

bool DestructBomb::Update() {
    // The damage depends on frame_ still being 0, so the counter must not be raised before this
    // test.
    if (frame_ == 0) Explode();
    return ++frame_ < R::Effect::ExplosionBig().Length();
}

void DestructBomb::Explode() {
    AppData::GetInstance().PlaySe(R::Sound::SND_SE_EXPLOSION12);
    const Fighter* unit = unitBase_.AsFighter();
    // The list is complete before the first hit, so changes that damage makes to the cells cannot
    // disturb the loop.
    for (UnitBase* target : unit ? EnemiesAround(field_, *unit) : OccupantsAround(field_, x_, y_)) {
        target->Damage(damage_, false, &unitBase_, false, UnitState::TYPE_NONE, true,
                       FighterModel::Atttibute::TYPE_BLAST);
    }
}

void DestructBomb::Draw(Graphics& g) {
    Lib::DrawMotion(g, R::Effect::ExplosionBig(), x_, y_, frame_, Motion::ALL_LAYERS, ANCHOR_CENTER | ANCHOR_MIDDLE);
}

}  // namespace kabbit::game::effect
