/*
 * Rebuilds a ribbon at each submit, because which way it faces depends on the camera of the list
 * being filled.
 */
#include "engine/render/LineRenderer.h"

#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"

namespace Engine {

REFLECT(LineRenderer);

void LineRenderer::Submit(DrawList& list) {
    // With a single point `last` would be 0, and `way` divides by it.
    if (points.size() < 2) return;
    const Mat4& toWorld = GetNode().WorldMatrix();
    const Vec3 eye = glm::inverse(toWorld) * list.cameraToWorld[3];
    const size_t last = points.size() - 1;

    auto edgesAt = [&](size_t i) {
        // An end stands in for the neighbour it lacks: of three points, the first takes 1 minus 0,
        // the middle 2 minus 0, the last 2 minus 1.
        const Vec3 along = points[std::min(i + 1, last)] - points[std::max<size_t>(i, 1) - 1];
        const Vec3 across = Normalized(glm::cross(along, eye - points[i])) * (width / 2);
        const float way = static_cast<float>(i) / last;
        const Color32 color = Color32::From(Lerp(startColor, endColor, way));
        return std::pair(Vertex{points[i] - across, {way, 0}, color}, Vertex{points[i] + across, {way, 1}, color});
    };

    m_mesh.Clear();
    auto from = edgesAt(0);
    for (size_t i = 1; i <= last; ++i) {
        const auto to = edgesAt(i);
        m_mesh.AddQuad(from.first, from.second, to.second, to.first);
        from = to;
    }
    SubmitMesh(list, m_mesh, {.objectToWorld = &toWorld});
}

}  // namespace Engine
