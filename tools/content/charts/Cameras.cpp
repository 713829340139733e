/*
 * Turns lists of shots, given in beats, into timelines in seconds, each written with a rig of the
 * cameras that it uses. A `Film` is filled from its start onwards, since every shot begins where
 * the last one ended, and is written once all its shots are in. Shared films run at a common tempo
 * and a song's film at the tempo of its score.
 */
#include "tools/content/charts/Cameras.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "dance/stage/DanceTimelineController.h"
#include "engine/animation/Timeline.h"
#include "engine/reflect/WriteJson.h"

namespace Content::Charts {
namespace {

using nlohmann::json;

constexpr const char* kFile = "dance/cameras.yaml";
/// The tempo of the timelines that belong to no song.
constexpr double kCommonTempo = 120;
constexpr double kGlideSeconds = 0.9;

/// A timeline and the rig of the cameras that it uses.
class Film {
public:
    // At a tempo of 120 a beat lasts 0.5 seconds, so a shot of 8 beats lasts 4.
    Film(Source cameras, double tempo) : m_cameras(std::move(cameras)), m_secondsPerBeat(60 / tempo) {}

    /// Adds shots such as `{Wide: 8, glide: true}`, until they run out or `endBeat` is reached.
    void Add(const Source& shots, double endBeat = std::numeric_limits<double>::infinity()) {
        for (const Source& shot : shots.Items()) {
            // The first entry names the camera and its length, so `glide` has to come after it.
            const auto& [camera, length] = shot.Entries().at(0);
            // The last shot is cut to fit: one of 4 beats that starts at beat 6 with the end at 8
            // gets 2.
            const double beats = std::min(length.Positive<double>(), endBeat - m_beat);
            if (beats <= 0) return;
            if (!m_cameras.Has(camera)) shot.Fail(fmt::format("there is no camera '{}'", camera));
            m_track.shots.push_back({.name = camera,
                                     .start = m_beat * m_secondsPerBeat,
                                     .duration = beats * m_secondsPerBeat,
                                     .blend = shot["glide"].Or(false) ? kGlideSeconds : 0});
            m_beat += beats;
        }
    }

    /// Repeats the shots up to that beat.
    void Fill(const Source& shots, double endBeat) {
        // Without a shot `m_beat` would not move, and the loop below would never end.
        if (shots.Items().empty()) shots.Fail("a section needs shots");
        while (m_beat < endBeat) Add(shots, endBeat);
    }

    // Comes after the last `Add` or `Fill`, because the rig is made from the shots gathered so
    // far.
    void Write(Job& job, const std::string& timeline, const std::string& rig, bool loops) {
        m_track.loops = loops;
        const json tracks{{"tracks", json::array({Engine::WriteJson(Engine::RefTo(m_track))})}};
        job.WriteBundle("timeline/timeline/" + timeline + ".u",
                        BundleWriter().Add(timeline + ".timeline", tracks.dump()));
        job.WriteBundle("timeline/camera_rig/" + rig + ".u", BundleWriter().Add(rig + ".template", Rig(rig).dump()));
    }

private:
    json Rig(const std::string& name) const {
        json rig{{"name", name}};
        for (const auto& [camera, recipe] : m_cameras.Entries()) {
            // A camera that no shot names is left out of the rig.
            if (std::ranges::count(m_track.shots, camera, &Engine::Shot::name) == 0) continue;
            json lens = recipe.ToJson();
            // The place and the bone go to the node and to the target component, so they are taken
            // out of this copy. All other keys of the recipe become fields of the `ShotCamera`.
            lens.erase("at");
            lens.erase("bone");
            lens["type"] = "ShotCamera";
            const json target{{"type", "VirtualCameraData"}, {"lookatTarget", recipe["bone"].Text()}};
            rig["children"].push_back(
                {{"name", camera}, {"position", recipe["at"].Floats(3)}, {"components", {lens, target}}});
        }
        return rig;
    }

    const Source m_cameras;
    const double m_secondsPerBeat;
    Engine::CameraTrack m_track;
    double m_beat = 0;
};

}  // namespace

void WriteSharedCameras(Job& job, const std::vector<std::string>& songNames) {
    const Source file = job.Yaml(kFile);
    file.AllowKeys({"cameras", "default", "sections", "showTimes"});

    Film common(file["cameras"], kCommonTempo);
    // With no end given, the shots are added once at full length, and the timeline repeats by its
    // `loops` flag instead.
    common.Add(file["default"]);
    common.Write(job, "defaultDanceCamera", "defaultVC", true);

    Modules::TimelineDataName list;
    list.Names = songNames;
    int number = 0;
    for (const Source& shots : file["showTimes"].Items()) {
        // The numbers start at 1, so the first entry becomes `showtimeCamera1` with the rig
        // `showtimeVC_1`. The names follow those of the songs in the list.
        list.Names.push_back(fmt::format("showtimeCamera{}", ++number));
        Film showTime(file["cameras"], kCommonTempo);
        showTime.Add(shots);
        showTime.Write(job, list.Names.back(), fmt::format("showtimeVC_{}", number), false);
    }
    WriteRecord(job, "timeline/timelinedataname.u", "timelinedataname.names", Engine::RefTo(list));
}

void WriteSongCameras(const Song& song) {
    const Source file = song.job.Yaml(kFile);
    Film film(file["cameras"], song.rhythm.score.tempo);
    for (const Sound::Section& section : song.rhythm.score.sections) {
        const Source shots = file["sections"][section.name];
        // A section without shots of its own takes the default ones. Each section is filled up to
        // its end, so the next one starts with its own first shot.
        film.Fill(shots ? shots : file["default"], section.beat + section.beats);
    }
    film.Write(song.job, song.name, song.name, false);
}

}  // namespace Content::Charts
