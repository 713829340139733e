#include "engine/animation/ClipPlayer.h"

#include "engine/base/FetchAhead.h"
#include "engine/base/Service.h"
#include "engine/reflect/Class.h"
#include "engine/render/Roster.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

/// How many players ahead of the one advancing the processor is asked for one's memory, and for how much of it, and a
/// little later, once those have come, for what it reads elsewhere: a crowd's players are each in memory of their own.
/// Their clips are shared, but at different times in them, and a clip's keys are too many to stay at hand.
constexpr size_t kFetchAhead = 8;
constexpr size_t kFetchPartsAhead = 4;
constexpr size_t kFetchTrackListsAhead = 2;
constexpr size_t kFetchKeysAhead = 1;
constexpr size_t kFetchedBytes = 4 * kCacheLine;

class ClipClock final : public Object {
public:
    ClipClock() { World::Current().On(Phase::Animate).Add(Bind(this, &ClipClock::AdvanceAll)); }

private:
    // A player that a clip switched off on the way still advances, as it did before; its memory lasts the frame.
    void AdvanceAll() {
        // A copy, since clips switch nodes on and off, and with them other players.
        m_players = Roster<ClipPlayer>::All();
        for (size_t index = 0; index < m_players.size(); ++index) {
            if (index + kFetchAhead < m_players.size()) FetchAhead(m_players[index + kFetchAhead], kFetchedBytes);
            if (index + kFetchPartsAhead < m_players.size()) m_players[index + kFetchPartsAhead]->FetchParts();
            if (index + kFetchTrackListsAhead < m_players.size())
                m_players[index + kFetchTrackListsAhead]->FetchTrackLists();
            if (index + kFetchKeysAhead < m_players.size()) m_players[index + kFetchKeysAhead]->FetchKeys();
            m_players[index]->Advance(Time::Delta());
        }
    }

    std::vector<ClipPlayer*> m_players;
};

bool IsStill(const ClipTrack& track) {
    return track.times.size() == 1;
}

/// What a player that does not pose leaves as it is.
bool Poses(ClipProperty property) {
    switch (property) {
        case ClipProperty::Position:
        case ClipProperty::Rotation:
        case ClipProperty::Scale:
        case ClipProperty::BlendShape: return true;
        default: return false;
    }
}

}  // namespace

ClipState::ClipState(std::string name, std::shared_ptr<Clip> clip)
    : wrapMode(clip->wrapMode), m_name(std::move(name)), m_clip(std::move(clip)) {}

float ClipState::TimeInClip() const {
    if (Length() <= 0) return 0;
    if (wrapMode == WrapMode::Loop) return Repeat(time, Length());
    if (wrapMode == WrapMode::PingPong) return Length() - std::abs(Repeat(time, 2 * Length()) - Length());
    return time;
}

bool ClipState::HasRunOut() const {
    return wrapMode == WrapMode::Once && ((speed > 0 && time >= Length()) || (speed < 0 && time <= 0));
}

REFLECT(ClipPlayer);

void ClipPlayer::AddClip(std::shared_ptr<Clip> clip, std::string name) {
    if (!clip) return;
    AdoptInitialClips();
    if (name.empty()) name = clip->Name();
    StopWhere([&](const ClipState& state) { return state.Name() == name; });
    std::erase_if(m_states, [&](const auto& state) { return state->Name() == name; });
    const std::shared_ptr<ClipState>& state =
        m_states.emplace_back(std::make_shared<ClipState>(std::move(name), std::move(clip)));
    // Bound now, so that starting the clip in mid-dance allocates nothing; one whose nodes are not all there yet tries
    // again when it starts.
    Bind(*state);
    if (state->m_tracks.size() < state->m_clip->tracks.size()) state->m_bound = false;
    // So also a fade into it: every clip may be playing at once.
    m_playing.reserve(m_states.size());
}

std::shared_ptr<ClipState> ClipPlayer::State(std::string_view name) {
    AdoptInitialClips();
    const auto found = std::ranges::find(m_states, name, &ClipState::Name);
    return found == m_states.end() ? nullptr : *found;
}

std::shared_ptr<ClipState> ClipPlayer::Play(std::string_view name) {
    AdoptInitialClips();
    return CrossFade(name.empty() && !m_states.empty() ? m_states.front()->Name() : name, 0);
}

std::shared_ptr<ClipState> ClipPlayer::CrossFade(std::string_view name, float seconds) {
    const std::shared_ptr<ClipState> state = State(name);
    if (!state) return nullptr;
    m_queue.clear();
    FadeTo(state, seconds);
    return state;
}

std::shared_ptr<ClipState> ClipPlayer::Queue(std::string_view name, float fadeSeconds) {
    const std::shared_ptr<ClipState> state = State(name);
    if (state) m_queue.push_back({state, fadeSeconds});
    if (!IsPlaying()) StartQueuedIfDue();
    return state;
}

void ClipPlayer::Stop() {
    m_queue.clear();
    StopWhere([](const ClipState&) { return true; });
}

void ClipPlayer::Stop(std::string_view name) {
    StopWhere([name](const ClipState& state) { return state.Name() == name; });
}

bool ClipPlayer::IsPlaying(std::string_view name) {
    const std::shared_ptr<ClipState> state = State(name);
    return state && state->IsPlaying();
}

void ClipPlayer::Advance(float seconds) {
    StartQueuedIfDue();
    if (!IsPlaying()) return;
    AdvanceFade(seconds);

    const bool poses = PosesNext();
    m_hasPosed |= poses;
    bool anyAdded = false;
    for (const std::shared_ptr<ClipState>& state : m_playing) {
        if (!state->m_bound) Bind(*state);
        state->time += seconds * state->speed;
        const float time = state->TimeInClip();
        // The tracks of the clip's times are at the same spot, which is found once.
        const KeySpot atClipTimes = state->m_timesOf ? state->m_timesOf->Locate(time, state->m_cursor) : KeySpot();
        const auto add = [&](ClipState::BoundTrack& bound) {
            const ClipTrack& track = *bound.track;
            const Vec4 value = bound.atClipTimes ? track.SampleAt(atClipTimes) : track.Sample(time, bound.cursor);
            m_targets[bound.target].Add(value, state->m_weight);
            anyAdded = true;
        };
        if (!poses) {
            // A cursor left behind finds its key from there when the player poses again.
            for (const size_t index : state->m_unposedTracks) add(state->m_tracks[index]);
            continue;
        }
        // Most bones of a figure keep one turn throughout a clip, which is set again in every frame that it plays.
        const bool passesHeldKeys = state->m_passesHeldKeys && m_playing.size() == 1 && state->m_weight == 1;
        for (ClipState::BoundTrack& bound : state->m_tracks) {
            const ClipTrack& track = *bound.track;
            if (passesHeldKeys && IsStill(track) && m_targets[bound.target].Holds(track.values.front())) continue;
            add(bound);
        }
    }

    // A clip that runs out while it fades away holds its last pose, or the blend would jump.
    const ClipState* leader = m_playing.back().get();
    if (leader->HasRunOut()) {
        StopWhere([](const ClipState&) { return true; });
    } else if (m_playing.size() > 1 && m_fadeLeft <= 0) {
        StopWhere([leader](const ClipState& state) { return &state != leader; });
    }
    // By index, as activating a node may run code that plays another clip here.
    if (!anyAdded) return;
    for (const ClipTarget& target : m_targets) {
        if (target.IsTouched()) target.FetchNode();
    }
    for (size_t i = 0; i < m_targets.size(); ++i) m_targets[i].Apply();
}

// The playing clips' states, and the first line of each target that their tracks add to, which is written; the clips
// themselves are shared among the avatars and mostly at hand already. A player that does not pose this frame reads its
// states and, at most, a track or two.
void ClipPlayer::FetchParts() const {
    for (const std::shared_ptr<ClipState>& state : m_playing) FetchAhead(state.get(), sizeof(ClipState));
    if (!PosesNext()) return;
    for (const ClipTarget& target : m_targets) FetchAhead(&target, kCacheLine, FetchFor::Writing);
}

void ClipPlayer::FetchTrackLists() const {
    if (!PosesNext()) return;
    for (const std::shared_ptr<ClipState>& state : m_playing) {
        FetchAhead(state->m_tracks.data(), state->m_tracks.size() * sizeof(ClipState::BoundTrack));
    }
}

// A key's time, and its value with the next one's, between which the sample most often falls. A track of one key, whose
// key the avatars share, may be passed for what its node holds.
void ClipPlayer::FetchKeys() const {
    if (!PosesNext()) return;
    for (const std::shared_ptr<ClipState>& state : m_playing) {
        for (const ClipState::BoundTrack& bound : state->m_tracks) {
            const ClipTrack& track = *bound.track;
            if (IsStill(track)) {
                m_targets[bound.target].FetchNode();
                continue;
            }
            const size_t cursor = bound.atClipTimes ? state->m_cursor : bound.cursor;
            if (cursor >= track.times.size()) continue;
            if (!bound.atClipTimes || &track == state->m_timesOf) FetchAhead(&track.times[cursor], 2 * sizeof(float));
            const Vec4* key = &track.values[cursor];
            FetchAhead(key, 1);
            FetchAhead(key + 1, 1);
        }
    }
}

void ClipPlayer::OnEnable() {
    m_hasPosed = false;
    Service<ClipClock>();
    Roster<ClipPlayer>::Add(this);
    if (!autoplay.empty() && !IsPlaying()) Play(autoplay);
}

void ClipPlayer::OnDisable() {
    Roster<ClipPlayer>::Remove(this);
    // What plays by itself starts afresh when it is shown again; what was asked for goes on where it was.
    if (!autoplay.empty() && IsPlaying(autoplay)) Stop();
}

void ClipPlayer::AdoptInitialClips() {
    for (; m_adoptedClips < clips.size(); ++m_adoptedClips) {
        const std::shared_ptr<Clip>& clip = clips[m_adoptedClips];
        if (clip) m_states.push_back(std::make_shared<ClipState>(clip->Name(), clip));
    }
}

void ClipPlayer::FadeTo(const std::shared_ptr<ClipState>& state, float seconds) {
    if (seconds <= 0) StopWhere([&](const ClipState& other) { return &other != state.get(); });
    std::erase(m_playing, state);
    if (m_playing.empty()) state->m_weight = 1;
    state->m_playing = true;
    m_playing.push_back(state);
    m_fadeLeft = seconds;
}

void ClipPlayer::StartQueuedIfDue() {
    if (m_queue.empty()) return;
    const Queued next = m_queue.front();
    if (IsPlaying()) {
        const ClipState& leader = *m_playing.back();
        const bool repeats = &leader == next.state.get();
        if (repeats || leader.Length() - leader.time > next.fadeSeconds * leader.speed) return;
    }
    m_queue.pop_front();
    FadeTo(next.state, next.fadeSeconds);
}

void ClipPlayer::AdvanceFade(float seconds) {
    const float share = seconds >= m_fadeLeft ? 1 : seconds / m_fadeLeft;
    m_fadeLeft -= seconds;
    for (const std::shared_ptr<ClipState>& state : m_playing) {
        state->m_weight = std::lerp(state->m_weight, state == m_playing.back() ? 1.0f : 0.0f, share);
    }
}

void ClipPlayer::Bind(ClipState& state) {
    state.m_bound = true;
    state.m_tracks.clear();
    state.m_unposedTracks.clear();
    state.m_passesHeldKeys = true;
    const auto keyed =
        std::ranges::find_if(state.m_clip->tracks, [](const ClipTrack& track) { return !IsStill(track); });
    state.m_timesOf = keyed == state.m_clip->tracks.end() ? nullptr : &*keyed;
    state.m_cursor = 0;
    for (const ClipTrack& track : state.m_clip->tracks) {
        const Handle<Node> node = track.path.empty() ? Handle(GetNode()) : GetNode().Find(track.path);
        if (!node) continue;
        const auto known = std::ranges::find_if(m_targets, [&](const ClipTarget& t) { return t.Is(*node, track); });
        const auto index = static_cast<size_t>(known - m_targets.begin());
        if (index == m_targets.size()) m_targets.emplace_back(*node, track);
        if (!Poses(track.property)) state.m_unposedTracks.push_back(state.m_tracks.size());
        const auto overlaps = [&](const ClipState::BoundTrack& other) {
            return m_targets[other.target].Overlaps(m_targets[index]);
        };
        if (track.property == ClipProperty::Active || std::ranges::any_of(state.m_tracks, overlaps)) {
            state.m_passesHeldKeys = false;
        }
        const bool atClipTimes = state.m_timesOf && track.times == state.m_timesOf->times;
        state.m_tracks.push_back({.track = &track, .target = index, .atClipTimes = atClipTimes});
    }
}

void ClipPlayer::StopWhere(const std::function<bool(const ClipState&)>& stops) {
    std::erase_if(m_playing, [&](const std::shared_ptr<ClipState>& state) {
        if (!stops(*state)) return false;
        state->m_playing = false;
        state->m_weight = 0;
        state->time = 0;
        return true;
    });
}

}  // namespace Engine
