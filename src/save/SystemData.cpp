/*
 * Keeps the current system record, builds fresh ones from a slot list made once, and keeps the
 * active language in step with the stored one. `Set` must supply a container before slots are
 * used; `IsInit` tells whether there is one.
 */
#include "save/SystemData.h"

#include <algorithm>

#include "library/util/Language.h"
#include "library/util/Teardown.h"
#include "main/AppData.h"
#include "save/SaveUtil.h"

namespace kabbit::S::System {
namespace {

// `Add` throws on a repeated id, so two slots of one type that share a number make the first
// `Create` fail.
SaveUtil::DefaultValue Register() {
    SaveUtil::DefaultValue d;
    d.ints_.Add(Int::VER, AppData::APPLI_VERSION);
    d.ints_.Add(Int::BGM_LEVEL, 10);
    d.ints_.Add(Int::SE_LEVEL, 10);
    d.ints_.Add(Int::LANGUAGE, Language::JAPANESE);
    d.ints_.Add(Int::CREATE_ID, 0);
    d.ints_.Add(Int::NOTYIFY, 1);
    d.ints_.Add(Int::TEMPO_UP, 1);
    d.ints_.Add(Int::LINK_SE, 1);
    d.ints_.Add(Int::GACHA_COUNT, 0);
    d.ints_.Add(Int::VER_105_INFO, 0);
    d.ints_.Add(Int::VER_109_INFO, 0);
    d.ints_.Add(Int::VER_110_INFO, 0);
    d.ints_.Add(Int::VER_111_INFO, 0);
    d.ints_.Add(Int::SHOW_SCORE, 1);
    d.floats_.Add(Float::MONEY, 0);
    d.floats_.Add(Float::TICKET, 0);
    d.strings_.Add(String::SAVE_INFO, "");
    // The highest id, 30, sets the length to 31; unlisted ids between hold no value.
    d.AddBins({Bins::USER, Bins::CHIP, Bins::FIGHTER, Bins::ENEMY, Bins::SHOP, Bins::STAGE, Bins::ITEM, Bins::MAGIC,
               Bins::TERRAIN, Bins::AUREN});
    return d;
}

}  // namespace

std::shared_ptr<Property> p;

std::shared_ptr<Property> Create() {
    static const SaveUtil::DefaultValue d = Register();
    return d.Create();
}

void Set(std::shared_ptr<Property> container) {
    if (!p) Teardown::Add([] { p.reset(); });
    p = std::move(container);
    // Must follow the move, because `Int::Language` reads from the new `p`. Without a container,
    // the language is the same as the default slot's.
    Language::SetCurrent(p ? Int::Language() : Language::JAPANESE);
}

bool IsInit() {
    return p != nullptr;
}

void Int::SetLanguage(int value) {
    p->ints[LANGUAGE] = value;
    Language::SetCurrent(value);
}

float Float::Set(float value) {
    // Stores nothing, only returns the limited value: 120000 gives 99999 and -5 gives 0.
    return std::clamp(value, 0.0f, MaxValue);
}

std::string String::SaveInfo() {
    return p->texts[SAVE_INFO].value_or("");
}

void String::SetSaveInfo(std::string_view value) {
    p->texts[SAVE_INFO] = value;
}

}  // namespace kabbit::S::System
