/// How much of each pixel of an area a shape covers, from 0 to 1.
#pragma once

#include <vector>

#include "tools/content/pictures/Outline.h"

namespace Content {

/// Whole pixels from `min` up to but not including `max`.
struct PixelArea {
    glm::ivec2 min;
    glm::ivec2 max;

    static PixelArea Around(const Engine::Rect& rect, float margin);
    PixelArea Within(const PixelArea& other) const;
    glm::ivec2 Size() const { return glm::max(max - min, 0); }
};

class Mask {
public:
    explicit Mask(PixelArea area);

    /// The inside of the outline, by the non-zero winding rule.
    static Mask Fill(const Outline& outline, PixelArea area);
    /// Everything within `reach` of the outline's edges.
    static Mask Edges(const Outline& outline, float reach, bool closed, PixelArea area);

    Mask& Unite(const Mask& other);
    Mask& Intersect(const Mask& other);
    Mask& Invert();
    /// Nearly Gaussian; fades out over about `radius` pixels to each side of an edge.
    Mask& Blur(float radius);
    Mask Shifted(Vec2 offset) const;

    const PixelArea& Area() const { return m_area; }
    float& At(int x, int y) { return m_values[Index(x, y)]; }
    float At(int x, int y) const { return m_values[Index(x, y)]; }

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y - m_area.min.y) * m_width + (x - m_area.min.x); }
    void AddSpan(int y, float left, float right, float weight);
    void AddSegment(Vec2 from, Vec2 to, float reach);

    PixelArea m_area;
    int m_width;
    std::vector<float> m_values;
};

}  // namespace Content
