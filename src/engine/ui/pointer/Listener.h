/// Attaches callbacks to the pointer events of any node.
///
///     WhenClicked(btnOk, Bind(this, &UI_ExampleWnd::OnClickOk));
///     Listener::Of(cell).onPress.Add(Bind(this, &UI_ExampleWnd::OnCellPress));
#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/pointer/PointerHandler.h"

namespace Engine {

/// A node as an argument: itself, one of its components, or a handle to either.
class NodeRef {
public:
    NodeRef(Node& node) : m_node(node) {}
    NodeRef(const Component& component) : m_node(component.GetNode()) {}
    template <class T>
    NodeRef(const Handle<T>& handle) : NodeRef(*handle) {}

    Node& operator*() const { return m_node; }
    Node* operator->() const { return &m_node; }

private:
    Node& m_node;
};

class Listener : public Component, public PointerHandler {
    REFLECTED(Listener, Component)

    /// The node's listener, added together with a `HitArea` when it is missing.
    static Listener& Of(NodeRef node);

    // Each is called with the listener's node. `PointerHandler` tells when.
    CallbackList<Node&> onClick, onDoubleClick, onDragStart, onDragEnd, onDragOver, onDragOut;
    CallbackList<Node&, bool> onPress, onSelect;
    CallbackList<Node&, Vec2> onDrag;
    CallbackList<Node&, float> onScroll;
    FIELDS(onClick, onDoubleClick, onDragStart, onDragEnd, onDragOver, onDragOut, onPress, onSelect, onDrag, onScroll)

private:
    void OnCreate() override;

    void OnPress(bool pressed) override { onPress(GetNode(), pressed); }
    void OnClick() override { onClick(GetNode()); }
    void OnDoubleClick() override { onDoubleClick(GetNode()); }
    void OnDragStart() override { onDragStart(GetNode()); }
    void OnDrag(Vec2 delta) override { onDrag(GetNode(), delta); }
    void OnDragEnd() override { onDragEnd(GetNode()); }
    void OnDragOver() override { onDragOver(GetNode()); }
    void OnDragOut() override { onDragOut(GetNode()); }
    void OnSelect(bool selected) override { onSelect(GetNode(), selected); }
    bool OnScroll(float amount) override;
};

/// Makes `handler` the node's only click callback. It takes the clicked node, or nothing.
template <class Function>
void WhenClicked(NodeRef node, Binding<Function> handler) {
    if constexpr (std::is_invocable_v<Function&, Node&>) {
        Listener::Of(node).onClick.Set(std::move(handler));
    } else {
        auto ignoringNode = [function = std::move(handler.function)](Node&) { function(); };
        Listener::Of(node).onClick.Set(Binding<decltype(ignoringNode)>{handler.owner, ignoringNode, handler.operation});
    }
}

}  // namespace Engine
