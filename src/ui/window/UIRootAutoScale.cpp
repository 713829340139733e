#include "ui/window/UIRootAutoScale.h"

#include "core/script/Patchable.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiRoot.h"

namespace Modules::UI {

REFLECT(UIRootAutoScale);

// The root compares the aspects itself, and does so again whenever a desktop window is resized.
void UIRootAutoScale::OnFirstFrame() {
    PATCHABLE(UIRootAutoScale::OnFirstFrame);
    if (const Handle<UiRoot> root = GetNode().GetComponent<UiRoot>()) root->SetFit(ScreenFit::Whole);
}

}  // namespace Modules::UI
