/// Poses as recipes write them, and where they put the bones.
#pragma once

#include "tools/content/models/Skeleton.h"

namespace Content::Models {

/// Controls and their values. A bone's key turns it, in degrees about the figure's own axes, and the key followed by
/// ".move" or ".scale" moves or scales it. A limb's key places its end: an arm's from the shoulder in arm lengths, a
/// leg's from where it stands. Values on the left are mirrored, so x always means outwards.
using Pose = std::map<std::string, Vec3>;

/// Reads a map of controls, or a list of poses that are laid over each other. A key without its "R" or "L" sets both
/// sides, and `mirror: true` swaps the sides of everything read so far.
Pose ReadPose(const Source& recipe, const Skeleton& skeleton, const Cookbook& cookbook);

/// The value that leaves things as they are at rest.
Vec3 RestValue(const std::string& control, const Skeleton& skeleton);
bool PlacesHand(const std::string& control, const Skeleton& skeleton);

/// A bone relative to its parent.
struct BonePose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
};

std::vector<BonePose> SolvePose(const Pose& pose, const Skeleton& skeleton);

}  // namespace Content::Models
