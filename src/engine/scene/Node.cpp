/*
 * Keeps the scene tree, in which a node owns its children and components and caches two things
 * that depend on its ancestors. Activation is pushed down at once: RefreshActivation sets the
 * flags of the tree, then lets the components catch up. World matrices are pulled: a move only
 * marks the subtree stale, and the next read works them out. Detach and Adopt do no more than
 * relink, so whoever moves a live tree must also mark it stale and refresh its activation. What is
 * removed goes to DestroyLater, since its own code may still be on the stack.
 */
#include "engine/scene/Node.h"

#include <deque>

#include "engine/base/MatrixProduct.h"
#include "engine/reflect/Class.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

// `wanted` must be among `owners`, because the entry found is used at once. The others keep their
// order.
template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owners, const T* wanted) {
    const auto entry = std::ranges::find(owners, wanted, &std::unique_ptr<T>::get);
    std::unique_ptr<T> extracted = std::move(*entry);
    owners.erase(entry);
    return extracted;
}

/// The components that one change of activation, or of the hierarchy, reaches. A component that hears of it may switch
/// or move other nodes, so each depth of such nesting keeps lists of its own, and their memory is kept for the next
/// change.
struct ActivationLists {
    std::vector<Component*> parentsFirst;
    std::vector<Component*> childrenFirst;
};

// Scopes end in the reverse order of their start, so the depth is the index of the next free pair:
// an outer change uses pair 0, a change made from within it pair 1. The pairs are held by pointer,
// so that growing s_lists does not move one that an outer scope is still walking.
class ActivationScope {
public:
    ActivationScope() {
        if (s_depth == s_lists.size()) s_lists.push_back(std::make_unique<ActivationLists>());
        m_lists = s_lists[s_depth++].get();
    }
    ~ActivationScope() {
        m_lists->parentsFirst.clear();
        m_lists->childrenFirst.clear();
        --s_depth;
    }
    ActivationScope(const ActivationScope&) = delete;
    ActivationScope& operator=(const ActivationScope&) = delete;

    ActivationLists& Lists() const { return *m_lists; }

private:
    static inline thread_local std::vector<std::unique_ptr<ActivationLists>> s_lists;
    static inline thread_local size_t s_depth = 0;
    ActivationLists* m_lists;
};

}  // namespace

REFLECT(Node);

Node& Node::Create(std::string name, Handle<Node> parent) {
    Node& under = parent ? *parent : World::Current().Root();
    Node& node = under.Adopt(CreateDetached(std::move(name)));
    node.m_layer = under.m_layer;
    // Copied straight from the parent, as a new node is switched on and has no components yet that
    // would need to hear of it.
    node.m_activeInWorld = under.m_activeInWorld;
    return node;
}

std::unique_ptr<Node> Node::CreateDetached(std::string name) {
    return std::unique_ptr<Node>(new Node(std::move(name)));
}

void Node::Destroy() {
    if (!IsAlive() || std::exchange(m_ending, true)) return;

    // An ending component may add further ones, or move nodes out of the tree to save them.
    for (bool anyEnded = true; anyEnded;) {
        // Goes round until a pass ends nothing. If an OnDestroy adds a component, the next pass
        // ends that one too; nodes moved out of the tree fail IsInside and live on.
        anyEnded = false;
        for (Component* component : GetComponentsInTree<Component>()) {
            if (component->m_ending || !component->GetNode().IsInside(*this)) continue;
            component->End();
            anyEnded = true;
        }
    }
    if (!IsAlive()) return;  // an ancestor was destroyed meanwhile
    RetireTree();
    // A root without a parent stays with whoever holds its pointer.
    if (m_parent) DestroyLater(Detach());
}

void Node::DestroyChildren() {
    // Walks a copy of the list, since each Destroy takes the child out of m_children.
    for (Node* child : Children()) child->Destroy();
}

void Node::RetireTree() {
    Retire();
    m_activeInWorld = false;
    for (const auto& component : m_components) component->Retire();
    for (const auto& child : m_children) child->RetireTree();
}

std::string Node::Path() const {
    return Parent() ? m_parent->Path() + '/' + m_name : m_name;
}

void Node::SetLayer(int layer) {
    if (layer == m_layer) return;
    m_layer = static_cast<int16_t>(layer);
    for (const auto& component : m_components) component->OnLayerChanged();
}

void Node::SetLayerOfTree(int layer) {
    SetLayer(layer);
    for (const auto& child : m_children) child->SetLayerOfTree(layer);
}

// ---- Activation

void Node::SetActive(bool active) {
    m_active = active;
    RefreshActivation();
}

// The whole tree's flags are set before any component hears of it, so each of them sees the final state.
void Node::RefreshActivation() {
    const ActivationScope scope;
    auto& [parentsFirst, childrenFirst] = scope.Lists();
    MarkActivation(parentsFirst, childrenFirst);
    // A nested change fills the lists of a deeper scope, so these stay as they are while they are walked.
    for (Component* component : childrenFirst) component->CreateIfDue();
    // For a parent P with a child C, both becoming active, the order is: create C, create P,
    // enable P, enable C. When they become inactive, the first loop does nothing and this one
    // disables P before C.
    for (Component* component : parentsFirst) component->Refresh();
}

void Node::MarkActivation(std::vector<Component*>& parentsFirst, std::vector<Component*>& childrenFirst) {
    const bool active = m_active && m_parent && m_parent->m_activeInWorld;
    // Descendants depend on what is above only through this flag, so where it stays the same the
    // whole branch can be skipped. A child that is itself switched off stops the walk here when
    // its parent becomes active.
    if (active == m_activeInWorld) return;
    m_activeInWorld = active;
    for (const auto& component : m_components) parentsFirst.push_back(component.get());
    for (const auto& child : m_children) child->MarkActivation(parentsFirst, childrenFirst);
    for (const auto& component : m_components) childrenFirst.push_back(component.get());
}

// ---- The tree

void Node::SetParent(Handle<Node> parent) {
    Node& under = parent ? *parent : World::Current().Root();
    if (&under == m_parent || !IsAlive()) return;
    if (!m_parent) Fail("{} is the root of a template and cannot be moved", m_name);
    if (under.IsInside(*this)) Fail("{} cannot be put inside itself", Path());

    // The node becomes the last child of its new parent. Matrices go stale before the components
    // are told, so that OnHierarchyChanged already reads the new world placement.
    under.Adopt(Detach());
    MarkWorldStale();
    NotifyHierarchyChanged();
    RefreshActivation();
}

void Node::SetParentKeepingPlace(Handle<Node> parent) {
    // Read before the move, since afterwards these would give the place under the new parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    SetParent(parent);
    SetPosition(position);
    SetRotation(rotation);
    const Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1);
    // A world scale of 6 under a parent of scale 2 becomes a local scale of 3. If the parent is
    // flat along an axis there is nothing to divide by, and the local scale stays.
    if (parentScale.x * parentScale.y * parentScale.z != 0) SetLocalScale(scale / parentScale);
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsInside(ancestor));
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    children.reserve(m_children.size());
    for (const auto& child : m_children) children.push_back(child.get());
    return children;
}

int Node::SiblingIndex() const {
    if (!m_parent) return 0;
    const auto& siblings = m_parent->m_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!m_parent) return;
    index = std::clamp(index, 0, m_parent->ChildCount() - 1);
    if (index == SiblingIndex()) return;

    auto& siblings = m_parent->m_children;
    std::unique_ptr<Node> self = Extract(siblings, this);
    // The index is the final place, counted without the node itself: moving A to 2 in A B C D
    // leaves B C D, then gives B C A D. The clamp to the old count less one keeps it within the
    // shortened list.
    siblings.insert(siblings.begin() + index, std::move(self));
    NotifyHierarchyChanged();
}

Handle<Node> Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : m_children) {
        if (child->m_name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        // Siblings may share a name: for "a/b", if the first "a" has no "b", the next "a" is
        // tried.
        if (const Handle<Node> found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Handle<Node> Node::FindDescendant(std::string_view name) const {
    // Goes level by level, so a match nearer the top wins over a deeper one in an earlier branch.
    // The node's own name is not compared.
    for (std::deque<const Node*> open{this}; !open.empty(); open.pop_front()) {
        for (const auto& child : open.front()->m_children) {
            if (child->m_name == name) return child.get();
            open.push_back(child.get());
        }
    }
    return nullptr;
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    child->m_parent = this;
    return *m_children.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
    return Extract(std::exchange(m_parent, nullptr)->m_children, this);
}

// Gathered first, since a component that hears of it may add or remove others; in a kept list, so that moving a
// window to the top as it shows takes no memory.
void Node::NotifyHierarchyChanged() {
    const ActivationScope scope;
    std::vector<Component*>& components = scope.Lists().parentsFirst;
    ForEachComponentInTree<Component>(Inactive::Include,
                                      [&](Component& component) { components.push_back(&component); });
    for (Component* component : components) {
        // Checked at the time of the call, since an earlier component in the list may have ended
        // this one.
        if (component->m_created && !component->m_ending) component->Run(&Component::OnHierarchyChanged);
    }
}

// ---- Components

Component& Node::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *m_components.emplace_back(std::move(component));
    // Refresh asks the node whether it is active, so the link must come first.
    added.m_node = this;
    if (!IsAlive()) added.Retire();
    added.Refresh();
    return added;
}

void Node::Remove(Component& component) {
    DestroyLater(Extract(m_components, &component));
}

// ---- Placement

Mat4 Node::LocalMatrix() const {
    const glm::mat3 axes = glm::mat3_cast(m_localRotation);
    // Scales the rotated axes as columns and puts the position last, so a point is scaled, then
    // rotated, then moved.
    return {Vec4(axes[0] * m_localScale.x, 0), Vec4(axes[1] * m_localScale.y, 0), Vec4(axes[2] * m_localScale.z, 0),
            Vec4(m_localPosition, 1)};
}

void Node::SetLocalPosition(const Vec3& position) {
    // An equal value leaves the versions and the change note alone, so setting the same place in
    // every frame costs no new matrices.
    if (position == m_localPosition) return;
    m_localPosition = position;
    OnMoved();
}

void Node::SetLocalRotation(const Quat& rotation) {
    if (rotation == m_localRotation) return;
    m_localRotation = rotation;
    OnMoved();
}

void Node::SetLocalScale(const Vec3& scale) {
    if (scale == m_localScale) return;
    m_localScale = scale;
    OnMoved();
}

void Node::ResetLocalPlacement() {
    SetLocalPosition(Vec3(0));
    SetLocalRotation({1, 0, 0, 0});
    SetLocalScale(Vec3(1));
}

Quat Node::Rotation() const {
    // Multiplied up the tree instead of being taken from the world matrix, whose axes also carry
    // the scales.
    return m_parent ? m_parent->Rotation() * m_localRotation : m_localRotation;
}

Vec3 Node::WorldScale() const {
    return m_parent ? m_parent->WorldScale() * m_localScale : m_localScale;
}

void Node::SetPosition(const Vec3& position) {
    SetLocalPosition(m_parent ? m_parent->ToLocal(position) : position);
}

void Node::SetRotation(const Quat& rotation) {
    // Takes the parent's turn off: with the parent at 90 degrees and 120 wanted about the same
    // axis, the local turn is 30. Normalizing keeps rounding errors from building up.
    SetLocalRotation(glm::normalize(m_parent ? glm::inverse(m_parent->Rotation()) * rotation : rotation));
}

Vec3 Node::ToLocal(const Vec3& worldPoint) const {
    const glm::mat3 axes(WorldMatrix());
    // A determinant of zero, as from a scale of 0 on one axis, means that there is no inverse. For
    // a node at x = 10 with scale 2, the world point x = 14 gives 2.
    return glm::determinant(axes) == 0 ? Vec3(0) : glm::inverse(axes) * (worldPoint - Position());
}

void Node::OnMoved() {
    ++m_localVersion;
    MarkWorldStale();
    NoteChange();
}

// The children are all asked for before the first is gone into, so that the branches of a skeleton come at once.
void Node::MarkWorldStale() {
    // A stale node's descendants are stale already, so repeated moves between two reads stop here.
    if (std::exchange(m_worldStale, true)) return;
    for (const auto& child : m_children) __builtin_prefetch(child.get(), 1);
    for (const auto& child : m_children) child->MarkWorldStale();
}

void Node::UpdateWorldMatrix() const {
    // Asking the parent for its matrix first brings all stale ancestors up to date, so no node is
    // marked fresh below a stale one. Several moves before a read raise the world version only
    // once.
    m_worldMatrix = m_parent ? MatrixProduct(m_parent->WorldMatrix(), LocalMatrix()) : LocalMatrix();
    m_worldStale = false;
    ++m_worldVersion;
}

}  // namespace Engine
