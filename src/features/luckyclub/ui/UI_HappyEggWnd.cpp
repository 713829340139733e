// The happy eggs on sale in the mall, for either sex: a model shows off what an egg gives, a preview lists every item
// it can give, and a purchase goes through quick buy.

#include <algorithm>

#include "character/PlayerData.h"
#include "character/preview/ShowModelData.h"
#include "commons/items/ui/UI_CommonCurrency.h"
#include "commons/items/ui/UI_RewardPreviewWnd.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "commons/player/ClientPlayerLooks.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertTime.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_drop.h"
#include "data/tables/Config_t_gift.h"
#include "data/tables/Config_t_item.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/Listener.h"
#include "features/luckyclub/ui/PreviewModel.h"
#include "features/mall/ClientGoodsData.h"
#include "features/mall/ClientMall.h"
#include "features/mall/ui/UI_QuickBuyWnd.h"
#include "resources/loaders/UILoaders.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/widgets/UICharacterTextureCtrl.h"
#include "ui/window/UIDefined.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

using namespace Client;

class UI_HappyEggWnd;

// A recycled slot for one egg or for none. It doesn't decide whether it is selected; it asks the
// window, which keeps the choice.
class UI_Cell_HappyEggItem final : public Component {
    REFLECTED(UI_Cell_HappyEggItem, Component)

    /// Null shows an empty slot.
    void ShowUI(const GoodsPtr& goods, UI_HappyEggWnd& wnd);
    // Not the same as an empty slot: this hides the whole node, while ShowUI with null shows the
    // slot as not on sale.
    void HideUI();
    void SetSelectState(bool isSelect);
    void OnSelfClick();
    void OnBuyClick();
    // Clears only the icon; the other widgets are overwritten by the next ShowUI.
    void CleanTxIcon();
    const GoodsPtr& GoodsData() const;

private:
    void OnCreate() override;

    Bound<TextureCtrl> txIcon;
    Bound<Label> labName;
    Bound<Sprite> spriteCurrency;
    Bound<Label> labPrice;
    Bound<Node> btnBuy, spriteSelect, timeRoot;
    Bound<Label> labTime;
    Bound<Node> saleInfoRoot, notSaleRoot;
    FIELDS(txIcon, labName, spriteCurrency, labPrice, btnBuy, spriteSelect, timeRoot, labTime, saleInfoRoot,
           notSaleRoot)

    GoodsPtr goodsData;
    // Set on each fill and dropped by HideUI, so a hidden cell can't reach the window.
    Handle<UI_HappyEggWnd> wnd;
};

// Deals consecutive entries of the window's list to its cells, the first cell taking the row's
// first entry.
class UI_Cell_HappyEggRow final : public Component {
    REFLECTED(UI_Cell_HappyEggRow, Component)

    void InitData(int first, int last, const GoodsList& entries, UI_HappyEggWnd& wnd);
    void HideAllItems();

    std::vector<Handle<UI_Cell_HappyEggItem>> arrayItems;
    FIELDS(arrayItems)
};

// Keeps the selected egg and sex, from which the list, the model in view and the preview all
// follow.
class UI_HappyEggWnd final : public UIPanelBase {
    REFLECTED(UI_HappyEggWnd, UIPanelBase)

    UI_HappyEggWnd();

    void OnShowWnd(const UIWndData& data) override;
    void OnHideWnd() override;
    // Runs for a tap and also when the selected egg's cell is filled, so it must bear being called
    // repeatedly for the same egg.
    void OnCellHappyEggClick(UI_Cell_HappyEggItem& cell);
    uint32_t CurrSelectItemID() const;

    /// At least this many slots show, empty ones after the eggs.
    static constexpr size_t kLeastSlots = 6;

private:
    void InitWndOnAwake() override;
    void OnRowsLoaded();
    void OnInitializeItem(Node& row, int wrapIndex, int first, int last);
    // Rebuilds the list for the selected sex and settles which egg is selected.
    void FillList();
    void OnSexClick();
    void OnPreviewClick();
    PreviewModel& CurCharacter();
    void ShowModels();

    Bound<UI_CommonCurrency> topCtrl;
    Bound<UIWrapContentHelper> wrapContentHelp;
    Bound<UICharacterTextureCtrl> characterCtrl;
    Bound<Sprite> spriteSex;
    Bound<Node> btnPreview;
    FIELDS(topCtrl, wrapContentHelp, characterCtrl, spriteSex, btnPreview)

    std::vector<Handle<UI_Cell_HappyEggRow>> listHappyEggRow;
    // The eggs in sorted order, followed by nulls for empty slots, so entries must be tested
    // before use.
    GoodsList m_ListCurGoods;
    std::unique_ptr<UITemplateAssetBundleItem> asset;
    // Two models exist side by side, so changing sex only switches which one is targeted, with no
    // new model to load.
    Owned<PreviewModel> mSelfCharacter;
    Owned<PreviewModel> mOtherCharacter;
    /// Kept by item id: a recycled cell may show another egg by now.
    uint32_t m_SelectedItemID = 0;
    // The sex whose eggs are listed; it returns to the player's own at each opening.
    SexType m_SelectedSex = SexType::Girl;
    // The player's own sex, which decides which of the two models stands for the selected one.
    SexType m_SelfSex = SexType::Girl;
};

REFLECT(UI_Cell_HappyEggItem);
REFLECT(UI_Cell_HappyEggRow);
WINDOW(UI_HappyEggWnd, ui_happy_egg);

namespace {

// Any value other than Boy gives Boy.
SexType OtherSex(SexType sex) {
    return sex == SexType::Boy ? SexType::Girl : SexType::Boy;
}

// The sprite name ends in the number of the sex, so a value of 1 gives btn_sex_1. The enum's
// numbers are therefore tied to the names in the atlas.
std::string SexSwitchSprite(SexType sex) {
    return Utility::Text::Format("btn_sex_{0}", static_cast<int>(sex));
}

// The outfit a model wears for a gift, by sex. It's a separate list from the drops that
// OnPreviewClick shows. The reference points into the gift row, so the row must outlive it.
const std::vector<uint32_t>& PreviewOf(const Item_t_gift& gift, SexType sex) {
    return sex == SexType::Girl ? gift.PreviewIDFList() : gift.PreviewIDMList();
}

}  // namespace

// ---- An egg

void UI_Cell_HappyEggItem::OnCreate() {
    PATCHABLE(UI_Cell_HappyEggItem::OnCreate);
    WhenClicked(GetNode(), Bind(this, &UI_Cell_HappyEggItem::OnSelfClick));
    WhenClicked(btnBuy, Bind(this, &UI_Cell_HappyEggItem::OnBuyClick));
}

// Fills the slot, and for the selected egg also dresses the model. goodsData and wnd are set
// first, because OnSelfClick at the end returns without doing anything if either is missing.
void UI_Cell_HappyEggItem::ShowUI(const GoodsPtr& goods, UI_HappyEggWnd& window) {
    PATCHABLE(UI_Cell_HappyEggItem::ShowUI, goods, window);
    goodsData = goods;
    wnd = window;
    saleInfoRoot->SetActive(goods != nullptr);
    notSaleRoot->SetActive(goods == nullptr);
    // A recycled slot may still carry the mark of its former egg, so it starts unmarked and is
    // marked again below if its new egg is the selected one.
    spriteSelect->SetActive(false);
    GetNode().SetActive(true);
    if (!goods) return;
    const auto row = Config_t_item::Instance()->GetConfig(goods->ItemID());
    // An egg missing from the item table still shows with its price, but has an empty name and no
    // icon.
    labName->SetText(row ? row->f_Name() : "");
    labPrice->SetText(std::to_string(goods->FirstPrice().OriginalPrice()));
    CleanTxIcon();
    if (row) txIcon->Show(row->f_IconName, UIDefined::Str_ItemIconFolderName);
    spriteCurrency->SetSpriteName(Utility::Text::GetCurrencyIconNameByCurrencyType(goods->GetCurrencyType()));
    const uint32_t saleEnd = goods->CloseSellTime();
    // An end of sale of 0 means no time is shown.
    timeRoot->SetActive(saleEnd != 0);
    if (saleEnd != 0) {
        const DateTime end = Utility::ConvertTime::ConvertIntDateTime(static_cast<int32_t>(saleEnd));
        // The parts below the year are padded to two digits first and then joined as text: month 3
        // becomes 03 and minute 7 becomes 07.
        labTime->SetText(Utility::Text::Format(
            "{0}-{1}-{2} {3}:{4}:{5}", end.Year(), Utility::Text::Format("{0:D2}", end.Month()),
            Utility::Text::Format("{0:D2}", end.Day()), Utility::Text::Format("{0:D2}", end.Hour()),
            Utility::Text::Format("{0:D2}", end.Minute()), Utility::Text::Format("{0:D2}", end.Second())));
    }
    // Filling the selected egg acts as a tap on it. This is how the model gets dressed without any
    // tap after opening or after a change of sex, and how the mark returns when the egg scrolls
    // back into view.
    if (goods->ItemID() == window.CurrSelectItemID()) {
        spriteSelect->SetActive(true);
        OnSelfClick();
    }
}

// Also lets go of the goods and the window, so neither a tap nor the buy button does anything
// until the next ShowUI.
void UI_Cell_HappyEggItem::HideUI() {
    PATCHABLE(UI_Cell_HappyEggItem::HideUI);
    GetNode().SetActive(false);
    CleanTxIcon();
    wnd = nullptr;
    goodsData.reset();
}

void UI_Cell_HappyEggItem::SetSelectState(bool isSelect) {
    PATCHABLE(UI_Cell_HappyEggItem::SetSelectState, isSelect);
    spriteSelect->SetActive(isSelect);
}

void UI_Cell_HappyEggItem::OnSelfClick() {
    PATCHABLE(UI_Cell_HappyEggItem::OnSelfClick);
    if (wnd && goodsData) wnd->OnCellHappyEggClick(*this);
}

// Buying doesn't need the egg to be selected and doesn't select it; an empty slot opens nothing.
void UI_Cell_HappyEggItem::OnBuyClick() {
    PATCHABLE(UI_Cell_HappyEggItem::OnBuyClick);
    if (goodsData) UI_QuickBuyWnd::CreateWnd(goodsData->ItemID(), 1, {}, true);
}

void UI_Cell_HappyEggItem::CleanTxIcon() {
    PATCHABLE(UI_Cell_HappyEggItem::CleanTxIcon);
    txIcon->Clear();
}

const GoodsPtr& UI_Cell_HappyEggItem::GoodsData() const {
    SCRIPT_CALLABLE(UI_Cell_HappyEggItem::GoodsData);
    return goodsData;
}

void UI_Cell_HappyEggRow::InitData(int first, int last, const GoodsList& entries, UI_HappyEggWnd& wnd) {
    PATCHABLE(UI_Cell_HappyEggRow::InitData, first, last, entries, wnd);
    // Clamped so that a negative first doesn't wrap in the conversion; the test in the loop still
    // uses first itself and hides the whole row.
    size_t index = static_cast<size_t>(std::max(first, 0));
    for (const Handle<UI_Cell_HappyEggItem>& cell : arrayItems) {
        // With first 4 and 6 entries, the first two cells take entries 4 and 5 and any further
        // ones are hidden. A null entry within the list still goes to ShowUI, which shows an empty
        // slot.
        if (first >= 0 && index < entries.size())
            cell->ShowUI(entries[index], wnd);
        else
            cell->HideUI();
        ++index;
    }
}

void UI_Cell_HappyEggRow::HideAllItems() {
    PATCHABLE(UI_Cell_HappyEggRow::HideAllItems);
    for (const Handle<UI_Cell_HappyEggItem>& cell : arrayItems) {
        // A hidden cell was emptied when it was hidden, so only active ones need it.
        if (cell->GetNode().IsActiveSelf()) cell->HideUI();
    }
}

// ---- The window

UI_HappyEggWnd::UI_HappyEggWnd()
    : mSelfCharacter(MakeOwned<PreviewModel>()), mOtherCharacter(MakeOwned<PreviewModel>()) {
    PATCHABLE_CONSTRUCTOR(UI_HappyEggWnd);
}

void UI_HappyEggWnd::InitWndOnAwake() {
    PATCHABLE(UI_HappyEggWnd::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    WhenClicked(topCtrl->BtnBack(), Bind(this, &UI_HappyEggWnd::Close));
    WhenClicked(spriteSex->GetNode(), Bind(this, &UI_HappyEggWnd::OnSexClick));
    WhenClicked(btnPreview, Bind(this, &UI_HappyEggWnd::OnPreviewClick));
    // Must be set before any ShowItems, because this callback is what fills the rows.
    wrapContentHelp->onInitItem = Bind(this, &UI_HappyEggWnd::OnInitializeItem);
    // 0 stands for no choice. It's reset only here and in FillList, so a choice made in one
    // opening survives hiding and is checked against the new list in the next.
    m_SelectedItemID = 0;
    m_SelfSex = Clients().CPlayer().RoleInfo()->RoleSex;
}

uint32_t UI_HappyEggWnd::CurrSelectItemID() const {
    SCRIPT_CALLABLE(UI_HappyEggWnd::CurrSelectItemID);
    return m_SelectedItemID;
}

// The sexes are settled first, as both the models and the list depend on them. The models are
// shown before the list is filled, because filling the selected egg's slot dresses one of them.
void UI_HappyEggWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_HappyEggWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    m_SelfSex = Clients().CPlayer().RoleInfo()->RoleSex;
    m_SelectedSex = m_SelfSex;
    spriteSex->SetSpriteName(SexSwitchSprite(m_SelectedSex));
    // Until the rows exist, FillList only prepares the list and OnRowsLoaded shows it; once they
    // exist, nothing is loaded and FillList shows it itself.
    if (!wrapContentHelp->WasInitPrefab()) {
        asset = std::make_unique<UITemplateAssetBundleItem>("UI_Cell_HappyEggRow");
        asset->Load(Bind(this, &UI_HappyEggWnd::OnRowsLoaded));
    }
    ShowModels();
    FillList();
}

// Shows both models in the one texture control: the player's own from their current looks, the
// other from the default clothes and face for that sex.
void UI_HappyEggWnd::ShowModels() {
    PATCHABLE(UI_HappyEggWnd::ShowModels);
    mSelfCharacter->Show(*characterCtrl, *Clients().CPlayer().Looks().SelfShowModelData(true));
    const PlayerData other = Clients().CPlayer().Looks().GetDefaultPlayerData(OtherSex(m_SelfSex));
    ShowModelData otherModel{OtherSex(m_SelfSex), other.putonCloths, other.defaultFacialValues, other.defaultCloths};
    // The other sex's model waits under the mask, which comes down exactly once however its wait ends.
    mOtherCharacter->Show(*characterCtrl, otherModel, {}, true);
    // An opening starts with the player's own sex, so the other model isn't the target yet;
    // FillList sets both again at every change.
    mOtherCharacter->SetTargeted(false);
}

void UI_HappyEggWnd::OnRowsLoaded() {
    PATCHABLE(UI_HappyEggWnd::OnRowsLoaded);
    // OnHideWnd drops asset, so it's tested here as well as its template.
    if (!asset || !asset->Template) return Log::Error("UI_HappyEggWnd, the row template did not load");
    if (!wrapContentHelp->WasInitPrefab()) {
        for (const Handle<Node>& row : wrapContentHelp->PrepareCell(asset->Template->Root())) {
            const Handle<UI_Cell_HappyEggRow> cells = row->GetComponent<UI_Cell_HappyEggRow>();
            if (!cells) continue;
            // Copies of the template hold no egg yet, so they stay hidden until the list fills
            // them.
            cells->HideAllItems();
            listHappyEggRow.push_back(cells);
        }
    }
    // Uses whatever FillList has put in the list by now, empty slots included.
    wrapContentHelp->ShowItems(m_ListCurGoods.size());
}

// Compares the selected sex with the player's own, not with a fixed one: for a boy who has Girl
// selected it gives the other model.
PreviewModel& UI_HappyEggWnd::CurCharacter() {
    PATCHABLE(UI_HappyEggWnd::CurCharacter);
    return m_SelectedSex == m_SelfSex ? *mSelfCharacter : *mOtherCharacter;
}

// The order is fixed by the slots: targets and list must be ready before ShowItems, and the choice
// must be settled before empty slots are added, because the first entry is read without a null
// test. With 4 eggs, 2 empty slots follow; with 8 eggs, none do.
void UI_HappyEggWnd::FillList() {
    PATCHABLE(UI_HappyEggWnd::FillList);
    mSelfCharacter->SetTargeted(m_SelectedSex == m_SelfSex);
    mOtherCharacter->SetTargeted(m_SelectedSex != m_SelfSex);
    // Still holds the last fill's eggs and its trailing nulls.
    m_ListCurGoods.clear();
    const ClientMall& mall = Clients().CMall();
    mall.GetMallGoodsByType(m_ListCurGoods, MallFilter_Main::Eggs, m_SelectedSex);
    // Sorting comes before the choice below, so the egg selected by default is the one shown
    // first.
    mall.SortGoodsByType(m_ListCurGoods, eMallGoods1ndSortType::DefaultSort, eMallGoods2ndSortType::HighToLow);
    // An egg chosen before that is no longer listed is no longer the choice.
    const bool isListed = std::ranges::any_of(
        m_ListCurGoods, [this](const GoodsPtr& goods) { return goods && goods->ItemID() == m_SelectedItemID; });
    // An egg listed for both sexes stays selected when the sex changes. If the chosen one is gone,
    // the id drops to 0 and the next line takes the first egg; with no eggs it stays 0, and
    // OnPreviewClick then does nothing.
    if (!isListed) m_SelectedItemID = 0;
    if (m_SelectedItemID == 0 && !m_ListCurGoods.empty()) m_SelectedItemID = m_ListCurGoods.front()->ItemID();
    while (m_ListCurGoods.size() < kLeastSlots) m_ListCurGoods.push_back(nullptr);
    if (wrapContentHelp->WasInitPrefab()) wrapContentHelp->ShowItems(m_ListCurGoods.size());
}

void UI_HappyEggWnd::OnInitializeItem(Node& row, int wrapIndex, int first, int last) {
    PATCHABLE(UI_HappyEggWnd::OnInitializeItem, row, wrapIndex, first, last);
    if (const Handle<UI_Cell_HappyEggRow> cells = row.GetComponent<UI_Cell_HappyEggRow>())
        cells->InitData(first, last, m_ListCurGoods, *this);
}

// Marks the cell, remembers its egg and dresses the model of the selected sex.
void UI_HappyEggWnd::OnCellHappyEggClick(UI_Cell_HappyEggItem& cell) {
    PATCHABLE(UI_HappyEggWnd::OnCellHappyEggClick, cell);
    if (!cell.GoodsData()) return;
    // Clears every cell instead of the last one marked, since that cell may have been recycled and
    // nothing records which it was.
    for (const Handle<UI_Cell_HappyEggRow>& row : listHappyEggRow) {
        for (const Handle<UI_Cell_HappyEggItem>& other : row->arrayItems) other->SetSelectState(false);
    }
    cell.SetSelectState(true);
    m_SelectedItemID = cell.GoodsData()->ItemID();
    const auto gift = Config_t_gift::Instance()->GetConfig(m_SelectedItemID);
    const Handle<UIPlayer> model = CurCharacter().Model();
    // An egg without a gift row passes an empty list instead of leaving the clothes of the egg
    // before it in the request.
    if (model) model->ChangeAllCostumes(gift ? PreviewOf(*gift, m_SelectedSex) : std::vector<uint32_t>{});
}

// FillList does the rest: it moves the target to the other model and refills the slots, whose
// selected egg then dresses that model.
void UI_HappyEggWnd::OnSexClick() {
    PATCHABLE(UI_HappyEggWnd::OnSexClick);
    m_SelectedSex = OtherSex(m_SelectedSex);
    spriteSex->SetSpriteName(SexSwitchSprite(m_SelectedSex));
    FillList();
}

// Gathers everything the selected egg's drops can give for the selected sex into one list. Ids
// without a drop row are skipped.
void UI_HappyEggWnd::OnPreviewClick() {
    PATCHABLE(UI_HappyEggWnd::OnPreviewClick);
    if (m_SelectedItemID == 0) return;
    const auto gift = Config_t_gift::Instance()->GetConfig(m_SelectedItemID);
    if (!gift) return;
    const std::vector<uint32_t>& drops = m_SelectedSex == SexType::Girl ? gift->DropFemaleId() : gift->DropMaleIds();
    std::vector<ItemInfo> items;
    for (const uint32_t dropId : drops) {
        const auto drop = Config_t_drop::Instance()->GetConfig(dropId);
        if (!drop) continue;
        for (const ItemInfo& item : drop->m_DropData) {
            // Item and time together make an entry. The same item for 1 day and for 30 days is
            // listed twice, while the same item and time with counts 1 and 5 is listed once, with
            // the count met first.
            const bool isListed = std::ranges::any_of(items, [&](const ItemInfo& listed) {
                return listed.m_nItemID == item.m_nItemID && listed.m_nMatune == item.m_nMatune;
            });
            if (!isListed) items.push_back(item);
        }
    }
    UI_RewardPreviewWnd::CreateWnd({.previewType = eRewardPreviewType::None, .rewardList = items});
}

void UI_HappyEggWnd::OnHideWnd() {
    PATCHABLE(UI_HappyEggWnd::OnHideWnd);
    mSelfCharacter->Destroy();
    mOtherCharacter->Destroy();
    // Both models are gone by now, so the control mustn't keep one as its target.
    characterCtrl->set_TargetPlayer(nullptr);
    asset.reset();
    // The rows are kept for the next opening, but their cells let go of their goods, icons and the
    // window.
    for (const Handle<UI_Cell_HappyEggRow>& row : listHappyEggRow) row->HideAllItems();
    UIPanelBase::OnHideWnd();
}

}  // namespace Modules::UI
