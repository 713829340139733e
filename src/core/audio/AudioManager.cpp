/*
 * Turns a request for a sound by name into a clip on a source, loading it into a cache first when
 * it is not there. A load that ends calls back those who wait for it, and a song among them starts
 * only if `m_wantedSong` still names it, so a later request or a stop wins over a slow load. Music
 * has one source, effects share three, and hits go to `HitSoundManager`. Starting or seeking music
 * goes with anchoring `m_clock` to the sample clock, except in a cross-fade. The sources exist
 * once `Init` has run, and the methods that play or stop rely on that.
 */
#include "core/audio/AudioManager.h"

#include <algorithm>

#include "core/audio/HitSoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "platform/Preferences.h"
#include "resources/DecodingAhead.h"
#include "resources/loaders/AudioLoaders.h"

namespace Common {

using namespace Engine;

namespace {

constexpr const char* StrBGMVolumeName = "BGMVolumeValue";
constexpr const char* StrHitVolumeName = "HitVolumeValue";
constexpr const char* StrEffectVolumeName = "EffectVolumeValue";

// Source 0 is kept for the looping effect, and `GetNextEffectAudioSource` names 1 and 2 outright,
// so fewer than three would put it out of range.
constexpr int kEffectSources = 3;
constexpr size_t loopSourceIndex = 0;
constexpr float kFadeSeconds = 0.5f;

struct Published {
    Handle<AudioManager> mInstance;
};

}  // namespace

REFLECT(AudioManager);

AudioManager::AudioManager() = default;
AudioManager::~AudioManager() = default;

// `OnCreate` fills the published handle, so a manager that was placed in a scene is found here
// just as one made by this call is.
AudioManager& AudioManager::Instance() {
    const Handle<AudioManager> instance = Service<Published>().mInstance;
    return instance ? *instance : Node::Create("AudioManager").AddComponent<AudioManager>();
}

void AudioManager::OnCreate() {
    Service<Published>().mInstance = this;
    GetNode().SetPersistent(true);
    Init();
    Service<AudioSystem>().onOutputChanged.Add(Bind(this, &AudioManager::OnOutputChanged));
}

void AudioManager::Init() {
    const auto& preferences = Service<Platform::Preferences>();
    bgmVolume = preferences.GetFloat(StrBGMVolumeName, DefaultBGMVolume);
    hitVolume = preferences.GetFloat(StrHitVolumeName, DefaultHitVolume);
    effectVolume = preferences.GetFloat(StrEffectVolumeName, DefaultEffectVolume);
    // Without this a second call would make another music source and three more effect sources.
    if (m_bgmSource) return;

    m_bgmSource = CreateSource("BGM", bgmVolume);
    for (int index = 0; index < kEffectSources; ++index) {
        listEffectAudio.emplace_back(CreateSource(fmt::format("Effect{}", index), effectVolume));
    }
    HitSoundManager::Instance().Init();
}

AudioSource& AudioManager::CreateSource(std::string name, float volume) {
    auto& source = Node::Create(std::move(name), GetNode()).AddComponent<AudioSource>();
    source.SetVolume(volume);
    return source;
}

void AudioManager::OnUpdate() {
    // Noted in every frame because `OnOutputChanged` needs the position that the song had before
    // the change.
    bgmTimeCounter = m_bgmSource->Position();
    m_clock.Advance(Service<AudioSystem>().Clock(), Time::RealDelta());
}

// A source that was playing still is, and a paused one must stay so: only the position is put back.
void AudioManager::OnOutputChanged() {
    // Zero means that there is no place to go back to: `Stop` leaves it so.
    if (bgmTimeCounter != 0) SetBGMAudioTime(static_cast<float>(bgmTimeCounter));
}

// ---- Playing

void AudioManager::PlayAudio(const std::string& name, AudioChannel channel, ItemCallback callback, bool loop) {
    const bool isMusic = channel == AudioChannel::BGM;
    // Set before the cache is searched, so that a cached song also displaces one that is still
    // loading. If A is loading when B is asked for, A's load ends with a name that no longer
    // matches, and A stays silent though its callback still runs.
    if (isMusic) m_wantedSong = name;
    if (const AudioAssetBundleItem* cached = FindLoaded(name)) {
        PlayClip(cached->Clip, channel, loop);
        return;
    }
    using namespace AudioAsseBundletHelp;
    LoadItem(ItemToLoad(isMusic ? SubFolder_Music : SubFolder_Effect, name),
             Bind(this, [=, this](AudioAssetBundleItem& item) {
                 if (item.Clip && (!isMusic || m_wantedSong == item.Name)) PlayClip(item.Clip, channel, loop);
                 callback(item);
             }));
}

void AudioManager::PlayMusicDecodedAhead(const std::string& name, ItemCallback callback) {
    m_musicDecoding.Stop();
    if (FindLoaded(name)) return PlayAudio(name, AudioChannel::BGM);
    // The routine compares this name when the decoding ends, long before which `PlayAudio` has had
    // no chance to set it.
    m_wantedSong = name;
    m_musicDecoding = StartRoutine(DecodeThenPlayMusic(name, std::move(callback)));
}

// The parameters are taken by value because the routine runs on after its caller has returned,
// when references could dangle.
Routine AudioManager::DecodeThenPlayMusic(std::string name, ItemCallback callback) {
    const AudioAssetBundleItem item(AudioAsseBundletHelp::SubFolder_Music, name);
    // Lives until the routine ends, so it is still held while `PlayAudio` below asks for the same
    // song.
    const DecodingAhead song(item.FullPath(), typeid(AudioClip), name);
    co_await Until([&] { return song.IsDone(); });
    if (m_wantedSong == name) PlayAudio(name, AudioChannel::BGM, std::move(callback));
}

void AudioManager::OnPlayUIButtonSound(EUISoundType type) {
    switch (type) {
        case EUISoundType::common: return OnPlayUIButtonSound("click");
        case EUISoundType::begin: return OnPlayUIButtonSound("btn_begin");
        case EUISoundType::switchTab: return OnPlayUIButtonSound("switch_tab");
    }
}

void AudioManager::OnPlayUIButtonSound(const std::string& name) {
    PlayAudio(name, AudioChannel::Effect);
}

void AudioManager::PlayClip(const Clip& clip, AudioChannel channel, bool loop) {
    if (channel == AudioChannel::BGM) {
        // A cross-fade still running would later put its own clip on the source, and would leave
        // the volume part of the way down.
        CancelFade();
        m_bgmSource->SetClip(clip);
        // The clock is set to 0 at the very reading at which the source is told to start, so the
        // two agree from the first sample.
        m_bgmSource->PlayAt(AnchorClock(0));
    } else if (channel != AudioChannel::Hit) {
        AudioSource& source = GetNextEffectAudioSource(loop);
        source.SetClip(clip);
        source.SetLoop(loop);
        source.Play();
    } else if (!IsHitMute && hitVolume > 0) {
        // A muted or zero-volume hit does not get here, and so takes no voice from one that is
        // sounding.
        const auto play = loop ? &HitSoundManager::PlayLoop : &HitSoundManager::PlayOne;
        (HitSoundManager::Instance().*play)(clip->Name(), clip, hitVolume);
    }
}

// The flag starts false, so effects go to sources 1, 2, 1 and so on: a new one leaves the previous
// to ring out and replaces the one before that.
AudioSource& AudioManager::GetNextEffectAudioSource(bool loop) {
    if (loop) return *listEffectAudio[loopSourceIndex];
    isFirstEffectSource = !isFirstEffectSource;
    return *listEffectAudio[isFirstEffectSource ? 1 : 2];
}

void AudioManager::Stop(AudioChannel channel, bool loop) {
    if (channel == AudioChannel::BGM) {
        CancelFade();
        m_musicDecoding.Stop();
        m_bgmSource->Stop();
        // A load cannot be called back from here, but with its name gone the song will not start
        // when the load ends.
        m_wantedSong.clear();
        bgmTimeCounter = 0;
    } else if (channel != AudioChannel::Hit) {
        for (const auto& source : listEffectAudio) source->Stop();
    } else if (loop) {
        HitSoundManager::Instance().StopLoop();
    }
}

void AudioManager::StopAll() {
    Stop(AudioChannel::BGM);
    Stop(AudioChannel::Effect);
}

// ---- Music

AudioSource& AudioManager::BgmAudioSource() const {
    return *m_bgmSource;
}

float AudioManager::GetBGMAudioTime() const {
    return static_cast<float>(m_bgmSource->IsPlaying() ? m_clock.Seconds() : m_bgmSource->Position());
}

void AudioManager::SetBGMAudioTime(float seconds) {
    const Clip& clip = m_bgmSource->Clip();
    if (!clip) return;
    // Asked before the pause, which would change the answer.
    const bool wasPlaying = m_bgmSource->IsPlaying();
    m_bgmSource->Pause();
    // Seconds become whole sample frames: 2.5 s of a 44100 Hz clip is frame 110250.
    m_bgmSource->SetFramePosition(static_cast<int64_t>(static_cast<float>(clip->SampleRate()) * seconds));
    // Anchored for a paused song too, so that `bgmTimeCounter` holds the new place at once.
    const double now = AnchorClock(seconds);
    if (wasPlaying) m_bgmSource->PlayAt(now);
}

void AudioManager::PauseBGM() {
    m_bgmSource->Pause();
}

void AudioManager::RePlayBGM() {
    // The clock runs on while the music is paused, so it is anchored anew at the source's
    // position. After ten seconds' pause at 30 s it would otherwise read about 40.
    if (!m_bgmSource->IsPlaying()) m_bgmSource->PlayAt(AnchorClock(m_bgmSource->Position()));
}

void AudioManager::ChangeBGMAudio(const std::string& name) {
    const auto cached = dicAudioAssets.find(name);
    if (cached == dicAudioAssets.end()) return;
    m_bgmSource->SetClip(cached->second.item->Clip);
    bgmTimeCounter = 0;
}

// Callers that start the source pass the returned reading to `PlayAt`. Reading the sample clock a
// second time could give a later value and set the song apart from its clock.
double AudioManager::AnchorClock(double songTime) {
    const double now = Service<AudioSystem>().Clock();
    m_clock.Anchor(now, songTime);
    bgmTimeCounter = songTime;
    return now;
}

void AudioManager::FadePlayBGMAudio(const std::string& name) {
    const AudioAssetBundleItem* cached = FindLoaded(name);
    if (!cached) return;
    // Stops the routine but leaves `m_fadeLevel` as it is, unlike `CancelFade`, so that the new
    // fade begins at the volume now heard.
    m_fade.Stop();
    m_fade = StartRoutine(CrossFade(cached->Clip));
}

// Holds the clip by value, so the song outlives its cache entry should that be cleared during the
// fade.
Routine AudioManager::CrossFade(Clip clip) {
    co_await FadeMusic(m_fadeLevel, 0);
    m_bgmSource->SetClip(clip);
    m_bgmSource->Play();
    co_await FadeMusic(0, 1);
}

Routine AudioManager::FadeMusic(float from, float to) {
    for (float elapsed = 0; elapsed < kFadeSeconds;) {
        co_await NextFrame();
        elapsed += Time::RealDelta();
        // Capped so that the last frame lands exactly on `to`. Fading from 1 to 0, 0.25 s gives
        // 0.5, and a frame that overshoots to 0.52 s gives 0.
        m_fadeLevel = std::lerp(from, to, std::min(elapsed / kFadeSeconds, 1.0f));
        ApplyMusicVolume();
    }
}

void AudioManager::CancelFade() {
    m_fade.Stop();
    m_fadeLevel = 1;
    ApplyMusicVolume();
}

// ---- The cache

void AudioManager::PreLoadAudio(std::string_view subFolder, const std::string& name, Action<> callback,
                                const ItemCallback& itemCallback, AssetDecoding decoding) {
    if (AudioAssetBundleItem* cached = FindLoaded(name)) {
        itemCallback(*cached);
        callback();
        return;
    }
    CachedItem& cached = ItemToLoad(subFolder, name);
    // The item has no clip yet unless its load is already over; the caller gets it now to hold
    // while it waits.
    itemCallback(*cached.item);
    LoadItem(cached, Unowned([callback = std::move(callback)](AudioAssetBundleItem&) { callback(); }), decoding);
}

// An item that is loading or whose load failed counts as absent. A failed one is therefore
// replaced and tried again at the next request.
AudioAssetBundleItem* AudioManager::FindLoaded(const std::string& name) const {
    const auto cached = dicAudioAssets.find(name);
    return cached != dicAudioAssets.end() && cached->second.item->Clip ? cached->second.item.get() : nullptr;
}

// Replacing an item that still loads would cancel the callbacks of those who wait for it.
AudioManager::CachedItem& AudioManager::ItemToLoad(std::string_view subFolder, const std::string& name) {
    if (const auto cached = dicAudioAssets.find(name); cached != dicAudioAssets.end() && cached->second.isLoading) {
        return cached->second;
    }
    ClearSongSource(name);
    // References to an `unordered_map`'s values survive later insertions, so the caller may keep
    // this one until the name itself is removed.
    CachedItem& cached = dicAudioAssets[name];
    cached.item = MakeOwned<AudioAssetBundleItem>(subFolder, name);
    return cached;
}

void AudioManager::LoadItem(CachedItem& cached, ItemCallback done, AssetDecoding decoding) {
    // Queued before the load starts, as a load that ends within the call would otherwise miss it.
    cached.waiting.push_back(std::move(done));
    // A later request only joins the queue, and the `decoding` chosen by the first one stands.
    if (std::exchange(cached.isLoading, true)) return;
    AudioAssetBundleItem& item = *cached.item;
    item.Load(Bind(&item, [this, &item] { OnItemLoaded(item); }), decoding);
}

void AudioManager::OnItemLoaded(AudioAssetBundleItem& item) {
    if (!item.Clip) Log::Error("AudioManager LoadItem, there is no sound in {}", item.FullPath());
    const auto cached = dicAudioAssets.find(item.Name);
    // The name may have been cleared or given a new item since, whose state this load must not
    // touch.
    if (cached == dicAudioAssets.end() || cached->second.item.get() != &item) return;
    // The flag and the queue are reset before any callback runs, so that a callback asking for the
    // same name does not join a queue that has already been served.
    cached->second.isLoading = false;
    // A callback may clear the item, and those after it are then not called, as for any item cleared while it loads.
    const std::vector<ItemCallback> waiting = std::exchange(cached->second.waiting, {});
    const Handle<AudioAssetBundleItem> alive(item);
    for (const ItemCallback& done : waiting) {
        if (alive) done(item);
    }
}

void AudioManager::ClearSongSource(const std::string& name) {
    // Extracting keeps the entry's key alive to the end of the method, which matters when `name`
    // refers to that key, as it does from `Dispose`.
    const auto cached = dicAudioAssets.extract(name);
    if (!cached) return;
    AudioAssetBundleItem& item = *cached.mapped().item;
    // A decoded song is tens of megabytes, which the source would otherwise keep alive.
    if (m_bgmSource->Clip() == item.Clip) m_bgmSource->SetClip(nullptr);
    item.Destroy();
}

// Each clearing removes an entry, so the loop takes the first one anew instead of walking the map
// with an iterator.
void AudioManager::Dispose() {
    StopAll();
    Stop(AudioChannel::Hit, true);
    while (!dicAudioAssets.empty()) ClearSongSource(dicAudioAssets.begin()->first);
}

// ---- Volumes

float AudioManager::GetAudioVolume(AudioChannel channel) const {
    switch (channel) {
        case AudioChannel::BGM: return bgmVolume;
        case AudioChannel::Hit: return hitVolume;
        case AudioChannel::Effect: return effectVolume;
    }
    // Reached by a value outside the enumeration, such as 0, since the channels begin at 1.
    return 1;
}

void AudioManager::SetAudioVolume(AudioChannel channel, float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    auto& preferences = Service<Platform::Preferences>();
    switch (channel) {
        case AudioChannel::BGM:
            bgmVolume = volume;
            preferences.SetFloat(StrBGMVolumeName, volume);
            ApplyMusicVolume();
            break;
        case AudioChannel::Hit:
            hitVolume = volume;
            preferences.SetFloat(StrHitVolumeName, volume);
            // No source needs telling: `PlayClip` passes the volume along with each hit, and a
            // loop already sounding keeps the one it started with.
            break;
        case AudioChannel::Effect:
            effectVolume = volume;
            preferences.SetFloat(StrEffectVolumeName, volume);
            for (const auto& source : listEffectAudio) source->SetVolume(volume);
            break;
    }
}

void AudioManager::SetBGMVolumeRatio(float ratio) {
    bgmRatio = std::clamp(ratio, 0.0f, 1.0f);
    // The volume is unchanged, but this route applies the new ratio to the source. The ratio
    // itself is not stored.
    SetAudioVolume(AudioChannel::BGM, bgmVolume);
}

// The three factors stay apart so that each can change without losing the others: 0.8 with a ratio
// of 0.5, halfway through a fade, gives 0.2.
void AudioManager::ApplyMusicVolume() {
    m_bgmSource->SetVolume(bgmVolume * bgmRatio * m_fadeLevel);
}

}  // namespace Common
