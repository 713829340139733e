/// The players whom the server offers for inviting into the group, up to five of them chosen at once, and the
/// invitation sent to those chosen.
#pragma once

#include <vector>

#include "core/pool/MonoPool.h"
#include "engine/scene/Routine.h"
#include "types/PlayerBaseInfo.h"
#include "ui/window/OpenedWith.h"

namespace Engine {
class Grid;
class Label;
}  // namespace Engine

namespace Modules::Event {
struct ActivityTurnRoundEventAgrs;
}

namespace Modules::UI {

class UI_AvatarIcon;
class UI_VipLevel;

/// One player offered, ticked while chosen.
class UI_Cell_Group_Buy final : public Component {
    REFLECTED(UI_Cell_Group_Buy, Component)

public:
    void SetInfo(const PlayerBaseInfo& player);
    /// Unticks it.
    void Clear();
    void Hide();

private:
    void OnClickToggle();

    Bound<Node> mToggle, mSelectMark, mVipRoot;
    Bound<Label> mLevelLab, mNameLab, mOnlineLab;
    Bound<UI_AvatarIcon> mHead;
    FIELDS(mToggle, mSelectMark, mVipRoot, mLevelLab, mNameLab, mOnlineLab, mHead)

    uint32_t mRoleID = 0;
    bool mCurActivie = false;
    Handle<UI_VipLevel> m_vip;
};

class UI_ActivityInviteGroupBuyPopWnd final : public OpenedWith<std::vector<PlayerBaseInfo>> {
    REFLECTED(UI_ActivityInviteGroupBuyPopWnd, OpenedWith<std::vector<PlayerBaseInfo>>)

public:
    static void CreatUI(const std::vector<PlayerBaseInfo>& candidates);

    void OnShow(const std::vector<PlayerBaseInfo>* candidates) override;

private:
    void InitWndOnAwake() override;
    void OnReadShow() override;
    void Listen(Listening& on) override;
    void OnHideWnd() override;
    Routine FillCells();
    void OnClickInvite();
    void OnTurnRound(const Event::ActivityTurnRoundEventAgrs& event);

    Bound<Node> mInviteBtn;
    Bound<Label> mInviteLab;
    Bound<UI_Cell_Group_Buy> mCellTemplate;
    Bound<Grid> mCellGrid;
    FIELDS(mInviteBtn, mInviteLab, mCellTemplate, mCellGrid)

    std::vector<PlayerBaseInfo> m_candidates;
    MonoPool<UI_Cell_Group_Buy> m_cells;
    RoutineHandle m_filling;
};

}  // namespace Modules::UI
