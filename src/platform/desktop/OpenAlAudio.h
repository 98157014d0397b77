#pragma once

#include <vector>

#include <AL/alc.h>

#include "platform/Audio.h"

namespace kabbit::platform {

class BundleAssets;

class OpenAlAudio : public Audio {
public:
    /// Null when there is no sound device.
    static std::unique_ptr<OpenAlAudio> OpenDefault(const BundleAssets& assets);
    /// Takes the device over. `attributes` are for its context and end in 0. Null when it can't be used.
    static std::unique_ptr<OpenAlAudio> Open(const BundleAssets& assets, ALCdevice* device, const int* attributes);

    std::shared_ptr<AudioClip> LoadClip(std::string_view assetPath) override;
    AudioSource& Source(int index) override { return *sources_.at(index); }

private:
    class Output;
    class Clip;
    class Voice;

    OpenAlAudio(const BundleAssets& assets, std::shared_ptr<Output> output);

    const BundleAssets& assets_;
    /// Shared with the clips, which may outlive this object.
    std::shared_ptr<Output> output_;
    std::vector<std::unique_ptr<AudioSource>> sources_;
};

}  // namespace kabbit::platform
