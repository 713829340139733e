/*
 * Shows what a pet's next breakthrough needs and gives, sends the request, and plays the success
 * sequence. RefreshUI draws the panel from choosePet and the breakthrough table and starts the
 * routine that makes the model previews. A click on the break button only checks and sends; the
 * answer reaches OnBreakRes, whose routine plays the effects under a touch mask, rebuilds the
 * previews and refreshes the panel. Hide ends that sequence but keeps the previews, which
 * HideAndClear destroys as well.
 */
#include "features/pet/ui/UI_PetAdvance.h"

#include <algorithm>
#include <utility>

#include "character/pet/ClientPetData.h"
#include "commons/items/ClientItem.h"
#include "commons/items/ui/UI_ItemInfoWnd.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerCurrencies.h"
#include "core/audio/AudioManager.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_sprite_breakthrouth.h"
#include "engine/scene/Instantiate.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/Listener.h"
#include "features/pet/ClientPet.h"
#include "features/pet/PetEvents.h"
#include "features/pet/ui/PetPreviews.h"
#include "features/pet/ui/UIPetTextureCtrl.h"
#include "resources/loaders/ModelLoaders.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/widgets/LayoutGrids.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/UICoroutine.h"
#include "ui/window/UIDefined.h"

namespace Modules::UI {
namespace {

const Color kRed = Color::FromBytes(255, 80, 80);
// Places of the present pet's model: further left when the next star's model stands beside it,
// nearer the middle when it stands alone.
const Vec3 kFromAtWithNext{-398, -208, 0};
const Vec3 kFromAtAlone{-106, -208, 0};
constexpr double kEffectSeconds = 1.7;
constexpr double kSuccessSeconds = 1;

// A star without a row has no breakthrough leading on from it, which the panel treats as full
// star.
Found<const Item_t_sprite_breakthrouth> BreakRowOf(uint8_t petId, uint8_t star) {
    return Config_t_sprite_breakthrouth::Instance()->GetPetBreakConfig(petId, star);
}

void ShowOnly(const std::vector<Bound<Node>>& entries, size_t shown) {
    for (size_t i = 0; i < entries.size(); ++i) entries[i]->SetActive(i == shown);
}

}  // namespace

// ---- An item that the breakthrough consumes

REFLECT(UI_Cell_PetBreakItem);

void UI_Cell_PetBreakItem::OnCreate() {
    PATCHABLE(UI_Cell_PetBreakItem::OnCreate);
    WhenClicked(GetNode(), Bind(this, &UI_Cell_PetBreakItem::OnClickShowItemInfo));
}

void UI_Cell_PetBreakItem::OnDestroy() {
    PATCHABLE(UI_Cell_PetBreakItem::OnDestroy);
    if (txIcon) txIcon->Clear();
}

void UI_Cell_PetBreakItem::Show(const ItemInfo& item) {
    PATCHABLE(UI_Cell_PetBreakItem::Show, item);
    GetNode().SetActive(true);
    itemInfo = item;
    if (const auto row = Config_t_item::Instance()->GetConfig(item.m_nItemID)) {
        txIcon->Show(row->f_IconName, UIDefined::Str_ItemIconFolderName);
    }
    const uint32_t owned = Clients().CItem().GetItemAllCount(item.m_nItemID);
    // Owning exactly the needed number is enough: 5 of 5 passes. The result holds until the next
    // Show of this cell.
    bEnought = owned >= item.m_nCount;
    lblCount->SetText(CountText(owned, item.m_nCount));
}

void UI_Cell_PetBreakItem::Hide() {
    PATCHABLE(UI_Cell_PetBreakItem::Hide);
    GetNode().SetActive(false);
    txIcon->Clear();
    // Forgetting the item is what makes IsEnoguht pass a hidden cell.
    itemInfo.reset();
}

bool UI_Cell_PetBreakItem::IsEnoguht() const {
    PATCHABLE(UI_Cell_PetBreakItem::IsEnoguht);
    // A hidden cell has no item and counts as enough, so OnClickBreak can ask the whole list,
    // spare cells included.
    return !itemInfo || bEnought;
}

void UI_Cell_PetBreakItem::OnClickShowItemInfo() {
    PATCHABLE(UI_Cell_PetBreakItem::OnClickShowItemInfo);
    if (itemInfo) UI_ItemInfoWnd::CreateWnd(*itemInfo, EGoodItemType::Item);
}

// ---- The panel

REFLECT(UI_PetAdvance);

void UI_PetAdvance::OnCreate() {
    PATCHABLE(UI_PetAdvance::OnCreate);
    WhenClicked(btnBreak, Bind(this, &UI_PetAdvance::OnClickBreak));
    // The prefab serves only as a template; Show switches its copies on.
    cellPrefab->GetNode().SetActive(false);
}

void UI_PetAdvance::OnDestroy() {
    PATCHABLE(UI_PetAdvance::OnDestroy);
    LowerMask();
    // DestroyPetModel dereferences both picture controls, so both must still be there.
    if (petTxCtrlFrom && petTxCtrlTo) DestroyPetModel();
    if (fromEffect) fromEffect->Clear();
    if (toEffect) toEffect->Clear();
}

void UI_PetAdvance::Show(std::shared_ptr<Client::ClientPetData> shown) {
    PATCHABLE(UI_PetAdvance::Show, shown);
    root->SetActive(true);
    choosePet = std::move(shown);
    // The effect objects are kept between breakthroughs, so an earlier one's must not show over
    // the pet picked now.
    if (fromEffectObj) fromEffectObj->SetActive(false);
    if (toEffectObj) toEffectObj->SetActive(false);
    RefreshUI();
}

void UI_PetAdvance::RefreshUI() {
    PATCHABLE(UI_PetAdvance::RefreshUI);
    // Every refresh hides the success banner, so IeHideBreakSucc shows it only after its own
    // refresh.
    breakSuccRoot->SetActive(false);
    if (!choosePet) return;
    const auto row = BreakRowOf(choosePet->ID(), choosePet->CurrentStar);
    if (row) {
        fromModelRoot->SetActive(true);
        fromModelRoot->SetLocalPosition(kFromAtWithNext);
        toModelRoot->SetActive(true);
        breakRoot->SetActive(true);
        fullTips->SetActive(false);
        lblLevelFrom->SetText(std::to_string(row->f_BreakthroughLv));
        ShowStars(fromStarsArray, choosePet->CurrentStar);
        ShowStars(toStarsArray, choosePet->CurrentStar + 1);
        const std::string skill =
            Client::ClientPetData::GetClothSkillSpName(static_cast<uint8_t>(choosePet->ConfigData().f_ClothSkillType));
        unlockSkillFrom->SetSpriteName(skill);
        unlockSkillTo->SetSpriteName(skill);
        // If stars 0 to 4 have rows, star 3 finds the row of star 4 and shows its level with the
        // first entry. Star 4 finds none for 5, so the level is repeated and the second entry
        // shows.
        if (const auto next = BreakRowOf(choosePet->ID(), choosePet->CurrentStar + 1)) {
            lblLevelTo->SetText(std::to_string(next->f_BreakthroughLv));
            ShowOnly(unlockRoot, 0);
        } else {
            lblLevelTo->SetText(lblLevelFrom->Text());
            ShowOnly(unlockRoot, 1);
        }
        const auto currency = static_cast<CurrencyType>(row->f_CurrencyType);
        spBreakCurrency->SetSpriteName(Utility::Text::GetCurrencyIconNameByCurrencyType(currency));
        lblConsumeCount->SetText(std::to_string(row->f_ConsumeValue));
        const bool affordable = Clients().CPlayer().Currencies().CheckCurrencyEnough(currency, row->f_ConsumeValue);
        lblConsumeCount->SetColor(affordable ? Color::kWhite : kRed);
        // Cells are reused: all hide first, then one shows for each item, and a copy is made only
        // when the list runs out. With 3 cells and 2 items the third stays hidden.
        for (const Handle<UI_Cell_PetBreakItem>& cell : cellList) cell->Hide();
        const std::vector<ItemInfo>& items = row->ConsumeItems();
        for (size_t k = 0; k < items.size(); ++k) {
            if (k == cellList.size()) cellList.push_back(Instantiate(*cellPrefab, centerGrid->GetNode()));
            cellList[k]->Show(items[k]);
        }
        centerGrid->Reposition();
    } else {
        breakRoot->SetActive(false);
        fullTips->SetActive(true);
        fromModelRoot->SetActive(true);
        fromModelRoot->SetLocalPosition(kFromAtAlone);
        toModelRoot->SetActive(false);
        ShowStars(fromStarsArray, choosePet->CurrentStar);
    }
    // Only one preview routine may run at a time. It is started on the shared uiCoroutine, not on
    // this component, so the panel keeps the handle and stops it by itself.
    m_previewRoutine.Stop();
    m_previewRoutine = UICoroutine::uiCoroutine().StartRoutine(IEShowPetModel(!row));
}

Routine UI_PetAdvance::IEShowPetModel(bool fullStar) {
    PATCHABLE_ROUTINE(UI_PetAdvance::IEShowPetModel, fullStar);
    if (!choosePet) co_return;
    // A preview that exists is kept, so a changed pet or star gets new models only after
    // DestroyPetModel.
    if (!petFrom) ShowPetPreview(choosePet, *petTxCtrlFrom, petFrom);
    // At full star there is no next star to clone, and the loop below does not wait for a second
    // model.
    if (!fullStar && !petTo) ShowPetPreview(choosePet->CloneNextStarPet(), *petTxCtrlTo, petTo);
    while (!petFrom || (!fullStar && !petTo)) co_await NextFrame();
}

void UI_PetAdvance::DestroyPetModel() {
    PATCHABLE(UI_PetAdvance::DestroyPetModel);
    // Stopped first, so that the routine does not go on with previews that are being destroyed.
    m_previewRoutine.Stop();
    DestroyPetPreview(*petTxCtrlFrom, petFrom);
    DestroyPetPreview(*petTxCtrlTo, petTo);
}

void UI_PetAdvance::OnClickBreak() {
    PATCHABLE(UI_PetAdvance::OnClickBreak);
    if (!choosePet) return;
    const auto row = BreakRowOf(choosePet->ID(), choosePet->CurrentStar);
    if (!row) return;
    // Reaching the level is enough: level 30 against a required 30 goes on.
    if (choosePet->Level < row->f_BreakthroughLv)
        return UIMessageMgr::ShowMessageTips(Localize("幻宠未升至可突破等级"));
    // Relies on the counts that the cells took when they were last shown.
    const bool itemsEnough =
        std::ranges::all_of(cellList, [](const Handle<UI_Cell_PetBreakItem>& cell) { return cell->IsEnoguht(); });
    if (!itemsEnough) return UIMessageMgr::ShowMessageTips(Localize("突破材料不足"));
    const auto currency = static_cast<CurrencyType>(row->f_CurrencyType);
    // The last check, so a player short of levels or materials is told of that before currency
    // comes up.
    if (!Clients().CPlayer().Currencies().CheckCurrencyEnoughAndTurnBuy(currency, row->f_ConsumeValue)) return;
    // Nothing changes on the panel yet; it waits for OnBreakRes.
    Clients().CPet().SendMsgPetBreakthrough(choosePet->ID());
}

void UI_PetAdvance::OnBreakRes(const Event::PetBreakthroughResEventArgs& event) {
    PATCHABLE(UI_PetAdvance::OnBreakRes, event);
    // An answer for a pet other than the one on show is dropped, as is one that comes after Hide.
    if (!choosePet || event.PetID != choosePet->ID()) return;
    // A sequence still running is replaced. It may have left the mask up, which m_maskUp tells the
    // new one.
    m_successRoutine.Stop();
    m_successRoutine = StartRoutine(IeHideBreakSucc(event.ClipItem));
}

// Input is blocked while the effects play. Hiding the panel or a scene load may end the sequence early, and the mask
// comes down then too.
Routine UI_PetAdvance::IeHideBreakSucc(ItemInfo clip) {
    PATCHABLE_ROUTINE(UI_PetAdvance::IeHideBreakSucc, clip);
    // Raised only when it is not up already, so that one raise is matched by one lowering in
    // LowerMask.
    if (!m_maskUp) UIMessageMgr::ShowMsgEmptyMask(true);
    m_maskUp = true;
    if (!fromEffectObj)
        fromEffectObj =
            fromEffect->Show("JingLing_J_Breakthrough", EffectAssetBundleHelp::Subfolder_UI_Icon, false, true);
    if (!toEffectObj)
        toEffectObj = toEffect->Show("JingLing_S_Breakthrough", EffectAssetBundleHelp::Subfolder_UI_Icon, false, true);
    if (fromEffectObj) fromEffectObj->SetActive(true);
    if (toEffectObj) toEffectObj->SetActive(true);
    co_await Seconds(kEffectSeconds);

    // Copied before RefreshUI, which writes the levels for the pet's present star into the same
    // labels.
    lblBreakSuccFrom->SetText(lblLevelFrom->Text());
    lblBreakSuccTo->SetText(lblLevelTo->Text());
    // The star is read after the wait. A row means that another breakthrough can follow; none
    // means full star, and the second entry then shows the skill's sprite.
    if (choosePet && BreakRowOf(choosePet->ID(), choosePet->CurrentStar)) {
        ShowOnly(breakSuccUnlockRoot, 0);
    } else {
        ShowOnly(breakSuccUnlockRoot, 1);
        breakSuccUnlockSkillFrom->SetSpriteName(unlockSkillFrom->SpriteName());
        breakSuccUnlockSkillTo->SetSpriteName(unlockSkillFrom->SpriteName());
    }
    // Must come before the refresh: IEShowPetModel keeps the previews it finds, and the models
    // would stay at the old star.
    DestroyPetModel();
    RefreshUI();
    breakSuccRoot->SetActive(true);
    AudioManager::Instance().OnPlayUIButtonSound("get_reward");
    // The mask comes down as the banner appears, so input is free during the banner's last second.
    LowerMask();
    co_await Seconds(kSuccessSeconds);

    breakSuccRoot->SetActive(false);
    // A count of 0 means that there are no clips to announce, and the sequence ends with the
    // banner.
    if (clip.m_nCount == 0) co_return;
    UI_ItemRewardWnd::CreateWnd(std::vector<ItemInfo>{clip});
    UIMessageMgr::ShowMessageTips(Localize("幻宠已经突破至满星，多余的经验已转换为幻宠碎片"));
}

void UI_PetAdvance::LowerMask() {
    PATCHABLE(UI_PetAdvance::LowerMask);
    // The exchange makes a second call do nothing, so the routine, Hide and OnDestroy can each
    // call this without knowing whether the mask is up.
    if (std::exchange(m_maskUp, false)) UIMessageMgr::ShowMsgEmptyMask(false);
}

void UI_PetAdvance::OnRefreshPetCoin() {
    PATCHABLE(UI_PetAdvance::OnRefreshPetCoin);
    if (!choosePet) return;
    const auto row = BreakRowOf(choosePet->ID(), choosePet->CurrentStar);
    if (!row) return;
    const auto currency = static_cast<CurrencyType>(row->f_CurrencyType);
    const bool affordable = Clients().CPlayer().Currencies().CheckCurrencyEnough(currency, row->f_ConsumeValue);
    // Only the colour of the price is renewed here; the price itself, the item cells and the
    // previews stay as RefreshUI left them.
    lblConsumeCount->SetColor(affordable ? Color::kWhite : kRed);
}

void UI_PetAdvance::Hide() {
    PATCHABLE(UI_PetAdvance::Hide);
    m_successRoutine.Stop();
    // A stopped routine does not reach its own LowerMask, so the mask is lowered here.
    LowerMask();
    root->SetActive(false);
    // Without a pet, later clicks, coin changes and breakthrough answers return at their first
    // check.
    choosePet = nullptr;
}

void UI_PetAdvance::HideAndClear() {
    PATCHABLE(UI_PetAdvance::HideAndClear);
    Hide();
    // Also stops the preview routine, which Hide leaves running.
    DestroyPetModel();
}

}  // namespace Modules::UI
