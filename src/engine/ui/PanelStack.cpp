#include "engine/ui/PanelStack.h"

#include "engine/base/Service.h"
#include "engine/render/Shader.h"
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
    for (const Handle<Panel>& panel : Outermost()) {
        if (panel) panel->Arrange();
    }

    const std::vector<Handle<Panel>> panels = Outermost();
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

std::vector<Handle<Panel>> PanelStack::Outermost() const {
    std::vector<Handle<Panel>> outermost;
    for (Panel* panel : m_panels) {
        if (!panel->GetPanel()) outermost.emplace_back(panel);
    }
    std::ranges::stable_sort(outermost, {}, [](const Handle<Panel>& panel) { return panel->Depth(); });
    return outermost;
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
