/// Finds where an agent can walk on a surface.
#pragma once

#include "engine/navigation/AgentType.h"
#include "engine/navigation/NavMesh.h"
#include "tools/content/models/Surface.h"

namespace Content::Models {

/// Has no polygons when there is no room to walk anywhere.
Engine::NavMeshData BakeNavMesh(const Surface& ground, const Engine::AgentType& agent);
/// The contents of a ".navmesh" file.
std::string WriteNavMesh(const Engine::NavMeshData& data);

}  // namespace Content::Models
