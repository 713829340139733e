/*
 * Plays songs one after another, keeps the lists they are picked from, and tracks a room's
 * previews and the collected songs. While automatic playing is on, Update waits for IsSongOver,
 * lets SwitchBGMConfig make another song current and hands it to PlaySelectSong, whose load
 * callback frees the audio held before. The lists share their SongItemData objects, so a changed
 * index or selection shows in all of them. The current song and play mode sit in State(), outside
 * the system object. RegisterMessage has to run before songs can be listed or seasonal periods
 * checked.
 */
#include "commons/bgm/ClientBGM.h"

#include "commons/bgm/BgmEvents.h"
#include "commons/bgm/BgmMessages.h"
#include "core/audio/AudioManager.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Strings.h"
#include "data/tables/Config_t_system_config.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Service.h"
#include "engine/scene/Time.h"
#include "engine/text/Localization.h"
#include "net/NetworkModule.h"
#include "resources/loaders/AudioLoaders.h"
#include "ui/message/Replies.h"
#include "ui/message/UIMessageMgr.h"

namespace Modules::Client {
namespace {

constexpr uint32_t kLoginSongsSetting = 219;
constexpr uint32_t kMainSongsSetting = 220;
constexpr size_t kMaxPreviews = 6;
/// The next song starts this long before the current one's end.
constexpr float kLeadSeconds = 0.1f;
/// How long a song has to load before the next is tried.
constexpr double kRetrySeconds = 5;

// A bound that cannot be read is logged and becomes a default DateTime, so the period is kept and
// not dropped.
DateTime ParseBound(std::string_view text, std::string_view complaint) {
    const auto time = DateTime::TryParse(text);
    if (!time) Log::Error("{}", complaint);
    return time.value_or(DateTime());
}

/// Frees a song's audio, unless the current song needs it.
void Release(const std::string& audioName) {
    const auto& current = ClientBGM::State().currSongItemData;
    if (!current || current->musicConfig->f_Resources != audioName) AudioManager::Instance().ClearSongSource(audioName);
}

}  // namespace

CLIENT_SYSTEM(ClientBGM, CBGM, 15);

bool GivenBGMData::CheckIsInRange(DateTime time) const {
    PATCHABLE(GivenBGMData::CheckIsInRange, time);
    return BeginTimePoint <= time && time < EndTimePoint;
}

ClientBGM::Playback& ClientBGM::State() {
    PATCHABLE_STATIC(ClientBGM::State);
    return Service<Playback>();
}

void ClientBGM::RegisterMessage() {
    PATCHABLE(ClientBGM::RegisterMessage);
    Net().RegPushMsgSyncCollectMusic(Bind(this, &ClientBGM::OnSyncCollectMusicInfo));
    InitAllBGMData();
    InitGivenBGMData(GivenType::Login);
    InitGivenBGMData(GivenType::Main);
}

// Of the shared Playback only isUpdate changes here: the current song and the play mode stay, and
// so do the song lists. A given song still waiting is dropped.
void ClientBGM::Clear() {
    PATCHABLE(ClientBGM::Clear);
    collectIDList.clear();
    recordIsPlayingBGM = false;
    recordTime = 0;
    currSongTimeLength = 0;
    SetDataState(false, nullptr);
}

void ClientBGM::Update() {
    PATCHABLE(ClientBGM::Update);
    if (!State().isUpdate || State().isInRoomSelect || !IsSongOver()) return;
    if (const Song next = SwitchBGMConfig(false)) PlaySelectSong(next);
}

// A playing song is over slightly before its end: with a length of 180 seconds, from 179.9 on. A
// silent source counts as over only when it is not paused, nothing is decoding and the retry time
// has passed, so pausing does not skip a song.
bool ClientBGM::IsSongOver() {
    PATCHABLE(ClientBGM::IsSongOver);
    const AudioManager& audio = AudioManager::Instance();
    const AudioSource& source = audio.BgmAudioSource();
    if (source.IsPlaying()) {
        m_nextTryTime = 0;
        return audio.GetBGMAudioTime() >= currSongTimeLength - kLeadSeconds;
    }
    // However long a song takes to decode, the next one does not cut in.
    return !source.IsPaused() && !audio.IsMusicDecoding() && Time::RealNow() >= m_nextTryTime;
}

// ---- Song lists

void ClientBGM::InitAllBGMData() {
    PATCHABLE(ClientBGM::InitAllBGMData);
    allBGMDataList.clear();
    for (const auto* row : Config_t_music::Instance()->ConfigDic()) {
        // A hidden row gets no object, so it cannot be listed, searched or offered as a seasonal
        // song.
        if (row->f_Hide) continue;
        const SongItemData song{
            .index = static_cast<int32_t>(allBGMDataList.size()), .musicConfig = row, .musicId = row->f_MusicId};
        allBGMDataList.push_back(std::make_shared<SongItemData>(song));
    }
    // The id decides only between equal sort values: of ids 10 and 12 with the same value, 12
    // comes first.
    std::ranges::sort(allBGMDataList, std::greater(),
                      [](const Song& song) { return std::pair(song->sortValue(), song->musicId); });
}

const ClientBGM::SongList& ClientBGM::AllBGMDataList() const {
    SCRIPT_CALLABLE(ClientBGM::AllBGMDataList);
    return allBGMDataList;
}

const ClientBGM::SongList& ClientBGM::CurrBGMDataList() const {
    SCRIPT_CALLABLE(ClientBGM::CurrBGMDataList);
    return currBGMDataList;
}

ClientBGM::SongList ClientBGM::GetBGMDataListByLanguage(MusicLanguage tab) {
    PATCHABLE(ClientBGM::GetBGMDataListByLanguage, tab);
    SongList songs;
    for (const Song& song : allBGMDataList) {
        song->isSelected = false;
        const bool belongs =
            tab == MusicLanguage::Collection ? IsInCollect(song->musicId) : tab == song->musicConfig->f_Languages;
        if (belongs || tab == MusicLanguage::All) songs.push_back(song);
    }
    return songs;
}

void ClientBGM::RefreshCurrBGMDataList(MusicLanguage tab) {
    PATCHABLE(ClientBGM::RefreshCurrBGMDataList, tab);
    SetCurrBGMDataList(GetBGMDataListByLanguage(tab));
}

// Looks for the text as it stands, case included, in all songs and not just the open tab. The
// result is also the play order until another list replaces it.
void ClientBGM::GetBGMListByName(const std::string& text) {
    PATCHABLE(ClientBGM::GetBGMListByName, text);
    const auto matches = [&](const std::string& name) { return name.find(text) != std::string::npos; };
    SongList found;
    for (const Song& song : allBGMDataList) {
        if (matches(song->musicConfig->f_Title_old) || matches(song->musicConfig->f_Artist_old)) found.push_back(song);
    }
    if (found.empty()) return UI::UIMessageMgr::ShowMessageTips(Localize("暂未查找到歌曲!"));
    SetCurrBGMDataList(std::move(found));
}

void ClientBGM::SetCurrBGMDataList(SongList songs) {
    PATCHABLE(ClientBGM::SetCurrBGMDataList, songs);
    currBGMDataList = std::move(songs);
    // The index is the place in the current list, so it is renumbered with each new list; songs
    // outside it keep the number they had.
    for (int32_t index = 0; const Song& song : currBGMDataList) song->index = index++;
}

// ---- Seasonal songs

void ClientBGM::InitGivenBGMData(GivenType type) {
    PATCHABLE(ClientBGM::InitGivenBGMData, type);
    const bool isMain = type == GivenType::Main;
    const auto setting = Config_t_system_config::Instance()->GetConfig(isMain ? kMainSongsSetting : kLoginSongsSetting);
    if (!setting) return;
    std::vector<GivenBGMData>& periods = isMain ? givenMainBGMList : givenLoginBGMList;
    // From "b1,e1,s1|b2,e2" the first piece becomes a period, while the second has only two
    // fields, is logged and skipped. Fields after the third are ignored.
    for (const auto& period : SplitNonEmpty(setting->f_value, '|')) {
        const auto fields = Split(period, ',');
        if (fields.size() < 3) {
            Log::Error("ClientBGM, the period \"{}\" is not \"begin,end,song\"", period);
            continue;
        }
        periods.push_back({ParseBound(fields[0], "BeginTime config Error"),
                           ParseBound(fields[1], "endTime config Error"), std::string(fields[2])});
    }
}

// The first period that holds wins, in the order of the setting. Its song is found by audio name
// among the songs that are not hidden; when that fails the answer is still true, so a caller must
// test the song as well.
bool ClientBGM::CheckGivenTimeBgm(DateTime time, Song& song, GivenType type) const {
    PATCHABLE(ClientBGM::CheckGivenTimeBgm, time, song, type);
    song = nullptr;
    if (type != GivenType::Main && type != GivenType::Login) return false;
    for (const GivenBGMData& period : type == GivenType::Main ? givenMainBGMList : givenLoginBGMList) {
        if (time <= period.BeginTimePoint || time >= period.EndTimePoint) continue;
        const auto offered = std::ranges::find(allBGMDataList, period.bgmRes,
                                               [](const Song& entry) { return entry->musicConfig->f_Resources; });
        if (offered != allBGMDataList.end()) song = *offered;
        return true;
    }
    return false;
}

// ---- Playing

void ClientBGM::SetDataState(bool state, const Song& givenSong) {
    PATCHABLE(ClientBGM::SetDataState, state, givenSong);
    State().isUpdate = state;
    currGivenBgm = givenSong;
}

// A given song goes first, whatever the direction and play mode, and the exchange uses it up. When
// no song is found, the current one is left as it was.
ClientBGM::Song ClientBGM::SwitchBGMConfig(bool isLeft) {
    PATCHABLE(ClientBGM::SwitchBGMConfig, isLeft);
    const Song song = currGivenBgm ? std::exchange(currGivenBgm, nullptr) : ChooseSong(isLeft);
    if (song) State().currSongItemData = song;
    return song;
}

ClientBGM::Song ClientBGM::ChooseSong(bool isLeft) const {
    PATCHABLE(ClientBGM::ChooseSong, isLeft);
    const Song& current = State().currSongItemData;
    const eBGMPlayMode mode = State().bgmPlayMode;
    if (current && mode == eBGMPlayMode::Single) return current;

    SongList songs = currBGMDataList;
    if (songs.empty()) {
        // Without a tab the songs play in the table's order, which is also the order of their rows in memory.
        songs = allBGMDataList;
        std::ranges::sort(songs, {}, [](const Song& song) { return song->musicConfig.Get(); });
    }
    const int count = static_cast<int>(songs.size());
    if (count == 0) return nullptr;
    // The draw does not leave out the current song, so it can come twice in a row. Without a
    // current song the start is random in each mode.
    if (!current || mode == eBGMPlayMode::Random) return songs[Random::Shared().Range(0, count)];

    const auto place = std::ranges::find(songs, current->musicId, &SongItemData::musicId);
    // After a tab change or a search the current song may be missing from the list; the walk then
    // enters at the front, or at the back when going left.
    if (place == songs.end()) return isLeft ? songs.back() : songs.front();
    // Adding count keeps the sum from falling below zero before the remainder. With 5 songs, left
    // from place 0 gives (0 + 5 - 1) % 5 = 4, and right from place 4 gives 10 % 5 = 0.
    return songs[(place - songs.begin() + count + (isLeft ? -1 : 1)) % count];
}

void ClientBGM::PlaySelectSong(const Song& song) {
    PATCHABLE(ClientBGM::PlaySelectSong, song);
    const auto play = [](const Song& chosen, AudioManager::ItemCallback loaded) {
        AudioManager::Instance().Stop(AudioChannel::BGM);
        AudioManager::Instance().PlayMusicDecodedAhead(chosen->musicConfig->f_Resources, std::move(loaded));
    };
    const bool isPlayable = song && song->musicConfig;
    if (State().isInRoomSelect) {
        // A preview touches neither the current song nor its recorded time, which RecoverBGMState
        // needs later.
        if (isPlayable) play(song, Bind(this, &ClientBGM::SaveListeningAudioRes));
        return;
    }

    Song& current = State().currSongItemData;
    if (isPlayable) current = song;
    if (!current) return;
    // Should the load fail, IsSongOver stays false for these 5 seconds, and Update does not run
    // through the songs frame by frame.
    m_nextTryTime = Time::RealNow() + kRetrySeconds;
    play(current, Bind(this, &ClientBGM::SaveCurrBGMRes));
    recordTime = 0;
    currSongTimeLength = current->musicConfig->f_Time;
    Events().Fire(this, RefreshBgmDataEventArgs::Create());
}

void ClientBGM::SaveCurrBGMRes(AudioAssetBundleItem& audio) {
    PATCHABLE(ClientBGM::SaveCurrBGMRes, audio);
    // The earlier audio is freed only now that its successor has arrived. Release still compares
    // it with the current song, as another may have been chosen during the load.
    const std::string earlier = std::exchange(State().heldAudio, audio.Name);
    if (earlier != audio.Name) Release(earlier);
    // The song was decoded off the frame and has only now begun.
    if (audio.Clip) Events().Fire(this, RefreshBgmDataEventArgs::Create());
}

// ---- A room's song picker

void ClientBGM::SaveListeningAudioRes(AudioAssetBundleItem& audio) {
    PATCHABLE(ClientBGM::SaveListeningAudioRes, audio);
    // Taking the name out first moves a repeated preview to the newest place and keeps it from
    // pushing out another. Of seven different previews, the first is freed when the seventh
    // arrives.
    std::erase(listSetRoomAudionAsset, audio.Name);
    if (listSetRoomAudionAsset.size() == kMaxPreviews) {
        Release(listSetRoomAudionAsset.front());
        listSetRoomAudionAsset.pop_front();
    }
    listSetRoomAudionAsset.push_back(audio.Name);
}

void ClientBGM::ClearListeningAudioRes() {
    PATCHABLE(ClientBGM::ClearListeningAudioRes);
    for (const std::string& name : std::exchange(listSetRoomAudionAsset, {})) Release(name);
}

// Expects isInRoomSelect to be false already, or PlaySelectSong would take the song for a preview.
// A loaded song is set to its recorded time and paused; it sounds again only if it was recorded as
// playing.
void ClientBGM::RecoverBGMState() {
    PATCHABLE(ClientBGM::RecoverBGMState);
    if (const Song& current = State().currSongItemData) {
        AudioManager& audio = AudioManager::Instance();
        // A preview that is still loading must not start after all.
        audio.Stop(AudioChannel::BGM);
        // The song was still decoding as the picker opened: it starts again, from its beginning.
        if (!audio.IsLoaded(current->musicConfig->f_Resources)) {
            if (recordIsPlayingBGM) PlaySelectSong(current);
            return;
        }
        audio.ChangeBGMAudio(current->musicConfig->f_Resources);
        audio.SetBGMAudioTime(recordTime);
        audio.PauseBGM();
    }
    if (recordIsPlayingBGM) ReplayMucicBG();
}

void ClientBGM::ReplayMucicBG() {
    PATCHABLE(ClientBGM::ReplayMucicBG);
    AudioManager& audio = AudioManager::Instance();
    // In the picker this works as a switch: decoding is stopped, playing is paused, and with
    // neither going on the music is resumed below.
    if (State().isInRoomSelect) {
        // A song that is still decoding as a room's picker opens would start over its previews; it is decoded again
        // once the picker closes.
        if (audio.IsMusicDecoding()) return audio.Stop(AudioChannel::BGM);
        if (audio.BgmAudioSource().IsPlaying()) return audio.PauseBGM();
    }
    audio.RePlayBGM();
}

// ---- Collected songs

bool ClientBGM::IsInCollect(uint32_t musicId) const {
    PATCHABLE(ClientBGM::IsInCollect, musicId);
    return std::ranges::count(collectIDList, musicId) != 0;
}

void ClientBGM::OnSyncCollectMusicInfo(const Network::GameMsg_S2C_CollectMusic_Sync& msg) {
    PATCHABLE(ClientBGM::OnSyncCollectMusicInfo, msg);
    collectIDList = msg.m_setMusic;
}

// The answer names no song, so the id and the wanted state travel with the callback. The local
// list does not change until then.
void ClientBGM::SendMsgChangeCollectMusic(uint32_t musicId, bool collect) {
    PATCHABLE(ClientBGM::SendMsgChangeCollectMusic, musicId, collect);
    Net().SendMsgCollectMusicModify(Masked, musicId, collect,
                                    WithContext(Bind(this, &ClientBGM::OnChangeCollectMusicRes), musicId, collect));
}

void ClientBGM::OnChangeCollectMusicRes(const Network::GameMsg_S2C_CollectMusic_ModifyRes& msg, uint32_t musicId,
                                        bool collect) {
    PATCHABLE(ClientBGM::OnChangeCollectMusicRes, msg, musicId, collect);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    // Erasing first serves both directions and keeps an id from standing in the list twice.
    std::erase(collectIDList, musicId);
    if (collect) collectIDList.push_back(musicId);
    Events().Fire(this, CollectMusicModifyEventArgs::Create());
}

}  // namespace Modules::Client
