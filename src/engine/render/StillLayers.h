/// Where the processor draws, each blended layer of an interface costs every pixel that it covers in every frame,
/// though most of them keep still while a few shine, turn or fade. So a view's runs of calls that have kept still for
/// a while are drawn once into pictures of their own, and each frame lays those pictures over what is below them, in
/// their places among the calls that change. Colours are premultiplied, so a run drawn over transparent black and laid
/// over the rest gives what drawing it there gives, but for a unit of rounding here and there.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/DrawCall.h"
#include "engine/render/Image.h"
#include "engine/render/Mesh.h"

namespace Engine {

class RenderTexture;

/// A run of a view's calls, drawn from a picture.
struct StillRun {
    /// A rectangle of pixels, from the target's bottom left corner.
    struct Rect {
        int x = 0, y = 0, width = 0, height = 0;
    };

    size_t first = 0;
    size_t end = 0;
    Rect rect;
    /// Holds the run's drawing in its bottom left corner, the rectangle's size.
    std::shared_ptr<RenderTexture> picture;
    /// Lays the picture over the rectangle.
    std::unique_ptr<Mesh> quad;
    /// The pixels of the target that the picture covers opaquely, which hide whatever is drawn before it there; empty
    /// where they are too few to be worth leaving out.
    Rect hiding;
    /// The picture is to be drawn in this frame.
    bool isNew = false;
};

class StillLayers {
public:
    /// Calls must have kept still for so many frames drawn to join a run, so that one that changes in every frame or
    /// every few, as one that blinks does, does not have the runs around it drawn anew each time. Not many more: until
    /// a run that changed has settled again its calls are drawn as they come, and at the frame cap half a second of
    /// that, each time a part of the login window changed, cost it about a sixth of its processor time.
    static constexpr int kSettlingFrames = 8;
    /// At most so many pictures, which together hold at most so many targets' pixels: a still backdrop, a still layer
    /// between changing ones and a still box over them, each as large as the screen.
    static constexpr size_t kMostRuns = 3;
    static constexpr int64_t kMostTargets = 3;

    /// What a call depends on, so that the same print draws the same pixels.
    struct Print {
        const Mesh* mesh = nullptr;
        uint64_t meshRevision = 0;
        const Material* material = nullptr;
        uint64_t materialRevision = 0;
        const PropertyBlock* properties = nullptr;
        uint64_t propertiesRevision = 0;
        const Texture* mainTexture = nullptr;
        uint64_t mainTextureRevision = 0;
        const Texture* lightmap = nullptr;
        uint64_t lightmapRevision = 0;
        Vec4 lightmapScaleOffset{0};
        Mat4 objectToWorld{1};
        std::array<ClipRegion, DrawCall::kMaxClipRegions> clips{};
        size_t clipCount = 0;
        uint32_t submesh = 0;
        int pass = 0;
        bool keepable = false;

        bool operator==(const Print&) const = default;
    };

    /// What a view depends on beyond its calls.
    struct ViewPrint {
        Mat4 viewProjection{1};
        Vec3 cameraPosition{0}, portraitDirection{0}, keyDirection{0}, keyColor{0}, skyLight{0}, groundLight{0};
        std::array<Vec4, ViewSettings::kMaxPointLights> pointPlaces{};
        std::array<Vec3, ViewSettings::kMaxPointLights> pointColors{};
        size_t pointCount = 0;
        Vec3 fog{0}, fogColor{0};
        int width = 0, height = 0;

        bool operator==(const ViewPrint&) const = default;
    };

    static Print PrintOf(const DrawCall& call);
    static ViewPrint PrintOf(const ViewSettings& view, int width, int height);

    /// Whether a call may be drawn into a picture at all: blended, writing no depth and moved by no skin.
    static bool CanKeep(const DrawCall& call);

    /// Works out which runs of the calls are drawn from pictures in this frame, drawn into a target of this size in
    /// pixels whose depth holds only its clearing. The calls are in drawing order.
    void Plan(std::span<const DrawCall> calls, const ViewSettings& view, int width, int height);
    /// In the order of their calls.
    std::span<StillRun> Runs() { return std::span(m_runs.data(), m_runCount); }
    /// The view that draws a run into its picture: the run's rectangle falls on the picture's corner, pixel for pixel.
    const ViewSettings& PictureView(const ViewSettings& view, const StillRun& run);
    /// Puts so many rows of a run's picture, from one counted from the bottom, into a span of as many of its rows.
    using RowReader = std::function<void(int first, int rows, std::span<Color32> into)>;
    /// Finds what a run's picture, once drawn, hides of the calls before it, from what the picture holds.
    void FindHiding(StillRun& run, const RowReader& read);
    /// Of the runs that follow a call, the one that hides the most of it; null where none hides anything.
    static const StillRun* MostHiding(std::span<const StillRun> later);
    /// Lets go of the pictures.
    void Clear();

private:
    /// A call as it was in the frames before.
    struct Slot {
        Print print;
        /// The frames drawn in a row in which it was the same.
        int stillFrames = 0;
        /// The pixels that it may cover, once worked out for this print.
        std::optional<StillRun::Rect> rect;
    };

    StillRun::Rect RectOf(size_t call, const DrawCall& drawn);

    std::vector<Slot> m_slots;
    /// The calls of the last frame.
    size_t m_callCount = 0;
    ViewPrint m_view;
    ViewSettings m_pictureView;
    /// The runs of this frame first, then those of the last that are not kept, whose pictures a new run may take.
    std::array<StillRun, 2 * kMostRuns> m_runs;
    size_t m_runCount = 0;
    /// The pixels of a target.
    int m_width = 0;
    int m_height = 0;
    /// Kept with their memory, for finding what pictures hide.
    std::vector<Color32> m_readRows;
    std::vector<int> m_opaqueHeights;
    std::vector<int> m_risingColumns;
};

}  // namespace Engine
