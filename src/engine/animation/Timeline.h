/// Camera cuts over time. A ".timeline" file holds a `Timeline`'s fields as JSON.
#pragma once

#include "engine/animation/ShotCamera.h"
#include "engine/assets/Asset.h"

namespace Engine {

struct Shot {
    /// The name by which its owner finds the shot's camera.
    std::string name;
    /// In seconds.
    double start = 0;
    double duration = 0;
    /// The seconds over which the view glides in from the shot before; 0 is a cut.
    double blend = 0;
    FIELDS(name, start, duration, blend)

    /// A shot without one is skipped.
    Handle<ShotCamera> camera;

    double End() const { return start + duration; }
};

struct CameraTrack {
    /// In order of time.
    std::vector<Shot> shots;
    /// Starts over after its last shot, so that a short track serves a song of any length.
    bool loops = false;
    FIELDS(shots, loops)

    Handle<CameraOperator> output;
};

class Timeline final : public Asset {
public:
    std::vector<CameraTrack> tracks;
};

class TimelinePlayer final : public Component {
    REFLECTED(TimelinePlayer, Component)

    /// Takes a copy of the tracks, which its owner then binds to cameras and may change.
    void Load(const Timeline& timeline) { m_tracks = timeline.tracks; }
    std::vector<CameraTrack>& Tracks() { return m_tracks; }
    /// From `start`, and for `duration` seconds, also shows another player's timeline, at `timeScale` times the speed.
    void Nest(Handle<TimelinePlayer> player, double start, double duration, double timeScale);

    void Play() { m_playing = true; }
    /// Also rewinds.
    void Stop();
    bool IsPlaying() const { return m_playing; }

    /// In seconds.
    double time = 0;

private:
    struct Nested {
        Handle<TimelinePlayer> player;
        double start;
        double duration;
        double timeScale;
    };

    void OnLateUpdate() override;
    void Show(double moment);

    std::vector<CameraTrack> m_tracks;
    std::vector<Nested> m_nested;
    bool m_playing = false;
};

}  // namespace Engine
