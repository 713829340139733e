/// Asks an invited player whether to go to the room, and closes by itself when no answer comes.
#pragma once

#include "features/room/RoomRecords.h"
#include "ui/window/OpenedWith.h"

namespace Modules::UI {

/// Its window data is a `RoomInviterInfo`.
class UI_ReplyInviteWnd final : public OpenedWith<RoomInviterInfo> {
    REFLECTED(UI_ReplyInviteWnd, OpenedWith<RoomInviterInfo>)

    void OnShow(const RoomInviterInfo* invitation) override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;

    void OnClickGo();
    void ColdDownOver();

    RoomInviterInfo info;
    RoutineHandle m_timer;

    Bound<Label> lblContent;
    Bound<Node> btnCannel, btnOK;
    FIELDS(info, lblContent, btnCannel, btnOK)
};

}  // namespace Modules::UI
