/*
 * Holds the arithmetic and date rules of the recipe pages, the item cell that shows a product or
 * material, and the window that switches between cards and synthesis. The rules keep no state:
 * they work from their arguments, the pet rules table and the server clock. The window shows one
 * panel at a time, hiding the other first, and an event can lead straight to the synthesis of a
 * given recipe. An item cell needs its item from Show and its owned amount in MaxMaterialCount
 * before SetSynthesisCount can compare them.
 */
#include "features/pet/ui/UI_PetRecipe.h"

#include <charconv>

#include "commons/help/ui/UI_HelpImageTextWnd.h"
#include "commons/items/ui/UI_ItemInfoWnd.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertTime.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_sprite_const.h"
#include "engine/base/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/Listener.h"
#include "features/pet/PetEvents.h"
#include "features/pet/ui/PetWorkParts.h"
#include "ui/reddot/UI_RedPoint.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/widgets/UI_TagManager.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

constexpr int kCardsTab = 1, kSynthesisTab = 2;

std::optional<std::pair<DateTime, DateTime>> ActivityDates() {
    const auto& rules = Config_t_sprite_const::Instance()->First();
    const auto begin = DateTime::TryParse(rules.f_FormulaBeginDate);
    const auto end = DateTime::TryParse(rules.f_FormulaEndDate);
    // One unreadable date counts as no activity at all, so callers get both dates or none.
    if (!begin || !end) return std::nullopt;
    return std::pair{*begin, *end};
}

}  // namespace

// ---- Rules

bool PetRecipeRules::ActivityRuns() {
    PATCHABLE_STATIC(PetRecipeRules::ActivityRuns);
    const auto dates = ActivityDates();
    if (!dates) return false;
    const DateTime now = Clients().CPlayer().Clock().CurDtServerTime();
    return dates->first < now && now < dates->second;
}

double PetRecipeRules::SecondsToActivityEnd() {
    PATCHABLE_STATIC(PetRecipeRules::SecondsToActivityEnd);
    const auto dates = ActivityDates();
    // Before the start the difference would count the wrong span, and after the end it would be
    // negative, so both give 0.
    if (!dates || !ActivityRuns()) return 0;
    return static_cast<double>(Utility::ConvertTime::Stamp(dates->second) -
                               Utility::ConvertTime::Stamp(Clients().CPlayer().Clock().CurDtServerTime()));
}

uint32_t PetRecipeRules::ParseCount(const std::string& text) {
    PATCHABLE_STATIC(PetRecipeRules::ParseCount, text);
    uint64_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // Too many digits for 64 bits still mean a large count, so this gives the cap before the next
    // check turns other errors into 1.
    if (error == std::errc::result_out_of_range) return kMostTimes;
    // "12" passes, while "12a", "-3", an empty text and "0" all give 1.
    if (error != std::errc() || end != text.data() + text.size() || count == 0) return 1;
    // The cap is applied in 64 bits, before the cast: 4294967297 gives 999, where casting first
    // would wrap it to 1.
    return static_cast<uint32_t>(std::min<uint64_t>(count, kMostTimes));
}

uint32_t PetRecipeRules::MaxTimes(const std::vector<std::pair<uint32_t, uint32_t>>& ownedAndPerSynthesis) {
    PATCHABLE_STATIC(PetRecipeRules::MaxTimes, ownedAndPerSynthesis);
    uint32_t most = kMostTimesAtOnce;
    for (const auto& [owned, perSynthesis] : ownedAndPerSynthesis) {
        // Owning 10 at 3 each and 8 at 2 each allows 3 and 4, so the result is 3. A material that
        // needs 0 sets no limit and must not be divided by.
        if (perSynthesis != 0) most = std::min(most, owned / perSynthesis);
    }
    // Too few materials also give 1, so the result does not prove that even one synthesis is
    // possible; CanSynthesis tells that.
    return std::max<uint32_t>(most, 1);
}

uint64_t PetRecipeRules::PriceOf(uint32_t pricePerSynthesis, uint32_t times) {
    PATCHABLE_STATIC(PetRecipeRules::PriceOf, pricePerSynthesis, times);
    // One factor is widened before the multiplication: 5000000 times 999 is 4995000000, which 32
    // bits would cut off.
    return uint64_t{pricePerSynthesis} * times;
}

std::string PetRecipeRules::NeedText(uint32_t owned, uint64_t needed) {
    PATCHABLE_STATIC(PetRecipeRules::NeedText, owned, needed);
    // Only the owned number is coloured, as [-] ends the colour before the slash. Owning exactly
    // what is needed counts as enough.
    return Utility::Text::Format(owned < needed ? "[FF0000]{0}[-]/{1}" : "[2DF7E3]{0}[-]/{1}", owned, needed);
}

// ---- A product or material

REFLECT(UI_Cell_PetFormulaItem);

void UI_Cell_PetFormulaItem::OnCreate() {
    PATCHABLE(UI_Cell_PetFormulaItem::OnCreate);
    WhenClicked(GetNode(), Bind(this, &UI_Cell_PetFormulaItem::OnClickShowItemInfo));
    CanSynthesis = true;
}

void UI_Cell_PetFormulaItem::OnDestroy() {
    PATCHABLE(UI_Cell_PetFormulaItem::OnDestroy);
    txIcon->Clear();
}

void UI_Cell_PetFormulaItem::ShowIcon() {
    PATCHABLE(UI_Cell_PetFormulaItem::ShowIcon);
    const auto item = itemInfo ? Config_t_item::Instance()->GetConfig(itemInfo->m_nItemID) : nullptr;
    if (item) txIcon->Show(item->f_IconName, PetWork::kItemIconFolder);
}

void UI_Cell_PetFormulaItem::Show(const ItemInfo& item) {
    PATCHABLE(UI_Cell_PetFormulaItem::Show, item);
    GetNode().SetActive(true);
    unlock = true;
    itemInfo = item;
    itemRoot->SetActive(true);
    unknownSp->GetNode().SetActive(false);
    ShowIcon();
    // The count labels are optional in a cell, so each is checked before use.
    if (lblCount) lblCount->SetText(Utility::Text::Format("x{0}", item.m_nCount));
}

void UI_Cell_PetFormulaItem::Show(const ItemInfo& item, bool unlocked) {
    PATCHABLE(UI_Cell_PetFormulaItem::Show, item, unlocked);
    GetNode().SetActive(true);
    unlock = unlocked;
    itemInfo = item;
    itemRoot->SetActive(unlocked);
    unknownSp->GetNode().SetActive(!unlocked);
    // A locked material keeps its item but gets no icon or count, and the click handler checks the
    // lock too, so the item is not given away.
    if (!unlocked) return;
    ShowIcon();
    if (lblCount) lblCount->SetText(Utility::Text::Format("x{0}", item.m_nCount));
}

void UI_Cell_PetFormulaItem::Hide() {
    PATCHABLE(UI_Cell_PetFormulaItem::Hide);
    GetNode().SetActive(false);
    txIcon->Clear();
    // Back to true, so that an unused cell does not report a shortage.
    CanSynthesis = true;
    itemInfo.reset();
}

void UI_Cell_PetFormulaItem::SetSynthesisCount(uint32_t times) {
    PATCHABLE(UI_Cell_PetFormulaItem::SetSynthesisCount, times);
    if (!lblNeedCount || !itemInfo) return;
    // At 4 for each synthesis, 3 times need 12: owning 12 is enough, 11 is not. Times of 0 count
    // as 1, and the product is taken in 64 bits.
    const uint64_t need = uint64_t{itemInfo->m_nCount} * std::max<uint32_t>(times, 1);
    CanSynthesis = MaxMaterialCount >= need;
    lblNeedCount->SetText(PetRecipeRules::NeedText(MaxMaterialCount, need));
}

void UI_Cell_PetFormulaItem::OnClickShowItemInfo() {
    PATCHABLE(UI_Cell_PetFormulaItem::OnClickShowItemInfo);
    if (unlock && itemInfo) UI_ItemInfoWnd::CreateWnd(*itemInfo, EGoodItemType::Item);
}

// ---- The window

WINDOW(UI_PetRecipe, ui_pet_recipe);

void UI_PetRecipe::Create() {
    PATCHABLE_STATIC(UI_PetRecipe::Create);
    UIManager::ShowUISync(FlagOf<UI_PetRecipe>());
}

void UI_PetRecipe::InitWndOnAwake() {
    PATCHABLE(UI_PetRecipe::InitWndOnAwake);
    WhenClicked(btnHelp, Bind(this, [] { UI_HelpImageTextWnd::CreateWnd(HelpImageTextType::PetSystem); }));
    tagManager->onChooseHandle.Add(Bind(this, &UI_PetRecipe::OnTagChooseHandle));
    // Taking the front of an empty list is undefined, hence the check. The red dot sits on the
    // first tab, the cards.
    if (!tagManager->TagArray().empty()) {
        UI_RedPoint::Create(tagManager->TagArray().front().m_Cell->GetNode(), 30, {30, 40, 0}, SystemType::PetSystem,
                            RedPointType::PetSystem_Formula_PeiFang);
    }
}

void UI_PetRecipe::Listen(Listening& on) {
    PATCHABLE(UI_PetRecipe::Listen, on);
    on.Event(Bind(this, &UI_PetRecipe::OnShowSynthesisUI));
}

void UI_PetRecipe::OnReadShow() {
    PATCHABLE(UI_PetRecipe::OnReadShow);
    UIPanelBase::OnReadShow();
    tagManager->SetSelectedIndex(kCardsTab);
    OnTagChooseHandle(kCardsTab);
}

void UI_PetRecipe::OnTagChooseHandle(int tab) {
    PATCHABLE(UI_PetRecipe::OnTagChooseHandle, tab);
    if (tab == kSynthesisTab) {
        recipeCard->Hide();
        return recipeSynthesis->Show(0);
    }
    recipeSynthesis->Hide();
    recipeCard->Show();
}

void UI_PetRecipe::OnShowSynthesisUI(const Event::GotoSynthesisUIEventArgs& event) {
    PATCHABLE(UI_PetRecipe::OnShowSynthesisUI, event);
    // The index is set first: should that raise the tab choice, the synthesis opens with recipe 0,
    // and the Show below still has the last word with the event's recipe.
    tagManager->SetSelectedIndex(kSynthesisTab);
    recipeCard->Hide();
    recipeSynthesis->Show(event.FormulaID);
}

}  // namespace Modules::UI
