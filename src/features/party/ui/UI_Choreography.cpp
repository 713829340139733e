/*
 * Edits one show dance: a list of cards feeds a row of slots, and the filled slots in order become
 * the dance. The list cells and the slots report taps to the window, which keeps the current slot
 * in selectedPos and that slot's card in selectedID, with 0 for no card. The avatar and the list
 * template load on their own while the window is already usable, so code that needs them checks
 * for them first. Saving goes through an optional purchase, then naming, then the request, and the
 * reply closes the window.
 */
#include "features/party/ui/UI_Choreography.h"

#include <algorithm>
#include <cmath>

#include "character/Player.h"
#include "character/preview/UIPlayerManager.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerCurrencies.h"
#include "commons/player/ClientPlayerLooks.h"
#include "core/event/IEventModule.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_party_show_card.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/pointer/Listener.h"
#include "features/party/ClientParty.h"
#include "features/party/PartyEvents.h"
#include "features/party/ui/UI_BuyDanceClipWnd.h"
#include "features/party/ui/UI_EditShowDancingNameWnd.h"
#include "features/party/ui/UI_Party_ChooseDance.h"
#include "ui/UIModule.h"
#include "ui/message/MessageEvents.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/widgets/UICharacterTextureCtrl.h"
#include "ui/window/Listening.h"
#include "ui/window/UICoroutine.h"
#include "ui/window/UIDefined.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

// Id 0 stands for an empty slot and never reaches the table, so callers can treat null as no card.
const Item_t_party_show_card* CardOf(uint16_t id) {
    return id == 0 ? nullptr : Config_t_party_show_card::Instance()->GetConfig(id).Get();
}

void ShowPrice(const Item_t_party_show_card& card, Label& lblPrice, Sprite& spCurrency) {
    const auto& price = card.PriceInfo();
    if (!price) return;
    lblPrice.SetText(std::to_string(price->m_nCount));
    // The item id of the price doubles as the currency type, which selects the icon.
    spCurrency.SetSpriteName(
        Utility::Text::GetCurrencyIconNameByCurrencyType(static_cast<CurrencyType>(price->m_nItemID)));
}

}  // namespace

// ---- A card of the list

REFLECT(UI_Cell_DanceClip);

void UI_Cell_DanceClip::OnCreate() {
    PATCHABLE(UI_Cell_DanceClip::OnCreate);
    WhenClicked(GetNode(), Bind(this, &UI_Cell_DanceClip::OnClick));
}

void UI_Cell_DanceClip::Show(const Item_t_party_show_card& card, uint16_t selectedID, IHandler* handler) {
    PATCHABLE(UI_Cell_DanceClip::Show, card, selectedID, handler);
    viewHandler = handler;
    configData = &card;
    lblName->SetText(Localize(card.f_name));
    freeTips->SetActive(card.f_Free);
    // A price is shown only for a card that is neither free nor owned. The text is filled in for
    // an owned card as well, but stays hidden.
    const bool priced = !card.f_Free && !Clients().CParty().IsOwnShowCard(card.f_ID);
    lblPrice->GetNode().SetActive(priced);
    spCurrency->GetNode().SetActive(priced);
    if (!card.f_Free) ShowPrice(card, *lblPrice, *spCurrency);
    // List cells are reused for other cards while scrolling, so the picture is requested again
    // only when the icon name really changes.
    if (imageName != card.f_icon) {
        imageName = card.f_icon;
        txIcon->Show(imageName, UIDefined::Str_DanceClipFolderName);
    }
    RefreshSelectedObj(selectedID);
}

void UI_Cell_DanceClip::RefreshSelectedObj(uint16_t selectedID) {
    PATCHABLE(UI_Cell_DanceClip::RefreshSelectedObj, selectedID);
    // The test on configData keeps a hidden cell from being marked as selected.
    selectObj->SetActive(configData && configData->f_ID == selectedID);
}

void UI_Cell_DanceClip::Hide() {
    PATCHABLE(UI_Cell_DanceClip::Hide);
    configData = nullptr;
    viewHandler = nullptr;
}

void UI_Cell_DanceClip::OnClick() {
    PATCHABLE(UI_Cell_DanceClip::OnClick);
    if (viewHandler && configData) viewHandler->OnClickSelectedClip(configData->f_ID);
}

// ---- A slot of the row

REFLECT(UI_Cell_ChoreographyGroupPos);

void UI_Cell_ChoreographyGroupPos::OnCreate() {
    PATCHABLE(UI_Cell_ChoreographyGroupPos::OnCreate);
    WhenClicked(GetNode(), Bind(this, &UI_Cell_ChoreographyGroupPos::OnClick));
}

void UI_Cell_ChoreographyGroupPos::Show(int slot, uint16_t cardID, int selectedSlot, IHandler* handler) {
    PATCHABLE(UI_Cell_ChoreographyGroupPos::Show, slot, cardID, selectedSlot, handler);
    viewHandler = handler;
    // The position has to be set before the card is shown, because the one-argument Show and
    // RefreshSelectedObj both look at pos.
    pos = slot;
    Show(cardID);
    RefreshSelectedObj(selectedSlot);
}

void UI_Cell_ChoreographyGroupPos::Show(uint16_t cardID) {
    PATCHABLE(UI_Cell_ChoreographyGroupPos::Show, cardID);
    const auto* state = Clients().CParty().GetDanceCardPosState(static_cast<uint8_t>(pos));
    if (!state) Log::Error("UI_Cell_ChoreographyGroupPos, there is no card slot {}", pos);
    // A slot without a state is logged and then treated as locked and not free. Its price text
    // becomes 0, but RefreshUnlockState keeps the label hidden.
    isUnlock = state && state->isUnlock;
    freeTips->SetActive(state && state->isFree);
    lblPrice->SetText(std::to_string(state ? state->price : 0));
    configData = CardOf(cardID);
    RefreshUnlockState();
}

void UI_Cell_ChoreographyGroupPos::RefreshSelectedObj(int selectedSlot) {
    PATCHABLE(UI_Cell_ChoreographyGroupPos::RefreshSelectedObj, selectedSlot);
    selectObj->SetActive(selectedSlot == pos);
}

// Redraws the slot from the party's current state without touching its card, so it also serves
// after a slot purchase. An empty slot shows the add sign when unlocked and the buy sign when
// locked; a filled slot shows its card and neither sign.
void UI_Cell_ChoreographyGroupPos::RefreshUnlockState() {
    PATCHABLE(UI_Cell_ChoreographyGroupPos::RefreshUnlockState);
    const auto* state = Clients().CParty().GetDanceCardPosState(static_cast<uint8_t>(pos));
    isUnlock = state && state->isUnlock;
    lblPrice->GetNode().SetActive(state && !state->isFree && !state->isUnlock);
    const bool filled = configData != nullptr;
    txIcon->GetNode().SetActive(filled);
    lblName->GetNode().SetActive(filled);
    addObj->SetActive(!filled && isUnlock);
    buyObj->SetActive(!filled && !isUnlock);
    if (!filled) return;
    lblName->SetText(Localize(configData->f_name));
    if (imageName != configData->f_icon) {
        imageName = configData->f_icon;
        txIcon->Show(imageName, UIDefined::Str_DanceClipFolderName);
    }
}

uint16_t UI_Cell_ChoreographyGroupPos::ClipID() const {
    PATCHABLE(UI_Cell_ChoreographyGroupPos::ClipID);
    return configData ? configData->f_ID : 0;
}

void UI_Cell_ChoreographyGroupPos::OnClick() {
    PATCHABLE(UI_Cell_ChoreographyGroupPos::OnClick);
    if (!viewHandler) return;
    // The unlock flag from the last refresh decides what a tap means: an unlocked slot becomes the
    // current one, a locked one starts a purchase.
    if (isUnlock) return viewHandler->OnClickSelectedPos(pos);
    viewHandler->OnClickBuyCardPos(pos);
}

// ---- The editor

WINDOW(UI_Choreography, ui_choreography);

void UI_Choreography::CreateWnd(uint8_t editID) {
    PATCHABLE_STATIC(UI_Choreography::CreateWnd, editID);
    UIManager::Show<UI_Choreography>(editID);
}

// Worked out in thousandths first, so that a position made from a saved speed gives that speed back.
uint16_t UI_Choreography::SpeedHundredthsAt(float sliderValue) {
    PATCHABLE_STATIC(UI_Choreography::SpeedHundredthsAt, sliderValue);
    const float speed = MinSpeed + std::clamp(sliderValue, 0.0f, 1.0f) * (MaxSpeed - MinSpeed);
    // The integer division drops the last digit: slider 0.5 gives speed 1.125, then 1125, then
    // 112. A saved 110 may come back as 1.0999999, which rounds to 1100 and so still gives 110,
    // where cutting to hundredths directly would give 109.
    return static_cast<uint16_t>(std::lround(speed * 1000.0f) / 10);
}

float UI_Choreography::SliderValueOf(uint16_t hundredths) {
    PATCHABLE_STATIC(UI_Choreography::SliderValueOf, hundredths);
    // A speed of 100 lands at 0.25 / 0.75, about 0.33. Speeds outside 75 to 150 land on the nearer
    // end.
    return std::clamp((hundredths / 100.0f - MinSpeed) / (MaxSpeed - MinSpeed), 0.0f, 1.0f);
}

std::vector<const Item_t_party_show_card*> UI_Choreography::SortedCards() {
    PATCHABLE_STATIC(UI_Choreography::SortedCards);
    std::vector<const Item_t_party_show_card*> cards;
    for (const auto& card : Config_t_party_show_card::Instance()->Array()) cards.push_back(&card);
    const auto group = [](const Item_t_party_show_card* card) {
        if (Clients().CParty().IsOwnShowCard(card->f_ID)) return 0;
        return card->f_Free ? 1 : 2;
    };
    // Sorting by the pair of group and id puts the group first. With 5 owned, 3 free, and 8 and 2
    // for sale, the order is 5, 3, 2, 8. A card that is both free and owned counts as owned.
    std::ranges::stable_sort(cards, {}, [&](const auto* card) { return std::pair(group(card), card->f_ID); });
    return cards;
}

void UI_Choreography::InitWndOnAwake() {
    PATCHABLE(UI_Choreography::InitWndOnAwake);
    WhenClicked(btnClose, Bind(this, &UI_Choreography::OnClickClose));
    WhenClicked(dancePreview, Bind(this, &UI_Choreography::OnClickPreview));
    WhenClicked(btnSave, Bind(this, &UI_Choreography::OnClickSave));
    sliderSpeed->onChange.Add(Bind(this, &UI_Choreography::OnSpeedChange));
}

void UI_Choreography::Listen(Listening& on) {
    PATCHABLE(UI_Choreography::Listen, on);
    on.Event<BuyShowCardSlotResEventArgs>(Bind(this, &UI_Choreography::OnBuyShowCardSlotRes));
    on.Event<BuyShowCardSucEventArgs>(Bind(this, &UI_Choreography::OnBuyShowCardSuc));
    // The answer to a saved edit leaves the editor the same way as the close button, back to the
    // dance list.
    on.Event<ShowDancingEditResEventArgs>(Bind(this, &UI_Choreography::OnClickClose));
}

void UI_Choreography::OnShow(const uint8_t* editID) {
    PATCHABLE(UI_Choreography::OnShow, editID);
    chooseGroupID = editID ? *editID : 0;
    // This is set before the routine starts, because the preview callback throws away an avatar
    // that arrives while the flag is false.
    m_isShown = true;
    m_previewRoutine.Stop();
    m_previewRoutine = UICoroutine::uiCoroutine().StartRoutine(LoadPreview());

    const ShowDanceEdit* edit = Clients().CParty().GetShowDanceEdit(chooseGroupID);
    // Without a saved edit the speed stays as it was: 100 at first, later whatever the previous
    // opening left.
    if (edit) nowSpeed = edit->m_ShowDanceNote.m_nSpeed;
    // While the flag is up OnSpeedChange ignores the slider, so nowSpeed keeps the exact saved
    // number instead of one worked back from the slider position.
    m_settingSlider = true;
    sliderSpeed->SetValue(SliderValueOf(nowSpeed));
    m_settingSlider = false;
    ShowSpeed();

    // The template is needed only until the list has built its cells; later openings reuse those
    // cells. A load cut short by hiding the window is started again here.
    if (!warpContent->WasInitPrefab()) {
        cellAsset = MakeOwned<UITemplateAssetBundleItem>("ui_cell_dance_clip");
        cellAsset->Load(Bind(this, &UI_Choreography::OnCellsLoaded));
    }

    const std::vector<uint16_t> noCards;
    const std::vector<uint16_t>& cards = edit ? edit->m_ShowDanceNote.m_listShowDanceNote : noCards;
    for (size_t k = 0; k < groupPos.size(); ++k) {
        // Saved cards fill the slots from the left and the remaining slots are emptied. With cards
        // 12 and 7, slots 0 and 1 are filled and slot 2 gets 0.
        const uint16_t card = k < cards.size() ? cards[k] : 0;
        if (static_cast<int>(k) == selectedPos) selectedID = card;
        groupPos[k]->Show(static_cast<int>(k), card, selectedPos, this);
    }
    // The list is sorted anew at each opening, since ownership may have changed. It has to follow
    // the slot loop, which sets the selectedID that the cells compare with.
    cardConfigList = SortedCards();
    warpContent->ShowItems(cardConfigList.size());
}

// The preview ends with the window: a preview that arrives after it hid is let go at once.
Routine UI_Choreography::LoadPreview() {
    PATCHABLE_ROUTINE(UI_Choreography::LoadPreview);
    // An avatar that is still there from an earlier run is kept, and no second one is requested.
    if (mSelfPlayer) co_return;
    characterCtrl->GetNode().SetActive(false);
    const std::shared_ptr<ShowModelData> model = Clients().CPlayer().Looks().SelfShowModelData(false);
    AppInterface::UIModule->PlayerManager()->ShowUIPlayer(*model, Bind(this, [this](UIPlayer& shown) {
        if (!m_isShown) return AppInterface::UIModule->PlayerManager()->DestroyUIPlayer(shown.Number());
        mSelfPlayer = shown;
        characterCtrl->ShowPreview(shown);
        if (const Handle<Player> avatar = shown.Model()) {
            avatar->IsOpenCostumesAnim = false;
            avatar->PlayOnlyIdleAnim();
        }
    }));
    while (!mSelfPlayer) co_await NextFrame();
    co_await NextFrame();
    const Handle<Player> avatar = mSelfPlayer->Model();
    if (!avatar) co_return Log::Error("UI_Choreography, the preview has no avatar");
    // From here on previews can play; before this danceCtrl is null and PlayPreview only records
    // the cards. The avatar picture is shown only once the controller exists.
    danceCtrl = MakeOwned<PartyDanceAnimController>(*avatar, false);
    characterCtrl->GetNode().SetActive(true);
}

void UI_Choreography::OnCellsLoaded() {
    PATCHABLE(UI_Choreography::OnCellsLoaded);
    if (!cellAsset || !cellAsset->Template) return Log::Error("UI_Choreography, ui_cell_dance_clip is missing");
    // Building the cells twice would put them into cellList twice, so a list that is already set
    // up is left alone.
    if (warpContent->WasInitPrefab()) return;
    int index = 0;
    for (const Handle<Node>& cell : warpContent->PrepareCell(cellAsset->Template->Root())) {
        cell->SetName(std::to_string(index++));
        for (UI_Cell_DanceClip* clip : cell->GetComponentsInTree<UI_Cell_DanceClip>()) cellList.push_back(*clip);
    }
    warpContent->FillWith<UI_Cell_DanceClip>(Bind(this, &UI_Choreography::OnInitializeItem));
    // OnShow may have set the item count before any cell existed, so it is given again now that
    // the cells can be filled.
    warpContent->ShowItems(cardConfigList.size());
}

void UI_Choreography::OnInitializeItem(UI_Cell_DanceClip& cell, int index) {
    PATCHABLE(UI_Choreography::OnInitializeItem, cell, index);
    // An index outside the sorted cards empties the cell, so a tap on it does nothing.
    if (index < 0 || index >= std::ssize(cardConfigList)) return cell.Hide();
    cell.Show(*cardConfigList[index], selectedID, this);
}

void UI_Choreography::RefreshCardCells() {
    PATCHABLE(UI_Choreography::RefreshCardCells);
    for (const auto& cell : cellList) cell->RefreshSelectedObj(selectedID);
}

void UI_Choreography::OnSpeedChange() {
    PATCHABLE(UI_Choreography::OnSpeedChange);
    if (m_settingSlider) return;
    nowSpeed = SpeedHundredthsAt(sliderSpeed->Value());
    ShowSpeed();
    if (danceCtrl) danceCtrl->ChangeAnimSpeed(nowSpeed / 100.0f);
}

void UI_Choreography::ShowSpeed() {
    PATCHABLE(UI_Choreography::ShowSpeed);
    // Hundredths of normal speed are already percent, so 112 is shown as 112% without conversion.
    lblSpeed->SetText(Utility::Text::Format("{0}%", nowSpeed));
}

void UI_Choreography::PlayPreview(std::vector<uint16_t> cards) {
    PATCHABLE(UI_Choreography::PlayPreview, cards);
    danceIDList = std::move(cards);
    if (!danceCtrl) return;
    if (danceIDList.empty()) return danceCtrl->Stop();
    danceCtrl->BeginDance(danceIDList, nowSpeed / 100.0f, 0);
}

void UI_Choreography::StopPreview() {
    PATCHABLE(UI_Choreography::StopPreview);
    danceIDList.clear();
    if (danceCtrl) danceCtrl->Stop();
    if (mSelfPlayer && mSelfPlayer->Model()) mSelfPlayer->Model()->PlayOnlyIdleAnim();
}

void UI_Choreography::OnClickSelectedClip(uint16_t cardID) {
    PATCHABLE(UI_Choreography::OnClickSelectedClip, cardID);
    if (selectedPos < 0 || selectedPos >= std::ssize(groupPos)) return;
    // Tapping the card that the current slot already holds takes it out again: the slot goes back
    // to 0, the mark in the list disappears and the avatar returns to idling. Any other card
    // replaces the slot's card and is previewed alone.
    if (cardID == selectedID) {
        selectedID = 0;
        groupPos[selectedPos]->Show(uint16_t{0});
        RefreshCardCells();
        return StopPreview();
    }
    selectedID = cardID;
    RefreshCardCells();
    groupPos[selectedPos]->Show(cardID);
    PlayPreview({cardID});
}

void UI_Choreography::OnClickSelectedPos(int slot) {
    PATCHABLE(UI_Choreography::OnClickSelectedPos, slot);
    if (slot == selectedPos || slot < 0 || slot >= std::ssize(groupPos)) return;
    selectedPos = slot;
    for (const auto& cell : groupPos) cell->RefreshSelectedObj(selectedPos);
    const uint16_t card = groupPos[slot]->ClipID();
    // Two slots may hold the same card, or both be empty; the mark in the list is then already
    // right.
    if (card == selectedID) return;
    selectedID = card;
    RefreshCardCells();
}

// Slots are bought in order, whichever locked one was tapped.
void UI_Choreography::OnClickBuyCardPos(int slot) {
    PATCHABLE(UI_Choreography::OnClickBuyCardPos, slot);
    const uint32_t price = Clients().CParty().GetCardPosNextUnlockPrice();
    if (price == 0) return;
    const std::string content = Utility::Text::FormatLocalized("是否购买槽位：####{0}", price);
    // The action captures only the price and not the window, so it stays valid if the window goes
    // before the player answers. The request is sent only when the gem check passes, and the slots
    // change only with the reply event.
    Action<> buy = Unowned([price] {
        if (!Clients().CPlayer().Currencies().CheckCurrencyEnoughAndTurnBuy(CurrencyType::CurrencyType_Gem, price))
            return;
        Clients().CParty().SendMsgBuyShowCardSlot();
    });
    Events().Fire({}, Event::ShowMessageBoxCurrencyEventArgs::Create(
                          MsgBoxType::OKAndCancel, CurrencyType::CurrencyType_Gem, content, std::move(buy)));
}

void UI_Choreography::OnBuyShowCardSlotRes() {
    PATCHABLE(UI_Choreography::OnBuyShowCardSlotRes);
    for (const auto& cell : groupPos) cell->RefreshUnlockState();
}

void UI_Choreography::OnClickPreview() {
    PATCHABLE(UI_Choreography::OnClickPreview);
    std::vector<uint16_t> cards;
    for (const auto& cell : groupPos) {
        // Empty slots are skipped, so a row of 12, 0, 7 plays 12 and then 7. A row with no cards
        // stops the dance.
        if (const uint16_t card = cell->ClipID()) cards.push_back(card);
    }
    PlayPreview(std::move(cards));
}

void UI_Choreography::OnClickSave() {
    PATCHABLE(UI_Choreography::OnClickSave);
    // The list is a member because it is sent only later, in OnNamed, possibly after a purchase.
    // Gaps are closed and repeats are kept: 12, 0, 7, 12 is saved as 12, 7, 12.
    saveDanceClips.clear();
    bool needsPurchase = false;
    for (const auto& cell : groupPos) {
        const Item_t_party_show_card* card = CardOf(cell->ClipID());
        if (!card) continue;
        saveDanceClips.push_back(card->f_ID);
        if (!card->f_Free && !Clients().CParty().IsOwnShowCard(card->f_ID)) needsPurchase = true;
    }
    if (saveDanceClips.empty()) return;
    // Naming has to wait for missing cards: the purchase window opens instead, and
    // OnBuyShowCardSuc carries on from there with the same saveDanceClips.
    if (needsPurchase) return UI_BuyDanceClipWnd::CreateWnd(saveDanceClips);
    OpenNaming();
}

void UI_Choreography::OpenNaming() {
    PATCHABLE(UI_Choreography::OpenNaming);
    const ShowDanceEdit* edit = Clients().CParty().GetShowDanceEdit(chooseGroupID);
    UI_EditShowDancingNameWnd::CreateWnd(edit ? edit->m_strName : "", Bind(this, &UI_Choreography::OnNamed));
}

void UI_Choreography::OnNamed(std::string name) {
    PATCHABLE(UI_Choreography::OnNamed, name);
    Clients().CParty().SendMsgOnShowDancingEdit(chooseGroupID, name, nowSpeed, saveDanceClips);
}

void UI_Choreography::OnBuyShowCardSuc() {
    PATCHABLE(UI_Choreography::OnBuyShowCardSuc);
    OpenNaming();
    // The cells are redrawn for the new ownership, but the order stays until the next opening
    // sorts the cards again.
    warpContent->UpdateAllItem();
}

void UI_Choreography::OnClickClose() {
    PATCHABLE(UI_Choreography::OnClickClose);
    // The id is copied first, so nothing is read from the window once Close has run.
    const uint8_t editID = chooseGroupID;
    Close();
    UI_Party_ChooseDance::CreateWnd(editID);
}

void UI_Choreography::OnHideWnd() {
    PATCHABLE(UI_Choreography::OnHideWnd);
    UIPanelBase::OnHideWnd();
    m_isShown = false;
    // The routine is stopped before the preview is destroyed, because it reads mSelfPlayer after
    // its waits and would otherwise meet a null handle.
    m_previewRoutine.Stop();
    DestroyPreview();
    cellAsset.reset();
}

void UI_Choreography::DestroyPreview() {
    PATCHABLE(UI_Choreography::DestroyPreview);
    // The controller works on the avatar's model, so it is disposed of before the avatar is
    // destroyed. It is released even when no avatar is held, and clearing both lets the next
    // opening build a fresh preview.
    if (danceCtrl) {
        danceCtrl->Dispose();
        danceCtrl.reset();
    }
    if (!mSelfPlayer) return;
    AppInterface::UIModule->PlayerManager()->DestroyUIPlayer(mSelfPlayer->Number());
    mSelfPlayer = nullptr;
    characterCtrl->set_TargetPlayer(nullptr);
}

}  // namespace Modules::UI
