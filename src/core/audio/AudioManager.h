/// Plays music, effects and hit sounds by name, keeps their volumes, and gives the dance its music clock.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/audio/MusicClock.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "resources/LoadingAssetBundleBase.h"

class AudioAssetBundleItem;
namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Common {

NAMED_ENUM(AudioChannel, int32_t, BGM = 1, Hit, Effect);
NAMED_ENUM(EUISoundType, int32_t, common, begin, switchTab);

namespace AudioDefine {
inline constexpr const char* Effect_OpeningShowLight = "openingshow_light";
inline constexpr const char* Effect_WishingWellLight = "wishingwell_light";
inline constexpr const char* Effect_Slider = "score_slide";
inline constexpr const char* Effect_GameGrade = "pinggu_show";
inline constexpr const char* Effect_Like = "like";
}  // namespace AudioDefine

/// It sits on a node of the first scene and lasts the whole run.
class AudioManager final : public Engine::Component {
    REFLECTED(AudioManager, Component)

    using ItemCallback = Engine::Action<AudioAssetBundleItem&>;

    static constexpr float DefaultBGMVolume = 0.8f;
    static constexpr float DefaultHitVolume = 0.5f;
    static constexpr float DefaultEffectVolume = 0.8f;

    AudioManager();
    ~AudioManager() override;

    /// Makes the manager, on a node of its own, when the scene has none.
    static AudioManager& Instance();

    /// Runs on creation; later calls only read the stored volumes again.
    void Init();

    // ---- Playing

    /// `callback` is called only when the sound had to be loaded; its item has no clip when that failed.
    /// `loop` does not apply to music, which follows `BgmAudioSource().Loops()`.
    void PlayAudio(const std::string& name, AudioChannel channel, ItemCallback callback = {}, bool loop = false);
    /// As `PlayAudio` does for a song, but one that is not cached is decoded on another thread first, so that no
    /// frame waits for it: it starts some frames later, unless another song has been asked for, or the music stopped.
    /// `callback` is called as `PlayAudio`'s is, once the song has loaded; not for a song given up before that.
    void PlayMusicDecodedAhead(const std::string& name, ItemCallback callback = {});
    /// A song asked for that way is still being decoded.
    bool IsMusicDecoding() const { return m_musicDecoding.IsRunning(); }
    /// The sound is cached with its clip, and plays at once when asked for.
    bool IsLoaded(const std::string& name) const { return FindLoaded(name) != nullptr; }
    void OnPlayUIButtonSound(EUISoundType type);
    void OnPlayUIButtonSound(const std::string& name);
    /// Of the hit sounds only the looping one can be stopped, and only with `loop`.
    void Stop(AudioChannel channel, bool loop = false);
    /// Stops the music and the effects.
    void StopAll();
    bool OnSupportLowLatencyAudio() const { return true; }

    // ---- Music

    Engine::AudioSource& BgmAudioSource() const;
    /// Seconds into the song: smoothed while it plays, and the source's own position while it does not.
    float GetBGMAudioTime() const;
    void SetBGMAudioTime(float seconds);
    void PauseBGM();
    void RePlayBGM();
    /// Puts a cached song on the music source without playing it.
    void ChangeBGMAudio(const std::string& name);
    /// Fades the music out, and a cached song in. The clock is not set to the new song.
    void FadePlayBGMAudio(const std::string& name);

    // ---- The cache

    /// `itemCallback` is called at once, and `callback` when the load has ended, with or without a clip. Off the frame,
    /// a sound that is not cached is decoded on another thread, and `callback` comes in a later frame; a sound cleared
    /// from the cache before then is not called back for.
    void PreLoadAudio(std::string_view subFolder, const std::string& name, Engine::Action<> callback = {},
                      const ItemCallback& itemCallback = {}, AssetDecoding decoding = AssetDecoding::InTheCall);
    void ClearSongSource(const std::string& name);
    void DeleteAudio(const std::string& name) { ClearSongSource(name); }
    /// Stops everything and empties the cache.
    void Dispose();

    // ---- Volumes, from 0 to 1

    float GetAudioVolume(AudioChannel channel) const;
    /// Also stores it.
    void SetAudioVolume(AudioChannel channel, float volume);
    /// For a while only: this volume is not stored.
    void UseHitVolume(float volume) { hitVolume = volume; }
    /// A passing factor on the music's volume, for voice chat and the like.
    float GetBGMVolumeRatio() const { return bgmRatio; }
    void SetBGMVolumeRatio(float ratio);

    bool IsHitMute = false;

private:
    using Clip = std::shared_ptr<const Engine::AudioClip>;

    void OnCreate() override;
    void OnUpdate() override;
    void OnOutputChanged();

    Engine::AudioSource& CreateSource(std::string name, float volume);
    Engine::AudioSource& GetNextEffectAudioSource(bool loop);

    struct CachedItem {
        Engine::Owned<AudioAssetBundleItem> item;
        bool isLoading = false;
        /// Those who wait for its load to end.
        std::vector<ItemCallback> waiting;
    };

    /// Null unless the sound is cached with its clip.
    AudioAssetBundleItem* FindLoaded(const std::string& name) const;
    /// The item that is loading the sound already, or else a new one in place of any that has ended its load.
    CachedItem& ItemToLoad(std::string_view subFolder, const std::string& name);
    /// `done` is called once the item's load has ended, with or without a clip; the load starts unless it is under way.
    void LoadItem(CachedItem& cached, ItemCallback done, AssetDecoding decoding = AssetDecoding::InTheCall);
    void OnItemLoaded(AudioAssetBundleItem& item);
    void PlayClip(const Clip& clip, AudioChannel channel, bool loop);
    Engine::Routine DecodeThenPlayMusic(std::string name, ItemCallback callback);

    /// Sets the clock to `songTime`, and returns the sample clock's reading for that moment.
    double AnchorClock(double songTime);
    Engine::Routine CrossFade(Clip clip);
    Engine::Routine FadeMusic(float from, float to);
    void CancelFade();
    void ApplyMusicVolume();

    Engine::Handle<Engine::AudioSource> m_bgmSource;
    std::vector<Engine::Handle<Engine::AudioSource>> listEffectAudio;
    bool isFirstEffectSource = false;

    std::unordered_map<std::string, CachedItem> dicAudioAssets;
    /// The song asked for last and not stopped since: no other may start when its load ends.
    std::string m_wantedSong;

    MusicClock m_clock;
    /// The music source's own position, as last seen.
    double bgmTimeCounter = 0;

    float bgmVolume = DefaultBGMVolume;
    float hitVolume = DefaultHitVolume;
    float effectVolume = DefaultEffectVolume;
    float bgmRatio = 1;
    float m_fadeLevel = 1;
    Engine::RoutineHandle m_fade;
    Engine::RoutineHandle m_musicDecoding;
};

}  // namespace Common
