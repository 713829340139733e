/*
 * Shows the player's pets as a list with the details, model and mood of the chosen one, and holds
 * the level and skill rules that other pet windows read too. The static ChooseID carries the
 * choice to the ascension window and across a hide and show, while choosePet is held only while
 * the window is shown. Cells report taps through their IHandler, which is the window; it sends
 * requests to the server and redraws when the result events arrive. The model is loaded by a
 * routine that has to be stopped before the preview is replaced or removed.
 */
#include "features/pet/ui/UI_PetCultivate.h"

#include "character/pet/ClientPetData.h"
#include "commons/items/ClientItem.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Strings.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_sprite_const.h"
#include "data/tables/Config_t_sprite_level.h"
#include "engine/base/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/pointer/Listener.h"
#include "features/mall/ui/UI_QuickBuyWnd.h"
#include "features/pet/ClientPet.h"
#include "features/pet/PetEvents.h"
#include "features/pet/ui/PetPreviews.h"
#include "features/pet/ui/UIPetTextureCtrl.h"
#include "features/pet/ui/UI_PetMain.h"
#include "features/pet/ui/UI_PetRename.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/Listening.h"
#include "ui/window/UICoroutine.h"
#include "ui/window/UIDefined.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

// Both skills share one description panel, which is moved to one of these local positions before
// it is shown.
const Vec3 kWorkSkillDesAt{0, 0, 0};
const Vec3 kClothSkillDesAt{-78, 0, 0};

Found<const Item_t_sprite_level> LevelRowOf(const Client::ClientPetData& pet) {
    return Config_t_sprite_level::Instance()->GetLevel(pet.ConfigData().f_LevelType, pet.Level);
}

}  // namespace

// ---- The rules that the pet windows read

std::optional<uint32_t> PetRules::NextLevelExp(const Client::ClientPetData& pet) {
    // Gives no value in two cases: the pet's level has no row, or its row has no next level.
    // Callers take that as the top level, so it must stay distinct from a cost of 0.
    PATCHABLE_STATIC(PetRules::NextLevelExp, pet);
    const auto row = LevelRowOf(pet);
    if (!row || !row->NextLevelData) return std::nullopt;
    return row->NextLevelData->f_Exp;
}

// Needs the full cost: at 120 needed, 120 experience passes and 119 does not, and a pet with no
// next level never passes. The breakthrough level is not looked at here;
// UI_PetAscension::CheckRedPoint weighs that itself.
bool PetRules::CanLevelUp(const Client::ClientPetData& pet) {
    PATCHABLE_STATIC(PetRules::CanLevelUp, pet);
    const std::optional<uint32_t> needed = NextLevelExp(pet);
    return needed && pet.CurrentExp >= *needed;
}

std::string PetRules::WorkSkillDes(const Client::ClientPetData& pet) {
    PATCHABLE_STATIC(PetRules::WorkSkillDes, pet);
    const Item_t_sprite& row = pet.ConfigData();
    const auto item = Config_t_item::Instance()->GetConfig(row.f_WorkSkillItemID);
    // The table text takes the item name as {0} and the bonus for the pet's current star as {1}. A
    // missing item row leaves the name empty rather than failing.
    return Utility::Text::Format(row.f_WorkSkillDes(), item ? item->f_Name() : std::string(),
                                 row.GetAdditionValueByStar(pet.CurrentStar));
}

std::string PetRules::ClothSkillDes(const Client::ClientPetData& pet) {
    PATCHABLE_STATIC(PetRules::ClothSkillDes, pet);
    return pet.ConfigData().f_ClothSkillDes();
}

// ---- A pet of the list

REFLECT(UI_Cell_PetCultivate);

void UI_Cell_PetCultivate::OnCreate() {
    PATCHABLE(UI_Cell_PetCultivate::OnCreate);
    WhenClicked(GetNode(), Bind(this, &UI_Cell_PetCultivate::OnClickSelf));
}

void UI_Cell_PetCultivate::OnDestroy() {
    PATCHABLE(UI_Cell_PetCultivate::OnDestroy);
    if (txIcon) txIcon->Clear();
}

void UI_Cell_PetCultivate::Show(std::shared_ptr<Client::ClientPetData> data, uint16_t chooseID, IHandler* owner) {
    PATCHABLE(UI_Cell_PetCultivate::Show, data, chooseID, owner);
    // The prefab was switched off in InitWndOnAwake and Hide switches cells off, so a new or
    // reused cell has to be switched on here.
    GetNode().SetActive(true);
    petData = std::move(data);
    handler = owner;
    lblName->SetText(Literal(petData->Name()));
    lblLevel->SetText(Utility::Text::FormatLv(petData->Level));
    ShowStars(starsArray, petData->CurrentStar);
    txIcon->Show(petData->IconName(), UIDefined::Str_ItemIconFolderName);
    newTag->SetActive(Clients().CPet().IsNewPet(petData->ID()));
    RefreshChoose(chooseID);
    levelUpTag->SetActive(PetRules::CanLevelUp(*petData));
}

// Hidden cells stay in the window's cellList and still receive RefreshChoose and Rename. Clearing
// petData and handler turns those calls, and taps, into no-ops.
void UI_Cell_PetCultivate::Hide() {
    PATCHABLE(UI_Cell_PetCultivate::Hide);
    GetNode().SetActive(false);
    txIcon->Clear();
    petData = nullptr;
    handler = nullptr;
}

void UI_Cell_PetCultivate::RefreshChoose(uint16_t chooseID) {
    PATCHABLE(UI_Cell_PetCultivate::RefreshChoose, chooseID);
    if (petData && handler) objChoose->SetActive(petData->ID() == chooseID);
}

void UI_Cell_PetCultivate::Rename(uint8_t petID) {
    PATCHABLE(UI_Cell_PetCultivate::Rename, petID);
    // The event has already been matched by the window; here each cell picks out its own pet by id
    // and reads the new name from the shared pet data.
    if (petData && petData->ID() == petID) lblName->SetText(Literal(petData->Name()));
}

void UI_Cell_PetCultivate::OnClickSelf() {
    PATCHABLE(UI_Cell_PetCultivate::OnClickSelf);
    if (!petData || !handler) return;
    // Held in a local because the handler runs window code in between, and the id is still needed
    // afterwards even if that code were to clear or refill this cell.
    const std::shared_ptr<Client::ClientPetData> shown = petData;
    handler->OnChoosePet(shown);
    Clients().CPet().RemoveNewPetData(shown->ID());
    newTag->SetActive(false);
}

// ---- A toy of the play panel

REFLECT(UI_Cell_PetMoodItem);

void UI_Cell_PetMoodItem::OnCreate() {
    PATCHABLE(UI_Cell_PetMoodItem::OnCreate);
    WhenClicked(btnUse, Bind(this, &UI_Cell_PetMoodItem::OnClickUse));
    WhenClicked(btnBuy, Bind(this, &UI_Cell_PetMoodItem::OnClickBuy));
}

void UI_Cell_PetMoodItem::OnDestroy() {
    PATCHABLE(UI_Cell_PetMoodItem::OnDestroy);
    handler = nullptr;
    if (txIcon) txIcon->Clear();
}

// Ties the cell to a toy and to the window, but leaves count and buttons to Show. It has to run at
// every opening of the window, since Hide drops the handler and the icon. If the item has no row,
// the icon and texts are left as they were.
void UI_Cell_PetMoodItem::Init(uint32_t id, IHandler* owner) {
    PATCHABLE(UI_Cell_PetMoodItem::Init, id, owner);
    itemID = id;
    handler = owner;
    const auto item = Config_t_item::Instance()->GetConfig(itemID);
    if (!item) return Log::Warning("pet toys: item {} has no row", itemID);
    txIcon->Show(item->f_IconName, UIDefined::Str_ItemIconFolderName);
    lblName->SetText(item->f_Name());
    lblAddValue->SetText(Utility::Text::Format(Localize("心情值+{0}"), item->f_Assignment));
}

void UI_Cell_PetMoodItem::Show() {
    PATCHABLE(UI_Cell_PetMoodItem::Show);
    // The count is read only here, so whatever changes the number of toys has to be followed by
    // another Show. At 0 the buy button takes the place of the use button.
    count = Clients().CItem().GetItemAllCount(itemID);
    lblCount->SetText(Utility::Text::Format("x{0}", count));
    btnBuy->SetActive(count == 0);
    btnUse->SetActive(count > 0);
}

// Only detaches the cell: its node stays active, and taps do nothing until Init sets a handler
// again.
void UI_Cell_PetMoodItem::Hide() {
    PATCHABLE(UI_Cell_PetMoodItem::Hide);
    handler = nullptr;
    txIcon->Clear();
}

void UI_Cell_PetMoodItem::OnClickUse() {
    PATCHABLE(UI_Cell_PetMoodItem::OnClickUse);
    if (handler) handler->OnUseMoodItem(itemID);
}

void UI_Cell_PetMoodItem::OnClickBuy() {
    PATCHABLE(UI_Cell_PetMoodItem::OnClickBuy);
    if (handler) handler->OnBuyMoodItem(itemID);
}

// ---- The window

WINDOW(UI_PetCultivate, ui_pet_cultivate);

UI_PetCultivate::UI_PetCultivate() {
    PATCHABLE_CONSTRUCTOR(UI_PetCultivate);
    m_keepsDrawingUnderFullScreen = true;
}

void UI_PetCultivate::Create() {
    PATCHABLE_STATIC(UI_PetCultivate::Create);
    UIManager::ShowUISync(UIFlag::ui_pet_cultivate);
}

void UI_PetCultivate::InitWndOnAwake() {
    PATCHABLE(UI_PetCultivate::InitWndOnAwake);
    // A newly made window starts without a choice, so OnShowWnd falls back to the first pet. A
    // later show of the same window skips this and keeps the last choice.
    ChooseID = 0;
    WhenClicked(btnPreview, Bind(this, &UI_PetCultivate::OnClickPreview));
    WhenClicked(btnCarry, Bind(this, &UI_PetCultivate::OnClickCarry));
    WhenClicked(btnCancelCarry, Bind(this, &UI_PetCultivate::OnClickCancelCarry));
    WhenClicked(btnPlay, Bind(this, &UI_PetCultivate::OnClickPlay));
    WhenClicked(btnLevelUp, Bind(this, &UI_PetCultivate::OnClickLevelUp));
    WhenClicked(btnEditName, Bind(this, &UI_PetCultivate::OnClickEditPetName));
    WhenClicked(closePlayMask, Bind(this, &UI_PetCultivate::OnClickClosePlayRoot));
    Listener::Of(workSkillSp).onPress.Add(Bind(this, &UI_PetCultivate::OnPressWorkSkill));
    Listener::Of(clothSkillSp).onPress.Add(Bind(this, &UI_PetCultivate::OnPressClothSkill));
    petCellPrefab->GetNode().SetActive(false);
}

void UI_PetCultivate::Listen(Listening& on) {
    PATCHABLE(UI_PetCultivate::Listen, on);
    on.Event(Bind(this, &UI_PetCultivate::OnUseMoodeItemRes));
    on.Event(Bind(this, &UI_PetCultivate::OnRenameRes));
    on.Event(Bind(this, &UI_PetCultivate::OnCarryRes));
}

// Settles the choice first, because each cell compares its pet with ChooseID as it is drawn. An id
// that is no longer among the pets gives way to the first pet; with no pets, ChooseID is 0 and
// choosePet null, which the methods below check for.
void UI_PetCultivate::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_PetCultivate::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    const std::vector<Client::ClientPetDataPtr> pets = Clients().CPet().AllPet();
    choosePet = nullptr;
    if (ChooseID != 0) {
        const auto chosen = std::ranges::find(pets, ChooseID, &Client::ClientPetData::ID);
        if (chosen != pets.end()) choosePet = *chosen;
    }
    if (!choosePet) {
        choosePet = pets.empty() ? nullptr : pets.front();
        ChooseID = choosePet ? choosePet->ID() : 0;
    }
    for (size_t i = 0; i < pets.size(); ++i) {
        // The index rises by one, so at most one cell is added per step and cellList[i] always
        // exists below. Cells are never removed: after five pets, a show with three reuses cells 0
        // to 2 and hides 3 and 4.
        if (i == cellList.size()) cellList.push_back(Instantiate(*petCellPrefab, gridPet->GetNode()));
        cellList[i]->Show(pets[i], ChooseID, this);
    }
    for (size_t i = pets.size(); i < cellList.size(); ++i) cellList[i]->Hide();
    gridPet->Reposition();
    ShowPetInfo();
    ShowPetModel();
    playRoot->SetActive(false);

    const std::string& toys = Config_t_sprite_const::Instance()->First().f_PlayItems;
    const std::vector<std::string_view> ids = Split(toys, '|');
    // Cells and ids are paired until either runs out, so three cells and the text "11|12" fill the
    // first two. An id that does not parse becomes 0.
    for (size_t k = 0; k < moodItemCells.size() && k < ids.size(); ++k) {
        moodItemCells[k]->Init(TryParse<uint32_t>(ids[k]).value_or(0), this);
    }
}

void UI_PetCultivate::OnHideWnd() {
    PATCHABLE(UI_PetCultivate::OnHideWnd);
    UIPanelBase::OnHideWnd();
    for (const Bound<UI_Cell_PetMoodItem>& cell : moodItemCells) cell->Hide();
    choosePet = nullptr;
    // The routine is stopped before the model is destroyed, so that it cannot go on working on the
    // preview of a hidden window.
    m_previewRoutine.Stop();
    DestroyPetModel();
}

void UI_PetCultivate::ShowPetInfo() {
    PATCHABLE(UI_PetCultivate::ShowPetInfo);
    if (!choosePet) return;
    skillDesRoot->SetActive(false);
    const Item_t_sprite& row = choosePet->ConfigData();
    lblPetName->SetText(Literal(choosePet->Name()));
    workSkillSp->SetSpriteName(Client::ClientPetData::GetWorkSkillSpName(row.f_WorkShopSkillType));
    clothSkillSp->SetSpriteName(Client::ClientPetData::GetClothSkillSpName(static_cast<uint8_t>(row.f_ClothSkillType)));
    ShowStars(starsArray, choosePet->CurrentStar);
    lblLevel->SetText(Utility::Text::FormatLv(choosePet->Level));
    if (const std::optional<uint32_t> needed = PetRules::NextLevelExp(*choosePet)) {
        lblExp->SetText(ExpText(choosePet->CurrentExp, *needed));
        // A cost of 0 shows a full bar and avoids dividing by zero; otherwise 30 of 120 gives
        // 0.25. The top level, which has no cost, takes the other branch.
        expBar->SetValue(*needed == 0 ? 1 : static_cast<float>(choosePet->CurrentExp) / static_cast<float>(*needed));
    } else {
        lblExp->SetText("Max");
        expBar->SetValue(1);
    }
    ShowMood();
    const uint8_t carried = Clients().CPet().CarryPetID;
    btnCarry->SetActive(carried != choosePet->ID());
    btnCancelCarry->SetActive(carried == choosePet->ID());
}

// Reads choosePet without a check, so callers must have made sure of it, as ShowPetInfo and
// OnUseMoodeItemRes do. A maximum of 0 gives an empty bar; 45 of 60 gives 0.75.
void UI_PetCultivate::ShowMood() {
    PATCHABLE(UI_PetCultivate::ShowMood);
    const uint16_t most = choosePet->MaxMoodValue();
    lblMoodValue->SetText(Utility::Text::Format("{0}/{1}", choosePet->CurrentMoodValue, most));
    moodBar->SetValue(most == 0 ? 0 : static_cast<float>(choosePet->CurrentMoodValue) / static_cast<float>(most));
}

void UI_PetCultivate::ShowPetModel() {
    PATCHABLE(UI_PetCultivate::ShowPetModel);
    if (!choosePet) return;
    // Quick taps on several pets would otherwise leave two routines sharing one pet handle and one
    // texture. The old one ends here, and the new one clears what it left behind.
    m_previewRoutine.Stop();
    m_previewRoutine = UICoroutine::uiCoroutine().StartRoutine(IEShowPetModel());
}

// Removes the old preview, asks for the new one, then waits frame by frame until the pet handle is
// set. Stopping the routine ends that wait.
Routine UI_PetCultivate::IEShowPetModel() {
    PATCHABLE_ROUTINE(UI_PetCultivate::IEShowPetModel);
    DestroyPetModel();
    if (!choosePet) co_return;
    ShowPetPreview(choosePet, *petTxCtrl, pet);
    while (!pet) co_await NextFrame();
}

void UI_PetCultivate::DestroyPetModel() {
    PATCHABLE(UI_PetCultivate::DestroyPetModel);
    DestroyPetPreview(*petTxCtrl, pet);
}

void UI_PetCultivate::RefreshMoodCells() {
    PATCHABLE(UI_PetCultivate::RefreshMoodCells);
    for (const Bound<UI_Cell_PetMoodItem>& cell : moodItemCells) cell->Show();
}

void UI_PetCultivate::OnChoosePet(const std::shared_ptr<Client::ClientPetData>& chosen) {
    PATCHABLE(UI_PetCultivate::OnChoosePet, chosen);
    choosePet = chosen;
    ChooseID = chosen->ID();
    // Every cell is refreshed, not just the tapped one, so that the mark on the previous choice
    // goes out.
    for (const Handle<UI_Cell_PetCultivate>& cell : cellList) cell->RefreshChoose(ChooseID);
    ShowPetInfo();
    ShowPetModel();
}

void UI_PetCultivate::OnUseMoodItem(uint32_t itemID) {
    PATCHABLE(UI_PetCultivate::OnUseMoodItem, itemID);
    if (!choosePet) return;
    if (choosePet->CurrentMoodValue >= choosePet->MaxMoodValue()) {
        return UIMessageMgr::ShowMessageTips(Localize("幻宠心情值已满，无法使用道具"));
    }
    // The server lifts the mood no higher than full and spends the toy whole: a toy worth more than the mood lacks is
    // used only once the player has been told.
    const uint8_t petId = choosePet->ID();
    // Cannot wrap below zero, since a full mood returned above. With 90 of 100 the mood lacks 10:
    // a toy worth 20 asks first, one worth 10 is sent at once. A toy without a row is sent without
    // the question.
    const uint32_t lacking = choosePet->MaxMoodValue() - choosePet->CurrentMoodValue;
    const auto item = Config_t_item::Instance()->GetConfig(itemID);
    if (item && item->f_Assignment > lacking) {
        const std::string question = Utility::Text::Format(
            Localize("幻宠的心情值只差{0}点就满了，这个道具的{1}点用不完，仍要使用吗?"), lacking, item->f_Assignment);
        // The answer may come after another pet was chosen or the window was hidden, so the
        // callback uses the copied petId and itemID and not choosePet.
        return UIMessageMgr::ShowMessageBoxOKCancel(
            question, Bind(this, [petId, itemID] { Clients().CPet().SendMsgPetPlay(petId, itemID); }));
    }
    Clients().CPet().SendMsgPetPlay(petId, itemID);
}

void UI_PetCultivate::OnBuyMoodItem(uint32_t itemID) {
    PATCHABLE(UI_PetCultivate::OnBuyMoodItem, itemID);
    if (!choosePet) return;
    UI_QuickBuyWnd::CreateWnd(itemID, 1, Bind(this, &UI_PetCultivate::OnBuyMoodItemFinish), true);
}

void UI_PetCultivate::OnBuyMoodItemFinish() {
    PATCHABLE(UI_PetCultivate::OnBuyMoodItemFinish);
    // Buying changes the owned count, and the refresh can turn a cell's buy button into a use
    // button.
    RefreshMoodCells();
}

void UI_PetCultivate::OnClickPreview() {
    PATCHABLE(UI_PetCultivate::OnClickPreview);
    if (choosePet) UI_PetMain::OpenBeside(UIFlag::ui_pet_preview, choosePet->ID());
}

void UI_PetCultivate::OnClickCarry() {
    PATCHABLE(UI_PetCultivate::OnClickCarry);
    if (choosePet) Clients().CPet().SendMsgPetCarry(choosePet->ID());
}

void UI_PetCultivate::OnClickCancelCarry() {
    PATCHABLE(UI_PetCultivate::OnClickCancelCarry);
    // Pet id 0 in the carry request stands for no pet. The buttons are not touched here; they
    // change in OnCarryRes when the answer arrives.
    if (choosePet) Clients().CPet().SendMsgPetCarry(0);
}

void UI_PetCultivate::OnClickEditPetName() {
    PATCHABLE(UI_PetCultivate::OnClickEditPetName);
    if (choosePet) UI_PetRename::CreateWnd(choosePet->ID());
}

void UI_PetCultivate::OnClickLevelUp() {
    PATCHABLE(UI_PetCultivate::OnClickLevelUp);
    // No pet is passed along: the ascension window looks it up through ChooseID, which therefore
    // has to match choosePet by now.
    if (choosePet) UI_PetMain::Create(UIFlag::ui_pet_ascension, false);
}

void UI_PetCultivate::OnClickPlay() {
    PATCHABLE(UI_PetCultivate::OnClickPlay);
    // Counts are brought up to date before the panel appears, since nothing refreshes the cells
    // while it is closed.
    RefreshMoodCells();
    playRoot->SetActive(true);
}

void UI_PetCultivate::OnClickClosePlayRoot() {
    PATCHABLE(UI_PetCultivate::OnClickClosePlayRoot);
    playRoot->SetActive(false);
}

// Called for both press and release: the description stays up while the icon is held and goes on
// release. It reuses the icon that ShowPetInfo put on the button, so the two always match.
void UI_PetCultivate::OnPressWorkSkill(Node& node, bool pressed) {
    PATCHABLE(UI_PetCultivate::OnPressWorkSkill, node, pressed);
    if (!pressed || !choosePet) return skillDesRoot->SetActive(false);
    skillDesRoot->SetLocalPosition(kWorkSkillDesAt);
    spSkill->SetSpriteName(workSkillSp->SpriteName());
    lblSkillDes->SetText(PetRules::WorkSkillDes(*choosePet));
    skillDesRoot->SetActive(true);
}

void UI_PetCultivate::OnPressClothSkill(Node& node, bool pressed) {
    PATCHABLE(UI_PetCultivate::OnPressClothSkill, node, pressed);
    if (!pressed || !choosePet) return skillDesRoot->SetActive(false);
    skillDesRoot->SetLocalPosition(kClothSkillDesAt);
    spSkill->SetSpriteName(clothSkillSp->SpriteName());
    lblSkillDes->SetText(PetRules::ClothSkillDes(*choosePet));
    skillDesRoot->SetActive(true);
}

void UI_PetCultivate::OnUseMoodeItemRes(const Event::PetUseMoodItemResEventArgs& event) {
    PATCHABLE(UI_PetCultivate::OnUseMoodeItemRes, event);
    // An answer about a pet that is no longer the chosen one is dropped, as the mood bar shows the
    // chosen pet alone. The check also gives ShowMood the pet it needs.
    if (!choosePet || event.PetID != choosePet->ID()) return;
    ShowMood();
    RefreshMoodCells();
}

void UI_PetCultivate::OnRenameRes(const Event::PetRenameResEventArgs& event) {
    PATCHABLE(UI_PetCultivate::OnRenameRes, event);
    if (!choosePet || event.PetID != choosePet->ID()) return;
    lblPetName->SetText(Literal(choosePet->Name()));
    for (const Handle<UI_Cell_PetCultivate>& cell : cellList) cell->Rename(event.PetID);
}

void UI_PetCultivate::OnCarryRes(const Event::PetCarryResEventArgs& event) {
    PATCHABLE(UI_PetCultivate::OnCarryRes, event);
    if (!choosePet) return;
    // Compares with the id in the event, whereas ShowPetInfo reads the carried id from the pet
    // module. After a cancel that reports 0, no pet matches and the carry button shows.
    btnCarry->SetActive(event.PetID != choosePet->ID());
    btnCancelCarry->SetActive(event.PetID == choosePet->ID());
}

}  // namespace Modules::UI
