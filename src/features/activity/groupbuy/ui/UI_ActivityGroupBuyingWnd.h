/// The group buy's window: the members in their seats, leader first, each paid or with the time left to pay; how many
/// have paid; a reward cell for each slot; and the buttons that open, join and pay.
#pragma once

#include <vector>

#include "core/pool/MonoPool.h"
#include "engine/scene/Routine.h"
#include "ui/window/UIPanelBase.h"

namespace Engine {
class Grid;
class Label;
}  // namespace Engine

namespace Modules::Network {
struct GroupBuyMember;
}

namespace Modules::Event {
struct ActivityGroupBuyGetRewardResEventArgs;
struct ActivityTurnRoundEventAgrs;
struct GetGroupInviteListEventRes;
}  // namespace Modules::Event

namespace Modules::UI {

class ActivitySimpleCountDownCtr;
class GoodsItemCtrl;
class UI_AvatarIcon;

/// A seat of the group: empty, or a member with the time left to pay.
class MemberCell final : public Component {
    REFLECTED(MemberCell, Component)

public:
    /// Empties the seat and lets go of its beat on the window's ticker, and only its own.
    void Init(Handle<ActivitySimpleCountDownCtr> ticker);
    void InitMemberCell(uint32_t roleId);
    void SetInfo(const Network::GroupBuyMember& member);
    void SetCountDown(const Network::GroupBuyMember& member);

private:
    void OnClick();
    void OnTick(int32_t seconds);

    Bound<Node> mPaidObj, mEmptyObj, mLeaderObj;
    Bound<Label> mPaidLab, mCountDownLab;
    Bound<UI_AvatarIcon> mHead;
    FIELDS(mPaidObj, mEmptyObj, mLeaderObj, mPaidLab, mCountDownLab, mHead)

    uint32_t mRoleID = 0;
    int32_t mLeftTime = 0;
    Handle<ActivitySimpleCountDownCtr> m_ticker;
};

/// The reward cell of one slot, known by its slot: a list of open activities rebuilds the slots.
class CellCtr final : public Component {
    REFLECTED(CellCtr, Component)

public:
    void InitCell(uint32_t slot);
    void RefCell();

private:
    void SetReceivedBtnState();
    void SetReward();
    void Received(bool received);
    void OnClickReceive();

    Bound<Node> mReceiveBtn, mRewardRoot;
    Bound<Label> mReceiveLab, mNeedLab;
    std::vector<Bound<Node>> mReceivedTags;
    FIELDS(mReceiveBtn, mRewardRoot, mReceiveLab, mNeedLab, mReceivedTags)

    uint32_t mSlot = 0;
};

class UI_ActivityGroupBuyingWnd final : public UIPanelBase {
    REFLECTED(UI_ActivityGroupBuyingWnd, UIPanelBase)

public:
    static void CreatUI();

private:
    void InitWndOnAwake() override;
    void OnReadShow() override;
    void Listen(Listening& on) override;
    void OnHideWnd() override;

    void RefreshButtons();
    void RefreshSeats();
    void RefreshProgress();
    void RefreshCells();
    Routine FillRewardCells();
    void OnTick(int32_t seconds);
    void OnClickQuickJoin();
    void OnClickBuy();
    void StartPayment();
    void OnMemberPush();
    void OnGetReward(const Event::ActivityGroupBuyGetRewardResEventArgs& event);
    void OnTurnRound(const Event::ActivityTurnRoundEventAgrs& event);
    void OnInviteList(const Event::GetGroupInviteListEventRes& event);

    Bound<Node> mQuickJoinBtn, mBuyBtn, mHelpBtn, mLeaderTag;
    Bound<Label> mBuyLab, mDescLab, mLeftTimeLab, mPaidCountLab;
    Bound<ActivitySimpleCountDownCtr> mCountDown;
    std::vector<Bound<MemberCell>> mMemberCellArray;
    std::vector<Bound<Node>> mProgressGroupArray;
    Bound<CellCtr> mCellTemplate;
    Bound<Grid> mCellRoot;
    FIELDS(mQuickJoinBtn, mBuyBtn, mHelpBtn, mLeaderTag, mBuyLab, mDescLab, mLeftTimeLab, mPaidCountLab, mCountDown,
           mMemberCellArray, mProgressGroupArray, mCellTemplate, mCellRoot)

    MonoPool<CellCtr> m_cells;
    RoutineHandle m_filling;
    /// Seconds left of the group buy.
    int32_t mLeftTime = 0;
};

}  // namespace Modules::UI
