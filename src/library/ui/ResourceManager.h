#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "library/ui/Image.h"
#include "library/ui/Motion.h"
#include "library/ui/SoundData.h"

namespace kabbit::library::ui {

/// The images, motions and sounds of one bundle folder, by id.
class ResourceManager {
public:
    static constexpr int RES_IMG = 0;
    static constexpr int RES_motion = 1;

    /// An empty folder, to be filled by hand.
    ResourceManager();
    /// Loads what the three index files list; each may be absent. Throws when a listed file is missing or damaged.
    explicit ResourceManager(std::string_view path, std::string_view imgInf = "img.inf",
                             std::string_view motionInf = "motion.inf", std::string_view soundInf = "snd.inf");
    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;
    ~ResourceManager();

    /// Releases everything, stopping the sounds that play.
    void Dispose();

    /// Draws with this folder's images. Frames past the end wrap around.
    void DrawMotion(Graphics& g, float x, float y, const Motion& target, int frame = Motion::CURRENT_FRAME,
                    int layer = Motion::ALL_LAYERS) const;
    void DrawMotion(Graphics& g, float x, float y, int motionId, int frame = Motion::CURRENT_FRAME,
                    int layer = Motion::ALL_LAYERS) const;

    /// Each throws std::out_of_range when the folder has nothing under that id.
    Image& GetImage(int id) const;
    Motion& GetMotion(int id) const;
    SoundData& GetSound(int id) const;

    /// Null where the index file has no line with that id.
    std::vector<std::unique_ptr<Image>> img;
    std::vector<std::unique_ptr<Motion>> motion;
    std::vector<std::unique_ptr<SoundData>> sound;

    /// The index files' names by id.
    std::vector<std::string> imgList_;
    std::vector<std::string> motionList_;
    std::vector<std::string> soundList_;

private:
    void LoadImages(const ZipData& folder, std::string_view indexName);
    void LoadMotions(const ZipData& folder, std::string_view indexName);
    void LoadSounds(const ZipData& folder, std::string_view indexName);
};

}  // namespace kabbit::library::ui
