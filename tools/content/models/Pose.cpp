/*
 * Folds the layers of a recipe into one map of controls, and turns that map into a transform for
 * each bone relative to its parent. Values for the left are kept mirrored in the map, and the
 * Solver undoes this as it reads them. It walks the bones in the skeleton's order and needs
 * parents before children, since a bone starts from its parent's turn and place. At the top bone
 * of a limb that is placed by its end, it works out the limb's turns ahead of time and leaves them
 * in `m_reached` for the bones still to come.
 */
#include "tools/content/models/Pose.h"

namespace Content::Models {
namespace {

constexpr std::string_view kMove = ".move";
constexpr std::string_view kScale = ".scale";
/// A limb never quite straightens, where the smallest move of its end would make its middle joint jump.
constexpr float kLongestReach = 0.9995f;
constexpr float kShortestReach = 0.15f;

const Vec3 kMirrorPlace{-1, 1, 1};
// A reflection in x keeps turns about x and reverses those about y and z.
const Vec3 kMirrorTurn{1, -1, -1};

struct ControlName {
    std::string key;
    std::string suffix;

    // `key` must be declared before `suffix`, which is cut at its length: "armR.move" gives "armR"
    // and ".move", and a control without a dot gets an empty suffix.
    explicit ControlName(const std::string& control)
        : key(control.substr(0, control.find('.'))), suffix(control.substr(key.size())) {}
};

const Limb* FindLimb(const std::string& key, std::string Limb::* role, const Skeleton& skeleton) {
    const auto found = std::ranges::find(skeleton.Limbs(), key, role);
    return found == skeleton.Limbs().end() ? nullptr : &*found;
}

bool IsControl(const std::string& key, std::string_view suffix, const Skeleton& skeleton) {
    if (skeleton.Find(key)) return suffix.empty() || suffix == kMove || suffix == kScale;
    return suffix.empty() && (FindLimb(key, &Limb::key, skeleton) || FindLimb(key, &Limb::bendKey, skeleton));
}

Pose Mirrored(const Pose& pose) {
    Pose mirrored;
    for (const auto& [control, value] : pose) {
        const ControlName name(control);
        const std::string twin = TwinKey(name.key);
        // Left values are mirrored already, so sided controls swap names and keep their numbers. A
        // bone without a side keeps its name and is reflected: a turn of {10, 20, 5} becomes {10,
        // -20, -5}.
        const bool keepsValue = twin != name.key || name.suffix == kScale;
        mirrored[twin + name.suffix] = keepsValue ? value : value * (name.suffix == kMove ? kMirrorPlace : kMirrorTurn);
    }
    return mirrored;
}

void SetControl(Pose& pose, const std::string& control, const Source& value, const Skeleton& skeleton) {
    const ControlName name(control);
    if (IsControl(name.key, name.suffix, skeleton)) {
        pose[control] = ReadVec3(value);
    } else if (IsControl(name.key + "R", name.suffix, skeleton)) {
        // Both sides take the same numbers, because x means outwards on either.
        pose[name.key + "R" + name.suffix] = pose[name.key + "L" + name.suffix] = ReadVec3(value);
    } else {
        value.Fail(fmt::format("the skeleton has no control '{}'", control));
    }
}

Vec3 PlaceFor(std::string_view key, const Vec3& place) {
    return IsLeft(key) ? place * kMirrorPlace : place;
}

/// The rotation that lays x along `along` and z as near to `hinge` as it can be.
Quat Frame(const Vec3& along, const Vec3& hinge) {
    const Vec3 x = glm::normalize(along);
    const Vec3 y = glm::normalize(glm::cross(hinge, x));
    return glm::quat_cast(glm::mat3(x, y, glm::cross(x, y)));
}

class Solver {
public:
    Solver(const Pose& pose, const Skeleton& skeleton)
        : m_pose(pose), m_skeleton(skeleton), m_turns(skeleton.Bones().size()), m_places(skeleton.Bones().size()) {}

    std::vector<BonePose> Solve() {
        std::vector<BonePose> bones;
        for (size_t bone = 0; bone < m_turns.size(); ++bone) bones.push_back(SolveBone(static_cast<int>(bone)));
        return bones;
    }

private:
    Vec3 Value(const std::string& control) const {
        const auto found = m_pose.find(control);
        return found == m_pose.end() ? RestValue(control, m_skeleton) : found->second;
    }

    Quat OwnTurn(int bone) const {
        const std::string& key = m_skeleton.Bones()[bone].key;
        return Engine::FromEuler(IsLeft(key) ? Value(key) * kMirrorTurn : Value(key));
    }

    BonePose SolveBone(int index) {
        const Bone& bone = m_skeleton.Bones()[index];
        const bool isTop = bone.parent < 0;
        const Quat parentTurn = isTop ? Quat() : m_turns[bone.parent];
        const Quat parentRest = isTop ? Quat() : m_skeleton.Bones()[bone.parent].rotation;
        const Vec3 move = PlaceFor(bone.key, Value(bone.key + std::string(kMove))) * m_skeleton.Scale();
        // The move is given along the model's axes but positions are kept in the parent's rest
        // axes, so it is turned into those first.
        const Vec3 position = m_skeleton.LocalPosition(index) + glm::inverse(parentRest) * move;
        m_places[index] = (isTop ? Vec3(0) : m_places[bone.parent]) + parentTurn * parentRest * position;

        // This has to follow the bone's place, from which Reach measures, and precede the choice
        // of its turn, which Reach may supply.
        for (const Limb& limb : m_skeleton.Limbs()) {
            if (limb.bones[0] == index && IsPlacedByItsEnd(limb)) Reach(limb);
        }
        const auto reached = m_reached.find(index);
        m_turns[index] = reached != m_reached.end() ? reached->second : parentTurn * OwnTurn(index);

        // Taking the parent's whole orientation out of the bone's leaves the part relative to the
        // parent.
        const Quat rotation = glm::inverse(parentTurn * parentRest) * m_turns[index] * bone.rotation;
        return {position, rotation, Value(bone.key + std::string(kScale)) * bone.growth};
    }

    /// Feet stay on the ground unless the pose turns the thigh itself.
    bool IsPlacedByItsEnd(const Limb& limb) const {
        if (limb.kind == Limb::Kind::Arm) return m_pose.contains(limb.key);
        return !m_pose.contains(m_skeleton.Bones()[limb.bones[0]].key);
    }

    void Reach(const Limb& limb) {
        const auto [top, middle, end] = limb.bones;
        const Vec3 value = PlaceFor(limb.key, Value(limb.key));
        const Vec3 bend = PlaceFor(limb.key, Value(limb.bendKey));
        if (limb.kind == Limb::Kind::Arm) {
            // AddLimb insists that the top bone has a parent, and that parent has been solved by
            // now.
            const Quat chest = m_turns[m_skeleton.Bones()[top].parent];
            const float length = glm::length(RestSpan(top, middle)) + glm::length(RestSpan(middle, end));
            Bend(limb, chest * value * length, chest * bend);
            return;
        }
        // Feet belong to the topmost bone, so that they stay put under swaying hips and come along in a jump or a spin.
        const Vec3 foot = m_places[0] + m_turns[0] * (RestSpan(0, end) + value * m_skeleton.Scale());
        Bend(limb, foot - m_places[top], m_turns[0] * bend);
        // The foot's turn starts from the topmost bone instead of the shin, so bending the knee
        // does not tilt it.
        m_reached[end] = m_turns[0] * OwnTurn(end);
    }

    void Bend(const Limb& limb, const Vec3& reach, const Vec3& bend) {
        const Vec3 upper = RestSpan(limb.bones[0], limb.bones[1]);
        const Vec3 lower = RestSpan(limb.bones[1], limb.bones[2]);
        const float a = glm::length(upper);
        const float b = glm::length(lower);
        const float distance = std::clamp(glm::length(reach), (a + b) * kShortestReach, (a + b) * kLongestReach);

        const Vec3 direction = glm::normalize(reach);
        const Vec3 hinge = glm::normalize(glm::cross(direction, bend));
        // The law of cosines: how far the middle joint lies along the line to the end, and then
        // how far beside it. Lengths 3 and 4 with a distance of 5 give 1.8 and 2.4.
        const float along = (a * a - b * b + distance * distance) / (2 * distance);
        // A distance below the difference of the two lengths forms no triangle and makes this
        // negative; the limit of zero keeps the root from becoming NaN.
        const float aside = std::sqrt(std::max(a * a - along * along, 0.0f));
        // The cross product with the hinge points to the side of the limb on which `bend` lies.
        const Vec3 joint = direction * along + glm::cross(hinge, direction) * aside;

        const Vec3 restHinge = glm::cross(upper + lower, Engine::kForward * limb.bend.z);
        // Undoing the rest frame and applying the posed one carries the bone's rest direction onto
        // its new one, and the rest hinge onto the new hinge.
        m_reached[limb.bones[0]] = Frame(joint, hinge) * glm::inverse(Frame(upper, restHinge));
        m_reached[limb.bones[1]] = Frame(direction * distance - joint, hinge) * glm::inverse(Frame(lower, restHinge));
    }

    Vec3 RestSpan(int from, int to) const { return m_skeleton.RestPosition(to) - m_skeleton.RestPosition(from); }

    const Pose& m_pose;
    const Skeleton& m_skeleton;
    /// How far each bone has turned from rest, and where it is, both in the model's space.
    std::vector<Quat> m_turns;
    std::vector<Vec3> m_places;
    // Turns settled by a limb, by bone index. They take the place of the turn that SolveBone would
    // work out.
    std::map<int, Quat> m_reached;
};

}  // namespace

Pose ReadPose(const Source& recipe, const Skeleton& skeleton, const Cookbook& cookbook) {
    Pose pose;
    for (const Source& written : recipe.OneOrMany()) {
        if (written.IsList()) {
            // A nested list is folded by itself first, so a `mirror` inside it leaves the layers
            // before it alone.
            for (const auto& [control, value] : ReadPose(written, skeleton, cookbook)) pose[control] = value;
            continue;
        }
        const Source layer = cookbook.Resolve(written);
        for (const auto& [control, value] : layer.Entries()) {
            if (control != "mirror") SetControl(pose, control, value, skeleton);
        }
        // This waits until all of the layer's controls are set, so it does not matter where in the
        // layer `mirror` stands.
        if (layer["mirror"].Or(false)) pose = Mirrored(pose);
    }
    return pose;
}

Vec3 RestValue(const std::string& control, const Skeleton& skeleton) {
    if (control.ends_with(kScale)) return Vec3(1);
    if (const Limb* limb = FindLimb(control, &Limb::bendKey, skeleton)) return limb->bend;
    if (!PlacesHand(control, skeleton)) return Vec3(0);
    const auto& bones = FindLimb(control, &Limb::key, skeleton)->bones;
    // PlaceFor is its own inverse, so here it takes a place in the model back to the mirrored form
    // that poses use.
    return PlaceFor(control, glm::normalize(skeleton.RestPosition(bones[2]) - skeleton.RestPosition(bones[0])));
}

bool PlacesHand(const std::string& control, const Skeleton& skeleton) {
    const Limb* limb = FindLimb(control, &Limb::key, skeleton);
    return limb && limb->kind == Limb::Kind::Arm;
}

std::vector<BonePose> SolvePose(const Pose& pose, const Skeleton& skeleton) {
    return Solver(pose, skeleton).Solve();
}

}  // namespace Content::Models
