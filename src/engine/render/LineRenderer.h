/// Draws a ribbon through points in space, turned towards the camera. Its texture's u runs from end to end.
#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

class LineRenderer : public Renderer {
    REFLECTED(LineRenderer, Renderer)

    void Submit(DrawList& list) override;

    std::vector<Vec3> points;  ///< In the node's space, as is the width.
    float width = 1;
    Color startColor;
    Color endColor;
    FIELDS(points, width, startColor, endColor)

private:
    Mesh m_mesh;
};

}  // namespace Engine
