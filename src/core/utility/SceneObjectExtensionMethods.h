/// Hanging new nodes under others, and fitting an effect into a range of render queues.
#pragma once

#include "engine/base/Object.h"

namespace Engine {
class Node;
class Template;
}  // namespace Engine

namespace Common::SceneObjectExtensionMethods {

// Under a parent, the new node sits exactly on it and takes its layer throughout.
Engine::Node& AddChild(Engine::Handle<Engine::Node> parent);
Engine::Node& AddChild(Engine::Handle<Engine::Node> parent, const Engine::Node& original);
Engine::Node& AddChild(Engine::Handle<Engine::Node> parent, const Engine::Template& original);

/// Of the node and all its descendants.
void SetLayer(Engine::Node& go, int layer);

/// Gives the materials under `go` consecutive queues from `beginQ` + 1, in their order; equal ones stay equal.
/// The materials are the shared ones, so everything that uses them is affected.
void SetEffectRenderQ(Engine::Node& go, int beginQ);

}  // namespace Common::SceneObjectExtensionMethods
