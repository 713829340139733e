/// The music outside the dance: one song after another, the previews of a room's song picker, and the collected songs.
#pragma once

#include <deque>
#include <memory>

#include "commons/music/SongItemData.h"
#include "core/DateTime.h"
#include "core/module/IClientSystem.h"

class AudioAssetBundleItem;

namespace Modules::Network {
struct GameMsg_S2C_CollectMusic_ModifyRes;
struct GameMsg_S2C_CollectMusic_Sync;
}  // namespace Modules::Network

namespace Modules::Client {

NAMED_ENUM(eBGMPlayMode, int32_t, Order, Random, Single);
/// Where a seasonal song plays.
NAMED_ENUM(GivenType, int32_t, None, Login, Main, Max);

/// A seasonal song and its period.
struct GivenBGMData {
    bool CheckIsInRange(DateTime time) const;

    DateTime BeginTimePoint;
    DateTime EndTimePoint;
    std::string bgmRes;
};

class ClientBGM final : public IClientSystem {
    REFLECTED(ClientBGM, IClientSystem)

    using Song = std::shared_ptr<SongItemData>;
    using SongList = std::vector<Song>;

    /// What outlives this system, as the music does.
    struct Playback {
        Song currSongItemData;
        eBGMPlayMode bgmPlayMode = eBGMPlayMode::Random;
        /// The `MusicLanguage` tab chosen last in the player window; -1 for none.
        int32_t currLanguageIndex = -1;
        /// A room's song picker is previewing, and so nothing plays by itself.
        bool isInRoomSelect = false;
        /// Songs follow one another by themselves.
        bool isUpdate = false;
        /// The audio cache's name for the current song, once that has loaded.
        std::string heldAudio;
        FIELDS(currSongItemData, bgmPlayMode, currLanguageIndex, isInRoomSelect, isUpdate)
    };
    static Playback& State();

    void RegisterMessage() override;
    void Clear() override;
    void Update() override;

    // ---- Song lists
    /// New songs first, then by falling id.
    const SongList& AllBGMDataList() const;
    /// What the player window shows and the play order walks; empty until one of the two below fills it.
    const SongList& CurrBGMDataList() const;
    void RefreshCurrBGMDataList(MusicLanguage tab);
    /// Searches titles and artists. Finding nothing shows a tip and keeps the list.
    void GetBGMListByName(const std::string& text);
    /// Also clears every song's selection.
    SongList GetBGMDataListByLanguage(MusicLanguage tab);

    // ---- Playing
    /// Switches the automatic playing on or off. A given song is the next to play.
    void SetDataState(bool state, const Song& givenSong);
    /// Whether a seasonal period holds at that time. `song` may be null even so, when its song is not on offer.
    bool CheckGivenTimeBgm(DateTime time, Song& song, GivenType type) const;
    /// Makes the next song, or with `isLeft` the previous one, current without playing it. Null when there are none.
    Song SwitchBGMConfig(bool isLeft);
    /// Null plays the current song. While `isInRoomSelect` this is a preview, and the current song stays. A song that
    /// is not cached is decoded on another thread and starts some frames later.
    void PlaySelectSong(const Song& song);

    // ---- A room's song picker
    /// Pauses playing music while `isInRoomSelect`, and otherwise resumes it.
    void ReplayMucicBG();
    /// Brings the current song back as it was recorded.
    void RecoverBGMState();
    void ClearListeningAudioRes();

    /// Set by the picker when it opens.
    bool recordIsPlayingBGM = false;
    float recordTime = 0;

    // ---- Collected songs
    bool IsInCollect(uint32_t musicId) const;
    void SendMsgChangeCollectMusic(uint32_t musicId, bool collect);

    /// Seconds.
    float currSongTimeLength = 0;

private:
    void InitAllBGMData();
    void InitGivenBGMData(GivenType type);
    void SetCurrBGMDataList(SongList songs);
    Song ChooseSong(bool isLeft) const;
    bool IsSongOver();
    void SaveCurrBGMRes(AudioAssetBundleItem& audio);
    void SaveListeningAudioRes(AudioAssetBundleItem& audio);
    void OnSyncCollectMusicInfo(const Network::GameMsg_S2C_CollectMusic_Sync& msg);
    void OnChangeCollectMusicRes(const Network::GameMsg_S2C_CollectMusic_ModifyRes& msg, uint32_t musicId,
                                 bool collect);

    SongList allBGMDataList;
    SongList currBGMDataList;
    std::vector<GivenBGMData> givenLoginBGMList;
    std::vector<GivenBGMData> givenMainBGMList;
    Song currGivenBgm;
    /// The audio cache's names for the previews, the oldest first.
    std::deque<std::string> listSetRoomAudionAsset;
    /// Real time before which no song starts by itself: the last has failed to load.
    double m_nextTryTime = 0;

    std::vector<uint32_t> collectIDList;
    FIELDS(recordIsPlayingBGM, recordTime, currSongTimeLength, collectIDList)
};

}  // namespace Modules::Client
