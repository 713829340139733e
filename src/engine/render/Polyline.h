/// Draws a flat textured line of even width in its node's x-y plane. Changes show after `Rebuild`.
#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

class Polyline : public Renderer {
    REFLECTED(Polyline, Renderer)

    void Submit(DrawList& list) override;

    /// The first and last point that are drawn, kept within the points; at first, all of them.
    int DrawStart() const { return ClampToPoints(m_drawStart); }
    int DrawEnd() const { return ClampToPoints(m_drawEnd); }
    void SetDrawStart(int index) { m_drawStart = ClampToPoints(index); }
    void SetDrawEnd(int index) { m_drawEnd = ClampToPoints(index); }

    /// Colours the whole line.
    void SetColor(const Color& color);
    /// Colours the stretch from point `segment` to the next.
    void SetColor(const Color& color, int segment);
    Color32 SegmentColor(int segment) const;

    void Rebuild();
    const Mesh& BuiltMesh() const { return m_mesh; }
    /// Makes room for a line of that many points, so that one made ahead of time takes no memory when it is drawn.
    void Reserve(size_t pointCount);

    std::vector<Vec2> points;
    std::shared_ptr<Texture> texture;
    float width = 1;
    /// Neighbouring segments share their corners unless that would move one further than this.
    float maxWeldDistance = std::numeric_limits<float>::max();
    /// Stretches the texture along the whole line instead of over each segment.
    bool continuousTexture = false;
    /// Above 0 the texture repeats instead, each copy this many times as long as its proportions make it.
    float textureScale = 0;

protected:
    void OnCreate() override;

private:
    int ClampToPoints(int index) const;
    Vec2 Across(int segment) const;
    Vec2 CornerOffset(int segment, int neighbour) const;
    void MeasureTexture();

    int m_drawStart = 0;
    int m_drawEnd = std::numeric_limits<int>::max();
    Color32 m_color;
    std::vector<Color32> m_segmentColors;
    std::vector<float> m_textureCoordinates;  // one for each point; none when each segment shows the whole texture
    Mesh m_mesh;
};

}  // namespace Engine
