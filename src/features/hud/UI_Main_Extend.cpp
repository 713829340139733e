/*
 * Folds a set of icons out of one button and back in. The button toggles them, a click on one of
 * the closer nodes folds them, and they start folded from the first frame. The button's red point
 * is refreshed at the start and again on each event about it.
 */
#include "features/hud/UI_Main_Extend.h"

#include "commons/reddot/MoreButtonRedPoint.h"
#include "core/event/IEventModule.h"
#include "core/script/Patchable.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/tweens/Tweens.h"
#include "features/hud/UI_MainFuncIcon.h"
#include "ui/reddot/UI_RedPoint.h"

namespace Modules::UI {
namespace {

// Asks the same question as the icon group, so the button shows just when the group would show one
// of these icons.
bool OffersAnyIcon(const Node& root) {
    const auto isOffered = [](const UI_MainFuncIconBase* icon) {
        return UI_MainFuncIconGroup::IsActive(icon->eFuncEnum());
    };
    return std::ranges::any_of(root.GetComponentsInTree<UI_MainFuncIconBase>(), isOffered);
}

}  // namespace

REFLECT(UI_Main_Extend);

void UI_Main_Extend::OnCreate() {
    PATCHABLE(UI_Main_Extend::OnCreate);
    for (const Handle<Node>& closer : m_arrContainForClose) {
        Listener::Of(closer).onClick.Add(Bind(this, [this](Node&) { CloseSelf(); }));
    }
    WhenClicked(btnExtend, Bind(this, &UI_Main_Extend::OnClickBtnExtend));
    // Kept for `Show`, which replays it unchecked, so `extendRoot` must carry a `ScaleTween`.
    tsExtend = extendRoot->GetComponent<ScaleTween>();
    Events().Subscribe<RefreshRoomExBtnRedPointEventArgs>(Bind(this, &UI_Main_Extend::OnRefreshRoomExBtnRedPoint));
    // With nothing on offer the button would unfold an empty area, so it is hidden.
    btnExtend->SetActive(OffersAnyIcon(*extendRoot));
}

void UI_Main_Extend::OnFirstFrame() {
    PATCHABLE(UI_Main_Extend::OnFirstFrame);
    CloseSelf();
    UI_RedPoint::Create(*btnExtend, 30, {25, 20, 0}, SystemType::RoomExtendSystem, RedPointType::RoomBtnExtendSystem);
    RefreshExRedPoint();
}

void UI_Main_Extend::OnClickBtnExtend() {
    PATCHABLE(UI_Main_Extend::OnClickBtnExtend);
    Show();
}

void UI_Main_Extend::Show() {
    PATCHABLE(UI_Main_Extend::Show);
    // A second press folds the icons. The node's own flag is asked, which is the one that
    // `CloseSelf` clears.
    if (extendRoot->IsActiveSelf()) return CloseSelf();
    extendRoot->SetActive(true);
    tsExtend->Replay();
}

void UI_Main_Extend::CloseSelf() {
    PATCHABLE(UI_Main_Extend::CloseSelf);
    extendRoot->SetActive(false);
}

void UI_Main_Extend::OnRefreshRoomExBtnRedPoint() {
    PATCHABLE(UI_Main_Extend::OnRefreshRoomExBtnRedPoint);
    RefreshExRedPoint();
}

void UI_Main_Extend::RefreshExRedPoint() {
    PATCHABLE(UI_Main_Extend::RefreshExRedPoint);
    MoreButtonRedPoint::RefreshForMainScreen();
}

}  // namespace Modules::UI
