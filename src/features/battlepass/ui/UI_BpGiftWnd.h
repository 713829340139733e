/// The pass shop: the advanced pass, and the deluxe pass or, for a holder of the advanced pass, the upgrade to it.
#pragma once

#include <vector>

#include "engine/scene/Routine.h"
#include "features/battlepass/BpSeason.h"
#include "types/ItemInfo.h"
#include "ui/window/UIPanelBase.h"

namespace Engine {
class Label;
}

namespace Common {
class TextureCtrl;
}

namespace Modules::Event {
struct ActivityTurnRoundEventAgrs;
struct BpChargeBackEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

class GoodsItemCtrl;

/// One offer of the pass shop.
class BPGiftCellBase : public Component {
    REFLECTED(BPGiftCellBase, Component)

    /// The first pass of that kind in the running battle pass, in the gift map's order.
    static const Client::BpGiftInfo* Info(EBPGiftType type);
    static EIdolBoxType mCurBpChargetType();

    virtual void Init();
    virtual void SetBtnType();
    virtual void GoBuy();
    virtual void CreatRewardList();
    virtual void Hide();

protected:
    void InitListener();
    /// Which pass the offer sells, asked at every showing and after every purchase: a new season or role sells
    /// another.
    virtual EBPGiftType OfferedType() const = 0;
    const Client::BpGiftInfo* GiftInfo() const;
    void ShowOffer();
    void Tint(bool isBought);
    static std::string PriceOf(const Client::BpGiftInfo* gift);
    /// Shows the items one a frame in cells of the pool under `root`, at most `limit` of them.
    Routine FillItems(Handle<Node> root, bool isBest, std::vector<ItemInfo> items, size_t limit);
    static void ReturnCells(std::vector<Handle<GoodsItemCtrl>>& pool);
    std::vector<Handle<GoodsItemCtrl>>& PoolOf(bool isBest);

    std::vector<Handle<GoodsItemCtrl>> m_pool;
    /// The deluxe offer's own cells, under its best-reward root.
    std::vector<Handle<GoodsItemCtrl>> m_bestPool;
    RoutineHandle m_list;
    Bound<Label> GiftTitle, Discription, Price;
    Bound<Node> BtnBuy, NormalGiftRoot;
    Bound<GoodsItemCtrl> DemoItemCell;
    FIELDS(GiftTitle, Discription, Price, BtnBuy, NormalGiftRoot, DemoItemCell)
};

class BPNormalGiftCell final : public BPGiftCellBase {
    REFLECTED(BPNormalGiftCell, BPGiftCellBase)

    void SetBtnType() override;
    void GoBuy() override;
    void CreatRewardList() override;

private:
    EBPGiftType OfferedType() const override;
};

class BPBestGiftCell final : public BPGiftCellBase {
    REFLECTED(BPBestGiftCell, BPGiftCellBase)

    void SetBtnType() override;
    void GoBuy() override;
    void CreatRewardList() override;
    void Hide() override;

private:
    EBPGiftType OfferedType() const override;

    RoutineHandle m_bestList;
    Bound<Node> BestRewardRoot, mNormalPrice, mCheepPrice;
    Bound<Label> CheepLabel, OriginalPriceLabel;
    FIELDS(BestRewardRoot, mNormalPrice, mCheepPrice, CheepLabel, OriginalPriceLabel)
};

class UI_BpGiftWnd final : public UIPanelBase {
    REFLECTED(UI_BpGiftWnd, UIPanelBase)

    static void CreateUI();
    void OnShowWnd(const UIWndData& data) override;
    void OnReadShow() override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void RefGiftCell(const Event::BpChargeBackEventArgs& event);
    void AllBpInit(const Event::ActivityTurnRoundEventAgrs& event);

    Bound<BPNormalGiftCell> normalGift;
    Bound<BPBestGiftCell> bestGift;
    Bound<TextureCtrl> txBg, txShow;
    FIELDS(normalGift, bestGift, txBg, txShow)
};

}  // namespace Modules::UI
