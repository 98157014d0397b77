#include "main/R.h"

#include <stdexcept>
#include <string>

#include "library/ui/ResourceManager.h"
#include "library/util/Teardown.h"

namespace kabbit::R::RES {

std::array<std::shared_ptr<ResourceManager>, ALL_SIZE> resources_;

void SetFolder(int folder, std::shared_ptr<ResourceManager> res) {
    // Textures and clips must go before the host that made them.
    if (!resources_.at(folder)) Teardown::Add([folder] { resources_[folder].reset(); });
    resources_[folder] = std::move(res);
}

void LoadFolder(int folder) {
    const std::string name(FOLDER_LIST.at(folder));
    auto res = std::make_shared<ResourceManager>(name);
    // Every index file is optional, so a folder that isn't there reads as an empty one.
    if (res->img.empty() && res->motion.empty() && res->sound.empty()) {
        throw std::runtime_error("Data/" + name + " is missing from the bundle, or empty");
    }
    SetFolder(folder, std::move(res));
}

ResourceManager& Folder(int folder) {
    if (const auto& loaded = resources_.at(folder)) return *loaded;
    throw std::out_of_range("the folder \"" + std::string(FOLDER_LIST[folder]) + "\" is not loaded");
}

Image& ImageOf(int folder, int id) {
    return Folder(folder).GetImage(id);
}

Motion& MotionOf(int folder, int id) {
    return Folder(folder).GetMotion(id);
}

}  // namespace kabbit::R::RES
