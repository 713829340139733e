/// The pyramid's gift packs: a cell for each gift of the running pyramid, with its title, discount, price, contents and
/// the purchases left of a limited one, each bought through the store of real money.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Game.h"
#include "core/pool/MonoPool.h"
#include "engine/scene/Routine.h"

namespace Engine {
class Grid;
class Label;
class Sprite;
}  // namespace Engine

namespace Common {
class TextureCtrl;
}

namespace Modules::UI {

class GoodsItemCtrl;

class PyramidGiftCell final : public Component {
    REFLECTED(PyramidGiftCell, Component)

public:
    /// The gift is named by its id and looked up again at each use: a new list of open activities rebuilds them all.
    void SetRewardInfo(uint32_t giftId);
    void SetStaticInfo();
    void SetLimitBuyCount();
    void SetBuyBtn();
    void RefRewardInfo();
    /// Whether that purchase bought this gift, which then shows one purchase fewer and its contents.
    bool SetLimitCount(uint32_t rechargeId);
    void Clear();

    Bound<Label> mTitle, mDiscount, mCostLab, mLimitBuyCount;
    Bound<TextureCtrl> mTextureCtrl;
    Bound<Sprite> mBtnCharge;
    std::vector<Handle<GoodsItemCtrl>> mRewardList;
    FIELDS(mTitle, mDiscount, mCostLab, mLimitBuyCount, mTextureCtrl, mBtnCharge, mRewardList)

private:
    void OnCreate() override;
    void OnClickCharge();
    std::optional<uint32_t> mInfo;
};

class PyramidGiftPanel final : public Component {
    REFLECTED(PyramidGiftPanel, Component)

public:
    void OnAwake();
    void ShowPanel(bool show);
    void InitPanel();
    void InitCellList();
    void Clear();
    void RefList(uint32_t rechargeId);
    void RefAllCell();

    Bound<Node> mBtnClose, mGroupRoot;
    Bound<PyramidGiftCell> mDemoCell;
    Bound<Grid> mCellList;
    FIELDS(mBtnClose, mGroupRoot, mDemoCell, mCellList)

private:
    Routine FillCells();

    MonoPool<PyramidGiftCell> m_poolCell;
    RoutineHandle m_filling;
};

}  // namespace Modules::UI
