#include "engine/render/Graphics.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/base/FetchAhead.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Lighting.h"
#include "engine/render/Renderer.h"
#include "engine/render/StillLayers.h"
#include "engine/render/StillScenery.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace Engine::Graphics {
namespace {

/// A view's calls go by drawing order, and the renderers' order breaks ties, as a stable sort would keep them. The
/// order packed into two numbers, which compare faster than its parts.
struct SortKey {
    uint64_t group = 0;   ///< Opaque or not, then the sorting order.
    uint64_t within = 0;  ///< The queue, then the distance: near to far when opaque, far to near otherwise.
    uint32_t index = 0;
    auto operator<=>(const SortKey&) const = default;
};

struct Shared {
    Shared() {
        fullScreen.AddQuad({{-1, -1, 0}, {0, 0}}, {{-1, 1, 0}, {0, 1}}, {{1, 1, 0}, {1, 1}}, {{1, -1, 0}, {1, 0}});
    }

    Mesh fullScreen;
    Material copy{"Copy"};
    Material compose{"Compose"};
    Material composeColour{"ComposeColour"};
    FrameStatistics statistics;
    uint64_t lastViewedFrame = 0;
    /// Kept from view to view, so that collecting one takes memory only as its lists grow.
    std::vector<Renderer*> onLayers;
    std::vector<SortKey> sortKeys;
    std::vector<SortKey> spareKeys;
    /// Kept from frame to frame for laying the interface's still picture over the still scenery.
    std::vector<bool> held;
    std::vector<uint8_t> reached;
    Mesh reachedQuad;
    /// Kept from frame to frame for finding where a frame that starts from the still scenery needs its depth.
    std::vector<uint8_t> depthReached;
    std::vector<glm::ivec4> depthParts;
    bool drawsFromStillPictures = true;
};

/// Keeps the order of signed numbers as unsigned ones.
uint32_t Biased(int value) {
    return static_cast<uint32_t>(value) ^ 0x80000000u;
}

/// Keeps the order of floating-point numbers as unsigned ones; both zeros are one.
uint32_t Biased(float value) {
    const auto bits = std::bit_cast<uint32_t>(value == 0 ? 0.0f : value);
    return bits & 0x80000000u ? ~bits : bits | 0x80000000u;
}

/// How many renderers ahead of the one being culled and submitted the processor is asked to fetch one's memory, and
/// how much of it: what culling and submitting read of a renderer lies in its first bytes. A little later, once those
/// have come, its list of materials is asked for, and the renderer itself asks for what it reads elsewhere, its node
/// among them, and later still for what those point to. The processor fetches while the renderers before it are worked
/// on, where otherwise each would wait for its own memory in turn. Asking past the end of a smaller renderer or node
/// reads nothing and can do no harm.
constexpr size_t kFetchAhead = 8;
constexpr size_t kFetchPartsAhead = 4;
constexpr size_t kFetchPartsOfPartsAhead = 2;
constexpr size_t kFetchedBytes = 320;

void FetchAhead(const void* object) {
    Engine::FetchAhead(object, kFetchedBytes);
}

/// A renderer's materials, which each call's queue is read from: first the list, and once it has come, what the
/// queues are read from. A crowd's renderers mostly have materials of their own, each elsewhere in memory.
void FetchMaterialList(const Renderer& renderer) {
    Engine::FetchAhead(renderer.materials.data(), renderer.materials.size() * sizeof(renderer.materials.front()));
}

void FetchMaterials(const Renderer& renderer) {
    for (const std::shared_ptr<Material>& material : renderer.materials) {
        if (material) material->FetchQueue();
    }
}

bool IsOpaque(const DrawCall& call) {
    return call.queue <= RenderQueue::kLastOpaque;
}

SortKey DrawingOrder(const DrawCall& call, size_t index) {
    const bool opaque = IsOpaque(call);
    return {.group = static_cast<uint64_t>(!opaque) << 32 | Biased(call.sortingOrder),
            .within = static_cast<uint64_t>(Biased(call.queue)) << 32 | Biased(opaque ? call.distance : -call.distance),
            .index = static_cast<uint32_t>(index)};
}

/// Sorts keys whose indices rise in their order now. A radix sort, a byte at a time from the least significant, keeps
/// the order of keys that tie on the bytes sorted so far, so the indices break the last ties as a comparison would.
/// Only the bytes that differ between keys are sorted on; a view's calls differ mostly in their distances.
void SortKeys(std::vector<SortKey>& keys, std::vector<SortKey>& spare) {
    constexpr size_t kWordBytes = sizeof(uint64_t);
    // Bytes 0 to 7 are those of `within`, 8 to 15 those of `group`.
    std::array<std::array<uint32_t, 256>, 2 * kWordBytes> counts{};
    for (const SortKey& key : keys) {
        for (size_t byte = 0; byte < kWordBytes; ++byte) {
            ++counts[byte][static_cast<uint8_t>(key.within >> (byte * 8))];
            ++counts[kWordBytes + byte][static_cast<uint8_t>(key.group >> (byte * 8))];
        }
    }
    spare.resize(keys.size());
    for (size_t byte = 0; byte < counts.size(); ++byte) {
        const uint64_t SortKey::* word = byte < kWordBytes ? &SortKey::within : &SortKey::group;
        const size_t shift = byte % kWordBytes * 8;
        const auto byteOf = [&](const SortKey& key) { return static_cast<uint8_t>(key.*word >> shift); };
        std::array<uint32_t, 256>& places = counts[byte];
        if (places[byteOf(keys.front())] == keys.size()) continue;  // all keys share it
        uint32_t place = 0;
        for (uint32_t& count : places) place += std::exchange(count, place);
        // Into the spare list's memory through a pointer of its own, which the keys written cannot move.
        SortKey* const sorted = spare.data();
        for (const SortKey& key : keys) sorted[places[byteOf(key)]++] = key;
        keys.swap(spare);
    }
}

/// Puts the keys in the order that sorted the last view's, if that sorts them now too. The keys differ from each other
/// at least by their indices, so there is one order that sorts them, whichever way it is found.
bool SortAsBefore(std::vector<SortKey>& keys, std::span<const uint32_t> sortedFrom, std::vector<SortKey>& spare) {
    if (sortedFrom.size() != keys.size()) return false;
    spare.resize(keys.size());
    for (size_t place = 0; place < keys.size(); ++place) {
        spare[place] = keys[sortedFrom[place]];
        if (place > 0 && !(spare[place - 1] < spare[place])) return false;
    }
    keys.swap(spare);
    return true;
}

/// A stable sort by `DrawingOrder`. The calls are large, so their keys are sorted, and then each call is moved once,
/// in place, along the cycles of the order that the keys give.
void SortForDrawing(std::vector<DrawCall>& calls, std::vector<uint32_t>& sortedFrom) {
    std::vector<SortKey>& keys = Service<Shared>().sortKeys;
    keys.clear();
    for (size_t index = 0; index < calls.size(); ++index) keys.push_back(DrawingOrder(calls[index], index));
    if (std::ranges::is_sorted(keys)) return sortedFrom.clear();
    std::vector<SortKey>& spare = Service<Shared>().spareKeys;
    if (!SortAsBefore(keys, sortedFrom, spare)) SortKeys(keys, spare);
    sortedFrom.resize(keys.size());
    for (size_t place = 0; place < keys.size(); ++place) sortedFrom[place] = keys[place].index;
    // keys[place].index is the call that goes to `place`; once moved, a place's key names itself.
    for (size_t start = 0; start < calls.size(); ++start) {
        if (keys[start].index == start) continue;
        DrawCall moving = calls[start];
        size_t place = start;
        for (size_t from = keys[place].index; from != start; from = keys[place].index) {
            calls[place] = calls[from];
            keys[place].index = static_cast<uint32_t>(place);
            place = from;
        }
        calls[place] = moving;
        keys[place].index = static_cast<uint32_t>(place);
    }
}

void Draw(GlDevice& device, const DrawCall& call, const ViewSettings& view) {
    device.Draw(call, view);
    FrameStatistics& statistics = Service<Shared>().statistics;
    ++statistics.drawCalls;
    statistics.triangles += call.mesh->SubmeshAt(call.submesh).indexCount / 3;
}

/// A render texture, or the window's back buffer where there is none.
struct Target {
    RenderTexture* texture = nullptr;
    int width = 1;
    int height = 1;

    bool IsAntiAliased() const { return texture && texture->Format().samples > 1; }

    static Target Of(RenderTexture& texture) { return {&texture, texture.Width(), texture.Height()}; }

    void Begin(GlDevice& device, const std::optional<Color>& clearColor, bool clearDepth) const {
        if (texture) return device.Begin(*texture, clearColor, clearDepth);
        device.BeginWindow(width, height, clearColor, clearDepth);
    }
};

bool WritesDepth(const DrawCall& call) {
    const Shader* shader = call.material->GetShader();
    return !shader || shader->State().depth == DepthMode::Write;
}

/// A camera that clears only its depth, as the interface's does, lays its calls over what the cameras before it drew.
/// Where the processor draws, into a target without anti-aliasing, it keeps its still runs in pictures (`StillLayers`);
/// those go no further than its first call that writes depth, which the calls after it are tested against.
StillLayers* StillLayersFor(GlDevice& device, const Camera& camera, const Target& target) {
    if (!Service<Shared>().drawsFromStillPictures) return nullptr;
    std::unique_ptr<StillLayers>& kept = camera.KeptStillLayers();
    if (camera.clearMode != ClearMode::Depth || !device.IsSoftware() || target.IsAntiAliased()) {
        kept.reset();
        return nullptr;
    }
    if (!kept) kept = std::make_unique<StillLayers>();
    return kept.get();
}

void DrawStillRuns(GlDevice& device, StillLayers& still, std::span<const DrawCall> calls, const ViewSettings& view,
                   const Target& target) {
    const auto firstWriter = std::ranges::find_if(calls, WritesDepth);
    still.Plan(std::span(calls.begin(), firstWriter), view, target.width, target.height, !target.texture);
    for (StillRun& run : still.Runs()) {
        if (!run.isNew) continue;
        device.Begin(*run.picture, Color::kClear, false);
        run.isLikeWindow = device.KeepsLikeWindow(*run.picture);
        const ViewSettings& pictureView = still.PictureView(view, run);
        for (const DrawCall& call : calls.subspan(run.first, run.end - run.first)) Draw(device, call, pictureView);
        still.LookOver(run, [&device, &run](int first, int rows, std::span<Color32> into) {
            device.ReadPixels(*run.picture, first, rows, into);
        });
    }
}

/// What the runs after a call hide of it, as the device takes it.
glm::ivec4 HiddenBy(std::span<const StillRun> later) {
    const StillRun* most = StillLayers::MostHiding(later);
    return most ? glm::ivec4(most->hiding.x, most->hiding.y, most->hiding.width, most->hiding.height) : glm::ivec4(0);
}

bool ClearsAll(const Camera& camera) {
    return camera.clearMode == ClearMode::Sky || camera.clearMode == ClearMode::Color;
}

/// A camera that clears its target, which has depth, draws its opaque calls from a picture of those that keep still
/// (`StillScenery`) where the processor draws and the target has no anti-aliasing.
StillScenery* StillSceneryFor(GlDevice& device, const Camera& camera, const Target& target) {
    if (!Service<Shared>().drawsFromStillPictures) return nullptr;
    std::unique_ptr<StillScenery>& kept = camera.KeptStillScenery();
    const bool hasDepth = !target.texture || target.texture->Format().depth;
    if (!ClearsAll(camera) || !hasDepth || !device.IsSoftware() || target.IsAntiAliased()) {
        kept.reset();
        return nullptr;
    }
    if (!kept) kept = std::make_unique<StillScenery>();
    return kept.get();
}

void DrawSky(GlDevice& device, const Camera& camera, const ViewSettings& view) {
    const Lighting& lighting = Lighting::Current();
    if (camera.clearMode == ClearMode::Sky && lighting.sky) {
        Draw(device, {.mesh = &Service<Shared>().fullScreen, .material = lighting.sky.get()}, view);
    }
}

/// A view collected and made ready to draw, with the pictures of its still runs drawn. The cameras that draw to the
/// screen are all made ready before the first is drawn, so that the scenery's camera knows the interface's runs.
struct PreparedView {
    const Camera* camera = nullptr;
    const DrawList* list = nullptr;
    ViewSettings view;
    StillLayers* still = nullptr;
    /// The camera before laid this view's first run over its still scenery, but for the squares in `Shared::reached`.
    bool isOverlaid = false;
};

/// Kept from frame to frame, so that making the views ready takes no memory.
struct ScreenViews {
    std::vector<PreparedView> views;
};

/// The first run of a view that the view before may lay over its still scenery: one that the window's picture of the
/// scenery can take, that comes before any of the view's calls, and that has been looked over square by square.
StillRun* RunToOverlay(PreparedView* next, const Target& target) {
    if (!next || !next->still || target.texture) return nullptr;
    const std::span<StillRun> runs = next->still->Runs();
    if (runs.empty() || runs.front().first != 0 || !runs.front().isLikeWindow || runs.front().squares.empty()) {
        return nullptr;
    }
    return &runs.front();
}

/// A mesh of no more vertices than this is measured by its triangles, as a name plate's or an effect's is, whose
/// bounds would take in all of a crowd's plates or a whole fountain's spray.
constexpr size_t kMostVerticesMeasured = 4096;
/// Beyond this share of the squares that a run lays, laying them again costs about what laying it whole does, and the
/// frame starts from the scenery alone.
constexpr std::pair<size_t, size_t> kMostReached{1, 2};
/// A view with more calls that move than this, as a crowd's, reaches most of the squares, and finding which would
/// cost more than it saves.
constexpr size_t kMostMovingCalls = 256;

/// Calls `visit` with the pixels that a call may draw: for a small mesh, those of each of its triangles; else those of
/// its bounds, and for a skin those of each bone's vertices where the bone puts them. The whole target for a call
/// placed on the screen, or one that reaches behind the eye.
template <class Visit>
void ForEachReach(const DrawCall& call, const Mat4& viewProjection, int width, int height, Visit visit) {
    const StillRun::Rect whole{0, 0, width, height};
    const Shader* shader = call.material->GetShader();
    if (!shader || shader->State().placesOnTheScreen) return visit(whole);
    constexpr float kNearest = 1e-4f;
    const Mesh& mesh = *call.mesh;
    if (call.bones.empty() && mesh.vertices.size() <= kMostVerticesMeasured) {
        const Mat4 toClip = viewProjection * *call.objectToWorld;
        const Submesh submesh = mesh.SubmeshAt(call.submesh);
        const uint32_t end = std::min<uint32_t>(submesh.firstIndex + submesh.indexCount, mesh.indices.size());
        for (uint32_t index = submesh.firstIndex; index + 2 < end; index += 3) {
            Vec2 lowest(INFINITY), highest(-INFINITY);
            int behind = 0;
            for (uint32_t corner = index; corner < index + 3; ++corner) {
                const uint32_t vertex = mesh.indices[corner];
                if (vertex >= mesh.vertices.size()) return visit(whole);
                const Vec4 clip = toClip * Vec4(mesh.vertices[vertex].position, 1);
                if (!(clip.w > kNearest)) {
                    ++behind;
                    continue;
                }
                lowest = glm::min(lowest, Vec2(clip) / clip.w);
                highest = glm::max(highest, Vec2(clip) / clip.w);
            }
            // Wholly behind the eye, it is clipped away; partly, it may reach anywhere.
            if (behind == 3) continue;
            if (behind > 0) return visit(whole);
            visit(StillLayers::PixelsBetween(StillLayers::ToPixels(lowest, width, height),
                                             StillLayers::ToPixels(highest, width, height), width, height));
        }
        return;
    }
    Vec3 low(INFINITY), high(-INFINITY);
    const auto take = [&](const BoundingSphere& sphere) {
        low = glm::min(low, sphere.center - sphere.radius);
        high = glm::max(high, sphere.center + sphere.radius);
    };
    if (call.bones.empty()) {
        take(mesh.Bounds().Transformed(*call.objectToWorld));
    } else {
        const std::vector<std::optional<BoundingSphere>>& bounds = mesh.BoneBounds();
        for (size_t bone = 0; bone < std::min(bounds.size(), call.bones.size()); ++bone) {
            if (bounds[bone]) take(bounds[bone]->Transformed(call.bones[bone]));
        }
    }
    if (!(low.x <= high.x)) return;
    Vec2 lowest(INFINITY), highest(-INFINITY);
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z);
        const Vec4 clip = viewProjection * Vec4(point, 1);
        if (!(clip.w > kNearest)) return visit(whole);
        lowest = glm::min(lowest, Vec2(clip) / clip.w);
        highest = glm::max(highest, Vec2(clip) / clip.w);
    }
    visit(StillLayers::PixelsBetween(StillLayers::ToPixels(lowest, width, height),
                                     StillLayers::ToPixels(highest, width, height), width, height));
}

/// Marks the squares of the run that the calls may reach; true where those laid are few enough that laying only them
/// costs less than laying the whole run.
bool MarkReached(const StillRun& run, std::span<const DrawCall> calls, const std::vector<bool>& held,
                 const ViewSettings& view, const Target& target, std::vector<uint8_t>& reached) {
    constexpr int kSquare = StillLayers::kSquare;
    const int columns = run.squareColumns;
    const int rows = static_cast<int>(run.squares.size()) / columns;
    reached.assign(run.squares.size(), 0);
    if (static_cast<size_t>(std::ranges::count(held, false)) > kMostMovingCalls) return false;
    const auto mark = [&](const StillRun::Rect& reach) {
        const int left = reach.x - run.rect.x, bottom = reach.y - run.rect.y;
        const int right = left + reach.width, top = bottom + reach.height;
        if (right <= std::max(left, 0) || top <= std::max(bottom, 0) || left >= run.rect.width ||
            bottom >= run.rect.height) {
            return;
        }
        const int lastColumn = std::min((std::min(right, run.rect.width) - 1) / kSquare, columns - 1);
        const int lastRow = std::min((std::min(top, run.rect.height) - 1) / kSquare, rows - 1);
        for (int row = std::max(bottom, 0) / kSquare; row <= lastRow; ++row) {
            for (int column = std::max(left, 0) / kSquare; column <= lastColumn; ++column) {
                reached[static_cast<size_t>(row * columns + column)] = 1;
            }
        }
    };
    for (size_t index = 0; index < calls.size(); ++index) {
        if (!held[index]) ForEachReach(calls[index], view.viewProjection, target.width, target.height, mark);
    }
    size_t laid = 0, laidAndReached = 0;
    for (size_t square = 0; square < reached.size(); ++square) {
        if (run.squares[square] == StillRun::Square::LeftOut) continue;
        ++laid;
        laidAndReached += reached[square];
    }
    return laidAndReached * kMostReached.second < laid * kMostReached.first;
}

/// Squares apart by fewer than this in a row are copied as one stretch: each copy costs a software driver about what
/// a few squares of pixels do.
constexpr int kMostSquaresBetweenDepthCopied = 4;

bool UsesDepth(const DrawCall& call) {
    const Shader* shader = call.material->GetShader();
    return !shader || shader->State().depth != DepthMode::Off;
}

/// Finds the rows of squares of the target that the calls which the still scenery does not hold may test or write
/// depth in, as rectangles, the only parts of the frame that need the scenery's depth: a software driver copies depth
/// at the cost of colour, and where few avatars stand most of the frame is still scenery under an interface that
/// clears its depth. False where the calls that move are too many for finding where to be worth it.
bool FindDepthParts(std::span<const DrawCall> calls, const std::vector<bool>& held, const ViewSettings& view,
                    const Target& target, std::vector<uint8_t>& reached, std::vector<glm::ivec4>& parts) {
    constexpr int kSquare = StillLayers::kSquare;
    parts.clear();
    if (static_cast<size_t>(std::ranges::count(held, false)) > kMostMovingCalls) return false;
    const int columns = (target.width + kSquare - 1) / kSquare;
    const int rows = (target.height + kSquare - 1) / kSquare;
    reached.assign(static_cast<size_t>(columns * rows), 0);
    const auto mark = [&](const StillRun::Rect& reach) {
        if (reach.width <= 0 || reach.height <= 0) return;
        const int lastColumn = std::min((reach.x + reach.width - 1) / kSquare, columns - 1);
        const int lastRow = std::min((reach.y + reach.height - 1) / kSquare, rows - 1);
        for (int row = std::max(reach.y, 0) / kSquare; row <= lastRow; ++row) {
            for (int column = std::max(reach.x, 0) / kSquare; column <= lastColumn; ++column) {
                reached[static_cast<size_t>(row * columns + column)] = 1;
            }
        }
    };
    for (size_t index = 0; index < calls.size(); ++index) {
        if (!held[index] && UsesDepth(calls[index])) {
            ForEachReach(calls[index], view.viewProjection, target.width, target.height, mark);
        }
    }
    for (int row = 0; row < rows; ++row) {
        const auto isReached = [&](int column) { return reached[static_cast<size_t>(row * columns + column)] != 0; };
        for (int column = 0; column < columns;) {
            if (!isReached(column)) {
                ++column;
                continue;
            }
            int end = column + 1;
            for (int next = end; next < columns && next - end < kMostSquaresBetweenDepthCopied; ++next) {
                if (isReached(next)) end = next + 1;
            }
            const int x = column * kSquare, y = row * kSquare;
            parts.emplace_back(x, y, std::min(end * kSquare, target.width) - x, std::min(kSquare, target.height - y));
            column = end;
        }
    }
    return true;
}

/// Calls `visit` with each stretch of squares side by side in a row that are reached and laid as `kind`, in the
/// picture's pixels.
template <class Visit>
void ForEachReached(const StillRun& run, const std::vector<uint8_t>& reached, StillRun::Square kind, Visit visit) {
    constexpr int kSquare = StillLayers::kSquare;
    const int columns = run.squareColumns;
    const int rows = static_cast<int>(run.squares.size()) / columns;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns;) {
            const auto isOne = [&](int at) {
                const auto square = static_cast<size_t>(row * columns + at);
                return reached[square] && run.squares[square] == kind;
            };
            if (!isOne(column)) {
                ++column;
                continue;
            }
            int end = column + 1;
            while (end < columns && isOne(end)) ++end;
            const int x = column * kSquare, y = row * kSquare;
            visit(StillRun::Rect{x, y, std::min(end * kSquare, run.rect.width) - x,
                                 std::min(kSquare, run.rect.height - y)});
            column = end;
        }
    }
}

/// Copies a part of a picture that is kept like the window, in its pixels, into the window at `x`, `y`.
void CopyIntoWindow(GlDevice& device, const RenderTexture& picture, const StillRun::Rect& part, int x, int y) {
    device.CopyIntoWindow(picture, part.x, part.y, x, y, part.width, part.height);
    ++Service<Shared>().statistics.drawCalls;
}

/// Lays a run's picture whole over the target: without blending where it is opaque, where `copiesOpaqueParts` by
/// copying those into the window, and in their colour where its squares hold one.
void LayWhole(GlDevice& device, const StillRun& run, bool copiesOpaqueParts) {
    if (copiesOpaqueParts) {
        // What a later picture hides is left out of the copies, as it is of the calls.
        for (const StillRun::Rect& part : run.opaqueParts) {
            CopyIntoWindow(device, *run.picture, part, run.rect.x + part.x, run.rect.y + part.y);
        }
    } else if (!run.opaqueQuad->vertices.empty()) {
        Draw(device,
             {.mesh = run.opaqueQuad.get(), .material = &Service<Shared>().copy, .mainTexture = run.picture.get()}, {});
    }
    if (!run.colourQuad->vertices.empty()) {
        Draw(device, {.mesh = run.colourQuad.get(), .material = &Service<Shared>().composeColour}, {});
    }
    if (!run.quad->vertices.empty()) {
        Draw(device, {.mesh = run.quad.get(), .material = &Service<Shared>().compose, .mainTexture = run.picture.get()},
             {});
    }
}

/// Starts the frame as a copy of the picture of the still scenery, drawn first if it is new, in place of clearing the
/// target; false where the frame is to be drawn as it comes. Where the next view's first still run can be laid over
/// the scenery, the frame starts from the overlaid picture, with the scenery alone put back where the calls that move
/// below the run reach.
bool StartFromStillScenery(GlDevice& device, StillScenery* scenery, std::span<const DrawCall> calls,
                           std::span<const DrawCall> opaque, const Camera& camera, const ViewSettings& view,
                           const Target& target, PreparedView* next) {
    if (!scenery) return false;
    scenery->Plan(opaque, view, target.width, target.height, !target.texture);
    if (!scenery->IsUsed()) return false;
    if (scenery->IsNew()) {
        device.Begin(scenery->Picture(), camera.backgroundColor, true);
        for (size_t index = 0; index < opaque.size(); ++index) {
            if (scenery->Holds(index)) Draw(device, opaque[index], view);
        }
        DrawSky(device, camera, view);
    }
    std::vector<bool>& held = Service<Shared>().held;
    held.assign(calls.size(), false);
    for (size_t index = 0; index < opaque.size(); ++index) held[index] = scenery->Holds(index);
    StillRun* overlay = RunToOverlay(next, target);
    std::vector<uint8_t>& reached = Service<Shared>().reached;
    if (overlay && !MarkReached(*overlay, calls, held, view, target, reached)) overlay = nullptr;
    if (overlay && !scenery->IsOverlaidWith(*overlay)) {
        if (device.CopyFrame(scenery->Picture(), &scenery->Overlaid())) {
            LayWhole(device, *overlay, false);
            scenery->NoteOverlaidWith(*overlay);
        } else {
            overlay = nullptr;
        }
    }
    // A view after this one that clears nothing would find the depth as this one leaves it.
    Shared& shared = Service<Shared>();
    const bool nextClearsDepth = !next || next->camera->clearMode != ClearMode::Nothing;
    const bool copiesDepthInParts =
        nextClearsDepth && FindDepthParts(calls, held, view, target, shared.depthReached, shared.depthParts);
    const auto depthParts =
        copiesDepthInParts ? std::optional(std::span<const glm::ivec4>(shared.depthParts)) : std::nullopt;
    if (!device.CopyFrame(overlay ? scenery->Overlaid() : scenery->Picture(), target.texture, depthParts)) {
        Log::Warning("The device cannot copy a frame with its depth; the still scenery is drawn in every frame");
        scenery->GiveUp();
        return false;
    }
    ++Service<Shared>().statistics.drawCalls;
    if (!overlay) return true;
    next->isOverlaid = true;
    ++Service<Shared>().statistics.overlaidViews;
    // The scenery's own pixels go back under the squares that the moving calls reach, which the run is laid over again.
    for (const StillRun::Square kind : {StillRun::Square::Blended, StillRun::Square::Opaque}) {
        ForEachReached(*overlay, reached, kind, [&](const StillRun::Rect& part) {
            const StillRun::Rect inTarget{overlay->rect.x + part.x, overlay->rect.y + part.y, part.width, part.height};
            CopyIntoWindow(device, scenery->Picture(), inTarget, inTarget.x, inTarget.y);
        });
    }
    return true;
}

PreparedView Prepare(GlDevice& device, const Camera& camera, const Target& target) {
    const float aspect = static_cast<float>(target.width) / target.height;
    PreparedView prepared{.camera = &camera, .list = &Collect(camera, aspect)};
    prepared.view = {.viewProjection = camera.ViewProjection(aspect), .cameraPosition = camera.GetNode().Position()};
    Lighting::Current().Illuminate(prepared.view, prepared.list->cameraToWorld, camera.layerMask);
    prepared.still = StillLayersFor(device, camera, target);
    if (prepared.still) DrawStillRuns(device, *prepared.still, prepared.list->calls, prepared.view, target);
    return prepared;
}

/// Lays a run over the target: the squares that the view before reached where it laid the run already, else whole.
void LayRun(GlDevice& device, StillLayers& still, const StillRun& run, bool isOverlaid, const Target& target) {
    if (isOverlaid) {
        Mesh& blended = Service<Shared>().reachedQuad;
        blended.Clear();
        const std::vector<uint8_t>& reached = Service<Shared>().reached;
        ForEachReached(run, reached, StillRun::Square::Blended,
                       [&](const StillRun::Rect& part) { still.AddPictureQuad(blended, run, part); });
        blended.MarkChanged();
        ForEachReached(run, reached, StillRun::Square::Opaque, [&](const StillRun::Rect& part) {
            CopyIntoWindow(device, *run.picture, part, run.rect.x + part.x, run.rect.y + part.y);
        });
        if (!blended.vertices.empty()) {
            Draw(device, {.mesh = &blended, .material = &Service<Shared>().compose, .mainTexture = run.picture.get()},
                 {});
        }
        return;
    }
    LayWhole(device, run, run.isLikeWindow && !target.texture);
}

void DrawPrepared(GlDevice& device, const PreparedView& prepared, const Target& target, PreparedView* next) {
    const Camera& camera = *prepared.camera;
    const DrawList& list = *prepared.list;
    const ViewSettings& view = prepared.view;
    StillLayers* still = prepared.still;

    const auto firstTransparent = std::ranges::partition_point(list.calls, IsOpaque);
    const std::span opaque(list.calls.begin(), firstTransparent);
    StillScenery* scenery = StillSceneryFor(device, camera, target);
    const bool isStarted = StartFromStillScenery(device, scenery, list.calls, opaque, camera, view, target, next);
    if (!isStarted) {
        target.Begin(device, ClearsAll(camera) ? std::optional(camera.backgroundColor) : std::nullopt,
                     camera.clearMode != ClearMode::Nothing);
    }
    for (size_t index = 0; index < opaque.size(); ++index) {
        if (!isStarted || !scenery->Holds(index)) Draw(device, opaque[index], view);
    }
    if (!isStarted) DrawSky(device, camera, view);
    // Opaque calls write depth, so a view that has any keeps no runs among the transparent ones.
    std::span<StillRun> runs = still ? still->Runs() : std::span<StillRun>();
    const auto first = static_cast<size_t>(firstTransparent - list.calls.begin());
    for (size_t index = first; index < list.calls.size();) {
        if (!runs.empty() && runs.front().first == index) {
            const StillRun& run = runs.front();
            runs = runs.subspan(1);
            device.Hide(HiddenBy(runs));
            LayRun(device, *still, run, prepared.isOverlaid && index == 0, target);
            index = run.end;
            continue;
        }
        device.Hide(HiddenBy(runs));
        Draw(device, list.calls[index++], view);
    }
    device.Hide(glm::ivec4(0));
}

bool IsEnabledPostEffect(const Component& component) {
    const auto* effect = dynamic_cast<const PostEffect*>(&component);
    return effect && effect->IsEnabled();
}

void ApplyPostEffects(const Camera& camera, RenderTexture& target) {
    for (const auto& component : camera.GetNode().Components()) {
        auto* effect = dynamic_cast<PostEffect*>(component.get());
        if (!effect || !effect->IsEnabled()) continue;
        const auto source = RenderTexture::Temporary({target.Width(), target.Height()});
        Blit(target, *source);
        effect->Process(*source, target);
    }
}

void DrawCameraInto(const Camera& camera, const Target& target) {
    GlDevice* device = GlDevice::Current();
    if (!device) return;
    ++Service<Shared>().statistics.cameras;
    DrawPrepared(*device, Prepare(*device, camera, target), target, nullptr);
    if (target.texture) ApplyPostEffects(camera, *target.texture);
}

void DrawScreenCamerasInto(const Target& target) {
    GlDevice* device = GlDevice::Current();
    if (!device) return;
    target.Begin(*device, Color::kBlack, true);
    std::vector<PreparedView>& views = Service<ScreenViews>().views;
    views.clear();
    for (const Camera* camera : Camera::All()) {
        if (!camera->target) views.push_back(Prepare(*device, *camera, target));
    }
    for (size_t index = 0; index < views.size(); ++index) {
        ++Service<Shared>().statistics.cameras;
        DrawPrepared(*device, views[index], target, index + 1 < views.size() ? &views[index + 1] : nullptr);
        if (target.texture) ApplyPostEffects(*views[index].camera, *target.texture);
    }
}

void DrawTargetCameras() {
    Service<Shared>().statistics = {};
    for (const Camera* camera : Camera::All()) {
        if (camera->target) DrawCamera(*camera, *camera->target);
    }
}

}  // namespace

void DrawFrame(RenderTexture& screen) {
    DrawTargetCameras();
    DrawScreenCameras(screen);
}

bool CanDrawIntoWindow() {
    return std::ranges::none_of(Camera::All(), [](const Camera* camera) {
        return !camera->target && std::ranges::any_of(camera->GetNode().Components(), [](const auto& component) {
            return IsEnabledPostEffect(*component);
        });
    });
}

void DrawFrameIntoWindow(int width, int height) {
    DrawTargetCameras();
    DrawScreenCamerasInto({.width = width, .height = height});
}

const FrameStatistics& Statistics() {
    return Service<Shared>().statistics;
}

void ForgetStillDrawing() {
    for (const Camera* camera : Camera::All()) {
        camera->KeptStillLayers().reset();
        camera->KeptStillScenery().reset();
    }
}

void DrawFromStillPictures(bool on) {
    Service<Shared>().drawsFromStillPictures = on;
}

void DrawScreenCameras(RenderTexture& target) {
    DrawScreenCamerasInto(Target::Of(target));
}

void DrawCamera(const Camera& camera, RenderTexture& target) {
    DrawCameraInto(camera, Target::Of(target));
}

const DrawList& Collect(const Camera& camera, float aspect) {
    DrawList& list = camera.m_view;
    list.cameraToWorld = camera.CameraToWorld();
    list.calls.clear();
    const Frustum frustum(camera.ViewProjection(aspect));
    const Vec3 eye = list.cameraToWorld[3];
    const Vec3 forward = list.cameraToWorld[2];
    const float halfHeightAtOneMetre = camera.HalfExtentAt(1, aspect).y;

    // Only the renderers of the layers that the camera sees, from lists of their own, so that no other renderer, nor
    // any node, is read to find them.
    std::vector<Renderer*>& onLayers = Service<Shared>().onLayers;
    Renderer::GatherOnLayers(camera.layerMask, onLayers);

    const uint64_t frame = Time::Frame();
    Service<Shared>().lastViewedFrame = frame;
    // Most renderers are drawn, or culled, as they were in the last frame: for those that were culled, only what their
    // bounds need is asked for. A crowd's skins far outside the view are most of the view's renderers.
    const auto isExpectedSeen = [frame](const Renderer& renderer) { return renderer.m_submittedFrame + 1 >= frame; };
    for (size_t index = 0; index < onLayers.size(); ++index) {
        if (index + kFetchAhead < onLayers.size()) FetchAhead(onLayers[index + kFetchAhead]);
        if (index + kFetchPartsAhead < onLayers.size()) {
            const Renderer* ahead = onLayers[index + kFetchPartsAhead];
            if (isExpectedSeen(*ahead)) {
                FetchMaterialList(*ahead);
                ahead->FetchParts();
            } else {
                ahead->FetchBoundsParts();
            }
        }
        if (index + kFetchPartsOfPartsAhead < onLayers.size()) {
            const Renderer* ahead = onLayers[index + kFetchPartsOfPartsAhead];
            if (isExpectedSeen(*ahead)) {
                FetchMaterials(*ahead);
                ahead->FetchPartsOfParts();
            } else {
                ahead->FetchBoundsPartsOfParts();
            }
        }
        Renderer* renderer = onLayers[index];
        const std::optional<BoundingSphere> bounds = renderer->WorldBounds();
        const float outside = bounds ? frustum.Clearance(*bounds) : 0;
        const float distance = glm::dot((bounds ? bounds->center : renderer->GetNode().Position()) - eye, forward);
        const float cullDistance = camera.layerCullDistances.at(renderer->m_listedLayer);
        const float beyond = cullDistance > 0 ? distance - (bounds ? bounds->radius : 0) - cullDistance : 0;
        if (std::max(outside, beyond) <= Renderer::kNearViewMargin) {
            renderer->m_nearViewFrame = frame;
            if (renderer->nearViewNote) renderer->nearViewNote->frame = frame;
        }
        if (outside > 0 || beyond > 0) continue;

        // A camera inside the bounds sees them fill its view.
        const float halfHeight =
            camera.orthographic ? halfHeightAtOneMetre : halfHeightAtOneMetre * std::max(distance, camera.nearPlane);
        const float share = bounds && halfHeight > 0 ? bounds->radius / halfHeight : 1;
        const bool seenBefore = renderer->m_submittedFrame == frame;
        renderer->m_shareOfView = seenBefore ? std::max(renderer->m_shareOfView, share) : share;
        renderer->m_submittedFrame = frame;
        const size_t first = list.calls.size();
        renderer->Submit(list);
        for (DrawCall& call : std::span(list.calls).subspan(first)) {
            call.sortingOrder = renderer->sortingOrder;
            call.distance = distance;
        }
    }
    SortForDrawing(list.calls, list.sortedFrom);
    return list;
}

uint64_t LastViewedFrame() {
    return Service<Shared>().lastViewedFrame;
}

bool AreFramesViewed() {
    const uint64_t viewed = LastViewedFrame();
    return viewed > 0 && viewed + 1 >= Time::Frame();
}

void WarmUpShaders() {
    GlDevice* device = GlDevice::Current();
    if (!device) return;
    for (const auto& shader : Shader::All()) device->WarmUp(*shader);
}

void Upload(const Texture& texture) {
    if (GlDevice* device = GlDevice::Current()) device->Upload(texture);
}

void Blit(const Texture& source, RenderTexture& destination) {
    Blit(source, destination, Service<Shared>().copy);
}

void Blit(const Texture& source, RenderTexture& destination, const Material& material, int pass) {
    GlDevice* device = GlDevice::Current();
    if (!device) return;
    device->Begin(destination, std::nullopt, false);
    Draw(*device, {.mesh = &Service<Shared>().fullScreen, .material = &material, .mainTexture = &source, .pass = pass},
         {});
}

void FinishSoftwareDrawing() {
    GlDevice* device = GlDevice::Current();
    if (device && device->IsSoftware()) device->Finish();
}

// With a program of ours rather than the driver's own blit: a software driver builds the program of its blit anew for
// every context, which cost the first frame some 50 ms, while it keeps ours in its cache from one start to the next.
void Present(const RenderTexture& frame) {
    GlDevice* device = GlDevice::Current();
    if (!device) return;
    device->BeginWindow(frame.Width(), frame.Height());
    Draw(*device, {.mesh = &Service<Shared>().fullScreen, .material = &Service<Shared>().copy, .mainTexture = &frame},
         {});
}

}  // namespace Engine::Graphics
