/*
 * Turns a clip recipe into tracks of sampled values. BakeClip reads the Timing first, since it
 * sets the unit for key times, then builds a Choreography, solves its pose for each frame and
 * splits the result into tracks for each bone; tracks of other properties follow. BakeFaceClip
 * makes a separate clip of blend shape weights. Both smooth keys through Channel, where keys go in
 * first, Finish comes next and At last. Tracks that hold still are cut to one key.
 */
#include "tools/content/models/ClipBaker.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/animation/Curve.h"
#include "tools/content/models/Pose.h"

namespace Content::Models {
namespace {

using Engine::ClipProperty;
using Engine::ClipTrack;
using Engine::WrapMode;

constexpr float kFramesPerSecond = 30;
constexpr float kSecondsPerMinute = 60;
constexpr float kUnnoticeable = 1e-5f;

/// A recipe counts in seconds, or in beats when it gives a tempo.
struct Timing {
    // Seconds in one unit of recipe time: 60 / 120 = 0.5 at 120 bpm, and 1 without a tempo. It is
    // declared before `length`, which is multiplied by it while the members are set in order.
    float unit;
    float length;
    WrapMode wrapMode;

    explicit Timing(const Source& recipe)
        : unit(kSecondsPerMinute / recipe["bpm"].Or(kSecondsPerMinute)),
          length(recipe["length"].As<float>() * unit),
          wrapMode(!recipe["wrap"] ? WrapMode::Once
                                   : recipe["wrap"].Choose<WrapMode>({{"once", WrapMode::Once},
                                                                      {"loop", WrapMode::Loop},
                                                                      {"pingpong", WrapMode::PingPong},
                                                                      {"hold", WrapMode::Hold}})) {
        // Negated so that NaN fails too. A tempo of zero makes the length infinite and stops here
        // as well.
        if (!(length > 0) || !std::isfinite(length)) recipe["length"].Fail("a clip needs a length above zero");
    }

    bool Loops() const { return wrapMode == WrapMode::Loop; }

    /// The entries of a map from times to values.
    std::vector<std::pair<float, Source>> Keys(const Source& keys) const {
        std::vector<std::pair<float, Source>> timed;
        for (const auto& [text, value] : keys.Entries()) {
            const float time = value.Scalar(text).As<float>() * unit;
            // Equal times fail too, so the list rises strictly. An empty map gives an empty list,
            // which the callers handle.
            if (!timed.empty() && time <= timed.back().first) value.Fail("keys must be in order of time");
            timed.emplace_back(time, value);
        }
        return timed;
    }

    // Sample times at about 30 a second, with the step adjusted so that whole steps fill the clip.
    // A length of 0.5 gives 15 steps and 16 times; a length of 0.01 rounds to zero steps, is
    // raised to one and gives 0 and 0.01.
    std::vector<float> Frames() const {
        const int steps = std::max(1, static_cast<int>(std::lround(length * kFramesPerSecond)));
        std::vector<float> frames;
        for (int i = 0; i <= steps; ++i) frames.push_back(length * i / steps);
        return frames;
    }
};

/// Four numbers that flow through their keys.
class Channel {
public:
    void Add(float time, const Vec4& value) {
        for (int i = 0; i < 4; ++i) m_curves[i].keys.push_back({time, value[i]});
    }

    /// Call after the last key. Keys with a period repeat, so the curve runs on across their seam.
    void Finish(std::optional<float> period) {
        m_period = period;
        for (Engine::Curve& curve : m_curves) {
            // The copies must be in place before the tangents are worked out, so that keys next to
            // the seam have neighbours on both sides.
            if (period) RepeatKeys(curve, *period);
            curve.SmoothTangents();
        }
    }

    Vec4 At(float time) const {
        if (m_period) time = Engine::Repeat(time, *m_period);
        Vec4 value;
        for (int i = 0; i < 4; ++i) value[i] = m_curves[i].Evaluate(time);
        return value;
    }

private:
    /// A key at the very end closes the loop itself, as in a full turn from 0 to 360 degrees.
    static void RepeatKeys(Engine::Curve& curve, float period) {
        // Needs at least one key, as the first and last are read below.
        const std::vector<Engine::CurveKey> once = std::exchange(curve.keys, {});
        const bool isClosed = once.back().time - once.front().time >= period;
        // Open keys at 0 and 0.5 with a period of 1 become -1, -0.5, 0, 0.5, 1 and 1.5. Closed
        // keys of 0 at time 0 and 360 at time 2, with a period of 2, gain 360 a lap: the last key
        // is dropped because the next lap's first one takes its place, leaving -360 at -2, 0 at 0
        // and 360 at 2.
        const float gain = isClosed ? once.back().value - once.front().value : 0;
        for (const float lap : {-1.0f, 0.0f, 1.0f}) {
            for (const Engine::CurveKey& key : std::span(once).first(once.size() - (isClosed ? 1 : 0))) {
                curve.keys.push_back({key.time + lap * period, key.value + lap * gain});
            }
        }
    }

    std::array<Engine::Curve, 4> m_curves;
    std::optional<float> m_period;
};

/// Swings controls to and fro on top of the key poses.
struct Wave {
    Pose amplitudes;
    // Counted over the whole clip, so a whole number ends the swing where it began.
    float cycles;
    // In cycles: 0.25 starts a plain swing at its peak.
    float phase;
    bool bounces;

    float At(float progress) const {
        const float turns = progress * cycles + phase;
        // A bounce stays at or above zero and makes one arch in a cycle: halfway through it is at
        // 1, where the plain sine is back at 0.
        return bounces ? std::abs(std::sin(turns * Engine::kPi)) : std::sin(turns * 2 * Engine::kPi);
    }
};

/// The pose at any time of a clip.
class Choreography {
public:
    Choreography(const Source& recipe, const Timing& timing, const Skeleton& skeleton, const Cookbook& cookbook)
        : m_skeleton(skeleton), m_length(timing.length) {
        for (const Source& wave : recipe["waves"].Items()) {
            wave.AllowKeys({"by", "cycles", "phase", "bounce"});
            m_waves.push_back({ReadPose(wave["by"], skeleton, cookbook), wave["cycles"].Or(1.0f),
                               wave["phase"].Or(0.0f), wave["bounce"].Or(false)});
        }
        m_lags = ReadPose(recipe["lag"], skeleton, cookbook);
        ReadKeys(recipe, timing, cookbook);
    }

    Pose At(float time) const {
        Pose pose;
        for (const auto& [control, channel] : m_channels) {
            const auto lag = m_lags.find(control);
            // A lag makes a control trail: with 0.1 in its x, the pose at 1.0 takes this control
            // from 0.9.
            const Vec4 value = channel.At(time - (lag == m_lags.end() ? 0 : lag->second.x));
            // The blended direction is rescaled to the blended distance. Halfway between (1, 0, 0)
            // and (0, 1, 0) a straight blend is about 0.7 long, while w keeps the hand at 1.
            pose[control] = PlacesHand(control, m_skeleton) ? Engine::Normalized(Vec3(value)) * value.w : Vec3(value);
        }
        for (const Wave& wave : m_waves) {
            for (const auto& [control, amplitude] : wave.amplitudes) {
                // A control that neither the keys nor the base mention has no channel, so its
                // swing starts from rest.
                pose.try_emplace(control, RestValue(control, m_skeleton));
                pose[control] += amplitude * wave.At(time / m_length);
            }
        }
        return pose;
    }

private:
    void ReadKeys(const Source& recipe, const Timing& timing, const Cookbook& cookbook) {
        const Pose base = ReadPose(recipe["base"], m_skeleton, cookbook);
        std::vector<std::pair<float, Pose>> keys;
        for (const auto& [time, pose] : timing.Keys(recipe["keys"])) {
            keys.emplace_back(time, ReadPose(pose, m_skeleton, cookbook));
        }
        // Without keys, one empty pose at time 0 lets the base alone make a clip and gives each
        // channel a key.
        if (keys.empty()) keys.emplace_back();

        for (auto& [time, pose] : keys) {
            // Inserting leaves existing entries alone, so a key's own values win over the base.
            // The controls of all keys are gathered before any channel is filled, because a
            // control named by one key needs a value at the others too.
            pose.insert(base.begin(), base.end());
            for (const auto& [control, value] : pose) m_channels.try_emplace(control);
        }
        std::optional<float> period;
        // A period is counted in the recipe's unit, so the default length is divided back before
        // scaling. At 120 bpm a period of 2 is 1 second.
        if (recipe.Has("period") || timing.Loops()) period = recipe["period"].Or(m_length / timing.unit) * timing.unit;
        for (auto& [control, channel] : m_channels) {
            for (auto& [time, pose] : keys) {
                // A control that neither this key nor the base sets returns to rest here; it does
                // not carry on from the key before.
                const Vec3 value = pose.try_emplace(control, RestValue(control, m_skeleton)).first->second;
                // A hand's distance is kept apart from its direction, so that it travels in arcs around the shoulder.
                channel.Add(time, {value, glm::length(value)});
            }
            channel.Finish(period);
        }
    }

    const Skeleton& m_skeleton;
    float m_length;
    std::map<std::string, Channel> m_channels;
    std::vector<Wave> m_waves;
    Pose m_lags;
};

bool IsStill(const ClipTrack& track, const Vec4& value) {
    return std::ranges::all_of(track.values, [&](const Vec4& v) { return glm::distance(v, value) < kUnnoticeable; });
}

// Expects at least one sample. Samples are compared with the first, not with their neighbours, so
// a slow drift still counts as motion.
void AddTrack(BakedClip& clip, ClipTrack track) {
    if (IsStill(track, track.values.front())) {
        track.times.resize(1);
        track.values.resize(1);
    }
    clip.tracks.push_back(std::move(track));
}

void AddBoneTracks(BakedClip& clip, const Source& recipe, const Timing& timing, const Skeleton& skeleton,
                   const Cookbook& cookbook) {
    const Choreography choreography(recipe, timing, skeleton, cookbook);
    const std::vector<float> frames = timing.Frames();
    std::vector<std::vector<BonePose>> poses;
    for (const float time : frames) poses.push_back(SolvePose(choreography.At(time), skeleton));

    for (int bone = 0; bone < std::ssize(skeleton.Bones()); ++bone) {
        ClipTrack position{.path = skeleton.PathOf(bone), .property = ClipProperty::Position, .times = frames};
        ClipTrack rotation{.path = position.path, .property = ClipProperty::Rotation, .times = frames};
        ClipTrack scale{.path = position.path, .property = ClipProperty::Scale, .times = frames};
        for (const std::vector<BonePose>& pose : poses) {
            const Quat& turn = pose[bone].rotation;
            // An impossible bend comes out of the solver as a rotation that is not finite;
            // stopping here keeps it out of the tracks.
            if (!std::isfinite(turn.w)) recipe.Fail("a limb points along the direction in which it should bend");
            position.values.emplace_back(pose[bone].position, 0);
            rotation.values.emplace_back(turn.x, turn.y, turn.z, turn.w);
            scale.values.emplace_back(pose[bone].scale, 0);
        }
        // The two topmost bones carry the figure: every clip says where they are, whatever played before it.
        const bool carries = bone < 2;
        // Position is left out when it stays at the rest place, and scale when it stays at the
        // bone's growth; rotation is kept for each bone, if only as one key.
        if (carries || !IsStill(position, {skeleton.LocalPosition(bone), 0})) AddTrack(clip, std::move(position));
        if (!IsStill(scale, {Vec3(skeleton.Bones()[bone].growth), 0})) AddTrack(clip, std::move(scale));
        AddTrack(clip, std::move(rotation));
    }
}

// Takes a channel that has keys but is not finished yet, and finishes it here; a looping clip
// repeats over its full length.
ClipTrack Sampled(ClipTrack track, Channel channel, const Timing& timing) {
    channel.Finish(timing.Loops() ? std::optional(timing.length) : std::nullopt);
    track.times = timing.Frames();
    for (const float time : track.times) track.values.push_back(channel.At(time));
    return track;
}

/// A track of something other than a bone: whether a node is active, a camera's view or a material's property.
ClipTrack BakePropertyTrack(const Source& recipe, const Timing& timing) {
    recipe.AllowKeys({"node", "property", "name", "keys"});
    ClipTrack track{.path = recipe["node"].Or(""),
                    .property = recipe["property"].Choose<ClipProperty>({{"active", ClipProperty::Active},
                                                                         {"blendShape", ClipProperty::BlendShape},
                                                                         {"fieldOfView", ClipProperty::FieldOfView},
                                                                         {"material", ClipProperty::Material}}),
                    .argument = recipe["name"].Or("")};
    const auto keys = timing.Keys(recipe["keys"]);
    // Must come before sampling, since repeating a loop reads a channel's first and last key.
    if (keys.empty()) recipe.Fail("a track needs keys");
    if (track.property == ClipProperty::Active) {
        // On and off have nothing in between, so these keys keep their own times instead of being
        // sampled.
        track.stepped = true;
        for (const auto& [time, value] : keys) {
            track.times.push_back(time);
            track.values.emplace_back(value.As<bool>() ? 1 : 0);
        }
        return track;
    }

    Channel channel;
    for (const auto& [time, value] : keys) {
        channel.Add(time, glm::make_vec4(value.Floats(4).data()));
    }
    return Sampled(std::move(track), std::move(channel), timing);
}

}  // namespace

BakedClip BakeClip(const Source& recipe, const Skeleton& skeleton, const Cookbook& cookbook) {
    // `face` is accepted though BakeFaceClip is what reads it, so one recipe can serve both.
    recipe.AllowKeys(
        {"name", "only", "length", "bpm", "wrap", "base", "keys", "period", "waves", "lag", "tracks", "face"});
    const Timing timing(recipe);
    BakedClip clip{recipe["name"].Text(), timing.length, timing.wrapMode};
    AddBoneTracks(clip, recipe, timing, skeleton, cookbook);
    for (const Source& track : recipe["tracks"].Items()) AddTrack(clip, BakePropertyTrack(track, timing));
    return clip;
}

BakedClip BakeFaceClip(const std::string& name, const Source& recipe) {
    const Timing timing(recipe);
    const auto keys = timing.Keys(recipe["face"]);
    std::set<std::string> shapes;
    for (const auto& [time, weights] : keys) {
        for (const auto& [shape, weight] : weights.Entries()) shapes.insert(shape);
    }

    BakedClip clip{name, timing.length, timing.wrapMode};
    for (const std::string& shape : shapes) {
        Channel channel;
        // A shape that a key leaves out has weight 0 there: with {smile: 1} at 0 and {blink: 1} at
        // 1, smile falls to 0 while blink rises.
        for (const auto& [time, weights] : keys) channel.Add(time, Vec4(weights[shape].Or(0.0f)));
        AddTrack(clip, Sampled({.property = ClipProperty::BlendShape, .argument = shape}, std::move(channel), timing));
    }
    return clip;
}

}  // namespace Content::Models
