/// Copying trees of nodes.
#pragma once

#include "engine/scene/Node.h"

namespace Engine {

/// Copies a tree, live or a template's, with its local placement and the `FIELDS` of its `REFLECTED` components.
/// References within the tree lead into the copy, whose name ends in "(Clone)". Where the copy is active, its
/// components are created and enabled inside this call, after all their fields have been set.
Node& Instantiate(const Node& original, Handle<Node> parent = {});

/// The same, but switched off, so that it can be set up before any of its components is created.
Node& InstantiateInactive(const Node& original, Handle<Node> parent = {});

/// Copies the component's node and gives the component's copy.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, Handle<Node> parent = {}) {
    return *Instantiate(original.GetNode(), parent).template GetComponent<T>();
}

/// A copy outside the world, under the original's name.
std::unique_ptr<Node> CopyDetached(const Node& original);

/// Hangs a tree that is outside the world under `parent`, or at the top of the world.
Node& Attach(std::unique_ptr<Node> tree, Handle<Node> parent = {});

}  // namespace Engine
