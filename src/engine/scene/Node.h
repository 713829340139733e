/// A named place in the scene tree, with a position, a rotation, a scale and components.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Each node starts a cache line, so that what a move and the world matrix read takes the fewest lines: the first holds
/// the flags, the versions and the list of children, the second the world matrix, and the third the parent and the
/// local placement.
class alignas(64) Node final : public Object {
    REFLECTED(Node, Object)

    /// A new active node on its parent's layer; at the top of the world when there is no parent.
    static Node& Create(std::string name, Handle<Node> parent = {});
    /// The root of a tree outside the world, such as a template's. Its components never run.
    static std::unique_ptr<Node> CreateDetached(std::string name);

    /// Ends the components of the whole tree now. Then the nodes count as gone; their memory lasts the frame.
    void Destroy();
    void DestroyChildren();

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// The names from the top of the tree, joined by '/'.
    std::string Path() const;

    int Layer() const { return m_layer; }
    void SetLayer(int layer);
    void SetLayerOfTree(int layer);

    /// A persistent top-level node survives `World::ClearScene`.
    bool IsPersistent() const { return m_persistent; }
    void SetPersistent(bool persistent) { m_persistent = persistent; }

    bool IsActiveSelf() const { return m_active; }
    /// Active itself, and so are all its ancestors.
    bool IsActiveInWorld() const { return m_activeInWorld; }
    void SetActive(bool active);

    // ---- The tree

    Handle<Node> Parent() const { return m_parent && !m_parent->m_isWorldRoot ? m_parent : nullptr; }
    /// Keeps the local position, rotation and scale. No parent means the top of the world.
    void SetParent(Handle<Node> parent);
    void SetParentKeepingPlace(Handle<Node> parent);
    /// True for the node itself too.
    bool IsInside(const Node& ancestor) const;

    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Node& Child(int index) const { return *m_children.at(index); }
    /// A copy, so the tree may be changed while going through it.
    std::vector<Node*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    /// Follows a path of child names, "a/b". Inactive nodes are found too.
    Handle<Node> Find(std::string_view path) const;
    /// The descendant of that name that is fewest steps down.
    Handle<Node> FindDescendant(std::string_view name) const;

    // ---- Components

    /// On an active node, `OnCreate` and `OnEnable` run inside this call.
    template <std::derived_from<Component> T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(AddComponent(std::unique_ptr<Component>(new T(std::forward<Args>(args)...))));
    }
    Component& AddComponent(std::unique_ptr<Component> component);
    std::span<const std::unique_ptr<Component>> Components() const { return m_components; }

    template <class T>
    Handle<T> GetComponent() const {
        for (const auto& component : m_components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAddComponent() {
        const Handle<T> existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }

    /// On this node or the nearest ancestor.
    template <class T>
    Handle<T> GetComponentInParents() const {
        const Handle<T> own = GetComponent<T>();
        return own || !m_parent ? own : m_parent->GetComponentInParents<T>();
    }

    enum class Inactive { Skip, Include };

    /// On this node and its descendants, parents first. `Skip` leaves out descendants that are switched off.
    template <class T>
    std::vector<T*> GetComponentsInTree(Inactive inactive = Inactive::Include) const {
        std::vector<T*> matches;
        ForEachComponentInTree<T>(inactive, [&](T& match) { matches.push_back(&match); });
        return matches;
    }

    /// The same in the same order, handed to `visit` as they are found, which gathers nothing on the heap. `visit` may
    /// change placements and flags, but must not add or remove nodes or components.
    template <class T, class Visit>
    void ForEachComponentInTree(Inactive inactive, Visit&& visit) const {
        FindComponentInTree<T>(inactive, [&](T& match) {
            visit(match);
            return false;
        });
    }

    template <class T>
    Handle<T> GetComponentInTree(Inactive inactive = Inactive::Include) const {
        return FindComponentInTree<T>(inactive, [](T&) { return true; });
    }

    /// How many of a node's first bytes hold all that moving it and working out its world matrix read and write.
    static constexpr size_t kPlacementBytes = 192;

    // ---- Placement in the parent's space

    const Vec3& LocalPosition() const { return m_localPosition; }
    const Quat& LocalRotation() const { return m_localRotation; }
    const Vec3& LocalScale() const { return m_localScale; }
    Vec3 LocalEuler() const { return ToEuler(m_localRotation); }
    Mat4 LocalMatrix() const;
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalEuler(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }
    void ResetLocalPlacement();

    // ---- Placement in the world

    const Mat4& WorldMatrix() const {
        if (m_worldStale) UpdateWorldMatrix();
        return m_worldMatrix;
    }
    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// The product of the scales up the tree.
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEuler(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }
    void LookAt(const Vec3& target, const Vec3& up = kUp) { SetRotation(LookRotation(target - Position(), up)); }

    Vec3 ToWorld(const Vec3& localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    /// Zero when the node has no extent to measure in.
    Vec3 ToLocal(const Vec3& worldPoint) const;

    /// Changes whenever the local placement does.
    uint32_t LocalVersion() const { return m_localVersion; }
    /// Changes whenever the world placement may have.
    uint32_t WorldVersion() const {
        if (m_worldStale) UpdateWorldMatrix();
        return m_worldVersion;
    }

    /// Notes that the node or something below it has changed: its local placement, which moving it notes by itself, or
    /// what a component on it shows. The note goes up the tree as far as the first node that bears one already, so
    /// that whoever takes the notes off a tree, from the top, finds every change below a node that bears none.
    void NoteChange() {
        for (Node* node = this; node && !node->m_changedBelow; node = node->m_parent) node->m_changedBelow = true;
    }
    /// Whether anything was noted on it, or below it, since its note was last taken off. A new node bears one.
    bool HasChangedBelow() const { return m_changedBelow; }
    void TakeOffChangeNote() { m_changedBelow = false; }

private:
    friend class Component;
    friend class World;
    friend Node& Attach(std::unique_ptr<Node> tree, Handle<Node> parent);

    explicit Node(std::string name) : m_name(std::move(name)) {}

    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    void Remove(Component& component);
    void RetireTree();

    /// The first for which `isIt` is true, parents first.
    template <class T, class Predicate>
    T* FindComponentInTree(Inactive inactive, Predicate&& isIt) const {
        for (const auto& component : m_components) {
            if (auto* match = dynamic_cast<T*>(component.get()); match && isIt(*match)) return match;
        }
        for (const auto& child : m_children) {
            if (!child->m_active && inactive == Inactive::Skip) continue;
            if (T* found = child->FindComponentInTree<T>(inactive, isIt)) return found;
        }
        return nullptr;
    }
    void RefreshActivation();
    void MarkActivation(std::vector<Component*>& parentsFirst, std::vector<Component*>& childrenFirst);
    void NotifyHierarchyChanged();

    void OnMoved();
    void MarkWorldStale();
    void UpdateWorldMatrix() const;

    // What a move and the world matrix read lies first and together, in the three lines that `kPlacementBytes` counts
    // after the object's own fields: a skeleton is marked stale and its matrices are worked out again in every frame
    // that it moves, and a crowd's skeletons are far more than the caches hold. Marking a node stale reads the first
    // line alone, and reading its world matrix the first two.
    mutable bool m_worldStale = true;  // a stale node's descendants are stale too
    bool m_isWorldRoot = false;
    bool m_active = true;
    bool m_activeInWorld = false;
    uint32_t m_localVersion = 0;
    mutable uint32_t m_worldVersion = 0;
    // Layers are numbered below 32; the note of a change keeps to the first line, which a move writes.
    int16_t m_layer = 0;
    bool m_changedBelow = true;
    std::vector<std::unique_ptr<Node>> m_children;
    mutable Mat4 m_worldMatrix{1};
    Node* m_parent = nullptr;
    Quat m_localRotation{1, 0, 0, 0};
    Vec3 m_localPosition{0};
    Vec3 m_localScale{1};

    bool m_persistent = false;
    bool m_ending = false;
    std::vector<std::unique_ptr<Component>> m_components;
    std::string m_name;
};

}  // namespace Engine
