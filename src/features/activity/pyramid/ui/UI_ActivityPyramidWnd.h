/// The pyramid's window: its ten slots with the won ones marked, the price of the next draw against the keys held, one
/// button that draws, resets or says that all is won, a roll over the slots left after each draw, the time left of the
/// activity, and the gift packs.
#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/Routine.h"
#include "types/ItemInfo.h"
#include "ui/window/UIPanelBase.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

namespace Common {
class EffectCtrl;
class TextureCtrl;
}  // namespace Common

namespace Modules::Event {
struct ActivityPyramid_DrawResEventArgs;
struct ActivityPyramidBuyGiftResEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

class ActivitySimpleCountDownCtr;
class GoodsItemCtrl;
class PyramidGiftPanel;

/// One slot of the pyramid.
class PyramidRewardCellCtrl final : public Component {
    REFLECTED(PyramidRewardCellCtrl, Component)

public:
    void SetReward(const ItemInfo& reward);
    void Received(bool on);
    void ShowSelect(bool on);
    void Clear();
    const ItemInfo& CurItemInfo() const;

    Bound<GoodsItemCtrl> mItem;
    Bound<Node> mReceivedTag, mSelectTag;
    FIELDS(mItem, mReceivedTag, mSelectTag)

private:
    ItemInfo mCurItemInfo;
};

class UI_ActivityPyramidWnd final : public UIPanelBase {
    REFLECTED(UI_ActivityPyramidWnd, UIPanelBase)

public:
    static constexpr const char* PyramidTopReward = "jzt_d";

    static void CreatUI();

    std::vector<Handle<PyramidRewardCellCtrl>> mItemList;
    Bound<Node> mDiscriptionBtn, mGiftBtn, mExchangeBtn, mCostArea;
    Bound<ActivitySimpleCountDownCtr> mCountDown;
    Bound<PyramidGiftPanel> PyramidGiftPanelCtrl;
    Bound<Label> mCostLabel, mLabelDraw, mCountDownLabel;
    Bound<TextureCtrl> mKVImg, mKV2Img, mCostIcon;
    Bound<EffectCtrl> mEffect, mGiftBtnEffect;
    FIELDS(mItemList, mDiscriptionBtn, mGiftBtn, mExchangeBtn, mCostArea, mCountDown, PyramidGiftPanelCtrl, mCostLabel,
           mLabelDraw, mCountDownLabel, mKVImg, mKV2Img, mCostIcon, mEffect, mGiftBtnEffect)

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void OnReadShow() override;
    void OnHideWnd() override;

    void InitListener();
    void InitCountDown();
    void SetCountDownAct(int32_t seconds);
    void InitRewardList();
    void ResetRewardList();
    void ClearRewardList();
    void SetCost();
    void SetKVImg();
    void OnClickDraw();
    Routine GetReward(uint32_t pos);
    void DrawSuccess(const Event::ActivityPyramid_DrawResEventArgs& event);
    void ResetState();
    void RefGiftList(const Event::ActivityPyramidBuyGiftResEventArgs& event);
    void RefPyramid();
    void PaySuccess();
    /// The cell of that slot; none where the layout has no cell for it.
    PyramidRewardCellCtrl* CellOf(uint32_t slot) const;

    /// The slot of the last draw.
    uint32_t mCurReceivedPos = 0;
    int32_t mLeftTime = 0;
    bool mIsDrawing = false;
    RoutineHandle m_roll;
};

}  // namespace Modules::UI
