/// Draws the widgets below it, down to the next panel, in a few draw calls, and may clip them. Moving a panel costs
/// nothing, and scrolling one costs nothing within a clip's breadth each way of where it was built; its meshes are
/// rebuilt when a widget in it changes, and when it has scrolled that far. In a panel that stands in the world,
/// widgets that only move or fade, out of sight and back as well, are written again where they lie in its meshes, and
/// the others cost nothing.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/ui/Frame.h"

namespace Engine {

struct Batch;
class PanelRenderer;
class Texture;
class Widget;

/// Draws an effect among a panel's widgets and below the panels that follow.
class EffectSorter : public Component {
    REFLECTED(EffectSorter, Component)

    /// Numbers the effect's materials after `baseQueue`, and gives the number of queues to set aside.
    virtual int UpdateRendererQueue(int baseQueue) = 0;

    /// Without a depth the effect draws above all its panel's widgets. With one it draws above those of that depth and
    /// less, and below those of greater depth: a tile's sparkles go over its picture and under its words.
    std::optional<int> Depth() const { return m_depth; }
    void SetDepth(std::optional<int> depth) { m_depth = depth; }

private:
    std::optional<int> m_depth;
};

class Panel final : public Frame {
    REFLECTED(Panel, Frame)

    /// Anything fainter is not drawn.
    static constexpr float kFaintestAlpha = 0.002f;

    /// Orders the panels that share an enclosing panel; equal depths go in the order of the tree. They all draw after
    /// the enclosing panel's own widgets, or before them when the depth is negative.
    int Depth() const { return m_depth; }
    void SetDepth(int depth);
    /// Its place among all panels when they were last drawn.
    int DrawOrder() const { return m_drawOrder; }

    float Alpha() const override { return m_alpha; }
    void SetAlpha(float alpha) override { m_alpha = Clamp01(alpha); }

    /// Whether it stands in a 3D scene, where its widgets face any way and have no pixels to line up with.
    bool IsInWorld() const { return m_inWorld; }
    void SetInWorld(bool inWorld);

    /// The clip rectangle with its offset. A panel that does not clip is as large as the screen, whatever its anchors.
    Rect LocalRect() const override;

    bool Clips() const { return m_clips; }
    void SetClip(Vec2 center, Vec2 size);
    Vec2 ClipCenter() const { return m_clipCenter; }
    Vec2 ClipSize() const { return m_clipSize; }
    /// Scrolling moves the panel one way and its clip offset the other.
    Vec2 ClipOffset() const { return m_clipOffset; }
    void SetClipOffset(Vec2 offset);
    /// How far inside the clip's edges the fading begins.
    Vec2 Softness() const { return m_softness; }
    void SetSoftness(Vec2 softness) { m_softness = softness; }

    /// Whether the point or some part of the frame is inside the clips of this panel and of those around it.
    bool Shows(const Vec3& worldPoint) const;
    bool Shows(const Frame& frame) const;

    int DrawCallCount() const;
    /// How often its meshes have been built.
    int BuildCount() const { return m_buildCount; }
    /// How many of the nodes down to its widgets its last refresh looked at: where nothing has changed below a node,
    /// the node is passed over with all below it.
    int RefreshedCount() const { return m_refreshedCount; }
    /// The same for its last arranging. In a panel in the world, a node below which nothing has changed is passed over
    /// where every frame below it that is anchored follows a frame below it too: a plate's pill follows its label.
    int ArrangedCount() const { return m_arrangedCount; }
    /// Whether the widget was among those that it drew when it last listed them.
    bool Holds(const Widget& widget) const;
    /// The render queue of the draw call that drew the widget when the panel was last drawn; none when it drew nothing.
    std::optional<int> QueueOf(const Widget& widget) const;

    /// After the clip's offset or size has changed.
    CallbackList<> onClipMove;
    std::vector<Handle<EffectSorter>> uiEffectList;

private:
    friend class Frame;
    friend class PanelStack;
    friend class Widget;

    /// A node on the way to a widget or a nested panel, as it was when the meshes were last built.
    struct Member {
        Node* node = nullptr;
        size_t parent = 0;
        Widget* widget = nullptr;
        Panel* panel = nullptr;
        uint32_t version = 0;
        /// One past the last member below it, in the order of the tree.
        size_t end = 0;
        /// It or a member below it is a nested panel, which refreshes itself.
        bool holdsPanel = false;
        /// In a panel in the world, the frames anchored at it and below it all follow frames below it, so that their
        /// anchoring holds until something below it changes.
        bool anchorsWithin = false;
        bool moved = false;
        bool faded = false;
        /// Moved or faded since the last build, and not rebuilt: its vertices are written again where they went.
        bool rewrite = false;
        /// And faded, so that its colours are written again too.
        bool refade = false;
        float alpha = 0;
        Mat4 toPanel{1};
        /// Where the last build put its vertices; no batch when it drew nothing.
        Batch* batch = nullptr;
        size_t firstVertex = 0;
        /// The node's local matrix at `version`: a plate's widgets mostly stay where they are on a plate that moves.
        Mat4 local{1};
    };

    /// What became of a widget's drawing in a refresh.
    enum class Change { None, Placement, Shape };

    /// What the members can need at most: every node below the panel, active or not, down to the nested panels.
    struct Needs {
        /// A panel with more textures makes the rest of its batches when it first needs them.
        static constexpr size_t kMostTextures = 16;

        size_t members = 0;
        size_t widgets = 0;
        size_t nested = 0;
        size_t vertices = 0;
        std::array<const Texture*, kMostTextures> textures{};
        size_t textureCount = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Place(const Rect& rect) override;
    bool IsScreen() const override { return !m_clips; }
    void OnContentsChanged() { m_membersAreStale = true; }

    // The steps of a frame, each of which goes on into the nested panels.
    void Arrange();
    void Refresh(const Panel* outer, float outerAlpha, bool reshapeAll);
    void Number(int& drawOrder, int& queue);

    /// Gives the member lists and the batches the room that the members can need, so that the frame in which the
    /// panel is first shown, or a hidden part of it, takes no memory.
    void Prepare();
    /// Prepares it before the next frame is drawn, whether it is shown or not: a widget's room or texture changed.
    void AskToPrepare();
    void Count(Node& node, Needs& needs);
    void ListMembers();
    void AddMembers(Node& node, size_t parent);
    void FindAnchorsWithin();
    static Change RefreshShape(Widget& widget, bool movedOrFaded, bool reshape);
    void Build();
    /// Where a clipping panel on the screen builds its widgets: a widget that lies wholly outside its clip, grown by
    /// the clip's breadth each way, adds nothing to its meshes. A long list scrolls that far before it is built again.
    std::optional<Rect> BuiltArea() const;
    /// Writes again only the widgets that have moved or faded, where their batches stay as they were.
    void Rewrite();
    /// Whether its effects ask for other depths among its widgets than the last build made room for.
    bool EffectDepthsChanged() const;
    /// Whether the effect draws among the widgets in the room that the last build made for its depth.
    bool DrawsAmongWidgets(const EffectSorter& effect) const;
    void NumberOwnDrawing(int& queue);

    int m_depth = 0;
    float m_alpha = 1;
    bool m_inWorld = false;
    bool m_clips = false;
    Vec2 m_clipCenter{0};
    Vec2 m_clipSize{100, 100};
    Vec2 m_clipOffset{0};
    Vec2 m_softness{0};
    std::optional<int> m_firstQueue;  ///< Fixes its render queues, which otherwise follow the previous panel's.
    FIELDS(m_depth, m_alpha, m_inWorld, m_clips, m_clipCenter, m_clipSize, m_clipOffset, m_softness, m_firstQueue)

    Handle<PanelRenderer> m_renderer;
    std::vector<Member> m_members;        // in the order of the tree, from the panel's own node
    std::vector<size_t> m_widgetOrder;    // indices of members, in drawing order
    std::vector<Handle<Panel>> m_nested;  // in drawing order
    bool m_membersAreStale = true;
    /// Members listed anew are all refreshed, whatever their nodes note.
    bool m_refreshesAll = true;
    /// And arranged, as they are after a refresh that shaped every widget anew, which may have changed their sizes.
    bool m_arrangesAll = true;
    bool m_meshesAreStale = true;
    /// What the last build took in, where it left out widgets beyond it (`BuiltArea`).
    std::optional<Rect> m_builtArea;
    /// The glyph sheet's generation that its shapes were last refreshed against.
    unsigned m_sheetGeneration = 0;
    bool m_isPrepareAsked = false;
    int m_drawOrder = 0;
    int m_buildCount = 0;
    int m_refreshedCount = 0;
    int m_arrangedCount = 0;
};

}  // namespace Engine
