/*
 * Plays camera shots along a clock. Each late update moves a playing timeline on and shows that
 * moment: every track offers the views of its running shots to its output, and nested players show
 * the same moment converted to their own time.
 */
#include "engine/animation/Timeline.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Bundle.h"
#include "engine/reflect/Class.h"
#include "engine/reflect/ReadJson.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

std::shared_ptr<Asset> DecodeTimeline(AssetSource& source) {
    auto timeline = std::make_shared<Timeline>();
    ReadJson(RefTo(timeline->tracks), ParseJson(source.bytes).at("tracks"));
    return timeline;
}

const AssetFormat kTimelineFormat = AssetFormat::Of<Timeline>(".timeline", &DecodeTimeline);

CameraView ViewOf(const Shot& shot, double moment) {
    return shot.camera->View(Clamp01(static_cast<float>((moment - shot.start) / shot.duration)));
}

void ShowTrack(const CameraTrack& track, double moment) {
    if (!track.output || track.shots.empty()) return;
    // The last shot in the list sets the loop's length: if it ends at 10, moment 23 shows 3.
    if (track.loops) moment = std::fmod(moment, track.shots.back().End());

    const Shot* before = nullptr;
    for (const Shot& shot : track.shots) {
        // Skipping empty durations also keeps `ViewOf` from dividing by zero.
        if (!shot.camera || shot.duration <= 0) continue;
        if (moment >= shot.start && moment < shot.End()) {
            CameraView view = ViewOf(shot, moment);
            // A blend of 0 never gets in here, so `smoothstep` has a range to work on. Once the
            // earlier shot is over, its progress is clamped to 1 and it holds its final framing
            // while it fades.
            if (before && moment < shot.start + shot.blend) {
                const auto share = static_cast<float>(glm::smoothstep(0.0, shot.blend, moment - shot.start));
                view = CameraView::Blend(ViewOf(*before, moment), view, share);
            }
            track.output->Offer(view, shot.camera->priority);
        }
        before = &shot;
    }
}

}  // namespace

REFLECT(TimelinePlayer);

void TimelinePlayer::Nest(Handle<TimelinePlayer> player, double start, double duration, double timeScale) {
    m_nested.push_back({player, start, duration, timeScale});
}

void TimelinePlayer::Stop() {
    m_playing = false;
    time = 0;
}

void TimelinePlayer::OnLateUpdate() {
    if (!m_playing) return;
    time += Time::Delta();
    Show(time);
}

void TimelinePlayer::Show(double moment) {
    for (const CameraTrack& track : m_tracks) ShowTrack(track, moment);
    for (const Nested& nested : m_nested) {
        const double elapsed = moment - nested.start;
        // Three seconds in at a time scale of 2 shows the nested player's moment 6, whether or not
        // it is playing itself; its own `time` is left alone.
        if (nested.player && elapsed >= 0 && elapsed < nested.duration) nested.player->Show(elapsed * nested.timeScale);
    }
}

}  // namespace Engine
