/// Holds clips by name and plays them on the nodes below it, after the updates and before the late updates of a frame.
#pragma once

#include <deque>

#include "engine/animation/Clip.h"
#include "engine/animation/ClipTarget.h"
#include "engine/scene/Component.h"

namespace Engine {

/// How far one clip of one player has got. Time, speed and wrap mode may be set at any moment, also before it plays.
class ClipState {
public:
    ClipState(std::string name, std::shared_ptr<Clip> clip);

    const std::string& Name() const { return m_name; }
    const std::shared_ptr<Clip>& GetClip() const { return m_clip; }
    float Length() const { return m_clip->length; }
    bool IsPlaying() const { return m_playing; }
    float Weight() const { return m_weight; }

    /// The time in clip lengths.
    float NormalizedTime() const { return Length() > 0 ? time / Length() : 1; }
    void SetNormalizedTime(float normalized) { time = normalized * Length(); }

    /// In seconds. It counts on past the length in a clip that wraps or holds, and returns to 0 when the clip stops.
    float time = 0;
    float speed = 1;
    WrapMode wrapMode;

private:
    friend class ClipPlayer;

    struct BoundTrack {
        const ClipTrack* track;
        size_t target;
        size_t cursor = 0;
        /// Whether its keys come at the clip's times, so that it is sampled at the clip's spot.
        bool atClipTimes = false;
    };

    float TimeInClip() const;
    bool HasRunOut() const;

    std::string m_name;
    std::shared_ptr<Clip> m_clip;
    bool m_playing = false;
    float m_weight = 0;
    bool m_bound = false;
    std::vector<BoundTrack> m_tracks;
    /// The places in `m_tracks` of those that a player which does not pose still applies; most clips have none.
    std::vector<size_t> m_unposedTracks;
    /// Whether no two tracks set the same property of one node and none switches a node on or off, which may run code
    /// that moves others: so, while the clip plays alone at full weight, a track of one key that its node already
    /// follows may be passed.
    bool m_passesHeldKeys = false;
    /// The keys' times of most tracks, where a clip is baked frame by frame, and where the time was found among them.
    const ClipTrack* m_timesOf = nullptr;
    size_t m_cursor = 0;
};

class ClipPlayer final : public Component {
    REFLECTED(ClipPlayer, Component)

    static constexpr float kDefaultFade = 0.3f;

    /// Replaces any clip of that name. An empty name stands for the clip's own.
    void AddClip(std::shared_ptr<Clip> clip, std::string name = {});
    bool HasClip(std::string_view name) { return State(name) != nullptr; }
    /// Null when there is no clip of that name.
    std::shared_ptr<ClipState> State(std::string_view name);

    // The three give the clip's state, or null and change nothing when there is no such clip. A clip goes on from its
    // present time, so playing one that already plays does not restart it.
    /// Stops the other clips. An empty name stands for the first clip.
    std::shared_ptr<ClipState> Play(std::string_view name = {});
    std::shared_ptr<ClipState> CrossFade(std::string_view name, float seconds = kDefaultFade);
    /// Fades to the clip as the one before it ends. `Play`, `CrossFade` and `Stop` empty the queue.
    std::shared_ptr<ClipState> Queue(std::string_view name, float fadeSeconds = kDefaultFade);

    /// Stops and rewinds; the nodes stay as they are.
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying() const { return !m_playing.empty(); }
    bool IsPlaying(std::string_view name);
    /// The clip that has faded in, or is fading in; null when none plays.
    const ClipState* Latest() const { return m_playing.empty() ? nullptr : m_playing.back().get(); }
    /// Whether a clip is fading in, so that the nodes take a pose between its own and what they held.
    bool IsFading() const { return m_fadeLeft > 0; }

    /// Moves the playing clips on and poses the nodes. The world does this every frame; 0 shows a time that was set.
    void Advance(float seconds);
    /// Asks the processor to start fetching what `Advance` will read and write outside the player itself, a few players
    /// before it runs, so that it arrives while the others advance. It changes nothing.
    void FetchParts() const;
    /// Later, once those have come: the lists of the playing clips' tracks, and then the keys that each track's cursor
    /// points at, which are the ones sampled next unless the clip has moved on past them.
    void FetchTrackLists() const;
    void FetchKeys() const;

    /// While it does not pose, the clips' clocks, fades and queue run on, and the nodes keep still where clips would
    /// place, turn, scale or reshape them; as it poses again, they take the pose of that moment. It poses at least once
    /// after it is enabled, whatever this says.
    void SetPosing(bool posing) { m_posing = posing; }
    bool IsPosing() const { return m_posing; }
    /// Whether the next `Advance` poses the nodes.
    bool PosesNext() const { return m_posing || !m_hasPosed; }

    /// The clips that the player starts with, under their own names. Later ones go through `AddClip`.
    std::vector<std::shared_ptr<Clip>> clips;
    /// The clip that plays whenever the player is enabled with nothing playing.
    std::string autoplay;
    FIELDS(clips, autoplay)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Queued {
        std::shared_ptr<ClipState> state;
        float fadeSeconds;
    };

    void AdoptInitialClips();
    void FadeTo(const std::shared_ptr<ClipState>& state, float seconds);
    void StartQueuedIfDue();
    void AdvanceFade(float seconds);
    void Bind(ClipState& state);
    void StopWhere(const std::function<bool(const ClipState&)>& stops);

    std::vector<std::shared_ptr<ClipState>> m_states;
    /// The last one is the one that is fading or has faded in.
    std::vector<std::shared_ptr<ClipState>> m_playing;
    std::deque<Queued> m_queue;
    /// Held by index. Switching a node on or off as a target is applied may bind another clip here, and so add
    /// targets, which is why a target touches nothing of itself once it has switched its node.
    std::vector<ClipTarget> m_targets;
    float m_fadeLeft = 0;
    size_t m_adoptedClips = 0;
    bool m_posing = true;
    bool m_hasPosed = false;
};

}  // namespace Engine
