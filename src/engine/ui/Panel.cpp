#include "engine/ui/Panel.h"

#include "engine/base/FetchAhead.h"
#include "engine/base/MatrixProduct.h"
#include "engine/base/Service.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"
#include "engine/text/GlyphSheet.h"
#include "engine/ui/PanelRenderer.h"
#include "engine/ui/PanelStack.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"

namespace Engine {
namespace {

/// A panel of name plates over a crowd has members spread over far more memory than the caches hold, so the processor
/// is asked for a member's node and widget this many members before they are read, while it works on those before.
constexpr size_t kFetchAhead = 4;

/// And a little later, once the widget has come, for its shape, which lies elsewhere.
constexpr size_t kFetchShapeAhead = 2;

// Of the node only its first line, which holds its versions: the member keeps the node's local matrix, and reads its
// placement only when it has changed. Asking past the end of a smaller widget reads nothing and can do no harm.
void FetchAhead(const Node* node, const Widget* widget) {
    constexpr size_t kWidgetBytes = 4 * Engine::kCacheLine;
    if (node) Engine::FetchAhead(node, Engine::kCacheLine);
    if (widget) Engine::FetchAhead(widget, kWidgetBytes);
}

struct FramesOnNode {
    Panel* panel = nullptr;
    Widget* widget = nullptr;
};

/// The first panel and the first widget on a node, in one pass over its components that asks each for its class
/// rather than casting it twice: the walks over a panel's tree do this for every node, every time they list it.
FramesOnNode FramesOn(const Node& node) {
    FramesOnNode frames;
    const Class& panelClass = Panel::StaticClass();
    const Class& widgetClass = Widget::StaticClass();
    for (const std::unique_ptr<Component>& component : node.Components()) {
        const Class& type = component->GetClass();
        if (&type == &panelClass) {
            if (!frames.panel) frames.panel = static_cast<Panel*>(component.get());
        } else if (!frames.widget && type.IsA(widgetClass)) {
            frames.widget = static_cast<Widget*>(component.get());
        }
    }
    return frames;
}

}  // namespace

REFLECT(EffectSorter);
REFLECT(Panel);

void Panel::SetDepth(int depth) {
    m_depth = depth;
    if (const Handle<Panel> outer = GetPanel()) outer->OnContentsChanged();
}

void Panel::SetInWorld(bool inWorld) {
    m_inWorld = inWorld;
    m_meshesAreStale = true;
}

Rect Panel::LocalRect() const {
    return m_clips ? RectAround(m_clipCenter + m_clipOffset, m_clipSize) : RectAround({0, 0}, UiRoot::ViewSize());
}

void Panel::SetClip(Vec2 center, Vec2 size) {
    m_clips = true;
    m_clipCenter = center;
    if (std::exchange(m_clipSize, size) != size) onClipMove();
}

void Panel::SetClipOffset(Vec2 offset) {
    if (std::exchange(m_clipOffset, offset) != offset) onClipMove();
}

bool Panel::Shows(const Vec3& worldPoint) const {
    if (m_clips && !LocalRect().Contains(GetNode().ToLocal(worldPoint))) return false;
    const Handle<Panel> outer = GetPanel();
    return !outer || outer->Shows(worldPoint);
}

bool Panel::Shows(const Frame& frame) const {
    if (m_clips) {
        const std::optional<Mat4> toPanel = RelativeMatrix(frame.GetNode(), GetNode());
        if (!toPanel || !LocalRect().Overlaps(Transformed(frame.LocalRect(), *toPanel))) return false;
    }
    const Handle<Panel> outer = GetPanel();
    return !outer || outer->Shows(frame);
}

bool Panel::Holds(const Widget& widget) const {
    return std::ranges::any_of(m_members, [&](const Member& member) { return member.widget == &widget; });
}

std::optional<int> Panel::QueueOf(const Widget& widget) const {
    const auto member = std::ranges::find(m_members, &widget, &Member::widget);
    if (member == m_members.end() || !member->batch || !m_renderer) return std::nullopt;
    const auto batches = m_renderer->batcher.Batches();
    const auto batch = std::ranges::find_if(batches, [&](const auto& each) { return each.get() == member->batch; });
    if (batch == batches.end()) return std::nullopt;
    return m_renderer->QueueOf(static_cast<size_t>(batch - batches.begin()));
}

int Panel::DrawCallCount() const {
    return m_renderer ? static_cast<int>(m_renderer->batcher.Batches().size()) : 0;
}

void Panel::OnEnable() {
    Prepare();
    OnContentsChanged();
    Service<PanelStack>().Add(*this);
    Frame::OnEnable();
}

void Panel::OnDisable() {
    Frame::OnDisable();
    Service<PanelStack>().Remove(*this);
    if (m_renderer) m_renderer->batcher.Forget();
}

void Panel::Place(const Rect& rect) {
    if (m_clips) SetClip(rect.Center() - Vec2(GetNode().LocalPosition()) - m_clipOffset, rect.Size());
}

// Arranging comes before the refresh, which takes the notes of changes off.
void Panel::Arrange() {
    FollowAnchors();
    if (m_membersAreStale) ListMembers();
    const bool arrangesAll = std::exchange(m_arrangesAll, false);
    m_arrangedCount = 0;
    for (size_t index = 0; index < m_members.size(); ++index) {
        const Member& member = m_members[index];
        if (index > 0 && !arrangesAll && member.anchorsWithin && !member.holdsPanel &&
            !member.node->HasChangedBelow()) {
            index = member.end - 1;
            continue;
        }
        ++m_arrangedCount;
        if (member.widget && member.widget->IsAnchored()) member.widget->FollowAnchors();
    }
    for (const Handle<Panel>& nested : m_nested) {
        if (nested) nested->Arrange();
    }
}

void Panel::AskToPrepare() {
    if (!std::exchange(m_isPrepareAsked, true)) Service<PanelStack>().AddUnprepared(*this);
}

void Panel::Prepare() {
    m_isPrepareAsked = false;
    if (!m_renderer) m_renderer = GetNode().GetOrAddComponent<PanelRenderer>();
    Needs needs;
    Count(GetNode(), needs);
    m_members.reserve(needs.members);
    m_widgetOrder.reserve(needs.widgets);
    m_nested.reserve(needs.nested);
    // Widgets that cut from the same texture share a draw call, and one more serves what overlaps them.
    m_renderer->batcher.Prepare(needs.textureCount + 1, needs.vertices);
}

// A nested panel is one member: it counts its own nodes, as it is enabled and whenever one of its widgets asks.
void Panel::Count(Node& node, Needs& needs) {
    ++needs.members;
    const auto [panel, widget] = FramesOn(node);
    if (panel && panel != this) {
        if (panel->IsEnabled()) ++needs.nested;
        return;
    }
    if (widget && widget->IsEnabled()) {
        ++needs.widgets;
        if (widget->m_shape) needs.vertices += widget->m_shape->vertices.capacity();
        const Texture* texture = widget->ShapeTexture();
        const auto known = std::span(needs.textures.begin(), needs.textureCount);
        if (texture && needs.textureCount < Needs::kMostTextures && std::ranges::find(known, texture) == known.end()) {
            needs.textures[needs.textureCount++] = texture;
        }
    }
    for (int child = 0; child < node.ChildCount(); ++child) Count(node.Child(child), needs);
}

void Panel::ListMembers() {
    m_membersAreStale = false;
    m_meshesAreStale = true;
    m_refreshesAll = m_arrangesAll = true;
    m_members.clear();
    AddMembers(GetNode(), 0);
    // Parents come before their children, so each member's extent is known once the members after it have told theirs.
    for (Member& member : m_members) {
        member.end = static_cast<size_t>(&member - m_members.data()) + 1;
        member.holdsPanel = member.panel != nullptr;
    }
    for (size_t index = m_members.size(); index-- > 1;) {
        Member& parent = m_members[m_members[index].parent];
        parent.end = std::max(parent.end, m_members[index].end);
        parent.holdsPanel |= m_members[index].holdsPanel;
    }
    FindAnchorsWithin();

    // By depth, and within a depth in the order of the tree. The sorts are in place, since members are listed again
    // whenever a node under the panel is switched on or off.
    m_widgetOrder.clear();
    m_nested.clear();
    for (size_t index = 0; index < m_members.size(); ++index) {
        const Member& member = m_members[index];
        if (member.widget) m_widgetOrder.push_back(index);
        if (!member.panel) continue;
        const auto after = std::ranges::upper_bound(m_nested, member.panel->Depth(), {},
                                                    [](const Handle<Panel>& panel) { return panel->Depth(); });
        m_nested.emplace(after, member.panel);
    }
    std::ranges::sort(m_widgetOrder, {},
                      [this](size_t index) { return std::pair(m_members[index].widget->Depth(), index); });
    int drawOrder = 0;
    for (const size_t index : m_widgetOrder) m_members[index].widget->m_drawOrder = drawOrder++;
}

// A change to a frame, or to any node between it and a frame anchored to it, notes every node above it. So a member
// may wait for a note below it where each frame anchored below it follows a frame below it too; where one follows a
// frame elsewhere, or the screen, the members above it up to one that holds what it follows are arranged every time.
// Panels on the screen, whose frames follow each other across windows and the screen, are arranged whole.
void Panel::FindAnchorsWithin() {
    for (Member& member : m_members) member.anchorsWithin = m_inWorld;
    if (!m_inWorld) return;
    const auto holds = [](const Node& holder, const Node* followed) {
        for (const Node* node = followed; node; node = node->Parent().Get()) {
            if (node == &holder) return true;
        }
        return false;
    };
    for (size_t index = 1; index < m_members.size(); ++index) {
        Widget* widget = m_members[index].widget;
        if (!widget || !widget->IsAnchored()) continue;
        const Node* followed = widget->AnchorsFollow();
        for (size_t holder = index; holder > 0 && !holds(*m_members[holder].node, followed);) {
            m_members[holder].anchorsWithin = false;
            holder = m_members[holder].parent;
        }
    }
}

void Panel::AddMembers(Node& node, size_t parent) {
    const size_t index = m_members.size();
    // The version differs from the node's, so that the first refresh takes the node as moved.
    Member member{.node = &node, .parent = parent, .version = node.LocalVersion() - 1};
    const auto [panel, widget] = FramesOn(node);
    // A panel switched off draws nothing, as nothing in it can be hit: the panel around it does not take its widgets.
    if (panel && panel != this && !panel->IsEnabled()) return;
    if (panel && panel != this && panel->IsRunning()) {
        member.panel = panel;
        panel->m_listedIn = this;
        m_members.push_back(member);
        return;
    }
    if (widget && widget->IsRunning()) {
        member.widget = widget;
        widget->m_listedIn = this;
    }
    m_members.push_back(member);
    for (int child = 0; child < node.ChildCount(); ++child) {
        if (node.Child(child).IsActiveSelf()) AddMembers(node.Child(child), index);
    }
    // Only frames report their end, so a node that leads to none must not be remembered.
    if (index > 0 && index + 1 == m_members.size() && !member.widget) m_members.pop_back();
}

void Panel::Refresh(const Panel* outer, float outerAlpha, bool reshapeAll) {
    // Those who listen to a clip may have changed the tree while it was being arranged.
    if (m_membersAreStale) ListMembers();
    m_renderer->Locate(*this, outer ? outer->m_renderer.Get() : nullptr);

    // A panel switched off while the glyph sheet started again, as a covered window's is, holds shapes of glyphs that
    // are gone, though its widgets stayed on.
    const unsigned sheet = Service<GlyphSheet>().Generation();
    reshapeAll |= std::exchange(m_sheetGeneration, sheet) != sheet;
    const float alpha = outerAlpha * m_alpha;
    const bool refreshesAll = std::exchange(m_refreshesAll, false) || reshapeAll;
    m_arrangesAll |= reshapeAll;
    m_refreshedCount = 0;
    bool rewrites = false;
    for (size_t index = 0; index < m_members.size(); ++index) {
        if (index + kFetchAhead < m_members.size()) {
            FetchAhead(m_members[index + kFetchAhead].node, m_members[index + kFetchAhead].widget);
        }
        if (index + kFetchShapeAhead < m_members.size()) {
            if (const Widget* widget = m_members[index + kFetchShapeAhead].widget) {
                Engine::FetchAhead(widget->m_shape.get(), sizeof(Shape));
            }
        }
        Member& member = m_members[index];
        const bool isOwnNode = &member == &m_members.front();
        const Member& parent = m_members[member.parent];
        // A still plate among a crowd's is passed over whole: nothing below it has moved, faded or changed its looks.
        if (!isOwnNode && !refreshesAll && !member.holdsPanel && !parent.moved && !parent.faded &&
            !member.node->HasChangedBelow()) {
            index = member.end - 1;
            continue;
        }
        member.node->TakeOffChangeNote();
        ++m_refreshedCount;
        const uint32_t version = member.node->LocalVersion();
        const bool movedItself = member.version != version;
        member.moved = !isOwnNode && (parent.moved || movedItself);
        if (member.moved) {
            if (movedItself) {
                member.version = version;
                member.local = member.node->LocalMatrix();
            }
            member.toPanel = MatrixProduct(parent.toPanel, member.local);
        }
        const float memberAlpha = (isOwnNode ? alpha : parent.alpha) * (member.widget ? member.widget->Alpha() : 1);
        const bool faded = std::exchange(member.alpha, memberAlpha) != memberAlpha;
        member.faded = faded;
        if (member.panel) member.panel->Refresh(this, member.alpha, reshapeAll);
        if (!member.widget) continue;
        const Change change = RefreshShape(*member.widget, member.moved || faded, reshapeAll);
        m_meshesAreStale |= change == Change::Shape;
        if (change != Change::Placement) continue;
        member.rewrite = true;
        member.refade = faded;
        rewrites = true;
    }
    // Scrolled beyond what the last build took in, the clip would show widgets that the meshes leave out.
    if (m_builtArea && !Contains(*m_builtArea, LocalRect())) m_meshesAreStale = true;
    if (m_meshesAreStale || EffectDepthsChanged()) return Build();
    if (rewrites) Rewrite();
}

Panel::Change Panel::RefreshShape(Widget& widget, bool movedOrFaded, bool reshape) {
    if (!widget.m_shapeIsStale && !reshape) {
        return movedOrFaded && !widget.m_shape->vertices.empty() ? Change::Placement : Change::None;
    }
    widget.RebuildShape();
    return Change::Shape;
}

std::optional<Rect> Panel::BuiltArea() const {
    if (!m_clips || m_inWorld) return std::nullopt;
    const Rect clip = LocalRect();
    return Rect{clip.x - clip.width, clip.y - clip.height, 3 * clip.width, 3 * clip.height};
}

// A list of fifty offers that shows eight builds the eight and those a screen's breadth around them, where it built all
// fifty again for every cell that a window added.
void Panel::Build() {
    m_meshesAreStale = false;
    ++m_buildCount;
    m_builtArea = BuiltArea();
    const float pixelsPerUnit = UiRoot::PixelsPerUnit();
    Batcher& batcher = m_renderer->batcher;
    size_t room = 0;
    for (const size_t index : m_widgetOrder) {
        if (const std::unique_ptr<Shape>& shape = m_members[index].widget->m_shape) room += shape->vertices.capacity();
    }
    batcher.Begin(!m_inWorld, room);
    // The effects that draw among the widgets take their places between the batches of the depths around them.
    std::vector<PanelRenderer::EffectLayer>& layers = m_renderer->effectLayers;
    layers.clear();
    for (const Handle<EffectSorter>& effect : uiEffectList) {
        if (!effect || !effect->Depth()) continue;
        const auto place = std::ranges::lower_bound(layers, *effect->Depth(), {}, &PanelRenderer::EffectLayer::depth);
        if (place == layers.end() || place->depth != *effect->Depth())
            layers.insert(place, {.depth = *effect->Depth()});
    }
    auto nextLayer = layers.begin();
    for (const size_t index : m_widgetOrder) {
        Member& member = m_members[index];
        for (; nextLayer != layers.end() && member.widget->Depth() > nextLayer->depth; ++nextLayer) {
            nextLayer->batchesBelow = batcher.Close();
        }
        member.rewrite = false;
        member.batch = nullptr;
        // In a panel in the world, one too faint to be seen keeps its place in the batches, drawn clear: a crowd's name
        // plates that give way to the interface fade out and back, and the whole panel was batched anew each time.
        if (member.alpha < kFaintestAlpha && !m_inWorld) continue;
        const Shape& shape = *member.widget->m_shape;
        if (m_builtArea && !m_builtArea->Overlaps(Transformed(member.widget->m_shapeBounds, member.toPanel))) continue;
        Mat4 toPanel = member.toPanel;
        if (shape.snapsToPixels && !m_inWorld) {
            toPanel[3] = Vec4(glm::round(Vec2(toPanel[3]) * pixelsPerUnit) / pixelsPerUnit, toPanel[3].z, 1);
        }
        const Batcher::Placement placement = batcher.Add(shape, member.widget->m_shapeBounds, toPanel, member.alpha);
        member.batch = placement.batch;
        member.firstVertex = placement.first;
    }
    for (; nextLayer != layers.end(); ++nextLayer) nextLayer->batchesBelow = batcher.Batches().size();
    batcher.End();
}

// In a flat panel a widget that comes into sight or fades out of it changes what the batches hold, and so does any
// change, where shapes join batches by where they lie; in a panel in the world only one that was left out does.
void Panel::Rewrite() {
    const bool keepsBatches =
        m_inWorld && std::ranges::none_of(m_members, [](const Member& member) {
            return member.rewrite && !member.batch;
        });
    if (!keepsBatches) return Build();
    Batcher& batcher = m_renderer->batcher;
    // A crowd's plates each have their shapes' vertices elsewhere, so those of a member a few ahead, and where they
    // go, are asked for while this one is written.
    const auto fetchVertices = [](const Member& member) {
        if (!member.rewrite || !member.batch) return;
        const std::vector<Vertex>& from = member.widget->m_shape->vertices;
        const size_t bytes = from.size() * sizeof(Vertex);
        Engine::FetchAhead(from.data(), bytes);
        Engine::FetchAhead(member.batch->mesh.vertices.data() + member.firstVertex, bytes, FetchFor::Writing);
    };
    for (size_t index = 0; index < m_members.size(); ++index) {
        if (index + kFetchAhead < m_members.size()) fetchVertices(m_members[index + kFetchAhead]);
        Member& member = m_members[index];
        if (!std::exchange(member.rewrite, false) || !member.batch) continue;
        const Batcher::Placement placement{member.batch, member.firstVertex};
        if (member.refade) {
            batcher.Rewrite(placement, *member.widget->m_shape, member.toPanel, member.alpha);
        } else {
            batcher.Move(placement, *member.widget->m_shape, member.toPanel);
        }
    }
}

void Panel::Number(int& drawOrder, int& queue) {
    const auto firstAbove =
        std::ranges::find_if(m_nested, [](const Handle<Panel>& panel) { return panel->Depth() >= 0; });
    for (const Handle<Panel>& below : std::span(m_nested.begin(), firstAbove)) below->Number(drawOrder, queue);
    m_drawOrder = drawOrder++;
    NumberOwnDrawing(queue);
    for (const Handle<Panel>& above : std::span(firstAbove, m_nested.end())) above->Number(drawOrder, queue);
}

bool Panel::EffectDepthsChanged() const {
    const auto isAskedFor = [&](const PanelRenderer::EffectLayer& layer) {
        return std::ranges::any_of(
            uiEffectList, [&](const Handle<EffectSorter>& effect) { return effect && effect->Depth() == layer.depth; });
    };
    const auto hasRoom = [&](const Handle<EffectSorter>& effect) {
        return !effect || !effect->Depth() || DrawsAmongWidgets(*effect);
    };
    return !std::ranges::all_of(m_renderer->effectLayers, isAskedFor) || !std::ranges::all_of(uiEffectList, hasRoom);
}

bool Panel::DrawsAmongWidgets(const EffectSorter& effect) const {
    return effect.Depth() &&
           std::ranges::any_of(m_renderer->effectLayers,
                               [&](const PanelRenderer::EffectLayer& layer) { return layer.depth == *effect.Depth(); });
}

void Panel::NumberOwnDrawing(int& queue) {
    m_renderer->firstQueue = m_firstQueue.value_or(queue);
    std::vector<PanelRenderer::EffectLayer>& layers = m_renderer->effectLayers;
    for (PanelRenderer::EffectLayer& layer : layers) layer.queues = 0;
    if (m_firstQueue) {
        queue = std::max(queue, m_renderer->firstQueue + DrawCallCount());
        return;
    }

    std::erase(uiEffectList, nullptr);
    // Each layer's effects are numbered after the batches below them, and push the batches above further on.
    const auto numberEffects = [&](int base, const auto& drawsHere) {
        int queues = 0;
        for (const Handle<EffectSorter>& effect : uiEffectList) {
            if (drawsHere(*effect)) queues = std::max(queues, effect->UpdateRendererQueue(base));
        }
        return queues;
    };
    for (PanelRenderer::EffectLayer& layer : layers) {
        const int base = m_renderer->QueueOf(layer.batchesBelow);
        layer.queues = numberEffects(base, [&](const EffectSorter& effect) { return effect.Depth() == layer.depth; });
    }
    queue = m_renderer->QueueOf(static_cast<size_t>(DrawCallCount()));
    queue += numberEffects(queue, [&](const EffectSorter& effect) { return !DrawsAmongWidgets(effect); });
}

}  // namespace Engine
