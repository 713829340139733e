/// Reads binary glTF 2.0 files: nodes, meshes, skins, morph targets, materials and embedded pictures.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace tinygltf {
class Model;
}

namespace Engine {

class Template;

/// Throws when the file is damaged, and never opens another file.
tinygltf::Model ParseGltf(std::span<const uint8_t> bytes);

/// The template's root is called `name` and holds the scene's nodes; a scene of one node of that name is the root.
/// A material's extras are given to `Material::Configure`. A node's may hold "static" and "layer".
std::shared_ptr<Template> ReadGltfModel(std::span<const uint8_t> bytes, const std::string& name);

}  // namespace Engine
