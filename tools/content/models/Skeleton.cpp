/*
 * Builds the bones and limbs of a figure at rest from a recipe, and ties the points of a surface
 * to those bones. A bone or limb whose key ends in "R" brings its left twin along. A parent must
 * be listed before its children, which gives it the lower index that solving a pose relies on.
 * Limbs are read after the bones because they look them up.
 */
#include "tools/content/models/Skeleton.h"

namespace Content::Models {
namespace {

const Vec3 kMirror{-1, 1, 1};
// Skin raises distances to a negative power, which a distance of zero would make infinite.
constexpr float kNearest = 1e-3f;
constexpr float kLeastShare = 0.03f;

float DistanceToBone(const Vec3& point, const Bone& bone) {
    const Vec3 along = bone.tip - bone.head;
    // A bone without length is treated as a point, which avoids dividing zero by zero.
    const float t = along == Vec3(0) ? 0 : Engine::Clamp01(glm::dot(point - bone.head, along) / glm::dot(along, along));
    return std::max(glm::distance(point, bone.head + along * t), kNearest);
}

/// The four strongest, without those too weak to see, summing to one.
std::array<Influence, 4> Strongest(std::vector<Influence> all) {
    std::ranges::stable_sort(all, std::greater(), &Influence::weight);
    std::array<Influence, 4> kept{};
    float total = 0;
    // Weights of 100, 50 and 2 lose the last, which is under 3, and the others become 0.67 and
    // 0.33. Slots left over keep a weight of zero.
    for (size_t i = 0; i < std::min(all.size(), kept.size()) && all[i].weight >= all[0].weight * kLeastShare; ++i) {
        kept[i] = all[i];
        total += all[i].weight;
    }
    // The list must not be empty, or `total` would be zero; Skin returns early in that case.
    for (Influence& influence : kept) influence.weight /= total;
    return kept;
}

/// "Bip001 R Hand" and "tailR" become "Bip001 L Hand" and "tailL".
std::string LeftName(std::string name) {
    const size_t side = name.find(" R ");
    return side == std::string::npos ? TwinKey(std::move(name)) : name.replace(side, 3, " L ");
}

}  // namespace

bool IsLeft(std::string_view key) {
    return key.ends_with('L');
}

std::string TwinKey(std::string key) {
    if (key.ends_with('R')) {
        key.back() = 'L';
    } else if (IsLeft(key)) {
        key.back() = 'R';
    }
    // A key without a side comes back unchanged, which is how callers recognise a bone that has no
    // twin.
    return key;
}

Skeleton::Skeleton(const Source& recipe) : m_scale(ReadVec3(recipe["scale"], Vec3(1))) {
    recipe.AllowKeys({"scale", "bones", "limbs"});
    AddBones(recipe["bones"]);
    for (const auto& [key, limb] : recipe["limbs"].Entries()) AddLimb(key, limb);
}

void Skeleton::AddBones(const Source& bones) {
    for (const auto& [key, recipe] : bones.Entries()) AddBone(key, recipe);
}

void Skeleton::AddBone(const std::string& key, const Source& recipe) {
    recipe.AllowKeys({"name", "parent", "at", "tip", "turn", "grow"});
    if (Find(key)) recipe.Fail(fmt::format("there is a bone '{}' already", key));
    const Vec3 head = ReadVec3(recipe["at"]);
    const Bone bone{.key = key,
                    .name = recipe["name"].Or(key),
                    .parent = recipe["parent"] ? Require(recipe["parent"]) : -1,
                    .head = head,
                    .tip = ReadVec3(recipe["tip"], head),
                    .rotation = Engine::FromEuler(ReadVec3(recipe["turn"])),
                    .growth = recipe["grow"].Or(1.0f)};
    const auto add = [this](const Bone& added) {
        m_bones.push_back(added);
        if (added.parent < 0) return;
        Bone& parent = m_bones[added.parent];
        // A bone written without a tip has it at its head, and here gets the head of its first
        // child that lies elsewhere. The parent is looked up after push_back, which may move the
        // bones in memory.
        if (parent.tip == parent.head) parent.tip = added.head;
    };
    add(bone);
    if (!key.ends_with('R')) return;
    // The parent's twin was added along with the parent. A parent without a side, such as a spine,
    // serves both twins.
    add({TwinKey(key), LeftName(bone.name), bone.parent < 0 ? -1 : TwinOf(bone.parent), bone.head * kMirror,
         bone.tip * kMirror, bone.rotation, bone.growth});
}

void Skeleton::AddLimb(const std::string& key, const Source& recipe) {
    recipe.AllowKeys({"kind", "end", "joint", "bend"});
    const int end = Require(recipe["end"]);
    const int middle = m_bones[end].parent;
    const int top = middle < 0 ? -1 : m_bones[middle].parent;
    // Besides the limb's own top and middle, a bone above them is needed, since an arm is placed
    // relative to it.
    if (top < 0 || m_bones[top].parent < 0) recipe["end"].Fail("a limb's end needs three bones above it");

    const auto kind = recipe["kind"].Choose<Limb::Kind>({{"arm", Limb::Kind::Arm}, {"leg", Limb::Kind::Leg}});
    const std::string bendKey = recipe["joint"].Text();
    const Vec3 bend = ReadVec3(recipe["bend"]);
    m_limbs.push_back({key, kind, {top, middle, end}, bendKey, bend});
    if (!key.ends_with('R')) return;
    // `bend` is copied unchanged, because left values are mirrored when they are used.
    m_limbs.push_back({TwinKey(key), kind, {TwinOf(top), TwinOf(middle), TwinOf(end)}, TwinKey(bendKey), bend});
}

std::optional<int> Skeleton::Find(std::string_view key) const {
    const auto found = std::ranges::find(m_bones, key, &Bone::key);
    if (found == m_bones.end()) return std::nullopt;
    return static_cast<int>(found - m_bones.begin());
}

int Skeleton::Require(const Source& key) const {
    const auto bone = Find(key.Text());
    if (!bone) key.Fail(fmt::format("there is no bone '{}'", key.Text()));
    return *bone;
}

int Skeleton::TwinOf(int bone) const {
    // A bone without a twin is its own.
    return Find(TwinKey(m_bones[bone].key)).value_or(bone);
}

Vec3 Skeleton::LocalPosition(int bone) const {
    const int parent = m_bones[bone].parent;
    if (parent < 0) return RestPosition(bone);
    // The offset is turned into the parent's rest axes.
    return glm::inverse(m_bones[parent].rotation) * (RestPosition(bone) - RestPosition(parent));
}

Quat Skeleton::LocalRotation(int bone) const {
    const int parent = m_bones[bone].parent;
    if (parent < 0) return m_bones[bone].rotation;
    return glm::inverse(m_bones[parent].rotation) * m_bones[bone].rotation;
}

std::string Skeleton::PathOf(int bone) const {
    const int parent = m_bones[bone].parent;
    return parent < 0 ? m_bones[bone].name : PathOf(parent) + "/" + m_bones[bone].name;
}

void Skeleton::Skin(Surface& surface, const Source& keys, float sharpness) const {
    std::vector<Influence> candidates;
    for (const Source& key : keys.OneOrMany()) candidates.push_back({Require(key)});
    if (candidates.empty()) return;

    for (SurfacePoint& point : surface.points) {
        // Points that have weights already keep them, so the first call to reach a point decides.
        if (point.influences[0].weight > 0) continue;
        for (Influence& candidate : candidates) {
            // Nearer bones win, the more so the higher `sharpness` is: at 2, distances of 0.1 and
            // 0.2 weigh 100 and 25, which come to 0.8 and 0.2.
            candidate.weight = std::pow(DistanceToBone(point.position, m_bones[candidate.bone]), -sharpness);
        }
        point.influences = Strongest(candidates);
    }
}

}  // namespace Content::Models
