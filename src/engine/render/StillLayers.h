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
    /// Lays the picture over the rectangle, blended: once the picture is looked over, only where it holds something
    /// that is not opaque. A pixel that it leaves clear would leave the target as it was.
    std::unique_ptr<Mesh> quad;
    /// Lays the squares of the picture that hold one colour throughout, neither clear nor opaque, as a dimming shade's
    /// do, in that colour from their vertices, blended: a software driver then samples nothing for them.
    std::unique_ptr<Mesh> colourQuad;
    /// Lays the picture where it is opaque, without blending, which a software driver does at some two thirds of the
    /// cost; empty until the picture is looked over.
    std::unique_ptr<Mesh> opaqueQuad;
    /// The same parts, in the picture's pixels, for a picture that is copied into the window where it is opaque.
    std::vector<Rect> opaqueParts;
    /// The device keeps the picture's pixels as the window's (`RenderTextureFormat::likeWindow`), so that it shows
    /// upside down as it is sampled, and its opaque parts are copied into the window as memory.
    bool isLikeWindow = false;
    /// The pixels of the target that the picture covers opaquely, which hide whatever is drawn before it there; empty
    /// where they are too few to be worth leaving out.
    Rect hiding;
    /// How each square of the picture is laid, row by row from the bottom, `squareColumns` to a row, once the picture
    /// is looked over; a square of one colour counts as blended.
    enum class Square : uint8_t { LeftOut, Blended, Opaque };
    std::vector<Square> squares;
    int squareColumns = 0;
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
    /// A call that has kept still for so many frames and then changes, as a count-down does once a second, stays in
    /// its run, whose picture is drawn again in that frame: falling out of it for the settling frames each time cost
    /// the capital, whose main screen counts down in five places, about a tenth of a core at the frame cap. One that
    /// changes again before then falls out, as one that moves does.
    static constexpr int kSeldomChangingFrames = 4 * kSettlingFrames;
    /// At most so many pictures, which together hold at most so many targets' pixels: a still backdrop, a still layer
    /// between changing ones and a still box over them, each as large as the screen.
    static constexpr size_t kMostRuns = 3;
    static constexpr int64_t kMostTargets = 3;
    /// The side of the squares that a picture is laid in, in pixels.
    static constexpr int kSquare = 32;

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

    /// The pixels of a target of this size between two points in its pixels, and one more on each side for what the
    /// rasteriser's rounding puts beside the edges.
    static StillRun::Rect PixelsBetween(Vec2 lowest, Vec2 highest, int width, int height);
    /// From a target's clip space to its pixels.
    static Vec2 ToPixels(Vec2 clip, int width, int height) { return (clip * 0.5f + 0.5f) * Vec2(width, height); }
    /// Whether a call may be drawn into a picture at all: blended, writing no depth and moved by no skin.
    static bool CanKeep(const DrawCall& call);

    /// Works out which runs of the calls are drawn from pictures in this frame, drawn into a target of this size in
    /// pixels whose depth holds only its clearing, the window's back buffer or a texture. The calls are in drawing
    /// order.
    void Plan(std::span<const DrawCall> calls, const ViewSettings& view, int width, int height, bool isWindow);
    /// In the order of their calls.
    std::span<StillRun> Runs() { return std::span(m_runs.data(), m_runCount); }
    /// The view that draws a run into its picture: the run's rectangle falls on the picture's corner, pixel for pixel.
    const ViewSettings& PictureView(const ViewSettings& view, const StillRun& run);
    /// Puts so many rows of a run's picture, from one counted from the bottom, into a span of as many of its rows.
    using RowReader = std::function<void(int first, int rows, std::span<Color32> into)>;
    /// Looks over what a run's picture holds, once drawn: what it hides of the calls before it, and where it is laid,
    /// blended or not, square by square of `kSquare` pixels. The run tells whether the picture is kept like the window.
    void LookOver(StillRun& run, const RowReader& read);
    /// Of the runs that follow a call, the one that hides the most of it; null where none hides anything.
    static const StillRun* MostHiding(std::span<const StillRun> later);
    /// Lets go of the pictures.
    void Clear();
    /// Adds to a mesh a quad that lays a part of a run's picture, in its pixels, over the same pixels of its rectangle,
    /// its corners of this colour.
    void AddPictureQuad(Mesh& mesh, const StillRun& run, const StillRun::Rect& part, Color32 colour = {}) const;

private:
    /// A call as it was in the frames before.
    struct Slot {
        Print print;
        /// The frames drawn in a row in which it was the same.
        int stillFrames = 0;
        /// Its last change came after it had kept still for long, and it stays in its run until it changes again.
        bool staysInRun = false;

        bool IsSettled() const { return stillFrames >= kSettlingFrames || staysInRun; }
        /// The pixels that it may cover, once worked out for this print.
        std::optional<StillRun::Rect> rect;
    };

    StillRun::Rect RectOf(size_t call, const DrawCall& drawn);
    /// Lays a row of squares of a run's picture, those of each kind side by side as one quad, from the picture's row
    /// `bottom`, this many high.
    void LaySquares(StillRun& run, int bottom, int height);
    /// Adds the strips still growing to the run's quads.
    void LayStrips(StillRun& run);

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
    /// What each square of the row being read holds, and the colour of its first pixel.
    std::vector<uint8_t> m_squares;
    std::vector<Color32> m_squareColours;
    /// Squares of a kind side by side, in the picture's pixels; those of one colour, of the same colour.
    struct Strip {
        StillRun::Rect part;
        bool isOpaque = false;
        std::optional<Color32> colour;
    };
    /// Those that grow taller as long as the rows above lie alike, and those of the last row of squares.
    std::vector<Strip> m_strips;
    std::vector<Strip> m_rowStrips;
};

}  // namespace Engine
