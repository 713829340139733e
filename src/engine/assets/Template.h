/// A tree of nodes to make copies of. A ".template" file holds one as JSON:
///
///     {"name": "Door", "active": true, "layer": 0, "position": [0, 1, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
///      "from": "models/door.u:door",
///      "components": [{"type": "Hinge", "speed": 2, "leaf": "Frame/Leaf", "sound": "creak", "onOpen": ["Bell.Ring"]}],
///      "children": [...]}
///
/// - "from" starts the node as a copy of another template. Children and components that the copy already has, by name
///   and by class, are then adjusted and not added. A node without "layer" takes its parent's.
/// - A handle names a node: "." is the component's own, ".." its parent, and any other path starts at the nearest node
///   of its first name, looking among the descendants first and then further and further up the tree.
///   "node:Class" picks one of that node's components by its class, and "node:Class#2" the second of that class.
/// - A call is "node.Operation", or "Operation" for the nearest component up the tree that has it.
/// - `Bound` fields that are not set take the descendant named like the field.
#pragma once

#include <functional>

#include "engine/assets/Asset.h"
#include "engine/base/Json.h"
#include "engine/scene/Instantiate.h"

namespace Engine {

class Template final : public Asset {
public:
    /// Gives the asset that a template names, or throws. Null leaves the field empty.
    using AssetFinder = std::function<std::shared_ptr<Asset>(std::string_view reference, const std::type_info& type)>;

    explicit Template(std::unique_ptr<Node> root) : m_root(std::move(root)) {}

    /// Needs no world. Throws a `TemplateError`.
    static std::shared_ptr<Template> FromJson(const Json& json, const AssetFinder& findAsset = nullptr);

    Node& Root() const { return *m_root; }
    Node& Instantiate(Handle<Node> parent = {}) const { return Engine::Instantiate(*m_root, parent); }

private:
    std::unique_ptr<Node> m_root;
};

class TemplateError : public Error {
public:
    TemplateError(const std::string& message, const Json& source) : Error(message), source(&source) {}

    /// The node or component at fault, within the JSON that was read.
    const Json* source;
};

}  // namespace Engine
