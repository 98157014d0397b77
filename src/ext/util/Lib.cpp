/*
 * Implements the shared helpers for logging, time, text, language switching, background work and
 * motion frames. Most hand straight over to the platform host or a library class; `UpdateLanguage`
 * and `GetCopyMotion` do work of their own, gathering nested data into fresh vectors.
 */
#include "ext/util/Lib.h"

#include <algorithm>

#include "data/Translate.h"
#include "library/ui/Motion.h"
#include "library/util/Language.h"
#include "library/util/StringUtil.h"
#include "main/Xls.h"
#include "platform/Clock.h"
#include "platform/Host.h"
#include "platform/Worker.h"

namespace kabbit::Lib {

void Log(std::string_view s) {
    // A message logged while there is no host is dropped.
    if (platform::HasHost()) platform::CurrentHost().Log(s);
}

std::int64_t CurrentTimeMillis() {
    return platform::CurrentHost().GetClock().WallMillis();
}

std::int64_t DateNowValue() {
    const platform::LocalTime now = platform::CurrentHost().GetClock().LocalNow();
    // 5 March 2024 gives 20240000 + 300 + 5 = 20240305, so a later date is always the larger
    // number.
    return now.year * 10000 + now.month * 100 + now.day;
}

std::vector<std::string> Split(std::string_view text, std::string_view split, bool zeroSkip, bool trim) {
    return StringUtil::Split(text, split, zeroSkip, trim);
}

TLText StaticString(std::string_view text) {
    return TLText(text);
}

std::vector<TLText> StaticString(std::initializer_list<const char*> texts) {
    return {texts.begin(), texts.end()};
}

std::vector<std::vector<TLText>> StaticString(std::initializer_list<std::initializer_list<const char*>> rows) {
    std::vector<std::vector<TLText>> table;
    table.reserve(rows.size());
    for (const auto& row : rows) table.push_back(StaticString(row));
    return table;
}

void UpdateLanguage(int now, int next) {
    Language::TextTable lists(Language::List.size());
    for (const Translate& record : Xls::TranslateList()) {
        // Stops at the shorter of the two, so a record may hold fewer or more languages than
        // `Language::List`.
        for (std::size_t language = 0; language < std::min(lists.size(), record.text_.size()); ++language) {
            const std::vector<std::string>& texts = record.text_[language];
            lists[language].insert(lists[language].end(), texts.begin(), texts.end());
        }
    }
    Language::SetTable(lists);

    for (int table = 0; table < Xls::DATA_COUNT; ++table) {
        // These records are the source of `lists`, so they are not translated themselves.
        if (table == Xls::DATA_TRANSLATE) continue;
        for (BaseData& record : *Xls::dataList()[table]) record.SetTranslate(lists, now, next);
    }
}

void Await(const std::function<void()>& callback) {
    // The caller blocks until the callback returns, so a callback that waits for the calling
    // thread would never finish.
    platform::Worker(callback).Join();
}

std::vector<std::vector<Sprite>> GetCopyMotion(const Motion& motion) {
    std::vector<std::vector<Sprite>> frames(motion.GetMaxFrame());
    for (int frame = 0; frame < motion.GetMaxFrame(); ++frame) {
        for (const std::optional<Sprite>& sprite : motion.GetSprites(frame)) {
            // The placeholder keeps positions equal to layer numbers: with layer 1 absent, layer 2
            // still lands at index 2.
            frames[frame].push_back(sprite.value_or(Sprite{.FrameNo = frame, .TexId = Motion::TEXID_NONE}));
        }
    }
    return frames;
}

}  // namespace kabbit::Lib
