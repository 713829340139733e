/*
 * Blends what several clips say about one property of a node into a single value. The constructor
 * looks up the component and blend shape once and keeps the property's value at that moment as the
 * rest. `Add` then gathers weighted values in a sum, and `Apply` divides that by the total weight,
 * clears it and writes the result, so the node does not change before `Apply`.
 */
#include "engine/animation/ClipTarget.h"

#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Engine {
namespace {

// Weights that should sum to one can round to just below it; from here up they count as full and
// the rest is left out.
constexpr float kFullWeight = 0.9999f;

Handle<Component> ComponentFor(ClipProperty property, const Node& node) {
    switch (property) {
        case ClipProperty::BlendShape: return node.GetComponent<SkinnedMeshRenderer>();
        case ClipProperty::FieldOfView: return node.GetComponent<Camera>();
        case ClipProperty::Material: return node.GetComponent<Renderer>();
        default: return nullptr;
    }
}

Vec4 MaterialValue(const Renderer& renderer, std::string_view name) {
    // The renderer's own value hides that of the material it shares, and `Write` sets only the
    // former.
    if (const Vec4* own = renderer.properties.FindVector(name)) return *own;
    return renderer.SharedMaterial() ? renderer.SharedMaterial()->GetVector(name) : Vec4(0);
}

}  // namespace

ClipTarget::ClipTarget(Node& node, const ClipTrack& track)
    : m_node(node),
      m_property(track.property),
      m_component(ComponentFor(m_property, node)),
      m_argument(track.argument) {
    // Must come before `Read`, which needs the index to fetch a blend shape's rest weight.
    if (const auto skin = m_component.As<SkinnedMeshRenderer>()) m_blendShape = skin->BlendShapeIndex(m_argument);
    m_rest = Read();
}

bool ClipTarget::Is(const Node& node, const ClipTrack& track) const {
    return m_node.Get() == &node && m_property == track.property && m_argument == track.argument;
}

bool ClipTarget::Holds(const Vec4& value) const {
    const Node* node = m_node.Get();
    if (!node) return false;
    switch (m_property) {
        case ClipProperty::Position: return node->LocalPosition() == Vec3(value);
        // Normalized just as `Write` does it, since the comparison is exact.
        case ClipProperty::Rotation: return node->LocalRotation() == glm::normalize(Quat(value.w, value));
        case ClipProperty::Scale: return node->LocalScale() == Vec3(value);
        default: return false;
    }
}

void ClipTarget::Apply() {
    if (!m_touched) return;
    // With a rest of 2 and one clip adding 10 at weight 0.25, the sum goes from 2.5 to 4 and the
    // weight to 1, giving 4. Weights above one are averaged instead: 10 and 20, both at weight 1,
    // give 15.
    if (m_weight < kFullWeight) Add(m_rest, 1 - m_weight);
    const Vec4 value = m_sum / m_weight;
    m_sum = Vec4(0);
    m_weight = 0;
    m_touched = false;
    // The last use of this target: a node switched on or off may add targets to the player, which moves them.
    if (m_node) Write(value);
}

Vec4 ClipTarget::Read() const {
    const Quat& rotation = m_node->LocalRotation();
    switch (m_property) {
        case ClipProperty::Position: return {m_node->LocalPosition(), 0};
        case ClipProperty::Rotation: return {rotation.x, rotation.y, rotation.z, rotation.w};
        case ClipProperty::Scale: return {m_node->LocalScale(), 0};
        case ClipProperty::Active: return Vec4(m_node->IsActiveSelf() ? 1 : 0);
        default: break;
    }
    if (!m_component) return Vec4(0);
    if (m_property == ClipProperty::FieldOfView) return Vec4(m_component.As<Camera>()->fieldOfView);
    if (m_property == ClipProperty::Material) return MaterialValue(*m_component.As<Renderer>(), m_argument);
    return Vec4(m_component.As<SkinnedMeshRenderer>()->BlendShapeWeight(m_blendShape));
}

void ClipTarget::Write(const Vec4& value) {
    switch (m_property) {
        case ClipProperty::Position: return m_node->SetLocalPosition(value);
        case ClipProperty::Rotation: return m_node->SetLocalRotation(glm::normalize(Quat(value.w, value)));
        case ClipProperty::Scale: return m_node->SetLocalScale(value);
        // A blended switch goes with the heavier side: a clip that says 0 at weight 0.4 over a
        // rest of 1 gives 0.6, which stays on.
        case ClipProperty::Active: return m_node->SetActive(value.x >= 0.5f);
        default: break;
    }
    if (!m_component) return;
    if (m_property == ClipProperty::FieldOfView) {
        static_cast<Camera&>(*m_component).fieldOfView = value.x;
    } else if (m_property == ClipProperty::Material) {
        static_cast<Renderer&>(*m_component).properties.SetVector(m_argument, value);
    } else {
        static_cast<SkinnedMeshRenderer&>(*m_component).SetBlendShapeWeight(m_blendShape, value.x);
    }
}

}  // namespace Engine
