/*
 * Lists the note skins as cells and lets the player buy or choose one. The first Show builds the
 * cells from the skin table, and later ones just refresh them. A click goes from the cell to the
 * tab, which sends a request through the player's Beautify data. No cell changes at that moment:
 * the response event refreshes them all, so RegisterMessage has to run before a click can have a
 * visible result.
 */
#include "dance/ui/UI_SkinSetting.h"

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerBeautify.h"
#include "commons/player/ClientPlayerCurrencies.h"
#include "commons/player/PlayerEvents.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "engine/scene/Instantiate.h"
#include "engine/text/Localization.h"
#include "engine/ui/pointer/Listener.h"
#include "ui/message/UIMessageMgr.h"

namespace Modules::UI {
namespace {

// How a skin is obtained.
constexpr uint8_t kBought = 1;
constexpr uint8_t kEarned = 2;

}  // namespace

REFLECT(UI_Cell_Skin);
REFLECT(UI_SkinSetting);

void UI_Cell_Skin::OnCreate() {
    PATCHABLE(UI_Cell_Skin::OnCreate);
    // The lambda reads wnd and skinConfig at the click, so it can be attached before Init has set
    // them.
    WhenClicked(btnUse, Bind(this, [this] { wnd->UsedSkin(skinConfig->f_SkinID); }));
    WhenClicked(btnBuy, Bind(this, &UI_Cell_Skin::OnClickBuy));
}

void UI_Cell_Skin::Init(const Item_t_dance_skin& skin, UI_SkinSetting& tab) {
    PATCHABLE(UI_Cell_Skin::Init, skin, tab);
    // Keeps the address of the table's row, not a copy, so the row must outlive the cell.
    skinConfig = &skin;
    wnd = tab;
    lblName->SetText(skin.f_Name());
    spIcon->SetSpriteName(fmt::format("skin/{0}", skin.f_SkinID));
    lblTogo->SetText(Utility::Text::GetGainPathByStr(skin.f_HowToObtain));

    priceItem = skin.Price();
    // Without a price the two price widgets keep the prefab's content, which does no harm because
    // Show hides them.
    if (!priceItem) return;
    spPrice->SetSpriteName(Utility::Text::GetCurrencyIconNameByCommonAtlas(priceItem->m_nItemID));
    lblPrice->SetText(std::to_string(priceItem->m_nCount));
}

void UI_Cell_Skin::Show() {
    PATCHABLE(UI_Cell_Skin::Show);
    const Client::ClientPlayer& player = Clients().CPlayer();
    const bool owned = player.Beautify().OwnNoteSkin(skinConfig->f_SkinID);
    const bool inUse = owned && player.Beautify().DanceSkinID == skinConfig->f_SkinID;
    // Requires a price as well as the type, which is what lets OnClickBuy dereference priceItem
    // unchecked. An unowned skin of type 1 with a price shows the buy button; one of type 2 shows
    // the way to obtain it instead.
    const bool forSale = !owned && skinConfig->f_Type == kBought && priceItem;

    ownedObj->SetActive(owned);
    usedObj->SetActive(inUse);
    btnUse->SetActive(owned && !inUse);
    btnBuy->SetActive(forSale);
    spPrice->GetNode().SetActive(forSale);
    lblPrice->GetNode().SetActive(forSale);
    lblTogo->GetNode().SetActive(!owned && skinConfig->f_Type == kEarned);
}

void UI_Cell_Skin::OnClickBuy() {
    PATCHABLE(UI_Cell_Skin::OnClickBuy);
    const auto currency = static_cast<CurrencyType>(priceItem->m_nItemID);
    // The request goes out only if the check returns true.
    if (Clients().CPlayer().Currencies().CheckCurrencyEnoughAndTurnBuy(currency, priceItem->m_nCount))
        wnd->BuySkin(skinConfig->f_SkinID);
}

void UI_SkinSetting::RegisterMessage() {
    PATCHABLE(UI_SkinSetting::RegisterMessage);
    Events().Subscribe<BeautifySettingResEventArgs>(Bind(this, &UI_SkinSetting::OnNoteSkinSettingRes));
    Events().Subscribe<BeautifyBuyResEventArgs>(Bind(this, &UI_SkinSetting::OnBuyNoteSkinRes));
}

void UI_SkinSetting::RemoveMessage() {
    PATCHABLE(UI_SkinSetting::RemoveMessage);
    // Has to name the same object and methods as RegisterMessage, or the subscription would stay
    // behind.
    Events().Unsubscribe<BeautifySettingResEventArgs>(Bind(this, &UI_SkinSetting::OnNoteSkinSettingRes));
    Events().Unsubscribe<BeautifyBuyResEventArgs>(Bind(this, &UI_SkinSetting::OnBuyNoteSkinRes));
}

void UI_SkinSetting::Show() {
    PATCHABLE(UI_SkinSetting::Show);
    // The flag is set in the same step as it is read, so the cells are built once however often
    // the tab is shown.
    if (!std::exchange(isInit, true)) CreateCells();
    RefreshCellUsed();
}

void UI_SkinSetting::Hide() {
    PATCHABLE(UI_SkinSetting::Hide);
}

void UI_SkinSetting::CreateCells() {
    PATCHABLE(UI_SkinSetting::CreateCells);
    std::vector<const Item_t_dance_skin*> skins;
    // Iterates by reference, since the address of a loop copy would dangle.
    for (const Item_t_dance_skin& skin : Config_t_dance_skin::Instance()->Array()) skins.push_back(&skin);
    // Stable, so skins of equal weight keep the table's order: weights 20, 10, 20 become 10, first
    // 20, second 20.
    std::ranges::stable_sort(skins, {}, &Item_t_dance_skin::f_SortWeight);

    for (const Item_t_dance_skin* skin : skins) {
        UI_Cell_Skin& cell = Instantiate(*cellPrefab, cellRoot->GetNode());
        cell.GetNode().SetActive(true);
        cell.Init(*skin, *this);
        listCell.emplace_back(cell);
    }
    // Laid out once, after the last cell has been added.
    cellRoot->Reposition();
}

void UI_SkinSetting::RefreshCellUsed() {
    PATCHABLE(UI_SkinSetting::RefreshCellUsed);
    for (const Handle<UI_Cell_Skin>& cell : listCell) cell->Show();
}

void UI_SkinSetting::UsedSkin(uint32_t id) {
    PATCHABLE(UI_SkinSetting::UsedSkin, id);
    Clients().CPlayer().Beautify().SendBeautifySetting(id, EBeautifyType::NoteSkin);
}

void UI_SkinSetting::BuySkin(uint32_t id) {
    PATCHABLE(UI_SkinSetting::BuySkin, id);
    Clients().CPlayer().Beautify().SendBeautifyBuy(id, EBeautifyType::NoteSkin);
}

void UI_SkinSetting::OnNoteSkinSettingRes() {
    PATCHABLE(UI_SkinSetting::OnNoteSkinSettingRes);
    RefreshCellUsed();
}

void UI_SkinSetting::OnBuyNoteSkinRes() {
    PATCHABLE(UI_SkinSetting::OnBuyNoteSkinRes);
    UIMessageMgr::ShowMessageTips(Localize("购买成功!"));
    RefreshCellUsed();
}

}  // namespace Modules::UI
