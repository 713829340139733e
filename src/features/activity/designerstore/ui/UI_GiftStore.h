/// The designer store's gift packages: title, discount, price, contents and the purchases left of each, bought through
/// the store of real money.
#pragma once

#include <string>
#include <vector>

#include "core/Game.h"
#include "core/pool/MonoPool.h"
#include "engine/base/OrderedMap.h"
#include "types/ItemInfo.h"

namespace Engine {
class Grid;
class Label;
class Sprite;
}  // namespace Engine

namespace Common {
class TextureCtrl;
}

namespace Modules::Event {
struct ChargeCallBackDesignerstoreArgs;
}

namespace Modules::UI {

class GoodsItemCtrl;

struct GiftStoreItemInfo {
    std::string m_strTitle;
    std::string m_strDiscount;
    std::string m_strShowPrice;
    std::vector<ItemInfo> m_listRewardItems;
    /// Purchases allowed, and made.
    uint32_t m_nMaxTime = 0;
    uint32_t m_nCurTime = 0;
    std::string m_strBackGroundFolder;
    std::string m_strBackGroundName;
    uint32_t m_nRechargeID = 0;
    FIELDS(m_strTitle, m_strDiscount, m_strShowPrice, m_listRewardItems, m_nMaxTime, m_nCurTime, m_strBackGroundFolder,
           m_strBackGroundName, m_nRechargeID)

    /// What may still be bought; 0 once the limit is reached or passed.
    int32_t LeftTimes() const;
};

class UI_GiftStoreItem final : public Component {
    REFLECTED(UI_GiftStoreItem, Component)

    void InitItem(const GiftStoreItemInfo& info);
    void RefreshInfo();
    void RefreshLimitCount();
    void RefreshRewardItems();
    void Clear();

    Bound<TextureCtrl> m_picBackGround;
    Bound<Label> m_txtTitle, m_txtDiscount, m_txtPayValue, mLimitBuyCount;
    /// Tinted black while no purchase is left; it still asks the store, whose refusal says why.
    Bound<Sprite> m_btnCharge;
    Bound<Grid> m_Grid;
    std::vector<Handle<GoodsItemCtrl>> m_arrItems;
    /// The package shown.
    GiftStoreItemInfo DataInfo;

    FIELDS(m_picBackGround, m_txtTitle, m_txtDiscount, m_txtPayValue, mLimitBuyCount, m_btnCharge, m_Grid,
           m_arrItems)

private:
    void OnCreate() override;
    void OnClickCharge();
};

class UI_GiftStore final : public Component {
    REFLECTED(UI_GiftStore, Component)

    void Show(const std::vector<GiftStoreItemInfo>& infos);
    void Hide();

    Bound<UI_GiftStoreItem> m_preItem;
    Bound<Grid> m_Grid;
    Bound<Node> m_btnClose, m_btnMaskClose;
    FIELDS(m_preItem, m_Grid, m_btnClose, m_btnMaskClose)

private:
    void OnCreate() override;
    void OnEventRefreshCell(const Event::ChargeCallBackDesignerstoreArgs& event);

    MonoPool<UI_GiftStoreItem> m_poolCell;
    bool m_hasInit = false;
    OrderedMap<uint32_t, GiftStoreItemInfo> m_dicInfos;
    OrderedMap<uint32_t, Handle<UI_GiftStoreItem>> m_dicItems;
};

}  // namespace Modules::UI
