/*
 * Runs the window where a player opens a party room, together with its style cells, its tag cells
 * and the purchase panel inside it. Cells report clicks through handler interfaces that the window
 * implements; the window stores the choice and redraws the cells from it. OnShowWnd resets the
 * choices, prices the first style and starts the list, which OnCellsLoaded fills once the cell
 * template has arrived. Creating first leads to the purchase of a priced style, then to missing
 * gift permits, and otherwise cleans the name and sends the request. A successful purchase comes
 * back as an event, after which prices are worked out again.
 */
#include "features/party/ui/UI_CreatePartyRoom.h"

#include "commons/items/ClientItem.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerCurrencies.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/settings/LanguageSetting.h"
#include "core/utility/ConvertExcel.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_party_skin.h"
#include "data/tables/Config_t_popular_config.h"
#include "data/tables/Config_t_scene.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/pointer/Listener.h"
#include "features/mall/ui/UI_QuickBuyWnd.h"
#include "features/party/ClientParty.h"
#include "features/party/PartyEvents.h"
#include "features/room/ui/RoomLooks.h"
#include "features/room/ui/UI_Cell_Party.h"
#include "resources/loaders/UILoaders.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/widgets/UICheckBox.h"
#include "ui/window/Listening.h"
#include "ui/window/UIDefined.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

constexpr int32_t kTagCount = 6;
constexpr const char* kSmallPicture = "_small";

// Style ids are looked up as scene ids here: the callers pass a skin's id, so a style's picture is
// the icon of the scene with the same number.
std::string PictureOf(uint32_t sceneID) {
    const auto scene = Config_t_scene::Instance()->GetConfig(sceneID);
    return scene ? scene->f_Icon : "";
}

/// The name as it goes to the server: without markup, even markup that removing markup leaves behind, and then with
/// its rude words masked, so that a word split by a tag is masked too.
std::string CleanName(std::string_view typed) {
    return RoomLooks::MaskedPlainName(typed);
}

}  // namespace

// ---- A room style

REFLECT(UI_Cell_CreatePartyRoom);

// An amount of 0 stands for nothing to pay: unlock type 0, a style already owned, or a price text
// that does not parse. The currency then stays at its default, so it means something only beside a
// non-zero amount. The answer depends on ownership at the moment of the call and has to be asked
// for again after a purchase.
UI_Cell_CreatePartyRoom::Price UI_Cell_CreatePartyRoom::PriceOf(const Item_t_party_skin& skin) {
    PATCHABLE_STATIC(UI_Cell_CreatePartyRoom::PriceOf, skin);
    if (skin.f_UnlockType == 0 || Clients().CParty().IsOwnerRoom(skin.f_SkinID)) return {};
    const auto price = Utility::ConvertExcel::ParseReward(skin.f_SkinPrice);
    if (!price) return {};
    return {price->m_nCount, static_cast<CurrencyType>(price->m_nItemID)};
}

void UI_Cell_CreatePartyRoom::OnCreate() {
    PATCHABLE(UI_Cell_CreatePartyRoom::OnCreate);
    // The lambda reads roomID and needPrice when the click comes, so one registration serves
    // whichever style the cell was last shown with. viewHandler is null until the first Show, and
    // a click before that does nothing.
    WhenClicked(GetNode(), Bind(this, [this] {
                    if (viewHandler) viewHandler->OnClickChooseRoom(roomID, needPrice.amount, needPrice.currency);
                }));
}

void UI_Cell_CreatePartyRoom::OnDestroy() {
    PATCHABLE(UI_Cell_CreatePartyRoom::OnDestroy);
    ClearIcon();
}

void UI_Cell_CreatePartyRoom::Show(const Item_t_party_skin& skin, uint32_t chosenID, IHandler* handler) {
    PATCHABLE(UI_Cell_CreatePartyRoom::Show, skin, chosenID, handler);
    GetNode().SetActive(true);
    viewHandler = handler;
    roomID = skin.f_SkinID;
    // Kept for the click too: the window is handed the price as it stood when the cell was last
    // drawn.
    needPrice = PriceOf(skin);
    lblPrice->GetNode().SetActive(needPrice.amount != 0);
    spCurrency->GetNode().SetActive(needPrice.amount != 0);
    if (needPrice.amount != 0) {
        lblPrice->SetText(Utility::Text::Format("x{0}", needPrice.amount));
        spCurrency->SetSpriteName(Utility::Text::GetCurrencyIconNameByCurrencyType(needPrice.currency));
    }
    // The list uses the small variant of the picture: an icon named "hall" is asked for as
    // "hall_small", while LoadRoomImage asks for "hall".
    txIcon->Show(PictureOf(roomID) + kSmallPicture, UIDefined::Str_StageIconFolderName);
    RefreshChoose(chosenID);
}

void UI_Cell_CreatePartyRoom::Hide() {
    PATCHABLE(UI_Cell_CreatePartyRoom::Hide);
    GetNode().SetActive(false);
}

void UI_Cell_CreatePartyRoom::RefreshChoose(uint32_t chosenID) {
    PATCHABLE(UI_Cell_CreatePartyRoom::RefreshChoose, chosenID);
    chooseObj->SetActive(chosenID == roomID);
}

void UI_Cell_CreatePartyRoom::ClearIcon() {
    PATCHABLE(UI_Cell_CreatePartyRoom::ClearIcon);
    txIcon->Clear();
}

// ---- A tag

REFLECT(UI_Cell_RoomTag);

// isFirstTag tells which slot the next new tag goes to. From the defaults, taps on 2, 4 and 5 give
// 2/-1, 2/4 and 5/4, so a third tag replaces the older one. Emptying a slot points isFirstTag back
// at it: a tap on 4 now gives 5/-1, and the next new tag lands in the second slot. Starting from
// the defaults, a new tag therefore never overwrites a chosen one while the other slot is empty.
void UI_Cell_RoomTag::Choice::Tap(int32_t index) {
    PATCHABLE(UI_Cell_RoomTag::Choice::Tap, index);
    if (index == tagIndex1) {
        tagIndex1 = -1;
        isFirstTag = true;
    } else if (index == tagIndex2) {
        tagIndex2 = -1;
        isFirstTag = false;
    } else {
        (isFirstTag ? tagIndex1 : tagIndex2) = index;
        isFirstTag = !isFirstTag;
    }
}

// Taps on 4 and then 2 give "4_2": the order is that of the slots, not of the tag numbers. With
// the second slot emptied it becomes "4_-1".
std::string UI_Cell_RoomTag::Choice::Declaration() const {
    PATCHABLE(UI_Cell_RoomTag::Choice::Declaration);
    return std::to_string(tagIndex1) + "_" + std::to_string(tagIndex2);
}

void UI_Cell_RoomTag::OnCreate() {
    PATCHABLE(UI_Cell_RoomTag::OnCreate);
    WhenClicked(GetNode(), Bind(this, [this] {
                    if (viewHandler) viewHandler->OnClickChooseTag(Index);
                }));
}

void UI_Cell_RoomTag::Show(int32_t index, int32_t chosen1, int32_t chosen2, IHandler* handler) {
    PATCHABLE(UI_Cell_RoomTag::Show, index, chosen1, chosen2, handler);
    viewHandler = handler;
    // Set before RefreshChoose, which compares Index with the two slots.
    Index = index;
    lblTagName->SetText(UI_Cell_Party::GetRoomTagName(index));
    RefreshChoose(chosen1, chosen2);
}

void UI_Cell_RoomTag::RefreshChoose(int32_t chosen1, int32_t chosen2) {
    PATCHABLE(UI_Cell_RoomTag::RefreshChoose, chosen1, chosen2);
    const bool chosen = Index == chosen1 || Index == chosen2;
    lblTagName->SetColor(chosen ? ChooseColor : UnchooseColor);
    spBg->SetSpriteName(chosen ? StrSpChooseName : StrSpUnchooseName);
}

// ---- Buying a style

REFLECT(UI_BuyRoom);

void UI_BuyRoom::OnCreate() {
    PATCHABLE(UI_BuyRoom::OnCreate);
    WhenClicked(btnClose, Bind(this, &UI_BuyRoom::Close));
    WhenClicked(btnCanncel, Bind(this, &UI_BuyRoom::Close));
    WhenClicked(btnBuy, Bind(this, &UI_BuyRoom::OnClickBuy));
}

void UI_BuyRoom::Show(const std::shared_ptr<Texture>& picture, uint32_t skinID, uint32_t price, CurrencyType currency) {
    PATCHABLE(UI_BuyRoom::Show, picture, skinID, price, currency);
    GetNode().SetActive(true);
    // The offer is stored in the panel, so OnClickBuy pays for what was shown here and needs
    // nothing from the window.
    needCount = price;
    currencyType = currency;
    buyID = skinID;
    txImage->SetTexture(picture);
    lblPrice->SetText(std::to_string(price));
    spCurrency->SetSpriteName(Utility::Text::GetCurrencyIconNameByCurrencyType(currency));
}

void UI_BuyRoom::Close() {
    PATCHABLE(UI_BuyRoom::Close);
    GetNode().SetActive(false);
    // The picture is shared with the window's large image; letting go of it keeps a hidden panel
    // from holding the texture.
    txImage->SetTexture(nullptr);
}

void UI_BuyRoom::OnClickBuy() {
    PATCHABLE(UI_BuyRoom::OnClickBuy);
    // When the check fails, nothing is sent. After sending, the panel stays open until
    // OnBuyRoomSkinSuc closes it on the purchase event.
    if (!Clients().CPlayer().Currencies().CheckCurrencyEnoughAndTurnBuy(currencyType, needCount)) return;
    Clients().CParty().SendMsgBuyRoom(static_cast<int32_t>(buyID));
}

// ---- The window

WINDOW(UI_CreatePartyRoom, ui_create_party_room);

void UI_CreatePartyRoom::InitWndOnAwake() {
    PATCHABLE(UI_CreatePartyRoom::InitWndOnAwake);
    WhenClicked(btnLanguage, Bind(this, &UI_CreatePartyRoom::OnClickLanguage));
    WhenClicked(btnClose, Bind(this, [this] { Close(); }));
    WhenClicked(btnMask, Bind(this, [this] { Close(); }));
    WhenClicked(btnCreate, Bind(this, &UI_CreatePartyRoom::OnClickCreateRoom));
    WhenClicked(btnBuyCard, Bind(this, &UI_CreatePartyRoom::OnClickBuyCard));
    inputRoomName->onSubmit.Add(Bind(this, &UI_CreatePartyRoom::OnSubmitRoomName));
    checkBoxReward->onChange = Bind(this, [this](UICheckBox&) { OnRewardCheckBoxChange(); });
    // The two language lists run in parallel: the popup shows the names and reports a position,
    // which OnPopListSelectedCallback looks up in languageList. Sorting or filtering just one of
    // them would select the wrong language.
    languageList = LanguageSetting::GetLanguages();
    languageNameList.clear();
    for (const uint8_t language : languageList) languageNameList.push_back(LanguageSetting::GetLocalizedName(language));
    roomTagArrag.clear();
    // The order of the children numbers the tags: OnShowWnd hands out 0, 1, 2 and so on along this
    // array, and that number picks the tag's name and goes into the declaration. A child without
    // the tag component takes no number.
    for (Node* child : roomTagRoot->Children()) {
        if (const auto tag = child->GetComponent<UI_Cell_RoomTag>()) roomTagArrag.push_back(tag);
    }
    // A wrong count is only logged, and the window goes on with the tags it found.
    if (roomTagArrag.size() != kTagCount) Log::Error("UI_CreatePartyRoom, the layout has {} tags", roomTagArrag.size());
    buyRoomWnd->Close();
}

void UI_CreatePartyRoom::Listen(Listening& on) {
    PATCHABLE(UI_CreatePartyRoom::Listen, on);
    on.Event<BuyRoomSkinSucEventArgs>(Bind(this, &UI_CreatePartyRoom::OnBuyRoomSkinSuc));
}

void UI_CreatePartyRoom::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_CreatePartyRoom::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    tags = {};
    for (size_t i = 0; i < roomTagArrag.size(); ++i)
        roomTagArrag[i]->Show(static_cast<int32_t>(i), tags.tagIndex1, tags.tagIndex2, this);

    // The permit's item and count come from one config text. RefreshCardCount below and the gift
    // check in OnClickCreateRoom both read the result, so it is parsed first.
    const auto consume =
        Utility::ConvertExcel::ParseReward(Config_t_popular_config::Instance()->First().f_PartyRoomOpenGiftMar);
    openRoomConsume = consume.value_or(ItemInfo());
    RefreshCardCount();
    checkBoxReward->Set(true);
    // Called directly, so that the buy button matches the box whether or not Set raises onChange.
    OnRewardCheckBoxChange();

    languagePop->InitContent(languageNameList, this);
    languagePop->Hide();
    currentLanguage = LanguageSetting::CurrentLanguage();
    lblNowLanguage->SetText(LanguageSetting::GetLocalizedName(currentLanguage));

    // The template is loaded only while the list has no prefab yet. If the window was hidden
    // before the load finished, the next opening starts a new one.
    if (!warpContent->WasInitPrefab()) {
        cellAsset = MakeOwned<UITemplateAssetBundleItem>("ui_cell_create_party_room");
        cellAsset->Load(Bind(this, &UI_CreatePartyRoom::OnCellsLoaded));
    }
    const auto& skins = Config_t_party_skin::Instance()->Array();
    if (skins.empty()) return Log::Error("UI_CreatePartyRoom, the party skin table is empty");
    // The choice and its price come before the list and the picture, because OnInitializeItem and
    // LoadRoomImage read chooseRoomID. The first style may itself be a priced one, so it goes
    // through PriceOf like the rest.
    chooseRoomID = skins.front().f_SkinID;
    const auto price = UI_Cell_CreatePartyRoom::PriceOf(skins.front());
    nowRoomNeedPrice = price.amount;
    needCurrencyType = price.currency;
    warpContent->ShowItems(skins.size());
    LoadRoomImage();
}

void UI_CreatePartyRoom::OnHideWnd() {
    PATCHABLE(UI_CreatePartyRoom::OnHideWnd);
    UIPanelBase::OnHideWnd();
    cellAsset.reset();
    txChooseIcon->Clear();
}

void UI_CreatePartyRoom::OnCellsLoaded() {
    PATCHABLE(UI_CreatePartyRoom::OnCellsLoaded);
    // OnHideWnd drops cellAsset, so the loader is checked as well as its template.
    if (!cellAsset || !cellAsset->Template)
        return Log::Error("UI_CreatePartyRoom, ui_cell_create_party_room is missing");
    int index = 0;
    for (const Handle<Node>& cell : warpContent->PrepareCell(cellAsset->Template->Root())) {
        cell->SetName(std::to_string(index++));
    }
    warpContent->FillWith<UI_Cell_CreatePartyRoom>(Bind(this, &UI_CreatePartyRoom::OnInitializeItem));
}

void UI_CreatePartyRoom::OnInitializeItem(UI_Cell_CreatePartyRoom& cell, int index) {
    PATCHABLE(UI_CreatePartyRoom::OnInitializeItem, cell, index);
    const auto& skins = Config_t_party_skin::Instance()->Array();
    // A position outside the table hides its cell: with 5 styles, both -1 and 5 do. std::ssize is
    // signed, which keeps the comparison with an int index free of unsigned conversion.
    if (index < 0 || index >= std::ssize(skins)) return cell.Hide();
    cell.Show(skins[index], chooseRoomID, this);
}

// The price beside the large picture follows the player's styles, as the cells' prices do.
void UI_CreatePartyRoom::LoadRoomImage() {
    PATCHABLE(UI_CreatePartyRoom::LoadRoomImage);
    const auto skin = Config_t_party_skin::Instance()->GetConfig(chooseRoomID);
    const auto price = skin ? UI_Cell_CreatePartyRoom::PriceOf(*skin) : UI_Cell_CreatePartyRoom::Price();
    lblRoomPrice->GetNode().SetActive(price.amount != 0);
    spCurrency->GetNode().SetActive(price.amount != 0);
    if (price.amount != 0) {
        lblRoomPrice->SetText(Utility::Text::Format("x{0}", price.amount));
        spCurrency->SetSpriteName(Utility::Text::GetCurrencyIconNameByCurrencyType(price.currency));
    }
    txChooseIcon->Show(PictureOf(chooseRoomID), UIDefined::Str_StageIconFolderName);
}

void UI_CreatePartyRoom::RefreshCardCount() {
    PATCHABLE(UI_CreatePartyRoom::RefreshCardCount);
    // Held over needed: two permits in the bag and one required reads "2/1".
    lblCardCount->SetText(Utility::Text::Format("{0}/{1}", Clients().CItem().GetItemAllCount(openRoomConsume.m_nItemID),
                                                openRoomConsume.m_nCount));
}

void UI_CreatePartyRoom::OnClickChooseRoom(uint32_t skinID, uint32_t price, CurrencyType currency) {
    PATCHABLE(UI_CreatePartyRoom::OnClickChooseRoom, skinID, price, currency);
    // A tap on the style already chosen reloads nothing. For another one, UpdateAllItem refills
    // the cells, which moves the highlight from the old style to the new.
    if (skinID == chooseRoomID) return;
    chooseRoomID = skinID;
    nowRoomNeedPrice = price;
    needCurrencyType = currency;
    LoadRoomImage();
    warpContent->UpdateAllItem();
}

void UI_CreatePartyRoom::OnClickChooseTag(int32_t index) {
    PATCHABLE(UI_CreatePartyRoom::OnClickChooseTag, index);
    tags.Tap(index);
    // One tap can change two tags, as when a third lights up and the one it replaces goes dark, so
    // the whole row is refreshed.
    for (const auto& tag : roomTagArrag) tag->RefreshChoose(tags.tagIndex1, tags.tagIndex2);
}

void UI_CreatePartyRoom::OnClickLanguage() {
    PATCHABLE(UI_CreatePartyRoom::OnClickLanguage);
    const auto found = std::ranges::find(languageList, currentLanguage);
    // The popup takes a position, not a language code. If the current language is not in the list,
    // it stays closed.
    if (found != languageList.end()) languagePop->Show(static_cast<int>(found - languageList.begin()));
}

void UI_CreatePartyRoom::OnPopListSelectedCallback(int index, const std::string& content) {
    PATCHABLE(UI_CreatePartyRoom::OnPopListSelectedCallback, index, content);
    if (index < 0 || index >= std::ssize(languageList)) return;
    currentLanguage = languageList[index];
    lblNowLanguage->SetText(LanguageSetting::GetLocalizedName(currentLanguage));
}

void UI_CreatePartyRoom::OnBuyRoomSkinSuc() {
    PATCHABLE(UI_CreatePartyRoom::OnBuyRoomSkinSuc);
    buyRoomWnd->Close();
    nowRoomNeedPrice = 0;
    // Refilling the cells runs PriceOf again, so a style that now counts as owned loses its price.
    warpContent->UpdateAllItem();
    LoadRoomImage();
}

void UI_CreatePartyRoom::OnClickBuyCard() {
    PATCHABLE(UI_CreatePartyRoom::OnClickBuyCard);
    UI_QuickBuyWnd::CreateWnd(openRoomConsume.m_nItemID, openRoomConsume.m_nCount,
                              Bind(this, &UI_CreatePartyRoom::OnBuyCardFinishedCallback), true);
}

void UI_CreatePartyRoom::OnBuyCardFinishedCallback() {
    PATCHABLE(UI_CreatePartyRoom::OnBuyCardFinishedCallback);
    // Only the count is redrawn; the player has to press create again to open the room.
    RefreshCardCount();
}

void UI_CreatePartyRoom::OnRewardCheckBoxChange() {
    PATCHABLE(UI_CreatePartyRoom::OnRewardCheckBoxChange);
    btnBuyCard->SetActive(checkBoxReward->value());
}

void UI_CreatePartyRoom::OnSubmitRoomName() {
    PATCHABLE(UI_CreatePartyRoom::OnSubmitRoomName);
    inputRoomName->SetText(CleanName(inputRoomName->Text()));
}

void UI_CreatePartyRoom::OnClickCreateRoom() {
    PATCHABLE(UI_CreatePartyRoom::OnClickCreateRoom);
    // The price was noted when the style was chosen, so ownership is asked again before the
    // purchase panel opens. The style comes before the permits: a player lacking both sees this
    // panel first.
    if (nowRoomNeedPrice != 0 && !Clients().CParty().IsOwnerRoom(chooseRoomID)) {
        return buyRoomWnd->Show(txChooseIcon->GetTexture(), chooseRoomID, nowRoomNeedPrice, needCurrencyType);
    }
    const bool sendsGifts = checkBoxReward->value();
    // Permits matter only while the gift box is ticked. Too few of them opens the quick purchase
    // in place of sending the request.
    if (sendsGifts && Clients().CItem().GetItemAllCount(openRoomConsume.m_nItemID) < openRoomConsume.m_nCount)
        return OnClickBuyCard();
    // Cleaned here as well, since create can be pressed without submitting the field. The default
    // name is filled in after the field is written, so an empty field stays empty on screen while
    // the server gets the default.
    std::string name = CleanName(inputRoomName->Text());
    inputRoomName->SetText(name);
    if (name.empty()) name = Localize("一起来派对吧");
    // The password goes out as typed, without the cleaning that the name gets.
    Clients().CParty().SendMsgCreatePartyRoom({.m_strName = name,
                                               .m_strPassword = inputRoomPassword->Text(),
                                               .m_strDeclaration = tags.Declaration(),
                                               .m_nRoomSkin = static_cast<int32_t>(chooseRoomID),
                                               .m_bSendGift = sendsGifts,
                                               .m_nLanguage = currentLanguage});
}

}  // namespace Modules::UI
