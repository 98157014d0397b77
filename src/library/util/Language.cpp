/*
 * Translates a Japanese text by finding its row in the Japanese list and reading the same row of
 * the current language's list. SetTable publishes an immutable Dictionary under a mutex and raises
 * `tableVersion`. Each thread keeps its own snapshot and takes the lock again only when that
 * number has changed.
 */
#include "library/util/Language.h"

#include <atomic>
#include <mutex>
#include <unordered_map>

#include "library/util/Teardown.h"
#include "platform/Host.h"

namespace kabbit::Language {
namespace {

/// A table and an index of its Japanese texts. It never changes once built.
struct Dictionary {
    // The keys are views of the member `table`, so it is moved in first. For a repeated text the
    // first row counts.
    explicit Dictionary(TextTable lists) : table(std::move(lists)) {
        if (table.empty()) return;
        const auto& sources = table[JAPANESE];
        for (std::size_t row = 0; row < sources.size(); ++row) rows.try_emplace(sources[row], row);
    }

    std::string_view Translate(std::string_view text, std::size_t language) const {
        const auto found = rows.find(text);
        // A negative language becomes a huge index here and fails the range check. A list shorter
        // than the Japanese one also falls back to the text itself.
        if (found == rows.end() || language >= table.size() || found->second >= table[language].size()) return text;
        return table[language][found->second];
    }

    TextTable table;
    std::unordered_map<std::string_view, std::size_t> rows;
};

/// Counts the tables ever published, so that a thread can tell without a lock whether its snapshot is still good.
constinit std::atomic<unsigned> tableVersion = 0;

struct State {
    // Makes threads drop the snapshot they took from this state.
    ~State() { ++tableVersion; }

    std::atomic<int> current = JAPANESE;
    std::mutex mutex;
    std::shared_ptr<const Dictionary> dictionary;
};

constinit PerRun<State> state;

const std::shared_ptr<const Dictionary>& Snapshot() {
    thread_local std::shared_ptr<const Dictionary> snapshot;
    thread_local unsigned version = 0;
    if (version != tableVersion) {
        const std::lock_guard lock(state->mutex);
        snapshot = state->dictionary;
        // Read under the lock that SetTable holds while raising it, so version and snapshot belong
        // together.
        version = tableVersion;
    }
    return snapshot;
}

bool IsSystem(platform::SystemLanguage language) {
    return platform::CurrentHost().GetSettings().language == language;
}

}  // namespace

std::shared_ptr<const TextTable> Table() {
    const auto& dictionary = Snapshot();
    if (!dictionary) return nullptr;
    // Points at the table but shares ownership of the whole dictionary, which keeps it alive after
    // a later SetTable.
    return {dictionary, &dictionary->table};
}

void SetTable(TextTable table) {
    // Built before locking, so other threads wait just for the pointer swap.
    auto dictionary = std::make_shared<const Dictionary>(std::move(table));
    const std::lock_guard lock(state->mutex);
    state->dictionary = std::move(dictionary);
    ++tableVersion;
}

void SetCurrent(int language) {
    state->current = language;
}

int Current() {
    return state->current;
}

bool IsJapanese() {
    return Current() == JAPANESE;
}

bool IsEnglish() {
    return Current() == ENGLISH;
}

bool IsZhTW() {
    return Current() == ZH_TW;
}

bool IsSystemJP() {
    return IsSystem(platform::SystemLanguage::Japanese);
}

bool IsSystemEN() {
    return IsSystem(platform::SystemLanguage::English);
}

std::string TranslateText(std::string_view text) {
    return std::string(TranslateView(text));
}

// The result views either `text` or this thread's snapshot, so it may dangle once the thread picks
// up a newer table; TranslateText returns a copy instead.
std::string_view TranslateView(std::string_view text) {
    const int language = Current();
    if (language == JAPANESE) return text;
    const auto& dictionary = Snapshot();
    return dictionary ? dictionary->Translate(text, static_cast<std::size_t>(language)) : text;
}

}  // namespace kabbit::Language
