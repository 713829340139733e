/// The battle-pass window: the level rows with their normal and advanced rewards, a pinned row that previews the next
/// showcase level, the level and experience bar with buying levels and claiming all, the battle pass's tasks with
/// their paid swaps, the showcase on the player, and the time left.
#pragma once

#include <vector>

#include "engine/scene/Routine.h"
#include "features/battlepass/BpSeason.h"
#include "types/TaskTypes.h"
#include "ui/window/UIPanelBase.h"

namespace Engine {
class Label;
class ProgressBar;
}  // namespace Engine

namespace Common {
class EffectCtrl;
class TextureCtrl;
class UI_TagManager;
class UIWrapContentEyHelper;
}  // namespace Common

namespace Modules::Event {
struct ActivityTurnRoundEventAgrs;
struct BpChargeBackEventArgs;
struct CommitTaskResEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

class ActivitySimpleCountDownCtr;
class GoodsItemCtrl;
class PreviewModel;
class UI_Cell_Task;
class UICharacterTextureCtrl;

/// One level's rewards with their marks: the normal reward, two advanced rewards, the lock stamps while no pass is
/// held, the received tags, the masks of what cannot be taken yet and the glows of what can.
class BpCellBass : public Component {
    REFLECTED(BpCellBass, Component)

    virtual void SetCellInfo(uint32_t level);
    virtual void SetUnLockBpRewardTag();
    virtual void SetChargeBpRewardTag(uint32_t level);
    virtual void SetNormalBpRewardTag(uint32_t level);
    virtual void SetBpRewardMask(uint32_t level);
    virtual void SetBpEffect(const Client::BPLevelInfo& info);
    virtual void HideUI();

    /// The level shown; 0 for none.
    uint32_t mTemp = 0;

protected:
    static constexpr size_t kChargeCells = 2;
    std::array<GoodsItemCtrl*, kChargeCells> mChargeRewards() const;
    std::array<Node*, kChargeCells> ChargeNodes(const Bound<Node>& first, const Bound<Node>& second) const;

    Bound<Label> labLevel;
    Bound<GoodsItemCtrl> normalReward, chargeReward0, chargeReward1;
    Bound<Node> lockStamp0, lockStamp1, normalGot, chargeGot0, chargeGot1, normalMask, chargeMask0, chargeMask1;
    Bound<EffectCtrl> normalEffect, chargeEffect0, chargeEffect1;
    FIELDS(labLevel, normalReward, chargeReward0, chargeReward1, lockStamp0, lockStamp1, normalGot, chargeGot0,
           chargeGot1, normalMask, chargeMask0, chargeMask1, normalEffect, chargeEffect0, chargeEffect1)
};

/// A row of the level list.
class NormalBpCellCtr final : public BpCellBass {
    REFLECTED(NormalBpCellCtr, BpCellBass)

    void SetCellInfo(uint32_t level) override;
    void SetBpRewardMask(uint32_t level) override;
    void SetBpEffect(const Client::BPLevelInfo& info) override;
    void HideUI() override;
    void SetCurState(uint32_t level);
    void RefInfo();
    void RefState();

    uint32_t mCurLevel = 0;

private:
    Bound<Node> normalLevelMark, curLevelMark, rewardGrid;
    FIELDS(normalLevelMark, curLevelMark, rewardGrid)
};

/// The pinned row, which shows the showcase level ahead of the rows in view.
class RechargeBpCellCtr final : public BpCellBass {
    REFLECTED(RechargeBpCellCtr, BpCellBass)

    void SetCellInfo(uint32_t level) override;
    void SetUnLockBpRewardTag() override;
};

/// A part of the row layout with no behaviour of its own.
class SpecialBpCellCtr final : public Component {
    REFLECTED(SpecialBpCellCtr, Component)
};

/// The level, the experience bar and the buttons beside them.
class ExpArea final : public Component {
    REFLECTED(ExpArea, Component)

    void InitExpArea(uint32_t level, uint32_t curExp);
    void InitRedPoint();
    void InitEventListener();

private:
    void OnBuyLevel();
    void OnClaimAll();

    Bound<Label> labCurLevel, labExp;
    Bound<ProgressBar> expBar;
    Bound<Node> btnBuyLevel, btnClaimAll;
    FIELDS(labCurLevel, labExp, expBar, btnBuyLevel, btnClaimAll)
};

/// The list of level rows, and the pinned row.
class RewardAreaCtr final : public Component {
    REFLECTED(RewardAreaCtr, Component)

    void Init();
    void InitTag();
    void OnInitializeItem(Node& cell, int wrapIndex, int minIndex, int maxIndex);
    void SetTargetLevel();
    void BackTargetLevel();
    void RefCell();
    void RefCellState();
    void RefChargeBack();
    void Hide();

    uint32_t NowShowLevel = 0;

private:
    void InitBpRewardCell();
    void InitListener();
    void OnBack();

    std::vector<Handle<NormalBpCellCtr>> mRewardCell;
    Bound<UIWrapContentEyHelper> levelList;
    Bound<RechargeBpCellCtr> pinnedRow;
    Bound<Node> lockSign, btnBack;
    FIELDS(levelList, pinnedRow, lockSign, btnBack)
};

/// The swap button of a battle-pass task's cell.
class BpTaskRefCtrl final : public Component {
    REFLECTED(BpTaskRefCtrl, Component)

    void Init(uint16_t taskId);

private:
    void SetListener();
    void SetInfo();
    void OnRefresh();

    uint16_t m_taskId = 0;
    bool m_bound = false;
    Bound<Node> btnRefresh, expBonusTag;
    FIELDS(btnRefresh, expBonusTag)
};

/// The battle pass's tasks.
class BpTaskAreaCtr final : public Component {
    REFLECTED(BpTaskAreaCtr, Component)

    void Init();
    Routine CreatCell();
    void SetTaskInfo();
    void Clear();

private:
    void ClearTaskReward();
    void ClearTaskCell();
    void OnJump(Common::ETask_Complete_Type type);

    std::vector<Handle<UI_Cell_Task>> m_pool;
    std::vector<Handle<UI_Cell_Task>> m_shown;
    Bound<Node> taskRoot, taskTemplate;
    FIELDS(taskRoot, taskTemplate)
};

/// A preview of the player in a model texture, loaded once; other previews derive from it and choose the model.
class PlayerCharacterShowBase : public Component {
    REFLECTED(PlayerCharacterShowBase, Component)

    virtual void Init();
    virtual Routine LoadModel();

protected:
    void OnDisable() override;

    Owned<PreviewModel> m_preview;
    RoutineHandle m_loading;
    Bound<UICharacterTextureCtrl> characterCtrl;
    FIELDS(characterCtrl)
};

/// The player in the running battle pass's showcase clothes. The layout starts it as the window shows.
class BpPlayerShowCtr final : public PlayerCharacterShowBase {
    REFLECTED(BpPlayerShowCtr, PlayerCharacterShowBase)

    Routine LoadModel() override;

private:
    void OnEnable() override;
};

class UI_BpWnd final : public UIPanelBase {
    REFLECTED(UI_BpWnd, UIPanelBase)

    static void CreateUI();
    void OnShowWnd(const UIWndData& data) override;
    void OnReadShow() override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void OnTab(int index);
    void ShowTab(int index);

    void GetBpRewards();
    void RefNewLevel();
    void RefGetRewardLevel();
    void ChargeBack();
    void RefActivityBpTask();
    void OnCommitTaskRes(const Event::CommitTaskResEventArgs& event);
    void PushAllData();
    void AllBpInit(const Event::ActivityTurnRoundEventAgrs& event);
    void CountDown(int32_t seconds);

    int32_t mLeftTime = 0;
    RoutineHandle m_taskCells;
    Bound<UI_TagManager> tabs;
    Bound<ExpArea> expArea;
    Bound<RewardAreaCtr> rewardArea;
    Bound<BpTaskAreaCtr> taskArea;
    Bound<TextureCtrl> txBg, txTitle, txShow;
    Bound<Label> labLeftTime;
    Bound<Node> btnGiftShop, btnHelp;
    Bound<EffectCtrl> giftShopEffect;
    Bound<ActivitySimpleCountDownCtr> countDownCtr;
    FIELDS(tabs, expArea, rewardArea, taskArea, txBg, txTitle, txShow, labLeftTime, btnGiftShop, btnHelp,
           giftShopEffect, countDownCtr)
};

}  // namespace Modules::UI
