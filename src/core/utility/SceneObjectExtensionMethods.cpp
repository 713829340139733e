/*
 * Creates nodes under a parent and sets the layer or render queues of whole trees; the template
 * overload hands its root to the one that copies a node.
 */
#include "core/utility/SceneObjectExtensionMethods.h"

#include "engine/assets/Template.h"
#include "engine/render/Renderer.h"

namespace Common::SceneObjectExtensionMethods {

using Engine::Handle;
using Engine::Node;

Node& AddChild(Handle<Node> parent) {
    return Node::Create("Child", parent);
}

Node& AddChild(Handle<Node> parent, const Node& original) {
    // Placed before it wakes, so that its components find the layer and place that they will keep.
    Node& child = Engine::InstantiateInactive(original, parent);
    // Without a parent the copy keeps the placement and layer it was made with.
    if (parent) {
        child.ResetLocalPlacement();
        SetLayer(child, parent->Layer());
    }
    child.SetActive(original.IsActiveSelf());
    return child;
}

Node& AddChild(Handle<Node> parent, const Engine::Template& original) {
    return AddChild(parent, original.Root());
}

void SetLayer(Node& go, int layer) {
    go.SetLayerOfTree(layer);
}

void SetEffectRenderQ(Node& go, int beginQ) {
    // Grouping ends before any queue changes, so a material met twice gets one value. With
    // `beginQ` 3000, old queues 2000, 2000 and 2450 become 3001, 3001 and 3002.
    std::map<int, std::vector<Engine::Material*>> byQueue;
    for (const Engine::Renderer* renderer : go.GetComponentsInTree<Engine::Renderer>()) {
        for (const auto& material : renderer->materials) {
            if (material) byQueue[material->Queue()].push_back(material.get());
        }
    }
    int queue = beginQ;
    for (const auto& [oldQueue, materials] : byQueue) {
        ++queue;
        for (Engine::Material* material : materials) material->SetQueue(queue);
    }
}

}  // namespace Common::SceneObjectExtensionMethods
