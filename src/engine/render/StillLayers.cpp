#include "engine/render/StillLayers.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace Engine {
namespace {

using PixelRect = StillRun::Rect;

/// Candidate runs looked at in a frame; a view with more runs of still calls than this keeps the first ones.
constexpr size_t kMostCandidates = 16;
/// A picture hides what is below it only where it hides at least so much of a target, since each call below is then
/// drawn in up to four parts around what is hidden.
constexpr int64_t kHidingShare = 32;

/// What a pixel of an interface layer costs the processor, with its filtered samples and its tints, against a pixel of
/// a picture laid texel for pixel: so much more that even a layer alone between changing ones is worth a picture.
constexpr int64_t kDrawnPixelCost = 2;

int64_t Area(const PixelRect& rect) {
    return int64_t{rect.width} * rect.height;
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    if (Area(a) == 0) return b;
    if (Area(b) == 0) return a;
    const int left = std::min(a.x, b.x);
    const int bottom = std::min(a.y, b.y);
    const int right = std::max(a.x + a.width, b.x + b.width);
    const int top = std::max(a.y + a.height, b.y + b.height);
    return {left, bottom, right - left, top - bottom};
}

struct Candidate {
    size_t first = 0;
    size_t end = 0;
    PixelRect rect;
    int64_t saving = 0;  ///< What drawing its calls costs beyond laying its picture, in pixels laid.
};

/// The rows of a picture read at a time, to look it over.
constexpr int kRowsRead = 16;

/// What a square of a picture holds, from its pixels: something that shows, something that is not opaque, and more
/// than one colour. One with nothing that shows is left out; one with nothing that is not opaque is laid without
/// blending; one of a single colour is laid in that colour.
constexpr uint8_t kShows = 1;
constexpr uint8_t kSeeThrough = 2;
constexpr uint8_t kVaries = 4;

enum class Laid { Not, Blended, Opaque, Colour };

Laid LaidAs(uint8_t holds) {
    if (!(holds & kShows)) return Laid::Not;
    if (!(holds & kSeeThrough)) return Laid::Opaque;
    return holds & kVaries ? Laid::Blended : Laid::Colour;
}

/// The same call of the view with other contents, as a label whose text changed or a panel that built its batch again.
bool IsSameCall(const StillLayers::Print& one, const StillLayers::Print& other) {
    return one.mesh == other.mesh && one.material == other.material && one.properties == other.properties &&
           one.mainTexture == other.mainTexture && one.submesh == other.submesh && one.pass == other.pass;
}

}  // namespace

bool StillLayers::CanKeep(const DrawCall& call) {
    const Shader* shader = call.material ? call.material->GetShader() : nullptr;
    return shader && shader->State().blend && shader->State().depth != DepthMode::Write && call.bones.empty();
}

StillLayers::Print StillLayers::PrintOf(const DrawCall& call) {
    Print print{.mesh = call.mesh,
                .meshRevision = call.mesh->Revision(),
                .material = call.material,
                .materialRevision = call.material->Revision(),
                .properties = call.properties,
                .propertiesRevision = call.properties ? call.properties->Revision() : 0,
                .mainTexture = call.mainTexture,
                .mainTextureRevision = call.mainTexture ? call.mainTexture->Revision() : 0,
                .lightmap = call.lightmap,
                .lightmapRevision = call.lightmap ? call.lightmap->Revision() : 0,
                .lightmapScaleOffset = *call.lightmapScaleOffset,
                .objectToWorld = *call.objectToWorld,
                .clipCount = std::min(call.clipRegions.size(), DrawCall::kMaxClipRegions),
                .submesh = call.submesh,
                .pass = call.pass,
                .keepable = CanKeep(call)};
    std::copy_n(call.clipRegions.begin(), print.clipCount, print.clips.begin());
    return print;
}

StillLayers::ViewPrint StillLayers::PrintOf(const ViewSettings& view, int width, int height) {
    ViewPrint print{.viewProjection = view.viewProjection,
                    .cameraPosition = view.cameraPosition,
                    .portraitDirection = view.portraitDirection,
                    .keyDirection = view.keyDirection,
                    .keyColor = view.keyColor,
                    .skyLight = view.skyLight,
                    .groundLight = view.groundLight,
                    .pointCount = std::min(view.pointPlaces.size(), ViewSettings::kMaxPointLights),
                    .fog = view.fog,
                    .fogColor = view.fogColor,
                    .width = width,
                    .height = height};
    std::copy_n(view.pointPlaces.begin(), print.pointCount, print.pointPlaces.begin());
    std::copy_n(view.pointColors.begin(), std::min(view.pointColors.size(), print.pointCount),
                print.pointColors.begin());
    return print;
}

// The corners of the mesh in the view, and a pixel more on each side for what the rasteriser's rounding puts beside
// them; the whole target where a corner lies behind the eye. Worked out once for each print of the call.
PixelRect StillLayers::RectOf(size_t call, const DrawCall& drawn) {
    std::optional<PixelRect>& known = m_slots[call].rect;
    if (known) return *known;
    const PixelRect whole{0, 0, m_width, m_height};
    const Mat4 toClip = m_view.viewProjection * *drawn.objectToWorld;
    Vec2 lowest(INFINITY), highest(-INFINITY);
    bool behind = false;
    for (const Vertex& vertex : drawn.mesh->vertices) {
        const Vec4 clip = toClip * Vec4(vertex.position, 1);
        if (clip.w <= 1e-6f) behind = true;
        const Vec2 pixel = ToPixels(Vec2(clip) / clip.w, m_width, m_height);
        lowest = glm::min(lowest, pixel);
        highest = glm::max(highest, pixel);
    }
    if (behind) return *(known = whole);
    return *(known = PixelsBetween(lowest, highest, m_width, m_height));
}

PixelRect StillLayers::PixelsBetween(Vec2 lowest, Vec2 highest, int width, int height) {
    if (!std::isfinite(lowest.x + lowest.y + highest.x + highest.y)) return {0, 0, width, height};
    const int left = std::clamp(static_cast<int>(std::floor(lowest.x)) - 1, 0, width);
    const int bottom = std::clamp(static_cast<int>(std::floor(lowest.y)) - 1, 0, height);
    const int right = std::clamp(static_cast<int>(std::ceil(highest.x)) + 1, 0, width);
    const int top = std::clamp(static_cast<int>(std::ceil(highest.y)) + 1, 0, height);
    return {left, bottom, std::max(right - left, 0), std::max(top - bottom, 0)};
}

void StillLayers::Plan(std::span<const DrawCall> calls, const ViewSettings& view, int width, int height,
                       bool isWindow) {
    const ViewPrint viewPrint = PrintOf(view, width, height);
    const bool sameView = viewPrint == m_view;
    m_view = viewPrint;
    m_width = width;
    m_height = height;

    if (m_slots.size() < calls.size()) m_slots.resize(calls.size());
    for (size_t index = 0; index < calls.size(); ++index) {
        Slot& slot = m_slots[index];
        const Print print = PrintOf(calls[index]);
        const bool comparable = sameView && index < m_callCount && print.keepable;
        const bool same = comparable && print == slot.print;
        const bool changesSeldom =
            comparable && !same && slot.stillFrames >= kSeldomChangingFrames && IsSameCall(print, slot.print);
        slot.stillFrames = same ? slot.stillFrames + 1 : 0;
        if (same) continue;
        slot.staysInRun = changesSeldom;
        slot.print = print;
        slot.rect.reset();
    }
    m_callCount = calls.size();

    // The runs of calls that have all kept still long enough, and what drawing each from a picture saves.
    std::array<Candidate, kMostCandidates> candidates;
    size_t candidateCount = 0;
    for (size_t first = 0; first < calls.size() && candidateCount < kMostCandidates;) {
        size_t end = first;
        while (end < calls.size() && m_slots[end].IsSettled()) ++end;
        if (end > first) {
            Candidate& candidate = candidates[candidateCount++];
            candidate = {.first = first, .end = end};
            int64_t covered = 0;
            for (size_t index = first; index < end; ++index) {
                const PixelRect rect = RectOf(index, calls[index]);
                covered += Area(rect);
                candidate.rect = Union(candidate.rect, rect);
            }
            candidate.saving = kDrawnPixelCost * covered - Area(candidate.rect);
        }
        first = std::max(end, first + 1);
    }

    // Those that save the most, within the pixels of a target, in drawing order.
    const auto picked = std::span(candidates.data(), candidateCount);
    // Ties go by their place, in a sort in place that takes no memory.
    std::ranges::sort(picked, {},
                      [](const Candidate& candidate) { return std::pair(-candidate.saving, candidate.first); });
    size_t pickedCount = 0;
    int64_t pixels = 0;
    for (const Candidate& candidate : picked) {
        if (pickedCount == kMostRuns || candidate.saving <= 0) break;
        if (pixels + Area(candidate.rect) > kMostTargets * int64_t{width} * height) continue;
        pixels += Area(candidate.rect);
        picked[pickedCount++] = candidate;
    }
    std::ranges::sort(picked.first(pickedCount), {}, &Candidate::first);

    // The last frame's runs come first in the list; each that is kept moves to its place among this frame's.
    const size_t previousCount = std::exchange(m_runCount, 0);
    std::array<bool, 2 * kMostRuns> isKept{};
    std::array<StillRun, 2 * kMostRuns> runs;
    for (const Candidate& candidate : picked.first(pickedCount)) {
        StillRun& run = runs[m_runCount++];
        for (size_t index = 0; index < previousCount; ++index) {
            StillRun& previous = m_runs[index];
            if (isKept[index] || previous.first != candidate.first || previous.end != candidate.end) continue;
            isKept[index] = true;
            run = std::move(previous);
            const auto changed = [this](size_t call) { return m_slots[call].stillFrames == 0; };
            run.isNew = std::ranges::any_of(std::views::iota(run.first, run.end), changed);
            if (run.isNew) run.rect = candidate.rect;
            break;
        }
        if (run.picture) continue;
        run = {.first = candidate.first, .end = candidate.end, .rect = candidate.rect, .isNew = true};
    }
    // What is left gives its pictures to the new runs, or keeps them for later ones.
    size_t spare = m_runCount;
    for (size_t index = 0; index < m_runs.size(); ++index) {
        if (isKept[index] || !m_runs[index].picture) continue;
        runs[spare++] = {.picture = std::move(m_runs[index].picture),
                         .quad = std::move(m_runs[index].quad),
                         .colourQuad = std::move(m_runs[index].colourQuad),
                         .opaqueQuad = std::move(m_runs[index].opaqueQuad)};
    }
    m_runs = std::move(runs);

    for (StillRun& run : Runs()) {
        if (!run.isNew) continue;
        // The spare picture that is large enough, else one made larger.
        auto fits = [&run, isWindow](const StillRun& other) {
            return other.picture && other.picture->Width() >= run.rect.width &&
                   other.picture->Height() >= run.rect.height && other.picture->Format().likeWindow == isWindow;
        };
        // A run drawn again keeps its own picture where it still fits, and otherwise leaves it to the spares.
        const auto spares = std::span(m_runs).subspan(m_runCount);
        auto found = fits(run) ? spares.end() : std::ranges::find_if(spares, fits);
        if (found == spares.end() && !fits(run))
            found = std::ranges::find_if(spares, [](const StillRun& other) { return other.picture != nullptr; });
        if (found != spares.end()) {
            std::swap(run.picture, found->picture);
            std::swap(run.quad, found->quad);
            std::swap(run.colourQuad, found->colourQuad);
            std::swap(run.opaqueQuad, found->opaqueQuad);
        }
        if (!fits(run)) {
            const int pictureWidth = std::max(run.rect.width, run.picture ? run.picture->Width() : 1);
            const int pictureHeight = std::max(run.rect.height, run.picture ? run.picture->Height() : 1);
            run.picture = std::make_shared<RenderTexture>(
                RenderTextureFormat{.width = pictureWidth, .height = pictureHeight, .likeWindow = isWindow});
            // Laid over the target texel for pixel.
            run.picture->filter = TextureFilter::Point;
        }
        if (!run.quad) run.quad = std::make_unique<Mesh>();
        if (!run.colourQuad) run.colourQuad = std::make_unique<Mesh>();
        if (!run.opaqueQuad) run.opaqueQuad = std::make_unique<Mesh>();
        // Until it is looked over, the picture is laid whole.
        run.quad->Clear();
        run.colourQuad->Clear();
        run.opaqueQuad->Clear();
        run.opaqueParts.clear();
        run.isLikeWindow = false;
        AddPictureQuad(*run.quad, run, {0, 0, run.rect.width, run.rect.height});
    }
}

// A part of the picture, in its pixels, over the same pixels of the run's rectangle.
void StillLayers::AddPictureQuad(Mesh& mesh, const StillRun& run, const PixelRect& part, Color32 colour) const {
    const PixelRect& rect = run.rect;
    const auto placed = [&](int x, int y) {
        return Vec3(2.0f * (rect.x + x) / m_width - 1, 2.0f * (rect.y + y) / m_height - 1, 0);
    };
    const auto uv = [&](int x, int y) {
        const float v = static_cast<float>(y) / run.picture->Height();
        return Vec2(static_cast<float>(x) / run.picture->Width(), run.isLikeWindow ? 1 - v : v);
    };
    const int right = part.x + part.width;
    const int top = part.y + part.height;
    mesh.AddQuad({placed(part.x, part.y), uv(part.x, part.y), colour}, {placed(part.x, top), uv(part.x, top), colour},
                 {placed(right, top), uv(right, top), colour}, {placed(right, part.y), uv(right, part.y), colour});
}

// Squares of a kind side by side make one strip, and a row of strips that lie as those below them do only makes those
// taller, so that a box is laid in a few quads.
void StillLayers::LaySquares(StillRun& run, int bottom, int height) {
    const int width = run.rect.width;
    for (const uint8_t holds : m_squares) {
        constexpr std::array kSquares{StillRun::Square::LeftOut, StillRun::Square::Blended, StillRun::Square::Opaque,
                                      StillRun::Square::Blended};
        run.squares.push_back(kSquares[static_cast<size_t>(LaidAs(holds))]);
    }
    m_rowStrips.clear();
    // Squares of one colour join a strip only with squares of the same colour.
    const auto colourOf = [this](size_t square) {
        return LaidAs(m_squares[square]) == Laid::Colour ? std::optional(m_squareColours[square]) : std::nullopt;
    };
    for (size_t first = 0; first < m_squares.size();) {
        const Laid laid = LaidAs(m_squares[first]);
        const std::optional<Color32> colour = colourOf(first);
        size_t end = first + 1;
        while (end < m_squares.size() && LaidAs(m_squares[end]) == laid && colourOf(end) == colour) ++end;
        if (laid != Laid::Not) {
            const int left = static_cast<int>(first) * kSquare;
            const int right = std::min(width, static_cast<int>(end) * kSquare);
            m_rowStrips.push_back(
                {.part = {left, bottom, right - left, height}, .isOpaque = laid == Laid::Opaque, .colour = colour});
        }
        first = end;
    }
    const auto liesAlike = [](const Strip& below, const Strip& above) {
        return below.part.x == above.part.x && below.part.width == above.part.width &&
               below.isOpaque == above.isOpaque && below.colour == above.colour;
    };
    if (std::ranges::equal(m_strips, m_rowStrips, liesAlike)) {
        for (Strip& strip : m_strips) strip.part.height += height;
        return;
    }
    LayStrips(run);
    std::swap(m_strips, m_rowStrips);
}

void StillLayers::LayStrips(StillRun& run) {
    for (const Strip& strip : m_strips) {
        if (strip.colour) {
            AddPictureQuad(*run.colourQuad, run, strip.part, *strip.colour);
            continue;
        }
        AddPictureQuad(strip.isOpaque ? *run.opaqueQuad : *run.quad, run, strip.part);
        if (strip.isOpaque) run.opaqueParts.push_back(strip.part);
    }
    m_strips.clear();
}

// From the target's clip space to the picture's: a pixel x of the target is x - rect.x of the picture.
const ViewSettings& StillLayers::PictureView(const ViewSettings& view, const StillRun& run) {
    const Vec2 target(m_width, m_height);
    const Vec2 picture(run.picture->Width(), run.picture->Height());
    const Vec2 corner(run.rect.x, run.rect.y);
    Mat4 toPicture(1);
    toPicture[0][0] = target.x / picture.x;
    toPicture[1][1] = target.y / picture.y;
    toPicture[3][0] = (target.x - 2 * corner.x - picture.x) / picture.x;
    toPicture[3][1] = (target.y - 2 * corner.y - picture.y) / picture.y;
    m_pictureView = view;
    m_pictureView.viewProjection = toPicture * view.viewProjection;
    return m_pictureView;
}

// What the picture hides is the largest rectangle of opaque pixels in the run's part of it. Each column's count of
// opaque pixels in a row, up to the row read last, makes a histogram, whose largest rectangle a stack of rising columns
// finds. Its squares are laid as they hold something, and are opaque or not, a row of them at a time.
void StillLayers::LookOver(StillRun& run, const RowReader& read) {
    const int width = run.rect.width;
    const int height = run.rect.height;
    m_opaqueHeights.assign(static_cast<size_t>(width) + 1, 0);
    m_risingColumns.clear();
    m_risingColumns.reserve(m_opaqueHeights.size());
    m_readRows.resize(static_cast<size_t>(width) * kRowsRead);
    m_squares.assign(static_cast<size_t>((width + kSquare - 1) / kSquare), 0);
    m_squareColours.resize(m_squares.size());
    m_strips.clear();
    run.quad->Clear();
    run.colourQuad->Clear();
    run.opaqueQuad->Clear();
    run.opaqueParts.clear();
    run.squares.clear();
    run.squareColumns = static_cast<int>(m_squares.size());
    PixelRect best;
    for (int first = 0; first < height; first += kRowsRead) {
        const int rows = std::min(kRowsRead, height - first);
        read(first, rows, std::span(m_readRows).first(static_cast<size_t>(width) * rows));
        for (int row = 0; row < rows; ++row) {
            const std::span<const Color32> pixels =
                std::span(m_readRows).subspan(static_cast<size_t>(row) * width, width);
            const bool startsSquares = (first + row) % kSquare == 0;
            for (int x = 0; x < width; ++x) {
                const Color32 pixel = pixels[x];
                m_opaqueHeights[x] = pixel.a == 255 ? m_opaqueHeights[x] + 1 : 0;
                const auto square = static_cast<size_t>(x / kSquare);
                uint8_t& holds = m_squares[square];
                // Each square is held to the colour of its bottom left pixel.
                if (startsSquares && x % kSquare == 0) m_squareColours[square] = pixel;
                if (pixel != m_squareColours[square]) holds |= kVaries;
                if (pixel.r | pixel.g | pixel.b | pixel.a) holds |= kShows;
                if (pixel.a != 255) holds |= kSeeThrough;
            }
            const int rowsDone = first + row + 1;
            if (rowsDone % kSquare == 0 || rowsDone == height) {
                const int squareBottom = (rowsDone - 1) / kSquare * kSquare;
                LaySquares(run, squareBottom, rowsDone - squareBottom);
                std::ranges::fill(m_squares, 0);
            }
            m_risingColumns.clear();
            // The last column stays empty, so that every column is taken off the stack by the row's end.
            for (int x = 0; x <= width; ++x) {
                while (!m_risingColumns.empty() && m_opaqueHeights[m_risingColumns.back()] >= m_opaqueHeights[x]) {
                    const int tall = m_opaqueHeights[m_risingColumns.back()];
                    m_risingColumns.pop_back();
                    const int left = m_risingColumns.empty() ? 0 : m_risingColumns.back() + 1;
                    const PixelRect found{left, first + row - tall + 1, x - left, tall};
                    if (Area(found) > Area(best)) best = found;
                }
                m_risingColumns.push_back(x);
            }
        }
    }
    LayStrips(run);
    if (Area(best) * kHidingShare < int64_t{m_width} * m_height) best = {};
    run.hiding = {run.rect.x + best.x, run.rect.y + best.y, best.width, best.height};
}

const StillRun* StillLayers::MostHiding(std::span<const StillRun> later) {
    const StillRun* most = nullptr;
    for (const StillRun& run : later) {
        if (Area(run.hiding) > (most ? Area(most->hiding) : 0)) most = &run;
    }
    return most;
}

void StillLayers::Clear() {
    m_slots.clear();
    m_callCount = 0;
    m_runCount = 0;
    m_runs = {};
}

}  // namespace Engine
