/// Merges scenery into few draw calls.
#pragma once

namespace Engine {

class Node;

/// Replaces the enabled mesh renderers at and under `root` that are marked static by one for each combination of
/// material, layer and lightmap, on new children of `root`. Lightmaps must have been assigned before.
void CombineStaticMeshes(Node& root);

}  // namespace Engine
