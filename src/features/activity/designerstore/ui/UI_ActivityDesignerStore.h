/// The designer store's window: a tab per pool, and for the pool chosen its pictures, its special rewards with a tick
/// on those won, the draws left before the guarantee, the owned price item and gems, and the two draw buttons. A draw
/// plays a card coloured by its best reward, then the reward window; the gift packs open over the page.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/pool/MonoPool.h"
#include "engine/scene/Routine.h"
#include "features/activity/designerstore/ClientActivityDesignerStore.h"
#include "types/ItemInfo.h"
#include "ui/window/UIPanelBase.h"

namespace Engine {
class Grid;
class Label;
class Sprite;
class Tweener;
}  // namespace Engine

namespace Common {
class EffectCtrl;
class TextureCtrl;
}  // namespace Common

namespace Modules::Event {
struct ActivityDesignerStoreCallResEventArgs;
}

class DecodingAhead;

namespace Modules::UI {

class GoodsItemCtrl;
class UI_ActivityDesignerToggleGroup;
class UI_GiftStore;

/// One special reward of the pool, ticked once won.
class UI_ActivityDesignerStoreSpecialItem final : public Component {
    REFLECTED(UI_ActivityDesignerStoreSpecialItem, Component)

    void InitItem(const ItemInfo& item);
    void EnableHook(bool isEnable);
    void ReleaseItem();

    Bound<GoodsItemCtrl> m_Item;
    Bound<Node> m_objHook;
    FIELDS(m_Item, m_objHook)
};

class UI_ActivityDesignerStore final : public UIPanelBase {
    REFLECTED(UI_ActivityDesignerStore, UIPanelBase)

    static void CreateWnd();

    /// The card colour of a draw: 2 (gold) when a reward is of label 2, else 1 (purple) when one is of label 1, else 0.
    static int32_t ResultColor(const std::vector<ItemInfo>& rewards);

private:
    void InitWndOnAwake() override;
    void OnShowWnd(const UIWndData& data) override;
    Routine OnShowWndCoroutine() override;
    void OnReadShow() override;
    void Listen(Listening& on) override;
    void OnHideWnd() override;

    /// The pool of the selected tab, looked up afresh: a push replaces every pool.
    const Client::ClientActivityDesignerStore::PoolData* OnePool() const;
    /// Starts decoding, on other threads, the pictures that the showing puts up at once: every tab's and the first
    /// pool's page.
    void DecodePicturesAhead();
    void OnSelectPool(uint8_t poolId);
    void RefreshPage();
    void ReleaseSpecialItems();
    void OnRefreshGotHook();
    void OnRefreshResCount();
    void OnRefreshGem();
    void OnRefreshWaitCount();
    void OnClickOne();
    void OnClickTen();
    void OnClickBuy(const ItemInfo& price);
    void OnClickRewardList();
    void OnClickBuyGiftPackage();
    void OnClickBuyDiamond();
    void OnClickHelper();
    void OnMsg_BuyCallBack(const Event::ActivityDesignerStoreCallResEventArgs& event);
    Routine ItorShowResult(std::vector<ItemInfo> rewards);
    void FindResultNodes();
    void OnResultClosed();

    static constexpr size_t kGroups = 2;
    static constexpr size_t kColors = 3;

    Bound<Node> m_objClose;
    Bound<TextureCtrl> m_picBG1, m_picBG2;
    Bound<UI_ActivityDesignerToggleGroup> m_tabGroup;
    Bound<Sprite> m_iconResCount;
    Bound<Label> m_txtResCount, m_txtDiamondCount;
    Bound<Node> m_objBuyDiamond;
    Bound<Label> m_txtWaitSpecialRewardCount;
    Bound<Grid> m_gridSpecialReward;
    Bound<UI_ActivityDesignerStoreSpecialItem> m_preSpecialItem;
    Bound<Node> m_objShowRewardList, m_objBuyGiftPackage;
    Bound<EffectCtrl> mGiftBtnEffectRoot;
    Bound<Sprite> m_picIconOne;
    Bound<Label> m_txtPayValueOne;
    Bound<Node> m_objClickOne;
    Bound<Sprite> m_picIconTen;
    Bound<Label> m_txtPayValueTen;
    Bound<Node> m_objClickTen;
    Bound<EffectCtrl> m_effBuyResult;
    Bound<Node> m_objBuyResultBG;
    Bound<UI_GiftStore> m_GiftStore;
    Bound<Node> m_btnHelper;
    FIELDS(m_objClose, m_picBG1, m_picBG2, m_tabGroup, m_iconResCount, m_txtResCount, m_txtDiamondCount,
           m_objBuyDiamond, m_txtWaitSpecialRewardCount, m_gridSpecialReward, m_preSpecialItem, m_objShowRewardList,
           m_objBuyGiftPackage, mGiftBtnEffectRoot, m_picIconOne, m_txtPayValueOne, m_objClickOne, m_picIconTen,
           m_txtPayValueTen, m_objClickTen, m_effBuyResult, m_objBuyResultBG, m_GiftStore, m_btnHelper)

    /// The selected pool's id; the pool itself is looked up at each use.
    std::optional<uint8_t> m_onePoolId;
    MonoPool<UI_ActivityDesignerStoreSpecialItem> m_poolSpecialReward;
    RoutineHandle m_itorShowResult;
    Handle<Node> m_objBuyResultEff;
    std::array<Handle<Tweener>, kGroups> m_aniBuyResult{};
    std::array<Handle<Node>, kGroups> m_aniBuyResultNode{};
    std::array<std::array<Handle<Node>, kColors>, kGroups> m_objBuyResultEffColor{};
    bool m_isWaitingResult = false;
    /// Held from the opening until the window shows, when its loads have taken what they decoded.
    std::vector<std::unique_ptr<DecodingAhead>> m_picturesAhead;
};

}  // namespace Modules::UI
