// The recipe cards: browsing the recipes of either page and unlocking one with the unlock item.
#include "commons/items/ClientItem.h"
#include "core/audio/AudioManager.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_sprite_const.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/Listener.h"
#include "features/mall/ClientMall.h"
#include "features/mall/ui/UI_QuickBuyWnd.h"
#include "features/pet/ClientPet.h"
#include "features/pet/PetEvents.h"
#include "features/pet/ui/PetWorkParts.h"
#include "features/pet/ui/UI_PetRecipe.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/reddot/UI_RedPoint.h"
#include "ui/widgets/CountDownLabels.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/widgets/UI_TagManager.h"

namespace Modules::UI {
namespace {

// Tab numbers count from 1 here, while the tag manager's array counts from 0, so the activity tab
// 2 is TagArray()[1] in OnCreate.
constexpr int kOrdinaryTab = 1, kActivityTab = 2;
constexpr size_t kTwoMaterials = 2;

uint32_t Owned(uint32_t itemId) {
    return Clients().CItem().GetItemAllCount(itemId);
}

}  // namespace

// ---- A card

REFLECT(UI_Cell_PetRecipe);

void UI_Cell_PetRecipe::OnCreate() {
    PATCHABLE(UI_Cell_PetRecipe::OnCreate);
    WhenClicked(btnSynthesis, Bind(this, &UI_Cell_PetRecipe::OnClickSynthesis));
    WhenClicked(btnUnlock, Bind(this, &UI_Cell_PetRecipe::OnClickUnlock));
}

void UI_Cell_PetRecipe::OnClickSynthesis() {
    PATCHABLE(UI_Cell_PetRecipe::OnClickSynthesis);
    // The card does not switch panels itself: it announces the recipe's ID and leaves the rest to
    // whoever listens for the event.
    if (data) Events().FireNow(this, GotoSynthesisUIEventArgs::Create(data->ConfigData->f_ID));
}

// The card holds no rule about the price. It passes the ID to its handler, whose UnlockRecipeCard
// compares the stock with the cost. Both pointers are null on a hidden card, so a click there does
// nothing.
void UI_Cell_PetRecipe::OnClickUnlock() {
    PATCHABLE(UI_Cell_PetRecipe::OnClickUnlock);
    if (handler && data) handler->UnlockRecipeCard(data->ConfigData->f_ID);
}

// Gives 0 for a card that shows nothing, so OnUnlockFormulaRes can ask any live card without
// checking it first.
uint8_t UI_Cell_PetRecipe::FormulaID() const {
    PATCHABLE(UI_Cell_PetRecipe::FormulaID);
    return data ? data->ConfigData->f_ID : 0;
}

// Keeps the address of the recipe, not a copy, so the recipe must outlive the time the card shows
// it. In return ShowUnlockState reads the current Unlock flag through the pointer whenever the
// card is repainted.
void UI_Cell_PetRecipe::Show(const Client::ClientPetFormula& recipe, IHandler* h) {
    PATCHABLE(UI_Cell_PetRecipe::Show, recipe, h);
    GetNode().SetActive(true);
    data = &recipe;
    handler = h;
    const auto& row = *recipe.ConfigData;
    lblName->SetText(row.f_FormulaName());
    if (row.SynthesisItem()) synthesisItem->Show(*row.SynthesisItem());
    // Exactly two materials take "arrow2"; every other number, one or none included, takes
    // "arrow3".
    spLine->SetSpriteName(row.SynthesisConsumeItem().size() == kTwoMaterials ? "arrow2" : "arrow3");
    ShowUnlockState();
}

// Needs data to be set: Show assigns it just before the call, and RefreshUnlockUI tests it.
void UI_Cell_PetRecipe::ShowUnlockState() {
    PATCHABLE(UI_Cell_PetRecipe::ShowUnlockState);
    const bool unlocked = data->Unlock;
    btnSynthesis->SetActive(unlocked);
    btnUnlock->SetActive(!unlocked);
    lockRoot->SetActive(!unlocked);
    const std::vector<ItemInfo>& materials = data->ConfigData->SynthesisConsumeItem();
    // Walks the slots rather than the materials, because a reused card may still show those of its
    // last recipe. With three slots and two materials, slots 0 and 1 are filled and slot 2 is
    // hidden; materials beyond the last slot are not drawn.
    for (size_t k = 0; k < materialsItem.size(); ++k) {
        if (k < materials.size()) {
            materialsItem[k]->Show(materials[k], unlocked);
        } else {
            materialsItem[k]->Hide();
        }
    }
    // The cost label and icon are filled for a locked recipe only; on an unlocked one they keep
    // what they last held.
    if (unlocked) return;
    const auto& unlockItem = data->ConfigData->UnlockItem();
    // A recipe without an unlock item shows a cost of 0, which agrees with UnlockRecipeCard: it
    // sends the request for such a recipe without looking at the stock.
    unlockCount = unlockItem ? unlockItem->m_nCount : 0;
    lblConsumeCount->SetText(std::to_string(unlockCount));
    const auto item = unlockItem ? Config_t_item::Instance()->GetConfig(unlockItem->m_nItemID) : nullptr;
    if (item) unlockItemIcon->Show(item->f_IconName, PetWork::kItemIconFolder);
}

// Called on each live card after an unlock; the ID test lets just the matching one repaint.
void UI_Cell_PetRecipe::RefreshUnlockUI(uint8_t unlockedID) {
    PATCHABLE(UI_Cell_PetRecipe::RefreshUnlockUI, unlockedID);
    if (data && data->ConfigData->f_ID == unlockedID) ShowUnlockState();
}

void UI_Cell_PetRecipe::Hide() {
    PATCHABLE(UI_Cell_PetRecipe::Hide);
    GetNode().SetActive(false);
    // Clearing both pointers is what marks the card as empty for the click handlers, FormulaID and
    // RefreshUnlockUI.
    handler = nullptr;
    data = nullptr;
}

// ---- The cards

REFLECT(UI_PetRecipeCard);

void UI_PetRecipeCard::OnCreate() {
    PATCHABLE(UI_PetRecipeCard::OnCreate);
    tagManager->onChooseHandle.Add(Bind(this, &UI_PetRecipeCard::OnTagChooseHandle));
    // The list calls OnInitCellItem to fill a card for an index; RefreshRecipeCell tells it how
    // many there are.
    wrapContent->FillWith<UI_Cell_PetRecipe>(Bind(this, &UI_PetRecipeCard::OnInitCellItem));
    Events().Subscribe(Bind(this, &UI_PetRecipeCard::OnUnlockFormulaRes));
    if (tagManager->TagArray().size() > 1) {
        UI_RedPoint::Create(tagManager->TagArray()[1].m_Cell->GetNode(), 30, {110, 24, 0}, SystemType::PetSystem,
                            RedPointType::PetSystem_Formula_PeiFang_Activity);
    }
}

void UI_PetRecipeCard::OnDestroy() {
    PATCHABLE(UI_PetRecipeCard::OnDestroy);
    unlockEffect->Clear();
}

void UI_PetRecipeCard::Show() {
    PATCHABLE(UI_PetRecipeCard::Show);
    root->SetActive(true);
    tagManager->SetSelectedIndex(kOrdinaryTab);
    // Called directly so that the list is filled on each opening, whether or not setting the index
    // raises onChooseHandle.
    OnTagChooseHandle(kOrdinaryTab);
    // Must be set before ShowMaterialCount, which looks up the stock of this item. It is the item
    // of the counter at the top level of the panel; the cost of a card comes from its own recipe
    // instead.
    materialID = Config_t_sprite_const::Instance()->First().f_FormulaUnlockID;
    if (const auto item = Config_t_item::Instance()->GetConfig(materialID))
        txIconMaterial->Show(item->f_IconName, PetWork::kItemIconFolder);
    ShowMaterialCount();
    const bool runs = PetRecipeRules::ActivityRuns();
    // The lock and the countdown exclude each other: one is active exactly when the other is not.
    activityLockObj->SetActive(!runs);
    activityCDTime->GetNode().SetActive(runs);
    if (runs) activityCDTime->Show(PetWork::kCountDownFormat, PetRecipeRules::SecondsToActivityEnd(), true, true);
    // The effect object is kept after the first unlock, so it is switched off here to keep an old
    // effect from appearing on opening.
    if (unlockEffectObj) unlockEffectObj->SetActive(false);
}

void UI_PetRecipeCard::Hide() {
    PATCHABLE(UI_PetRecipeCard::Hide);
    root->SetActive(false);
}

void UI_PetRecipeCard::ShowMaterialCount() {
    PATCHABLE(UI_PetRecipeCard::ShowMaterialCount);
    materialCount = Owned(materialID);
    lblMaterialCount->SetText(std::to_string(materialCount));
}

void UI_PetRecipeCard::OnTagChooseHandle(int tab) {
    PATCHABLE(UI_PetRecipeCard::OnTagChooseHandle, tab);
    isActivity = tab == kActivityTab;
    if (isActivity) {
        if (!PetRecipeRules::ActivityRuns()) {
            // A refused activity tab puts the selection and the flag back to the ordinary page and
            // returns before the refill below.
            tagManager->SetSelectedIndex(kOrdinaryTab);
            isActivity = false;
            return UIMessageMgr::ShowMessageTips(Localize("活动配方暂未开启"));
        }
        // Reached only while the activity runs, so a refused visit leaves the red point alone.
        Clients().CPet().CancelFormulaRdPoint();
    }
    RefreshRecipeCell();
}

void UI_PetRecipeCard::RefreshRecipeCell() {
    PATCHABLE(UI_PetRecipeCard::RefreshRecipeCell);
    // The list must be filled before ShowItems, since OnInitCellItem finds its recipe by index in
    // formulaList.
    Clients().CPet().GetPetFormulaList(formulaList, isActivity);
    wrapContent->ShowItems(formulaList.size());
}

void UI_PetRecipeCard::OnInitCellItem(UI_Cell_PetRecipe& cell, int index) {
    PATCHABLE(UI_PetRecipeCard::OnInitCellItem, cell, index);
    // The same card comes back here under new indexes as it is reused, so it is recorded once;
    // OnUnlockFormulaRes walks this record.
    if (std::ranges::find(cells, Handle<UI_Cell_PetRecipe>(cell)) == cells.end()) cells.push_back(cell);
    if (index < 0 || index >= std::ssize(formulaList)) return cell.Hide();
    cell.Show(*formulaList[index], this);
}

// Sends the request when the recipe has no unlock item or the stock covers it. Otherwise a tip
// appears, and a purchase is offered if the mall has the goods.
void UI_PetRecipeCard::UnlockRecipeCard(uint8_t formulaID) {
    PATCHABLE(UI_PetRecipeCard::UnlockRecipeCard, formulaID);
    const Client::ClientPetFormula* recipe = Clients().CPet().GetPetFormula(formulaID);
    if (!recipe) return;
    const auto& unlockItem = recipe->ConfigData->UnlockItem();
    if (!unlockItem) return Clients().CPet().SendMsgPetUnlockFormula(formulaID);
    const uint32_t owned = Owned(unlockItem->m_nItemID);
    if (owned >= unlockItem->m_nCount) return Clients().CPet().SendMsgPetUnlockFormula(formulaID);
    UIMessageMgr::ShowMessageTips(Localize("当前道具不足"));
    if (Clients().CMall().GetGoodsByID(unlockItem->m_nItemID)) {
        // The difference cannot wrap, because this point is reached only with too few owned:
        // needing 5 and owning 3 offers 2.
        UI_QuickBuyWnd::CreateWnd(unlockItem->m_nItemID, unlockItem->m_nCount - owned,
                                  Bind(this, &UI_PetRecipeCard::OnBuyMaterialItemFinish), true);
    }
}

// A finished purchase only updates the counter; the unlock itself takes another click on the card.
void UI_PetRecipeCard::OnBuyMaterialItemFinish() {
    PATCHABLE(UI_PetRecipeCard::OnBuyMaterialItemFinish);
    ShowMaterialCount();
}

void UI_PetRecipeCard::OnUnlockFormulaRes(const Event::PetUnlockFormulaResEventArgs& event) {
    PATCHABLE(UI_PetRecipeCard::OnUnlockFormulaRes, event);
    Handle<UI_Cell_PetRecipe> target;
    for (const Handle<UI_Cell_PetRecipe>& card : cells) {
        if (!card) continue;
        card->RefreshUnlockUI(event.FormulaID);
        // No card may match, for instance when the recipe is not among those displayed. The target
        // then stays empty and the effect plays where it last was.
        if (card->FormulaID() == event.FormulaID) target = card;
    }
    if (!unlockEffectObj) unlockEffectObj = unlockEffect->Show("JingLing_PeiFang", PetWork::kEffectFolder, false, true);
    if (unlockEffectObj) {
        if (target) unlockEffectObj->SetPosition(target->GetNode().Position());
        // Off and then on again, so that an effect still active from an earlier unlock starts
        // over.
        unlockEffectObj->SetActive(false);
        unlockEffectObj->SetActive(true);
    }
    ShowMaterialCount();
    AudioManager::Instance().PlayAudio("pet_unlock", AudioChannel::Effect);
}

}  // namespace Modules::UI
