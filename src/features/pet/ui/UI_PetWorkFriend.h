/// A friend's workshop: the friend's jobs and the helpers' places over a view of the pets working there. A free
/// helpers' place takes one of the player's pets.
#pragma once

#include "features/pet/ui/UI_PetWork.h"
#include "ui/window/OpenedWith.h"

namespace Modules::UI {

class UI_PetWorkFriend final : public OpenedWith<uint32_t>, public UI_Cell_WorkPos::IHandler {
    REFLECTED(UI_PetWorkFriend, OpenedWith<uint32_t>)

    /// For the friend whose workshops came last.
    static void Create();

    void OnReadShow() override;
    void OnHideWnd() override;

    void ClickBeginWork(uint8_t workID, uint8_t type) override;
    void ClickUnlockPos(uint8_t workID) override;
    void ClickGetPosReward(uint8_t workID) override;

    void RefreshWorkPos(uint8_t pos);

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void OnShow(const uint32_t* friendRoleID) override;

    void OnWorkBeginRes(const Event::PetWorkBeginResEventArgs& event);
    void OnHideWorkChoose(uint8_t workID);
    void OnClickClose();
    void OnClickOpenUI();
    void OnClickHideUI();

    uint32_t friendID = 0;
    Handle<PetWorkModelCtrl> workModelCtrl;

    Bound<Node> btnHelp, btnOpenUI, btnHideUI, assTag, btnClose;
    Bound<PositionTween> tpLeft, tpRight;
    Bound<Label> lblWorkName;
    Bound<Picture> txModel;
    WorkPosCells workPos;
    FIELDS(friendID, btnHelp, btnOpenUI, btnHideUI, assTag, btnClose, tpLeft, tpRight, lblWorkName, txModel, workPos)
};

}  // namespace Modules::UI
