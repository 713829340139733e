/// What every scene offers when the moment comes: ending an action, catching an egg, collecting at a point.
#pragma once

#include "engine/ui/Label.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::Event {
// Declarations are enough here, because the handlers take these events by reference; the source
// file includes the full types.
struct ChangeNearbyCollectStateEventArgs;
struct ScenePlayerChangeEventArgs;
struct SyncEndActionEventArgs;
struct SyncExecuteActionEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

// Visibility lives in the nodes themselves; the window remembers no more than the player's ID and
// the nearby point.
class UI_SceneCommonWnd final : public UIPanelBase {
    REFLECTED(UI_SceneCommonWnd, UIPanelBase)

    static void CreateWnd();

    void OnShowWnd(const UIWndData& data) override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;

    void OnSyncExecuteAction(const SyncExecuteActionEventArgs& event);
    void OnSyncEndAction(const SyncEndActionEventArgs& event);
    void ScenePlayerChange(const ScenePlayerChangeEventArgs& event);
    // Asks the room to end the action and changes nothing on screen.
    void OnClickBtnRemoveAction();

    void OnChangeNearbyCollectState(const ChangeNearbyCollectStateEventArgs& event);
    void OnClickPickup();
    // Hides the pickup button once a pick has been answered.
    void OnPickToolChestRes();
    void ShowCaptureFailed();
    void OnAutoHideObjCallback(Node& notice);

    void OnChatWndChangeShow(UIFlag flag, bool shown);
    void OnRankWndChangeShow(UIFlag flag, bool shown);
    void OnPhotoGraphWndChangeShow(UIFlag flag, bool shown);

    // Hidden as a whole while the ranking or the photo window is open.
    Bound<Node> root;
    Bound<Node> btnRemoveAction;
    Bound<Node> btnPickup;
    // Picks made and the limit, as in "3/10".
    Bound<Label> lblPickupCount;
    Bound<Node> captureFailedObj;
    // Zero until OnShowWnd fills it in; the action handlers compare against it.
    uint32_t selfRoleID = 0;
    /// The collect point that the player is near.
    uint16_t nearbyPoint = 0;
    FIELDS(root, btnRemoveAction, btnPickup, lblPickupCount, captureFailedObj, selfRoleID, nearbyPoint)
};

}  // namespace Modules::UI
