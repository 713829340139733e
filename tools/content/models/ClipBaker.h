/// Bakes a clip's recipe of key poses and waves into tracks.
#pragma once

#include "engine/animation/ClipTrack.h"
#include "tools/content/models/Skeleton.h"

namespace Content::Models {

struct BakedClip {
    std::string name;
    float length = 0;
    Engine::WrapMode wrapMode = Engine::WrapMode::Once;
    std::vector<Engine::ClipTrack> tracks;
};

BakedClip BakeClip(const Source& recipe, const Skeleton& skeleton, const Cookbook& cookbook);
/// The recipe's `face`: blend shape weights, for the player on the node of the face.
BakedClip BakeFaceClip(const std::string& name, const Source& recipe);

}  // namespace Content::Models
