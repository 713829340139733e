/// Reads the geometry of a glTF file into the engine's space. Everything here throws when the file is inconsistent.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

namespace tinygltf {
class Model;
struct Mesh;
struct Skin;
}  // namespace tinygltf

namespace Engine {

/// glTF is right-handed. Mirroring x gives the same picture in our left-handed space.
inline const Vec3 kGltfMirror{-1, 1, 1};

std::span<const uint8_t> GltfViewBytes(const tinygltf::Model& model, int index);
/// The elements of an accessor, as they are in the file. Components that they lack are 1.
std::vector<Vec4> ReadGltfAccessor(const tinygltf::Model& model, int index);

/// Each primitive becomes a submesh. `skin` is null for a mesh that no bones move.
std::shared_ptr<Mesh> ReadGltfMesh(const tinygltf::Model& model, const tinygltf::Mesh& source,
                                   const tinygltf::Skin* skin);

}  // namespace Engine
