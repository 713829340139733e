/*
 * Rasterises outlines into coverage per pixel and combines the results. Fill finds where the edges
 * cross several scanlines per pixel row, enters the inside stretches as changes of coverage and
 * sums those along each row, while Edges measures each pixel's distance to the segments. Unite and
 * Intersect pair the stored values by position, so both masks must have the same area. Blur
 * averages along the rows and then along the columns.
 */
#include "tools/content/pictures/Mask.h"

#include <algorithm>
#include <cmath>

namespace Content {
namespace {

constexpr int kScanlinesPerPixel = 8;
constexpr int kBlurPasses = 3;

struct Crossing {
    float x;
    int winding;
};

/// Where the outline crosses each scanline of the area, from the top.
std::vector<std::vector<Crossing>> FindCrossings(const Outline& outline, const PixelArea& area) {
    const int count = area.Size().y * kScanlinesPerPixel;
    // Finds the first scanline whose centre is not above y. Centres lie at half steps, so 1 pixel
    // below the top gives ceil(8 - 0.5) = 8.
    const auto firstScanlineFrom = [&](float y) {
        return std::clamp(static_cast<int>(std::ceil((y - area.min.y) * kScanlinesPerPixel - 0.5f)), 0, count);
    };
    std::vector<std::vector<Crossing>> scanlines(count);
    for (const Outline::Contour& contour : outline.contours) {
        for (size_t index = 0; index < contour.size(); ++index) {
            const Vec2 from = contour[index];
            const Vec2 to = contour[(index + 1) % contour.size()];
            const int end = firstScanlineFrom(std::max(from.y, to.y));
            // The range includes the upper end and excludes the lower one. A point shared by two
            // edges therefore counts once, and a horizontal edge yields no lines, which keeps the
            // divisor below from being zero.
            for (int line = firstScanlineFrom(std::min(from.y, to.y)); line < end; ++line) {
                const float y = area.min.y + (line + 0.5f) / kScanlinesPerPixel;
                const float x = Engine::Lerp(from.x, to.x, (y - from.y) / (to.y - from.y));
                scanlines[line].push_back({x, to.y > from.y ? 1 : -1});
            }
        }
    }
    return scanlines;
}

/// Averages each value with `radius` neighbours to each side; the ends repeat outwards.
void BoxBlur(std::vector<float>& line, std::vector<float>& scratch, int radius) {
    // The line must not be empty, or there is no end value to repeat; Mask::Blur returns early in
    // that case.
    const int last = static_cast<int>(line.size()) - 1;
    double sum = 0;
    for (int at = -radius; at <= radius; ++at) sum += line[std::clamp(at, 0, last)];
    scratch.resize(line.size());
    for (int at = 0; at <= last; ++at) {
        scratch[at] = static_cast<float>(sum / (2 * radius + 1));
        // Sliding the window adds one value and drops one: radius 1 turns 0, 0, 1, 1 into 0, 1/3,
        // 2/3, 1.
        sum += line[std::min(at + radius + 1, last)] - line[std::max(at - radius, 0)];
    }
    line.swap(scratch);
}

void BlurLines(std::vector<float>& values, int lines, size_t lineStride, int length, size_t stride, int reach) {
    std::vector<float> line(length);
    std::vector<float> scratch;
    for (int index = 0; index < lines; ++index) {
        float* first = values.data() + index * lineStride;
        for (int at = 0; at < length; ++at) line[at] = first[at * stride];
        // The radii of the passes add up to `reach`: 4 is split into 1, 1 and 2.
        for (int pass = 0; pass < kBlurPasses; ++pass) BoxBlur(line, scratch, (reach + pass) / kBlurPasses);
        for (int at = 0; at < length; ++at) first[at * stride] = line[at];
    }
}

}  // namespace

PixelArea PixelArea::Around(const Engine::Rect& rect, float margin) {
    return {glm::ivec2(glm::floor(rect.Min() - margin)), glm::ivec2(glm::ceil(rect.Max() + margin))};
}

PixelArea PixelArea::Within(const PixelArea& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
}

// An inverted area, as Within returns for areas that do not overlap, is stored as an empty one, so
// loops from min to max match the number of values.
Mask::Mask(PixelArea area)
    : m_area{area.min, area.min + area.Size()},
      m_width(area.Size().x),
      m_values(static_cast<size_t>(m_width) * area.Size().y) {}

Mask Mask::Fill(const Outline& outline, PixelArea area) {
    Mask mask(area);
    auto scanlines = FindCrossings(outline, area);
    for (size_t line = 0; line < scanlines.size(); ++line) {
        std::vector<Crossing>& crossings = scanlines[line];
        std::ranges::sort(crossings, {}, &Crossing::x);
        const int y = area.min.y + static_cast<int>(line) / kScanlinesPerPixel;
        int winding = 0;
        for (size_t index = 0; index + 1 < crossings.size(); ++index) {
            winding += crossings[index].winding;
            if (winding != 0) mask.AddSpan(y, crossings[index].x, crossings[index + 1].x, 1.0f / kScanlinesPerPixel);
        }
    }
    // The spans were entered as changes from one pixel to the next.
    for (int y = mask.m_area.min.y; y < mask.m_area.max.y; ++y) {
        // The running sum stays unclamped, since later changes have to cancel what was added
        // before.
        float coverage = 0;
        for (int x = mask.m_area.min.x; x < mask.m_area.max.x; ++x) {
            coverage += mask.At(x, y);
            mask.At(x, y) = Engine::Clamp01(coverage);
        }
    }
    return mask;
}

// Enters a stretch as a rise and a fall, each split between two neighbouring pixels. With weight
// 1, a stretch from 2.25 to 4.5 adds 0.75 and 0.25 at pixels 2 and 3 and takes away 0.5 at 4 and
// 5, which sums to 0.75, 1, 0.5, 0.
void Mask::AddSpan(int y, float left, float right, float weight) {
    for (const auto& [edge, change] : {std::pair(left, weight), std::pair(right, -weight)}) {
        // Clamping instead of skipping lets a shape that begins left of the area still raise the
        // coverage from the first pixel.
        const float x = std::clamp<float>(edge, m_area.min.x, m_area.max.x);
        const int pixel = static_cast<int>(std::floor(x));
        if (pixel < m_area.max.x) At(pixel, y) += change * (1 - (x - pixel));
        if (pixel + 1 < m_area.max.x) At(pixel + 1, y) += change * (x - pixel);
    }
}

Mask Mask::Edges(const Outline& outline, float reach, bool closed, PixelArea area) {
    Mask mask(area);
    for (const Outline::Contour& contour : outline.contours) {
        for (size_t index = 1; index < contour.size(); ++index) {
            mask.AddSegment(contour[index - 1], contour[index], reach);
        }
        if (closed && !contour.empty()) mask.AddSegment(contour.back(), contour.front(), reach);
    }
    return mask;
}

void Mask::AddSegment(Vec2 from, Vec2 to, float reach) {
    const auto bounds = Engine::Rect::FromCorners(glm::min(from, to), glm::max(from, to));
    const PixelArea near = PixelArea::Around(bounds, reach + 1).Within(m_area);
    const Vec2 along = to - from;
    // Keeps the division valid when both ends coincide; the segment then acts as a dot.
    const float squaredLength = std::max(glm::dot(along, along), 1e-8f);
    for (int y = near.min.y; y < near.max.y; ++y) {
        for (int x = near.min.x; x < near.max.x; ++x) {
            const Vec2 offset = Vec2(x, y) + 0.5f - from;
            const float distance =
                glm::length(offset - along * Engine::Clamp01(glm::dot(offset, along) / squaredLength));
            // Coverage falls off over one pixel around `reach`: for 2, the distances 1.5, 2 and
            // 2.5 give 1, 0.5 and 0. Taking the maximum keeps overlapping segments from adding up
            // at their joints.
            At(x, y) = std::max(At(x, y), Engine::Clamp01(reach + 0.5f - distance));
        }
    }
}

Mask& Mask::Unite(const Mask& other) {
    std::ranges::transform(m_values, other.m_values, m_values.begin(), std::ranges::max);
    return *this;
}

Mask& Mask::Intersect(const Mask& other) {
    std::ranges::transform(m_values, other.m_values, m_values.begin(), std::multiplies());
    return *this;
}

Mask& Mask::Invert() {
    for (float& value : m_values) value = 1 - value;
    return *this;
}

Mask& Mask::Blur(float radius) {
    const int reach = static_cast<int>(std::lround(radius));
    if (reach <= 0 || m_values.empty()) return *this;
    const int height = m_area.Size().y;
    BlurLines(m_values, height, m_width, m_width, 1, reach);
    BlurLines(m_values, m_width, 1, height, m_width, reach);
    return *this;
}

Mask Mask::Shifted(Vec2 offset) const {
    const glm::ivec2 step(glm::round(offset));
    Mask shifted(m_area);
    // Limits the loop to pixels whose source also lies in the area; the others stay 0. Moving an
    // area of 10 pixels by 3 writes pixels 3 to 9 from 0 to 6.
    const PixelArea kept = m_area.Within({m_area.min + step, m_area.max + step});
    for (int y = kept.min.y; y < kept.max.y; ++y) {
        for (int x = kept.min.x; x < kept.max.x; ++x) shifted.At(x, y) = At(x - step.x, y - step.y);
    }
    return shifted;
}

}  // namespace Content
