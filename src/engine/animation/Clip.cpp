/*
 * Turns parsed glTF into the flat tracks that a clip player samples. `ReadGltfClip` takes over the
 * tracks of the extras first, then `AddChannel` appends one for each animated node property, or
 * one for each blend shape, with its values scaled to the engine's axes and weights. Tracks from
 * both sources then pass `Validate` and may lengthen the clip.
 */
#include "engine/animation/Clip.h"

#include <tiny_gltf.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Bundle.h"
#include "engine/reflect/ReadJson.h"
#include "engine/reflect/TypeOf.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/gltf/GltfMesh.h"
#include "engine/render/gltf/GltfModel.h"

namespace Engine {
namespace {

struct ClipExtras {
    float length = 0;
    WrapMode wrapMode = WrapMode::Once;
    std::vector<ClipTrack> tracks;
    FIELDS(length, wrapMode, tracks)
};

// Climbs by searching all nodes for the one that has this node as a child: a hand under an arm
// under a root gives "root/arm/hand". A path in a tree cannot be longer than the number of nodes,
// so a greater depth means a cycle, which would recurse without end.
std::string PathOf(const tinygltf::Model& model, int node, size_t depth = 0) {
    if (depth > model.nodes.size()) Fail("the nodes do not form a tree");
    const std::string& name = model.nodes.at(node).name;
    for (int parent = 0; parent < std::ssize(model.nodes); ++parent) {
        if (std::ranges::count(model.nodes[parent].children, node))
            return PathOf(model, parent, depth + 1) + "/" + name;
    }
    return name;
}

/// Takes one of the `stride` values of each key. Cubic keys also hold tangents, which are dropped.
ClipTrack ReadKeys(const tinygltf::Model& model, const tinygltf::AnimationSampler& sampler, size_t stride,
                   size_t which) {
    ClipTrack track{.stepped = sampler.interpolation == "STEP"};
    const bool isCubic = sampler.interpolation == "CUBICSPLINE";
    const std::vector<Vec4> values = ReadGltfAccessor(model, sampler.output);
    for (const Vec4& time : ReadGltfAccessor(model, sampler.input)) {
        // A cubic key holds in-tangent, value and out-tangent, each `stride` values long, so the
        // middle block is wanted: shape 1 of 4 at key 2 lies at (2 * 3 + 1) * 4 + 1 = 29. The size
        // is this key's index only until the push below.
        const size_t key = isCubic ? track.times.size() * 3 + 1 : track.times.size();
        track.times.push_back(time.x);
        track.values.push_back(values.at(key * stride + which));
    }
    return track;
}

void AddTrack(Clip& clip, ClipTrack track, std::string path, ClipProperty property, const Vec4& factor) {
    track.path = std::move(path);
    track.property = property;
    for (Vec4& value : track.values) value *= factor;
    clip.tracks.push_back(std::move(track));
}

void AddChannel(Clip& clip, const tinygltf::Model& model, const tinygltf::AnimationChannel& channel) {
    const tinygltf::AnimationSampler& sampler = model.animations.front().samplers.at(channel.sampler);
    const std::string path = PathOf(model, channel.target_node);
    if (channel.target_path == "translation") {
        AddTrack(clip, ReadKeys(model, sampler, 1, 0), path, ClipProperty::Position, {kGltfMirror, 0});
    } else if (channel.target_path == "rotation") {
        // A mirrored turn runs the other way round its mirrored axis, so x, y and z take the
        // opposite signs and w stays.
        AddTrack(clip, ReadKeys(model, sampler, 1, 0), path, ClipProperty::Rotation, {-kGltfMirror, 1});
    } else if (channel.target_path == "scale") {
        AddTrack(clip, ReadKeys(model, sampler, 1, 0), path, ClipProperty::Scale, Vec4(1));
    } else if (channel.target_path == "weights") {
        // `PathOf` has already checked the node's index. A node without a mesh holds -1, on which
        // `at` throws, and `ReadGltfClip` reports it.
        const tinygltf::Value& extras = model.meshes.at(model.nodes[channel.target_node].mesh).extras;
        if (!extras.Has("targetNames")) Fail("the blend shapes of {} have no names", path);
        const tinygltf::Value& names = extras.Get("targetNames");
        for (size_t shape = 0; shape < names.ArrayLen(); ++shape) {
            ClipTrack track = ReadKeys(model, sampler, names.ArrayLen(), shape);
            track.argument = names.Get(static_cast<int>(shape)).Get<std::string>();
            AddTrack(clip, std::move(track), path, ClipProperty::BlendShape, Vec4(SkinnedMeshRenderer::kFullWeight));
        }
    }
}

// The player indexes values by the place of their time, so the counts must match. Equal times
// pass; NaN is ruled out first, since it would make the order check meaningless.
void Validate(const ClipTrack& track) {
    const bool isComplete = !track.times.empty() && track.times.size() == track.values.size();
    const bool isFinite = std::ranges::all_of(track.times, [](float time) { return std::isfinite(time); });
    if (!isComplete || !isFinite || !std::ranges::is_sorted(track.times))
        Fail("the keys of '{}' are unsound", track.path);
}

// A clip is made of its file alone, and so may decode ahead of its load.
const AssetFormat kClipFormat = AssetFormat::Alone<Clip>(".clip", [](AssetSource& source) {
    return ReadGltfClip({reinterpret_cast<const uint8_t*>(source.bytes.data()), source.bytes.size()});
});

}  // namespace

std::shared_ptr<Clip> ReadGltfClip(std::span<const uint8_t> bytes) {
    const tinygltf::Model model = ParseGltf(bytes);
    if (model.animations.empty()) Fail("the file holds no animation");
    const tinygltf::Animation& animation = model.animations.front();
    ClipExtras extras;
    if (animation.extras.IsObject()) ReadJson(RefTo(extras), ParseJson(animation.extras_json_string));

    auto clip = std::make_shared<Clip>();
    clip->length = extras.length;
    clip->wrapMode = extras.wrapMode;
    clip->tracks = std::move(extras.tracks);
    try {
        for (const tinygltf::AnimationChannel& channel : animation.channels) AddChannel(*clip, model, channel);
    } catch (const std::out_of_range&) {
        Fail("the animation refers to a part that the file does not have");
    }
    for (const ClipTrack& track : clip->tracks) {
        Validate(track);
        // The length from the extras is a lower bound: 2 becomes 2.5 when the last key is at 2.5,
        // but stays 2 when it is at 1.5.
        clip->length = std::max(clip->length, track.times.back());
    }
    return clip;
}

}  // namespace Engine
