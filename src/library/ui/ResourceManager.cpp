/*
 * Loads a folder's images, motions and sounds from three index files into vectors indexed by id.
 * Each loader parses its index into a ListInfo, sizes its vector by the highest id, fills the
 * listed slots and finally moves the names into the public list. Images and motions are read
 * during construction, while a sound only records where its clip lies. Lookups go through Require,
 * which turns a gap or a bad id into an exception.
 */
#include "library/ui/ResourceManager.h"

#include <unordered_set>

#include "library/io/ZipData.h"
#include "library/util/NumberText.h"
#include "library/util/StringUtil.h"
#include "platform/Worker.h"

namespace kabbit::library::ui {
namespace {

// Bounds the resize in ListInfo, where one line with a huge id would otherwise allocate a name for
// every id below it.
constexpr std::size_t MAX_ID = 65535;

/// A parsed index file; empty when the folder has none.
struct ListInfo {
    // A line of two or more fields gives its own id, so "5", a tab and a name fill slot 5 and
    // leave any skipped slots with empty names. A line of one field takes the number of lines
    // before it, so the third line gets id 2. When an id repeats, the later name wins and `ids_`
    // holds the id twice.
    ListInfo(const ZipData& folder, std::string_view indexName) {
        const Bytes file = folder.GetData(indexName).value_or(Bytes());
        for (const std::string_view line : StringUtil::SplitView(AsText(file), "\n", true, true)) {
            const auto parts = StringUtil::SplitView(line, "\t", true, true);
            const bool hasId = parts.size() >= 2;
            const std::size_t id = hasId ? ParseNumber<std::uint32_t>(parts[0]) : ids_.size();
            if (id > MAX_ID) throw IOError(std::string(indexName) + ": impossible id " + std::to_string(id));
            if (id >= names_.size()) names_.resize(id + 1);
            names_[id] = hasId ? parts[1] : line;
            ids_.push_back(static_cast<int>(id));
        }
    }

    /// In line order.
    std::vector<int> ids_;
    /// By id.
    std::vector<std::string> names_;
};

[[noreturn]] void Fail(std::string_view subject, std::string_view problem, std::string_view detail = {}) {
    throw IOError(std::string(subject).append(problem).append(detail));
}

// The listed name is tried first, then the base name as .gif and as .png. The error names just the
// .png, though all three were tried.
Bytes ReadImageFile(const ZipData& folder, std::string_view indexName, const std::string& name) {
    const std::string base(StringUtil::BaseName(name));
    for (const std::string& candidate : {name, base + ".gif", base + ".png"}) {
        if (auto data = folder.GetData(candidate)) return std::move(*data);
    }
    Fail(indexName, " に存在しないファイル\n", base + ".png");
}

// Ids are checked first: a repeated id leaves a single name in `names_`, which the second pass
// would report as a repeated motion. Whole lines are compared, so one file may be listed both with
// and without mirror options.
void CheckNoRepeats(const ListInfo& list, std::string_view indexName) {
    std::unordered_set<int> ids;
    for (const int id : list.ids_) {
        if (!ids.insert(id).second) Fail(indexName, " : 同じMotionIDがあります : ", std::to_string(id));
    }
    std::unordered_set<std::string_view> lines;
    for (const int id : list.ids_) {
        if (!lines.insert(list.names_[id]).second) Fail(indexName, " : 同じMotionがあります : ", list.names_[id]);
    }
}

/// `line` is a file name followed by the mirror options ",u" and ",v".
std::unique_ptr<Motion> ReadMotion(const ZipData& folder, std::string_view indexName, std::string_view line) {
    const auto parts = StringUtil::SplitView(line, ",", false, true);
    bool u = false;
    bool v = false;
    for (const std::string_view option : std::span(parts).subspan(1)) {
        if (option != "u" && option != "v") Fail(line, " : 不明なオプションがあります");
        (option == "u" ? u : v) = true;
    }

    const auto data = folder.GetData(parts[0]);
    if (!data) Fail(indexName, " 存在しないファイル ", parts[0]);
    std::unique_ptr<Motion> motion;
    try {
        motion = std::make_unique<Motion>(*data);
    } catch (const IOError& error) {
        // Adds the motion's file name, since an index may list many.
        Fail(parts[0], ": ", error.what());
    }
    motion->Reverse(u, v);
    // The name is kept without its options; `motionList_` holds the full line.
    motion->name_ = parts[0];
    return motion;
}

template <class T>
T& Require(const std::vector<std::unique_ptr<T>>& resources, int id, const char* kind) {
    // The range is tested before the slot is read. The reference returned is mutable even though
    // the vector is const, because unique_ptr does not pass constness on.
    if (id < 0 || id >= std::ssize(resources) || !resources[id]) {
        throw std::out_of_range(std::string("the folder has no ") + kind + ' ' + std::to_string(id));
    }
    return *resources[id];
}

}  // namespace

ResourceManager::ResourceManager() = default;

ResourceManager::ResourceManager(std::string_view path, std::string_view imgInf, std::string_view motionInf,
                                 std::string_view soundInf) {
    // Opened outside the try, so an error here goes out without the "Data/" prefix added below.
    const ZipData folder(path);
    try {
        LoadImages(folder, imgInf);
        LoadMotions(folder, motionInf);
        LoadSounds(folder, soundInf);
    } catch (const platform::Cancelled&) {
        // Passed on unchanged, so that a cancellation is not reported as a folder that failed to
        // load.
        throw;
    } catch (const std::exception& error) {
        Fail("Data/" + std::string(path), ": ", error.what());
    }
}

ResourceManager::~ResourceManager() = default;

void ResourceManager::LoadImages(const ZipData& folder, std::string_view indexName) {
    ListInfo list(folder, indexName);
    img.resize(list.names_.size());
    for (const int id : list.ids_) img[id] = Image::Load(ReadImageFile(folder, indexName, list.names_[id]));
    // Moved last, because the loop above still reads the names.
    imgList_ = std::move(list.names_);
}

void ResourceManager::LoadMotions(const ZipData& folder, std::string_view indexName) {
    ListInfo list(folder, indexName);
    CheckNoRepeats(list, indexName);
    motion.resize(list.names_.size());
    for (const int id : list.ids_) {
        motion[id] = ReadMotion(folder, indexName, list.names_[id]);
        motion[id]->id_ = id;
        // A plain back pointer, so this manager must outlive its motions' use of it and stay at
        // its address.
        motion[id]->Resource = this;
    }
    motionList_ = std::move(list.names_);
}

void ResourceManager::LoadSounds(const ZipData& folder, std::string_view indexName) {
    ListInfo list(folder, indexName);
    sound.resize(list.names_.size());
    // Clips are never read from an archive, so there they stay silent.
    const std::string directory = folder.Directory().value_or("");
    for (const int id : list.ids_) sound[id] = std::make_unique<SoundData>(directory, list.names_[id]);
    soundList_ = std::move(list.names_);
}

// Clearing `sound` destroys each SoundData, which gives up its port. References handed out by the
// getters dangle afterwards.
void ResourceManager::Dispose() {
    img.clear();
    motion.clear();
    sound.clear();
    imgList_.clear();
    motionList_.clear();
    soundList_.clear();
}

// Any negative frame means the target's current one. Others wrap, so frame 65 of a motion of
// length 30 draws frame 5; length 0 skips the division.
void ResourceManager::DrawMotion(Graphics& g, float x, float y, const Motion& target, int frame, int layer) const {
    if (frame < 0) {
        frame = target.GetCurFrame();
    } else if (target.Length() > 0) {
        frame %= target.Length();
    }
    target.DrawFrame(g, x, y, img, frame, layer);
}

void ResourceManager::DrawMotion(Graphics& g, float x, float y, int motionId, int frame, int layer) const {
    DrawMotion(g, x, y, GetMotion(motionId), frame, layer);
}

Image& ResourceManager::GetImage(int id) const {
    return Require(img, id, "image");
}

Motion& ResourceManager::GetMotion(int id) const {
    return Require(motion, id, "motion");
}

SoundData& ResourceManager::GetSound(int id) const {
    return Require(sound, id, "sound");
}

}  // namespace kabbit::library::ui
