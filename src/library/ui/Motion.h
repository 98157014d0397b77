#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Fwd.h"
#include "library/type/Rect.h"
#include "platform/Bytes.h"

namespace kabbit::library::ui {

/// One key of a motion's layer: a rectangle of one of the folder's images, placed relative to the motion's origin.
struct Sprite {
    int FrameNo = 0;
    /// The image's id in the folder. Negative ids are markers and are never drawn as images.
    int TexId = 0;
    int X = 0;
    int Y = 0;
    int U = 0;
    int V = 0;
    int W = 0;
    int H = 0;
    bool ReverseU = false;
    bool ReverseV = false;

    void Copy(const Sprite& other) { *this = other; }
    bool operator==(const Sprite&) const = default;
};

/// A folder's images by id; null where no image has that id.
using ImageList = std::span<const std::unique_ptr<Image>>;

/// A keyframed sprite animation in layers, bottom first. A layer exists from its first key to its last; between keys
/// its position slides and everything else holds. Lookups allocate nothing.
class Motion {
public:
    static constexpr int TEXID_NONE = -1;
    static constexpr int TEXID_FRECT = -2;
    static constexpr int TEXID_RECT = -3;
    static constexpr int TEXID_LINE = -4;
    static constexpr int TEXID_HIDELINE = -8;
    static constexpr int TEXID_HIDERECT = -9;

    static constexpr int OPT_LOAD_V = 1;
    static constexpr int OPT_LOAD_U = 2;

    static constexpr int CURRENT_FRAME = -1;
    static constexpr int ALL_FRAMES = -1;
    static constexpr int ALL_LAYERS = -1;

    /// A layer's keys in ascending frame order.
    using Layer = std::vector<Sprite>;

    /// Both read a motion file and throw IOError when it is damaged.
    explicit Motion(InputStream& stream);
    explicit Motion(ByteSpan data);
    Motion(int frameCount, std::vector<Layer> layers);

    void Load(InputStream& stream);
    void Dispose();

    int Length() const { return maxFrame_; }
    int GetMaxFrame() const { return maxFrame_; }
    int LayerCount() const { return static_cast<int>(lines_.size()); }
    const std::vector<Layer>& Layers() const { return lines_; }

    int GetCurFrame() const { return currentFrame_; }
    void SetCurFrame(int frame) { currentFrame_ = frame; }
    /// Advances the current frame, wrapping at the end.
    void Frame();

    /// Empty outside the layer's keys, and for a layer that does not exist.
    std::optional<Sprite> GetSprite(int frameNo, int lineNo) const;
    /// One element per layer, in a buffer that this motion's next GetSprites refills.
    std::span<const std::optional<Sprite>> GetSprites(int frameNo) const;

    /// The box around the image sprites of a frame, or of ALL_FRAMES. A mirrored motion gives its unmirrored box, and
    /// a frame without images gives {INT_MAX, INT_MAX, 1, 1}.
    Rect GetBoundingRect(int frame) const;
    Rect GetBRect(int frame) const { return GetBoundingRect(frame); }

    /// Draws with the owning folder's images.
    void Draw(Graphics& g, float x, float y, int frame = CURRENT_FRAME, int layer = ALL_LAYERS) const;
    /// Draws the current frame with other images.
    void Draw(Graphics& g, float x, float y, ImageList img, int lineNo = ALL_LAYERS) const;
    void DrawFrame(Graphics& g, float x, float y, ImageList img, int frame, int layer = ALL_LAYERS) const;

    /// Mirrors every key about the origin. Odd sizes are rounded down.
    void Reverse(bool u, bool v);
    bool isOptLoad(int flag) const { return (flip_ & flag) != 0; }
    bool IsFlipHorizontal() const { return isOptLoad(OPT_LOAD_U); }
    bool IsFlipVertical() const { return isOptLoad(OPT_LOAD_V); }
    /// The file name with its mirror options, as in the index file.
    std::string OptName() const;

    ResourceManager* GetManager() const { return Resource; }
    /// The owning folder's image that a sprite shows; null for markers and absent images.
    Image* GetImage(const Sprite& sprite) const;

    int id_ = 0;
    ResourceManager* Resource = nullptr;
    std::string name_;

private:
    int currentFrame_ = 0;
    int maxFrame_ = 0;
    int flip_ = 0;
    std::vector<Layer> lines_;
    mutable std::vector<std::optional<Sprite>> work_;
};

}  // namespace kabbit::library::ui
