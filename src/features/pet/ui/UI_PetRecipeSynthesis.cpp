// The synthesis: one recipe chosen from either page, how many times, what it takes and costs, and the product.
#include "commons/items/ClientItem.h"
#include "commons/items/CurrencyEvents.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerCurrencies.h"
#include "core/audio/AudioManager.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "engine/scene/Instantiate.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "features/pet/ClientPet.h"
#include "features/pet/PetEvents.h"
#include "features/pet/ui/PetWorkParts.h"
#include "features/pet/ui/UI_PetRecipe.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/CountDownLabels.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/widgets/LayoutGrids.h"
#include "ui/widgets/UI_TagManager.h"

namespace Modules::UI {
namespace {

constexpr int kOrdinaryTab = 1, kActivityTab = 2;
// A value of the recipe's f_FormulaType, not a tab number, though both happen to be 2;
// OnTagChooseHandle translates one into the other.
constexpr uint8_t kActivityFormula = 2;
constexpr double kRewardDelay = 0.4;

uint32_t Owned(uint32_t itemId) {
    return Clients().CItem().GetItemAllCount(itemId);
}

CurrencyType CurrencyOf(const Item_t_sprite_formula& row) {
    return static_cast<CurrencyType>(row.f_CurrencyType);
}

/// A price beyond what 32 bits hold is more than anybody has.
bool CanAfford(const Item_t_sprite_formula& row, uint64_t price) {
    // The range test has to come before the cast: a price of 4294967297 would be cut to 1 and pass
    // as affordable.
    return price <= UINT32_MAX &&
           Clients().CPlayer().Currencies().CheckCurrencyEnough(CurrencyOf(row), static_cast<uint32_t>(price));
}

}  // namespace

// ---- A recipe of the grid

REFLECT(UI_Cell_PetFormual);

void UI_Cell_PetFormual::OnCreate() {
    PATCHABLE(UI_Cell_PetFormual::OnCreate);
    WhenClicked(GetNode(), Bind(this, [this] {
                    // The handler and the ID are read at the time of the click, so this one
                    // registration serves every recipe the cell is later given.
                    if (handler) handler->OnChooseFormual(id);
                }));
}

// Fills a cell that may have shown another recipe before. The node is activated and the ID stored
// ahead of RefreshChoose, which skips inactive cells and compares that ID with the chosen one.
void UI_Cell_PetFormual::Show(const Client::ClientPetFormula& recipe, uint8_t chosenID, IHandler* h) {
    PATCHABLE(UI_Cell_PetFormual::Show, recipe, chosenID, h);
    GetNode().SetActive(true);
    handler = h;
    const auto& row = *recipe.ConfigData;
    id = row.f_ID;
    lblName->SetText(row.f_FormulaName());
    if (row.SynthesisItem()) synthesisItem->Show(*row.SynthesisItem());
    const std::vector<ItemInfo>& materials = row.SynthesisConsumeItem();
    for (size_t k = 0; k < constumeItems.size(); ++k) {
        if (k < materials.size()) {
            constumeItems[k]->Show(materials[k], recipe.Unlock);
        } else {
            constumeItems[k]->Hide();
        }
    }
    RefreshChoose(chosenID);
}

void UI_Cell_PetFormual::RefreshChoose(uint8_t chosenID) {
    PATCHABLE(UI_Cell_PetFormual::RefreshChoose, chosenID);
    // Hide leaves the old ID in place, so a hidden cell could still match the chosen one; the
    // active test passes it over.
    if (GetNode().IsActiveSelf()) bg->SetSpriteName(chosenID == id ? "formula_2" : "formula_1");
}

void UI_Cell_PetFormual::Hide() {
    PATCHABLE(UI_Cell_PetFormual::Hide);
    GetNode().SetActive(false);
}

// ---- The panel

REFLECT(UI_PetRecipeSynthesis);

void UI_PetRecipeSynthesis::OnCreate() {
    PATCHABLE(UI_PetRecipeSynthesis::OnCreate);
    tagManager->onChooseHandle.Add(Bind(this, &UI_PetRecipeSynthesis::OnTagChooseHandle));
    WhenClicked(btnMin, Bind(this, &UI_PetRecipeSynthesis::OnClickBtnMin));
    WhenClicked(btnSubOne, Bind(this, &UI_PetRecipeSynthesis::OnClickBtnSubOne));
    WhenClicked(btnAddOne, Bind(this, &UI_PetRecipeSynthesis::OnClickBtnAddOne));
    WhenClicked(btnMax, Bind(this, &UI_PetRecipeSynthesis::OnClickBtnMax));
    WhenClicked(btnSynthesis, Bind(this, &UI_PetRecipeSynthesis::OnClickBtnSynthesis));
    inputSynthesisCount->onSubmit.Add(Bind(this, &UI_PetRecipeSynthesis::OnCountSubmit));
    // The prefab is only a template: it stays hidden while RefreshRecipeCell makes copies of it,
    // and Show activates each copy.
    cellPrefab->SetActive(false);
}

void UI_PetRecipeSynthesis::OnClickBtnMin() {
    PATCHABLE(UI_PetRecipeSynthesis::OnClickBtnMin);
    SetTimes(1);
}

void UI_PetRecipeSynthesis::OnClickBtnSubOne() {
    PATCHABLE(UI_PetRecipeSynthesis::OnClickBtnSubOne);
    // At 1 the count stays at 1, so repeated clicks never bring it down to 0.
    SetTimes(currentTimes > 1 ? currentTimes - 1 : 1);
}

void UI_PetRecipeSynthesis::OnClickBtnAddOne() {
    PATCHABLE(UI_PetRecipeSynthesis::OnClickBtnAddOne);
    // Stops at kMostTimes: a click at the limit sets the same number again.
    SetTimes(std::min(currentTimes + 1, PetRecipeRules::kMostTimes));
}

// Works out the count from the materials alone. The currency is not considered, so the result may
// cost more than the player has; RefreshPriceColor then marks the price.
void UI_PetRecipeSynthesis::OnClickBtnMax() {
    PATCHABLE(UI_PetRecipeSynthesis::OnClickBtnMax);
    if (!chooseFormula) return;
    // Each pair holds the amount owned first and the amount one synthesis takes second.
    std::vector<std::pair<uint32_t, uint32_t>> materials;
    for (const ItemInfo& item : chooseFormula->ConfigData->SynthesisConsumeItem())
        materials.emplace_back(Owned(item.m_nItemID), item.m_nCount);
    SetTimes(PetRecipeRules::MaxTimes(materials));
}

// Listens only while the panel is enabled, and OnDisable removes the same two handlers. A handler
// added here needs its counterpart there, or it would be added again on each enabling.
void UI_PetRecipeSynthesis::OnEnable() {
    PATCHABLE(UI_PetRecipeSynthesis::OnEnable);
    Events().Subscribe<RefreshPetCoinEventArgs>(Bind(this, &UI_PetRecipeSynthesis::RefreshPriceColor));
    Events().Subscribe(Bind(this, &UI_PetRecipeSynthesis::OnSynthetizeRes));
}

void UI_PetRecipeSynthesis::OnDisable() {
    PATCHABLE(UI_PetRecipeSynthesis::OnDisable);
    Events().Unsubscribe<RefreshPetCoinEventArgs>(Bind(this, &UI_PetRecipeSynthesis::RefreshPriceColor));
    Events().Unsubscribe<PetFormulaSynthetizeResEventArgs>(Bind(this, &UI_PetRecipeSynthesis::OnSynthetizeRes));
}

void UI_PetRecipeSynthesis::OnDestroy() {
    PATCHABLE(UI_PetRecipeSynthesis::OnDestroy);
    synthesisEffect->Clear();
}

// Opens the panel on a given recipe. The recipe is looked up before the tab is chosen, because its
// type decides the tab and OnTagChooseHandle then keeps or drops it. An ID with no recipe leads to
// the ordinary tab and the first recipe there.
void UI_PetRecipeSynthesis::Show(uint8_t formulaID) {
    PATCHABLE(UI_PetRecipeSynthesis::Show, formulaID);
    root->SetActive(true);
    const bool runs = PetRecipeRules::ActivityRuns();
    activityLockObj->SetActive(!runs);
    activityCDTime->GetNode().SetActive(runs);
    if (runs) activityCDTime->Show(PetWork::kCountDownFormat, PetRecipeRules::SecondsToActivityEnd(), true, true);
    chooseFormula = Clients().CPet().GetPetFormula(formulaID);
    // An activity recipe opens its own tab only while the activity runs. Otherwise tab 1 is taken,
    // OnTagChooseHandle drops the recipe for its type 2, and the first ordinary recipe takes its
    // place.
    const int tab = chooseFormula && chooseFormula->ConfigData->f_FormulaType == kActivityFormula && runs
                        ? kActivityTab
                        : kOrdinaryTab;
    tagManager->SetSelectedIndex(tab);
    OnTagChooseHandle(tab);
    if (synthesisEffectObj) synthesisEffectObj->SetActive(false);
}

void UI_PetRecipeSynthesis::Hide() {
    PATCHABLE(UI_PetRecipeSynthesis::Hide);
    root->SetActive(false);
    // With no choice left, a reward routine that finishes after the panel is hidden finds nothing
    // to refresh: ReadOwnedMaterials and RefreshMaterialUI both return early.
    chooseFormula = nullptr;
}

void UI_PetRecipeSynthesis::OnTagChooseHandle(int tab) {
    PATCHABLE(UI_PetRecipeSynthesis::OnTagChooseHandle, tab);
    isActivity = tab == kActivityTab;
    if (isActivity && !PetRecipeRules::ActivityRuns()) {
        // The refusal returns before the choice is checked or the grid rebuilt, so this path
        // leaves chooseFormula as it was.
        tagManager->SetSelectedIndex(kOrdinaryTab);
        isActivity = false;
        return UIMessageMgr::ShowMessageTips(Localize("活动配方暂未开启"));
    }
    const uint8_t kind = isActivity ? kActivityFormula : 1;
    // A recipe of the other page is dropped so that RefreshRecipeCell picks the first of this one;
    // a recipe of this page stays chosen.
    if (chooseFormula && chooseFormula->ConfigData->f_FormulaType != kind) chooseFormula = nullptr;
    // The grid goes first, because it may settle chooseFormula, which RefreshItemInfo then
    // displays.
    RefreshRecipeCell();
    RefreshItemInfo();
}

// Rebuilds the grid from a pool of cells that grows and never shrinks. After a page of five
// recipes, a page of three reuses cells 0 to 2 and hides 3 and 4.
void UI_PetRecipeSynthesis::RefreshRecipeCell() {
    PATCHABLE(UI_PetRecipeSynthesis::RefreshRecipeCell);
    cellScrollView->ResetPosition();
    Clients().CPet().GetPetFormulaList(formulaList, isActivity);
    // Only an empty list can leave the panel without a choice; RefreshItemInfo handles that case.
    if (!chooseFormula && !formulaList.empty()) chooseFormula = formulaList.front();
    const uint8_t chosen = chooseFormula ? chooseFormula->ConfigData->f_ID : 0;
    for (size_t k = 0; k < formulaList.size(); ++k) {
        // The index passes the end of the pool by one step at most, so a single new cell is always
        // enough.
        if (k == cellList.size())
            cellList.push_back(Instantiate(*cellPrefab->GetComponent<UI_Cell_PetFormual>(), cellGrid));
        cellList[k]->Show(*formulaList[k], chosen, this);
    }
    for (size_t k = formulaList.size(); k < cellList.size(); ++k) cellList[k]->Hide();
    // Done last, once it is settled which cells are shown.
    cellGrid->GetComponent<Grid>()->Reposition();
}

void UI_PetRecipeSynthesis::OnChooseFormual(uint8_t id) {
    PATCHABLE(UI_PetRecipeSynthesis::OnChooseFormual, id);
    // Clicking the chosen recipe again keeps the count entered, which RefreshItemInfo would set
    // back to 1.
    if (chooseFormula && chooseFormula->ConfigData->f_ID == id) return;
    chooseFormula = Clients().CPet().GetPetFormula(id);
    // Choosing within a page changes backgrounds only, so the cells are not filled again and the
    // scroll position is kept.
    for (const auto& cell : cellList) cell->RefreshChoose(id);
    RefreshItemInfo();
}

// False both for no choice and for a locked recipe, so callers need no null test of their own
// before reading chooseFormula.
bool UI_PetRecipeSynthesis::IsChosenUnlocked() const {
    PATCHABLE(UI_PetRecipeSynthesis::IsChosenUnlocked);
    return chooseFormula && chooseFormula->Unlock;
}

// Stores the current stock in the material cells. Its callers run it before RefreshMaterialUI, so
// that the cells hold fresh amounts when they are given the count. For a locked recipe nothing is
// stored.
void UI_PetRecipeSynthesis::ReadOwnedMaterials() {
    PATCHABLE(UI_PetRecipeSynthesis::ReadOwnedMaterials);
    if (!IsChosenUnlocked()) return;
    const std::vector<ItemInfo>& materials = chooseFormula->ConfigData->SynthesisConsumeItem();
    for (size_t k = 0; k < materials.size() && k < constumeItems.size(); ++k)
        constumeItems[k]->MaxMaterialCount = Owned(materials[k].m_nItemID);
}

// Shows the chosen recipe from scratch, with the count at 1. Without a choice it hides the product
// and the materials and leaves the grey button.
void UI_PetRecipeSynthesis::RefreshItemInfo() {
    PATCHABLE(UI_PetRecipeSynthesis::RefreshItemInfo);
    if (!chooseFormula) {
        synthesisItem->Hide();
        for (const auto& cell : constumeItems) cell->Hide();
        btnSynthesis->SetActive(false);
        btnSynthesisGrey->SetActive(true);
        return;
    }
    currentTimes = 1;
    const auto& row = *chooseFormula->ConfigData;
    if (row.SynthesisItem()) synthesisItem->Show(*row.SynthesisItem());
    const std::vector<ItemInfo>& materials = row.SynthesisConsumeItem();
    for (size_t k = 0; k < constumeItems.size(); ++k) {
        if (k < materials.size()) {
            constumeItems[k]->Show(materials[k], chooseFormula->Unlock);
        } else {
            constumeItems[k]->Hide();
        }
    }
    ReadOwnedMaterials();
    // The slots just shown or hidden change how many the grid has to lay out.
    centerGrid->Reposition();
    RefreshMaterialUI();
    spSynthesisCurrency->SetSpriteName(Utility::Text::GetCurrencyIconNameByCurrencyType(CurrencyOf(row)));
}

// Brings all that depends on currentTimes into line: the input text, the materials, the buttons
// and the price. Whoever changes the count has to call it afterwards.
void UI_PetRecipeSynthesis::RefreshMaterialUI() {
    PATCHABLE(UI_PetRecipeSynthesis::RefreshMaterialUI);
    if (!chooseFormula) return;
    inputSynthesisCount->SetText(std::to_string(currentTimes));
    bool enough = true;
    for (const auto& cell : constumeItems) {
        // Kept apart from the test below, so that each cell gets the new count even after an
        // earlier one has fallen short. Hidden slots are visited too, and their CanSynthesis
        // counts as well.
        cell->SetSynthesisCount(currentTimes);
        enough = enough && cell->CanSynthesis;
    }
    // Exactly one of the two buttons is active. The price plays no part: a recipe that is too dear
    // keeps the normal button, and the click deals with the currency.
    btnSynthesis->SetActive(chooseFormula->Unlock && enough);
    btnSynthesisGrey->SetActive(!(chooseFormula->Unlock && enough));
    const auto& row = *chooseFormula->ConfigData;
    lblSynthesisCount->SetText(std::to_string(PetRecipeRules::PriceOf(row.f_CurrencyNum, currentTimes)));
    RefreshPriceColor();
}

// Also runs by itself when the pet coin event arrives, so the colour follows the balance without
// touching the count or the materials.
void UI_PetRecipeSynthesis::RefreshPriceColor() {
    PATCHABLE(UI_PetRecipeSynthesis::RefreshPriceColor);
    if (!IsChosenUnlocked()) return;
    const auto& row = *chooseFormula->ConfigData;
    lblSynthesisCount->SetColor(CanAfford(row, PetRecipeRules::PriceOf(row.f_CurrencyNum, currentTimes))
                                    ? Color::kWhite
                                    : Color::FromBytes(255, 69, 96));
}

void UI_PetRecipeSynthesis::SetTimes(uint32_t times) {
    PATCHABLE(UI_PetRecipeSynthesis::SetTimes, times);
    // On a locked recipe the count buttons have no effect.
    if (!IsChosenUnlocked()) return;
    currentTimes = times;
    RefreshMaterialUI();
}

void UI_PetRecipeSynthesis::OnCountSubmit() {
    PATCHABLE(UI_PetRecipeSynthesis::OnCountSubmit);
    if (!chooseFormula) return;
    // The typed text becomes a number here, and RefreshMaterialUI writes that number back into the
    // field, so the player sees the count actually used.
    currentTimes = PetRecipeRules::ParseCount(inputSynthesisCount->Text());
    RefreshMaterialUI();
}

// Checks in order the unlock, the materials and the currency, and sends the request only when all
// three pass.
void UI_PetRecipeSynthesis::OnClickBtnSynthesis() {
    PATCHABLE(UI_PetRecipeSynthesis::OnClickBtnSynthesis);
    if (!IsChosenUnlocked()) return;
    for (const auto& cell : constumeItems) {
        if (!cell->CanSynthesis) return UIMessageMgr::ShowMessageTips(Localize("材料不足！"));
    }
    const auto& row = *chooseFormula->ConfigData;
    const uint64_t price = PetRecipeRules::PriceOf(row.f_CurrencyNum, currentTimes);
    // The shop is offered for what fits a purchase; a price past that is refused as too much.
    if (price > UINT32_MAX) return UIMessageMgr::ShowMessageTips(Localize("货币不足!"));
    // Where the currency falls short the click ends here and no request is sent.
    if (!Clients().CPlayer().Currencies().CheckCurrencyEnoughAndTurnBuy(CurrencyOf(row), static_cast<uint32_t>(price)))
        return;
    // The count travels in 16 bits, so the limits in PetRecipeRules have to stay at or below
    // 65535; a larger count would be cut by this cast.
    Clients().CPet().SendMsgPetFormulaSynthetize(row.f_ID, static_cast<uint16_t>(currentTimes));
}

void UI_PetRecipeSynthesis::OnSynthetizeRes(const Event::PetFormulaSynthetizeResEventArgs& event) {
    PATCHABLE(UI_PetRecipeSynthesis::OnSynthetizeRes, event);
    // The ID and the count are handed over as values, because the routine goes on after a wait,
    // when the event may be gone.
    StartRoutine(ShowSynthesisReward(event.FormulaID, event.SynCount));
}

// Plays the effect and the sound at once, waits kRewardDelay seconds, then opens the reward window
// and resets the count. The display may have changed during the wait, so the second half relies on
// the ID and not on the earlier choice.
Routine UI_PetRecipeSynthesis::ShowSynthesisReward(uint8_t formulaID, uint16_t count) {
    PATCHABLE_ROUTINE(UI_PetRecipeSynthesis::ShowSynthesisReward, formulaID, count);
    if (!synthesisEffectObj)
        synthesisEffectObj = synthesisEffect->Show("JingLing_HeCheng", PetWork::kEffectFolder, false, true);
    if (synthesisEffectObj) {
        // Switched off first so that a second synthesis in a row restarts the effect.
        synthesisEffectObj->SetActive(false);
        synthesisEffectObj->SetActive(true);
    }
    AudioManager::Instance().PlayAudio("pet_synthesis", AudioChannel::Effect);
    co_await Seconds(kRewardDelay);
    // Looked up by ID because the player may have chosen another recipe in the meantime; the
    // reward must still be the one made.
    const Client::ClientPetFormula* recipe = Clients().CPet().GetPetFormula(formulaID);
    if (recipe && recipe->ConfigData->SynthesisItem()) {
        // Each synthesis makes the product's own count.
        const ItemInfo& product = *recipe->ConfigData->SynthesisItem();
        // Widened before multiplying: 100000 items times 50000 is 5000000000, more than 32 bits
        // hold, and the line below then caps it at 4294967295.
        const uint64_t total = uint64_t{product.m_nCount} * count;
        UI_ItemRewardWnd::CreateWnd(
            {ItemInfo{product.m_nItemID, static_cast<uint32_t>(std::min<uint64_t>(total, UINT32_MAX)), 0}});
    }
    // The stock is read again before the count returns to 1, so the buttons follow what is left.
    // This applies to the recipe chosen now, whichever was synthesized.
    ReadOwnedMaterials();
    currentTimes = 1;
    RefreshMaterialUI();
}

}  // namespace Modules::UI
