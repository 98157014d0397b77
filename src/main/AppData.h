#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Fwd.h"
#include "ext/util/LibRender.h"
#include "library/util/Teardown.h"
#include "main/SaveItem.h"
#include "save/GameData.h"
#include "save/SystemData.h"

namespace kabbit::main {

/// The application: it owns the player's state and the two save records, and all sound goes through it.
///
/// Everything runs on the UI thread, except what the boot's loading thread calls: ResLoad, LoadSystem, InitSystemData,
/// SystemDataInit and the first SaveSystem.
class AppData {
public:
    static constexpr int APPLI_VERSION = 112;
    static constexpr int SAVE_SYSTEM = 0;
    static constexpr int SAVE_1 = 1;
    static constexpr float BASE_VOLUME = 1.0f;
    static constexpr int VOLUME_MAX = 20;
    /// Shown when the progress could not be written.
    static constexpr std::string_view SAVE_FAILED = "セーブできませんでした";
    /// The orange frame round the button that the keyboard has selected.
    static constexpr int COLOR_MARKER = static_cast<int>(0xFFFFA400);

    /// The resource folders that ResLoad opens, in order.
    static const std::array<int, 15> LoadResourceList;

    /// The table bound to each byte slot of a record, indexed by slot id.
    using SaveItems = std::vector<std::optional<SaveItem>>;

    static AppData& GetInstance();
    ~AppData();

    /// The stage being played.
    StageData& Stage() const;
    /// Whether this is the last day of the stage part; of the stage's last part.
    bool IsLastDay() const;
    bool IsFinalDay() const;
    /// Starts a stage part on its first day and saves both records.
    void NewGame(int stageModelId, int stageIndex);
    /// (Re)opens the folders of LoadResourceList, adding 1 to `count` after each.
    void ResLoad(std::atomic<int>& count);

    /// A light framed panel. `box` draws its content, with the origin at the panel's corner.
    RectF DrawBox2(Graphics& g, float x, float y, float w, float h, Lib::FuncBox box = nullptr);
    /// The frames of scroll lists have plain corners.
    void DrawBoxCorner(Graphics&, float, float, float, float) {}

    void SaveSystem();
    /// Writes the game record, then the system record with the new SaveInfo.
    void SaveGame();
    /// Loads the settings. False when the record is unreadable: a copy of it is kept and the defaults apply.
    bool LoadSystemDefault();
    /// Restores the user data and the records' progress from the container that LoadSystemDefault read. False when
    /// there is no record, or when a slot is damaged: a copy is kept, and what was restored before that slot stays.
    bool LoadSystem();
    /// False, with nothing changed, when there is no game record. Throws when it is damaged.
    [[nodiscard]] bool LoadGame();
    /// Replaces the system container by one with the defaults and the device's language.
    void InitSystemData();
    /// Gives the records that were not restored their first-start values.
    void SystemDataInit();
    void InitGameData();
    static const SaveItems& GetSystemDataList();
    static const SaveItems& GetGameDataList();

    /// Queues an effect for the end of the frame, at `volumeRatio` percent. Repeats within 50 ms are dropped.
    void PlaySe(int se, int volumeRatio = 100);
    /// Plays and empties the queue.
    void PlaySeFinal();
    /// Switches the music; -1 stops it. Asking for what is already playing does nothing.
    void PlayBgm(int id);
    void UpdateBgmVolume();
    void SetBgmPitch(float p);
    void StopSoundAll();
    void ReleasePort();
    void PauseAllSound(bool isPause);

    std::shared_ptr<BootForm> frmBoot_;
    std::shared_ptr<GameForm> frmGame_;   ///< Null until the first battle.
    std::unique_ptr<PlayerData> player_;  ///< Null until a game is started or continued.
    std::unique_ptr<UserData> user_;      ///< Null until the boot has restored or created it.
    std::shared_ptr<Property> sysSave_;
    std::shared_ptr<Property> save_;
    int bgmId_ = -1;

private:
    friend class PerRun<AppData>;

    AppData();
    void Init();
    void ResetGameContainer();
    /// False when the record could not be written, which is logged and shown.
    bool TryWriteRecord(int id, Property& container);
    void PlaySeInit();

    // The effect queue, indexed by sound id.
    std::vector<bool> playSeTable_;
    std::vector<int> playSeVolume_;
    std::vector<std::int64_t> playSeWait_;  ///< When each effect was last accepted.
    bool bgmStopped_ = false;
    bool saveFailed_ = false;  ///< No write has succeeded since the player was told of a failed one.
};

}  // namespace kabbit::main
