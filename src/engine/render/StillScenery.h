/// Where the processor draws, the opaque part of a view, a city with its ground and its sky, takes most of a frame,
/// though it keeps still for as long as the camera does and only a few avatars move in it. Opaque calls cover each
/// other by their depths alone, whatever order they come in, so those that have kept still for a while are drawn once,
/// with the sky, into a picture that keeps its depth; each frame starts as a copy of it and draws only the opaque calls
/// that change, and all that is see-through, as before. A picture for the window keeps its pixels as the window does,
/// which a software driver copies as memory.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/StillLayers.h"

namespace Engine {

class RenderTexture;

class StillScenery {
public:
    /// Whether the calls may be drawn in any order: each writes depth and blends nothing.
    static bool IsOrderFree(std::span<const DrawCall> opaque);

    /// Works out which of a view's opaque calls, in drawing order, the picture holds in this frame, for a target of
    /// this size in pixels that the view clears, which is the window's back buffer where `isWindow`.
    void Plan(std::span<const DrawCall> opaque, const ViewSettings& view, int width, int height, bool isWindow);
    /// Whether this frame starts from the picture.
    bool IsUsed() const { return m_isUsed; }
    /// Whether the picture is to be drawn in this frame, of the calls that it holds and then the sky.
    bool IsNew() const { return m_isNew; }
    /// Whether the picture holds the call at this place among the opaque ones.
    bool Holds(size_t call) const { return m_isUsed && m_held[call]; }
    /// Has the size of the target, and depth, and is kept like the window for the window.
    RenderTexture& Picture() const { return *m_picture; }
    /// For a device that cannot copy the picture into the target: the frames are drawn as they were.
    void GiveUp();

    /// The picture with the interface's first still picture laid over it, where the interface's camera comes next: each
    /// frame starts from it, and only the squares of the interface's picture that something moving below it reaches
    /// are laid again. Of the picture's format.
    RenderTexture& Overlaid();
    /// Whether the overlaid picture was made from the picture as it is now, with this picture of the interface laid
    /// over it at this rectangle; and takes note that it is, for the next frame's asking.
    bool IsOverlaidWith(const StillRun& run) const;
    void NoteOverlaidWith(const StillRun& run);

private:
    /// Which call it is, from frame to frame, wherever the order of drawing puts it.
    struct Key {
        const Mat4* objectToWorld = nullptr;
        const Mesh* mesh = nullptr;
        uint32_t submesh = 0;
        const Material* material = nullptr;
        const PropertyBlock* properties = nullptr;
        int pass = 0;

        auto operator<=>(const Key&) const = default;
    };

    struct Entry {
        Key key;
        StillLayers::Print print;
        int stillFrames = 0;
        uint32_t call = 0;
    };

    std::vector<Entry> m_entries;  // by key
    std::vector<Entry> m_last;     // the last frame's, by key
    /// The keys and prints that the picture was drawn from, by key, and the view that it was drawn in: a view that
    /// moved and came to rest elsewhere leaves its calls as they were, but not their pixels.
    std::vector<Entry> m_drawn;
    StillLayers::ViewPrint m_drawnView;
    std::vector<bool> m_held;
    StillLayers::ViewPrint m_view;
    std::shared_ptr<RenderTexture> m_picture;
    /// What the overlaid picture was made from: the revisions of the two pictures, and where the interface's lay.
    struct OverlaidFrom {
        const Texture* picture = nullptr;
        uint64_t pictureRevision = 0;
        const Texture* layer = nullptr;
        uint64_t layerRevision = 0;
        std::array<int, 4> rect{};

        bool operator==(const OverlaidFrom&) const = default;
    };
    OverlaidFrom OverlaidFromNow(const StillRun& run) const;
    std::shared_ptr<RenderTexture> m_overlaid;
    OverlaidFrom m_overlaidFrom;
    bool m_isUsed = false;
    bool m_isNew = false;
    bool m_givenUp = false;
};

}  // namespace Engine
