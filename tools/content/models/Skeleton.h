/// The bones of a model at rest, and the limbs that clips can pose by their ends.
#pragma once

#include <optional>

#include "tools/content/models/Surface.h"

namespace Content::Models {

struct Bone {
    /// What recipes call the bone. A key that ends in "R" has a twin on the left that ends in "L".
    std::string key;
    /// The name of its node.
    std::string name;
    int parent = -1;
    /// Both in the space of the recipe. The flesh that follows the bone lies between them.
    Vec3 head;
    Vec3 tip;
    Quat rotation;
    /// Enlarges all that follows the bone or hangs on it, beyond the size at which it was drawn.
    float growth = 1;
};

/// Two bones in a row and the bone at their end.
struct Limb {
    enum class Kind { Arm, Leg };

    std::string key;
    Kind kind = Kind::Arm;
    std::array<int, 3> bones{};
    /// The control that tells which way the middle joint points, and its value where a clip leaves it out.
    std::string bendKey;
    Vec3 bend;
};

bool IsLeft(std::string_view key);
/// The key of the other side; the key itself for one in the middle.
std::string TwinKey(std::string key);

class Skeleton {
public:
    Skeleton() = default;
    explicit Skeleton(const Source& recipe);

    /// Adds bones of the model's own, such as a ponytail's.
    void AddBones(const Source& bones);

    const std::vector<Bone>& Bones() const { return m_bones; }
    const std::vector<Limb>& Limbs() const { return m_limbs; }
    std::optional<int> Find(std::string_view key) const;
    int Require(const Source& key) const;
    int TwinOf(int bone) const;

    /// Stretches the skeleton and all that it wears, so that figures of several sizes share their recipes.
    const Vec3& Scale() const { return m_scale; }
    Vec3 RestPosition(int bone) const { return m_bones[bone].head * m_scale; }
    Vec3 LocalPosition(int bone) const;
    Quat LocalRotation(int bone) const;
    /// The names from the topmost bone down to this one, joined by '/'.
    std::string PathOf(int bone) const;

    /// Ties the points that follow no bone yet to the nearest of the given ones. A higher `sharpness` blends less.
    void Skin(Surface& surface, const Source& keys, float sharpness) const;

private:
    void AddBone(const std::string& key, const Source& recipe);
    void AddLimb(const std::string& key, const Source& recipe);

    std::vector<Bone> m_bones;
    std::vector<Limb> m_limbs;
    Vec3 m_scale{1};
};

}  // namespace Content::Models
