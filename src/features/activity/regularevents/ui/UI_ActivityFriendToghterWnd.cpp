// The invitation's window. A new role enters the code of the player who invited it; a role that has reached the
// inviting level shows its own code, which is its role id, and takes stepped rewards as its invitees grow.

#include "commons/help/ui/UI_HelpWnd.h"
#include "commons/items/ui/GoodsItemCtrl.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "commons/player/ClientPlayer.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_activity_invitefriend.h"
#include "engine/app/Host.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/pointer/Listener.h"
#include "features/activity/ActivityEvents.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/regularevents/RegularEventEvents.h"
#include "features/activity/regularevents/RegularEvents.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

using namespace Common;

namespace {

constexpr std::string_view kEffectFolder = "Icon_UI/";
constexpr const char* kCanTakeEffect = "7ri_song";

}  // namespace

/// One stepped reward.
class FriendToghterRewardCellCtr final : public Component {
    REFLECTED(FriendToghterRewardCellCtr, Component)

public:
    // The window calls this again on the same cell at each refresh, so every node it touches must
    // be switched both on and off; m_item alone is kept from one call to the next.
    void Init(const InviteFriendCellInfo& info);

private:
    Bound<Node> mItemRoot, mNotReached, mCanTake, mTaken, mBtnTake, mEffect;
    Bound<Label> mTarget;
    FIELDS(mItemRoot, mNotReached, mCanTake, mTaken, mBtnTake, mEffect, mTarget)

    Handle<GoodsItemCtrl> m_item;
};

// What shows follows from InviteFriendView and the role at the moment of a refresh; apart from the
// last code typed, the window stores nothing of its own. Opening it, the reply to an entered code
// and an activity push all run the same four steps: Init picks the area, InitListner wires the
// buttons and the own code, InitStatic fills the texts and InitRewardArea the cells. Each step
// reads its own sources, so their order among themselves does not matter.
class UI_ActivityFriendToghterWnd final : public UIPanelBase {
    REFLECTED(UI_ActivityFriendToghterWnd, UIPanelBase)

public:
    void OnShowWnd(const UIWndData& data) override;

private:
    void Listen(Listening& on) override;
    void Init();
    void InitListner();
    void InitRewardArea();
    void InitStatic();
    void OnClickConfirm();
    void RefAll(const Event::EnterInviteGroupEventArgs& event);
    void RefAfterPush();

    Bound<Node> mInviteArea, btnCopy, mEnterArea, btnConfirm, mBindArea, mLevelArea, mCells, btnHelp;
    Bound<Label> mOwnCode, mBindText, mLevelText, mAllText;
    Bound<TextInput> mInput;
    FIELDS(mInviteArea, btnCopy, mEnterArea, btnConfirm, mBindArea, mLevelArea, mCells, btnHelp, mOwnCode, mBindText,
           mLevelText, mAllText, mInput)

    std::string mCurInviteNum;
};

REFLECT(FriendToghterRewardCellCtr);
WINDOW(UI_ActivityFriendToghterWnd, ui_activity_friend_toghter);

void UI_ActivityFriendToghterWnd::Listen(Listening& on) {
    PATCHABLE(UI_ActivityFriendToghterWnd::Listen, on);
    // RefAll takes the event as its parameter, which tells Event what to listen for; RefAfterPush
    // takes none, so its event has to be named.
    on.Event(Bind(this, &UI_ActivityFriendToghterWnd::RefAll));
    on.Event<Event::AllActivityDataPushEventArgs>(Bind(this, &UI_ActivityFriendToghterWnd::RefAfterPush));
}

void UI_ActivityFriendToghterWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_ActivityFriendToghterWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    Init();
    InitListner();
    InitRewardArea();
    InitStatic();
}

void UI_ActivityFriendToghterWnd::Init() {
    PATCHABLE(UI_ActivityFriendToghterWnd::Init);
    // The type is read once and compared four times, so at most one area shows. With eCanInvite,
    // for example, only mInviteArea stays on; a type outside these four would leave the window
    // without an area.
    const EInviteType type = InviteFriendView::CurType();
    mBindArea->SetActive(type == EInviteType::eInGroup);
    mEnterArea->SetActive(type == EInviteType::eEnterGroup);
    mInviteArea->SetActive(type == EInviteType::eCanInvite);
    mLevelArea->SetActive(type == EInviteType::eNotArriveGetCodeGroupLevel);
}

void UI_ActivityFriendToghterWnd::InitListner() {
    PATCHABLE(UI_ActivityFriendToghterWnd::InitListner);
    // Without role info the code is an empty text: the label is blank and copying puts an empty
    // text on the clipboard.
    const auto role = Clients().CPlayer().RoleInfo();
    const std::string ownCode = role ? std::to_string(role->RoleID) : std::string();
    // The handler holds its own copy of the code as it is now. A role that changes later reaches
    // the button only through another InitListner.
    WhenClicked(btnCopy, Bind(this, [ownCode] {
                    Host::Current().SetClipboard(ownCode);
                    UIMessageMgr::ShowMessageTips(Localized("已复制"));
                }));
    WhenClicked(btnHelp, Bind(this, [] { UI_HelpWnd::CreateWnd(HelpType::FriendToghter); }));
    WhenClicked(btnConfirm, Bind(this, &UI_ActivityFriendToghterWnd::OnClickConfirm));
    mOwnCode->SetText(ownCode);
}

// Only sends the code. The areas do not change here but in RefAll, when the event for the entered
// group arrives, so a refused or lost request leaves the input as it was.
void UI_ActivityFriendToghterWnd::OnClickConfirm() {
    PATCHABLE(UI_ActivityFriendToghterWnd::OnClickConfirm);
    mCurInviteNum = mInput->Text();
    // An empty input ends quietly, before the parse, so the tip about a wrong code is kept for
    // text that was really typed.
    if (mCurInviteNum.empty()) return;
    // A code is a role id: anything but a decimal number of 32 bits is refused here and never sent.
    const std::optional<uint32_t> code = InviteFriendView::ParseInviteCode(mCurInviteNum);
    if (!code) return UIMessageMgr::ShowMessageTips(Localized("请输入正确的邀请码"));
    Clients().CActivity().SendWriteCode(*code);
}

void UI_ActivityFriendToghterWnd::InitStatic() {
    PATCHABLE(UI_ActivityFriendToghterWnd::InitStatic);
    // Without a row there are no levels to name, and the three labels keep the text they had.
    const Item_t_activity_invitefriend* row = InviteFriendView::Info();
    if (!row) return;
    using Utility::Text::FormatLocalized;
    // The numbers go in by position: {0} is the level from which this role may invite, {1} the
    // code it is bound to. If f_GetCodeLV were 30, both this text and mLevelText would name 30,
    // while mAllText names f_ProcessLV, the level the invited friend has to reach.
    mBindText->SetText(FormatLocalized("绑定成功！等级达到{0}级后，可邀请好友领取奖励 \n 当前绑定ID: {1}",
                                       row->f_GetCodeLV, Clients().CActivity().ActivityInviteFriendData.InviteCode));
    mAllText->SetText(FormatLocalized("邀请好友注册游戏并达到{0}级即可领取丰盛奖励哦！", row->f_ProcessLV));
    mLevelText->SetText(FormatLocalized("等级达到{0}级后,可邀请好友领取奖励！", row->f_GetCodeLV));
}

void UI_ActivityFriendToghterWnd::InitRewardArea() {
    PATCHABLE(UI_ActivityFriendToghterWnd::InitRewardArea);
    const auto cells = InviteFriendView::CellInfoList();
    // Counts the nodes already used and carries over into the second loop, which hides the rest.
    // With 3 rewards and 5 child nodes, nodes 0 to 2 are filled and 3 and 4 hidden; with 6
    // rewards, the sixth is logged and dropped and nothing is left to hide.
    int index = 0;
    for (const auto& [target, info] : cells) {
        if (index >= mCells->ChildCount()) {
            Log::Warning("UI_ActivityFriendToghterWnd InitRewardArea, no cell for target {}", target);
            break;
        }
        Node& node = mCells->Child(index++);
        node.SetActive(true);
        // A child without the cell component still uses up a place and stays visible, only
        // unfilled.
        if (const auto cell = node.GetComponent<FriendToghterRewardCellCtr>()) cell->Init(info);
    }
    for (; index < mCells->ChildCount(); ++index) mCells->Child(index).SetActive(false);
}

void UI_ActivityFriendToghterWnd::RefAll(const Event::EnterInviteGroupEventArgs& event) {
    PATCHABLE(UI_ActivityFriendToghterWnd::RefAll, event);
    // The reward window depends on the event alone; the refresh below runs with or without a
    // reward.
    if (event.HaveReward) UI_ItemRewardWnd::CreateWnd(event.RewardList);
    Init();
    InitListner();
    InitStatic();
    InitRewardArea();
}

// The push hands over no details, so everything is read anew from the views.
void UI_ActivityFriendToghterWnd::RefAfterPush() {
    PATCHABLE(UI_ActivityFriendToghterWnd::RefAfterPush);
    Init();
    InitListner();
    InitStatic();
    InitRewardArea();
}

// ---- A stepped reward

void FriendToghterRewardCellCtr::Init(const InviteFriendCellInfo& info) {
    PATCHABLE(FriendToghterRewardCellCtr::Init, info);
    // Created on the first call and reused afterwards; creating it on each refresh would stack
    // item controls under mItemRoot. If creation yields nothing, the target and the state are
    // still shown.
    if (!m_item) m_item = GoodsItemCtrl::Create(*mItemRoot);
    if (m_item) m_item->Show(info.Reward, true, {}, EGoodItemIconType::None);
    mTarget->SetText(std::to_string(info.TargetNum));
    // Read once, so that the three state nodes and the effect agree with each other.
    const EInviteRewardType state = info.CurType();
    mNotReached->SetActive(state == EInviteRewardType::eNotGet);
    mCanTake->SetActive(state == EInviteRewardType::eCanGet);
    mTaken->SetActive(state == EInviteRewardType::eHasGot);
    auto effect = mEffect->GetComponent<EffectCtrl>();
    mEffect->SetActive(state == EInviteRewardType::eCanGet);
    // The effect is started only after its node has been switched on, and only for a reward that
    // can be taken; in the other states hiding the node is enough.
    if (state == EInviteRewardType::eCanGet && effect) effect->Show(kCanTakeEffect, kEffectFolder, false, true);
    // The request names no step, so the button of each cell sends the same message.
    WhenClicked(mBtnTake, Bind(this, [] { Clients().CActivity().SendGetReward(); }));
}

}  // namespace Modules::UI
