/// One animated property of one node. It gathers what the playing clips say about it and sets the blend.
#pragma once

#include "engine/animation/ClipTrack.h"
#include "engine/base/FetchAhead.h"
#include "engine/scene/Node.h"

namespace Engine {

/// What a frame's blend reads and writes of a target lies in its first line, and what only reshaping, a material or a
/// camera needs in the second, so that posing a crowd's bones reads one line of each target.
class alignas(64) ClipTarget {
public:
    /// Where the node lacks the track's component or blend shape, the target has no effect.
    ClipTarget(Node& node, const ClipTrack& track);

    bool Is(const Node& node, const ClipTrack& track) const;
    /// Whether the two set the same property of the same node, whatever their arguments.
    bool Overlaps(const ClipTarget& other) const { return m_node == other.m_node && m_property == other.m_property; }
    /// Whether the node is placed, turned or scaled as `Add(value, 1)` alone and then `Apply` would set it, so that
    /// they would change nothing.
    bool Holds(const Vec4& value) const;

    bool IsTouched() const { return m_touched; }

    /// Asks the processor to start fetching the node that `Apply` will write, so that a player's nodes come at once.
    void FetchNode() const {
        // Its children, its flags, its placement and its version, which lie in its first bytes.
        if (const Node* node = m_node.Get()) FetchAhead(node, Node::kPlacementBytes, FetchFor::Writing);
    }

    void Add(const Vec4& value, float weight) {
        // A quaternion and its negative are the same rotation, but would cancel out in a sum.
        const bool opposes = m_property == ClipProperty::Rotation && glm::dot(m_sum, value) < 0;
        m_sum += value * (opposes ? -weight : weight);
        m_weight += weight;
        m_touched = true;
    }
    /// Sets what was added since the last call, if anything. The value that the property had before any clip played
    /// makes up for weights that fall short of one.
    void Apply();

private:
    Vec4 Read() const;
    void Write(const Vec4& value);

    Handle<Node> m_node;
    Vec4 m_sum{0};
    Vec4 m_rest{0};
    float m_weight = 0;
    ClipProperty m_property;
    bool m_touched = false;

    Handle<Component> m_component;
    int m_blendShape = -1;
    std::string m_argument;
};

}  // namespace Engine
