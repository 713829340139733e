#include "engine/ui/PanelStack.h"

#include "engine/base/Service.h"
#include "engine/render/Shader.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/text/GlyphSheet.h"
#include "engine/text/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiRoot.h"

namespace Engine {

PanelStack::PanelStack() {
    World::Current().On(Phase::Layout).Add(Bind(this, &PanelStack::Update));
}

void PanelStack::Update() {
    if (const Handle<UiRoot> root = UiRoot::Current()) root->FitToScreen();
    for (const Handle<Panel>& panel : m_unprepared) {
        if (panel) panel->Prepare();
    }
    m_unprepared.clear();
    ListOutermost();
    for (const Handle<Panel>& panel : m_outermost) {
        if (panel) panel->Arrange();
    }

    ListOutermost();
    const std::vector<Handle<Panel>>& panels = m_outermost;
    Refresh(panels);
    // A full sheet is first rid of the glyphs that nobody shows any more, and grows only if that is not enough.
    for (const auto makeRoom : {&GlyphSheet::Clear, &GlyphSheet::Enlarge, &GlyphSheet::Enlarge}) {
        if (!Service<GlyphSheet>().HasOverflowed()) break;
        (Service<GlyphSheet>().*makeRoom)();
        Refresh(panels);
    }

    int drawOrder = 0;
    int queue = RenderQueue::kTransparent;
    for (const Handle<Panel>& panel : panels) panel->Number(drawOrder, queue);
}

namespace {

/// Switches on every inactive node, parents first, and lists them in that order.
void SwitchOnAll(Node& node, std::vector<Handle<Node>>& switchedOn) {
    if (!node.IsActiveSelf()) {
        switchedOn.emplace_back(&node);
        node.SetActive(true);
    }
    for (int child = 0; child < node.ChildCount(); ++child) SwitchOnAll(node.Child(child), switchedOn);
}

}  // namespace

void PanelStack::MakeAhead(Node& tree) {
    const bool wasMaking = std::exchange(m_isMakingAhead, true);
    std::vector<Handle<Node>> switchedOn;
    SwitchOnAll(tree, switchedOn);
    Update();
    // The root goes first, so that the parts below it are switched off without a word to their components.
    const Handle<Node> root = &tree;
    if (root) root->SetActive(false);
    for (const Handle<Node>& node : switchedOn) {
        if (node) node->SetActive(false);
    }
    m_isMakingAhead = wasMaking;
}

// Each goes in after those of its depth that came before it, as a stable sort would have it, without the sort's buffer.
void PanelStack::ListOutermost() {
    m_outermost.clear();
    for (Panel* panel : m_panels) {
        if (panel->GetPanel()) continue;
        const auto place = std::ranges::upper_bound(m_outermost, panel->Depth(), {},
                                                    [](const Handle<Panel>& listed) { return listed->Depth(); });
        m_outermost.emplace(place, panel);
    }
}

void PanelStack::Refresh(const std::vector<Handle<Panel>>& panels) {
    const Conditions now{UiRoot::PixelsPerUnit(), Service<Localization>().Version(),
                         Service<GlyphSheet>().Generation()};
    const bool reshapeAll = std::exchange(m_conditions, now) != now;
    for (const Handle<Panel>& panel : panels) {
        const Handle<Frame> enclosing = panel->Enclosing();
        panel->Refresh(nullptr, enclosing ? enclosing->FinalAlpha() : 1, reshapeAll);
    }
}

}  // namespace Engine
