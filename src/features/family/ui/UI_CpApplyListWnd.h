/// The love letters that wait for the player's answer, each with its sender, to accept or refuse.
#pragma once

#include "types/PlayerBaseInfo.h"
#include "ui/window/UIPanelBase.h"

namespace Common {
class UIWrapContentHelper;
struct FamilyLoveMessageData;
}  // namespace Common

namespace Modules::Event {
struct AnswerLoveMessageResEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

class UI_AvatarIcon;

class UI_CellCpApply final : public Component {
    REFLECTED(UI_CellCpApply, Component)

    void ShowUI(const FamilyLoveMessageData& data);
    void HideUI();

private:
    void OnConsentClick();
    void OnDeclinedClick();

    bool isInit = false;
    /// The sender shown.
    std::optional<PlayerBaseInfo> baseInfo;

    Bound<UI_AvatarIcon> playerIcon;
    Bound<Label> labName, labDes;
    Bound<Node> btnDeclined, btnConsent;
    FIELDS(isInit, playerIcon, labName, labDes, btnDeclined, btnConsent)
};

class UI_CpApplyListWnd final : public UIPanelBase {
    REFLECTED(UI_CpApplyListWnd, UIPanelBase)

    static void CreateWnd();

    void OnShowWnd(const UIWndData& data) override;
    /// With `isRestPanel` the list goes back to its start; otherwise the cells are filled again where they stand.
    void ShowCurrLoveMessage(bool isRestPanel);

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void OnInitializeItem(UI_CellCpApply& cell, int index);
    void OnAnswerLoveMessageRes(const Event::AnswerLoveMessageResEventArgs& event);

    uint32_t maxCount = 0;
    /// The love letters shown, as the family system holds them.
    std::vector<FamilyLoveMessageData> currDataList;

    Bound<Node> btnMask, btnClose;
    Bound<UIWrapContentHelper> wrapContentEyHelper;
    Bound<Label> labApplyCount, labApplyTips;
    Bound<Node> cellRoot, noApplyRoot;
    FIELDS(maxCount, btnMask, btnClose, wrapContentEyHelper, labApplyCount, labApplyTips, cellRoot, noApplyRoot)
};

}  // namespace Modules::UI
