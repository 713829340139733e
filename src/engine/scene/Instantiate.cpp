/*
 * Copies a tree in two passes: the first builds the nodes and components and maps each original to
 * its copy, the second fills the fields with that map at hand. The copy has no parent meanwhile,
 * so it is inactive and none of its components is created. Attach ends that state: it hangs the
 * tree in the world and refreshes its activation.
 */
#include "engine/scene/Instantiate.h"

#include "engine/reflect/Class.h"
#include "engine/reflect/Copy.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

/// Builds all nodes and components first, so that a field can lead to any of them.
class TreeCopier {
public:
    std::unique_ptr<Node> Copy(const Node& original) {
        std::unique_ptr<Node> root = Node::CreateDetached(original.Name());
        CopyStructure(original, *root);
        for (const auto& [from, to] : m_components) CopyFields(*to, *from, m_copies);
        return root;
    }

private:
    void CopyStructure(const Node& original, Node& copy) {
        m_copies[&original] = &copy;
        copy.SetLayer(original.Layer());
        copy.SetActive(original.IsActiveSelf());
        copy.SetLocalPosition(original.LocalPosition());
        copy.SetLocalRotation(original.LocalRotation());
        copy.SetLocalScale(original.LocalScale());
        for (const auto& component : original.Components()) CopyComponent(*component, copy);
        // Create appends, so siblings keep their order. The layer it takes from the parent is
        // replaced by the original's in the nested call.
        for (const Node* child : original.Children()) CopyStructure(*child, Node::Create(child->Name(), copy));
    }

    // A class that is not reflected is something that code put on the original, and stays there.
    void CopyComponent(Component& original, Node& node) {
        const Class& type = original.GetClass();
        // When the types differ, Create would build something other than the original's own type.
        std::unique_ptr<Object> created = type.GetType().Info() == typeid(original) ? type.Create() : nullptr;
        if (!created) return;
        Component& copy = node.AddComponent(std::unique_ptr<Component>(static_cast<Component*>(created.release())));
        m_copies[&original] = &copy;
        m_components.emplace_back(&original, &copy);
    }

    ObjectMap m_copies;
    std::vector<std::pair<Component*, Component*>> m_components;
};

std::unique_ptr<Node> Clone(const Node& original) {
    std::unique_ptr<Node> copy = CopyDetached(original);
    copy->SetName(original.Name() + "(Clone)");
    return copy;
}

}  // namespace

Node& Instantiate(const Node& original, Handle<Node> parent) {
    return Attach(Clone(original), parent);
}

Node& InstantiateInactive(const Node& original, Handle<Node> parent) {
    std::unique_ptr<Node> copy = Clone(original);
    // Without a parent this only sets the flag, and Attach then finds nothing to activate.
    copy->SetActive(false);
    return Attach(std::move(copy), parent);
}

std::unique_ptr<Node> CopyDetached(const Node& original) {
    return TreeCopier().Copy(original);
}

Node& Attach(std::unique_ptr<Node> tree, Handle<Node> parent) {
    Node& node = (parent ? *parent : World::Current().Root()).Adopt(std::move(tree));
    // A matrix read while the tree was detached lacks the new parent, so it must be stale before
    // an OnCreate can ask for a position.
    node.MarkWorldStale();
    node.RefreshActivation();
    return node;
}

}  // namespace Engine
