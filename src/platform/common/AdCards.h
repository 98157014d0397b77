#pragma once

#include <cstdint>
#include <vector>

#include "platform/Ads.h"
#include "platform/Host.h"
#include "platform/Renderer.h"

namespace kabbit::platform {

/// Advertisements without a network: a plain card over the whole screen. The rewarded card counts down and then earns
/// its reward. Either is closed with its button or Escape.
class AdCards : public Ads {
public:
    static constexpr int REWARD_MILLIS = 5000;
    /// The card is laid out on a page of this size, fitted to the screen.
    static constexpr float PAGE_WIDTH = 320, PAGE_HEIGHT = 180;
    static constexpr ScreenRect CLOSE_BUTTON{120, 136, 80, 20};

    AdCards(Renderer& renderer, Typeface& typeface, SystemLanguage language);

    void Load(AdKind kind, const std::string& adUnitId, LoadCallback done) override;

    bool IsShowing() const { return !showing_.expired(); }
    /// Whether input is kept from the game: under a card, and until what closed it has been let go.
    bool HoldsInput() const { return IsShowing() || awaitingRelease_; }
    /// Finishes loads and works the card. Call it once a frame.
    void Update(const Input& input, std::int64_t nowMillis);
    void Draw();
    /// Drops the card and the loads under way, with no events.
    void Reset();

private:
    class Card;
    struct Showing {
        AdKind kind;
        AdEvents events;
        int elapsedMillis = 0;
        bool closePressed = false;
    };
    struct PendingLoad {
        AdKind kind;
        bool hasId;
        LoadCallback done;
    };

    void FinishLoads();
    bool WantsClose(Showing& showing, const Input& input) const;
    float PageScale() const;
    ScreenRect ToScreen(const ScreenRect& onPage) const;
    void Fill(const ScreenRect& onScreen, Color color);
    void DrawCentered(std::string_view text, float y, int size, Color color);

    Renderer& renderer_;
    Typeface& typeface_;
    SystemLanguage language_;
    std::vector<PendingLoad> loads_;
    /// Owned by the advertisement, so that destroying it takes the card away.
    std::weak_ptr<Showing> showing_;
    std::int64_t lastUpdateMillis_ = 0;
    bool awaitingRelease_ = false;
};

}  // namespace kabbit::platform
