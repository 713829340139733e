/// An animation: tracks that move the nodes below a clip player. A ".clip" file is a binary glTF with one animation.
#pragma once

#include <memory>
#include <span>

#include "engine/animation/ClipTrack.h"
#include "engine/assets/Asset.h"

namespace Engine {

class Clip final : public Asset {
public:
    /// In seconds.
    float length = 0;
    WrapMode wrapMode = WrapMode::Once;
    /// They must not change once the clip has been played.
    std::vector<ClipTrack> tracks;
};

/// Reads the first animation of a binary glTF file, for a player on the parent of the scene's nodes. Its extras may
/// give the "length", the "wrapMode" and further "tracks" of what glTF cannot animate. Throws when the file is damaged.
std::shared_ptr<Clip> ReadGltfClip(std::span<const uint8_t> bytes);

}  // namespace Engine
