// When the guide's overlay comes up: on arriving in the capital or the waiting room while the main chain is
// unfinished, and when a window with a free guide shows after it.
#include "commons/guide/GuideState.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerGuide.h"
#include "core/module/ClientSystemManager.h"
#include "features/guide/ui/UI_GuidWnd.h"
#include "scene/SceneStepHook.h"
#include "ui/window/WindowShownHook.h"

namespace Modules {
namespace {

using UI::UIFlag;

/// False too before the client systems run.
bool IsMainChainUnfinished() {
    return AppInterface::ClientModule && !Clients().CPlayer().Guide().FinishStrongGuide;
}

void OpenGuideWhileUnfinished() {
    if (IsMainChainUnfinished()) UI::UI_GuidWnd::CreatUI();
}

void StartFreeGuide(UIFlag flag) {
    if (!AppInterface::ClientModule || IsMainChainUnfinished()) return;
    GuideState& state = GuideState::Instance();
    if (!state.GetFreeGuidInfo(flag)) return;
    if (state.IsPass(flag, Clients().CPlayer().Guide().AllGuideInfo.m_setWeakGuide)) return;
    state.SetFreeGuidStep(flag);
    UI::UI_GuidWnd::CreatUI();
}

const SceneStepHook kInCapital = SceneStepHook::On(SceneStep::GuideDue, OpenGuideWhileUnfinished);
const SceneStepHook kInWaitingRoom = SceneStepHook::On(SceneStep::WaitingRoomReady, OpenGuideWhileUnfinished);
const WindowShownHook kWindowShown = WindowShownHook::On(StartFreeGuide);

}  // namespace
}  // namespace Modules
