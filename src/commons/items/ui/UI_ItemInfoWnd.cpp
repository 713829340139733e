/*
 * Shows one item, title or beautify item with its texts and icon, over a blurred capture of the
 * screen, and with an avatar that wears it where that makes sense. The CreateWnd overloads all end
 * in one ItemInfoData, which OnShow hands to ShowWndAsync. That routine fills the texts by kind
 * and takes the capture, while a second routine, started by the Fill method, places the panel and
 * loads the avatar. Both routines are kept as members so that a new opening or a hide can stop
 * them. The avatar handle is shared: it decides whether costumes are put on and whether a
 * background tap closes.
 */
#include "commons/items/ui/UI_ItemInfoWnd.h"

#include "character/PlayerData.h"
#include "character/preview/UIPlayer.h"
#include "character/preview/UIPlayerManager.h"
#include "commons/items/ClientClothGroups.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "commons/player/ClientPlayerLooks.h"
#include "core/effects/RapidBlurEffect.h"
#include "core/module/AppCoroutine.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/CommonFunc.h"
#include "core/utility/LocalizationText.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_equip.h"
#include "data/tables/Config_t_gift.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_primp.h"
#include "data/tables/Config_t_title.h"
#include "engine/base/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/Listener.h"
#include "resources/loaders/ModelLoaders.h"
#include "ui/UIModule.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/widgets/UICharacterTextureCtrl.h"
#include "ui/window/UIDefined.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

/// Taps within this long of the opening are the end of the tap that opened it.
constexpr double kCloseGuardSeconds = 0.5;
// The panel's x when no avatar is shown; with one, the panel stands at 0.
constexpr float kCenteredPanelX = -290;
// Given to the whole tree of a title's effect, whose nodes come from a loaded asset.
constexpr int kUiLayer = 5;
constexpr uint8_t kWornOutfit = 255;

// The role must be loaded before the window shows an avatar, since its info is read without a
// fallback.
SexType OwnSex() {
    return Clients().CPlayer().RoleInfo()->RoleSex;
}

std::vector<uint32_t> WornClothes() {
    return Clients().CClothGroups().GetCurrentEquipedClothByID(kWornOutfit);
}

/// The pieces of the item's suit, when it is one of several.
std::vector<uint32_t> SuitPieces(uint32_t itemId) {
    const auto equip = Config_t_equip::Instance()->GetConfig(itemId);
    // A piece that belongs to no suit gives an empty list, which callers take as nothing to
    // preview.
    if (!equip || !equip->IsSuit()) return {};
    const auto suit = Config_t_equip::Instance()->GetSuit(equip->f_SuitID);
    std::vector<uint32_t> pieces;
    if (suit) {
        for (const auto& piece : *suit) pieces.push_back(piece->f_ItemID);
    }
    return pieces;
}

}  // namespace

WINDOW(UI_ItemInfoWnd, ui_item_info);

// Here `time` is already a length, so it is passed on unchanged.
void UI_ItemInfoWnd::CreateWnd(uint32_t itemId, uint32_t count, int32_t time) {
    PATCHABLE_STATIC(UI_ItemInfoWnd::CreateWnd, itemId, count, time);
    CreateWnd(ItemInfo{itemId, count, time}, EGoodItemType::Item);
}

void UI_ItemInfoWnd::CreateWnd(const Client::ClientItemData& item) {
    PATCHABLE_STATIC(UI_ItemInfoWnd::CreateWnd, item);
    // A stack's expiry is a moment; the window speaks of the time that is left.
    int32_t time = item.ExpiredTime();
    // With a server time of 1000, an expiry of 1600 becomes 600 seconds. An expiry of 900 would
    // give -100 and is raised to 1, because the tiles count 0 or less as permanent and a stack
    // past its time must not read so. An item without a single id holds a length already and skips
    // this.
    if (item.SingleID() != 0 && time > 0) time = std::max(time - Clients().CPlayer().Clock().SavedServerTime(), 1);
    CreateWnd(ItemInfo{item.ItemID(), item.Count(), time}, EGoodItemType::Item);
}

void UI_ItemInfoWnd::CreateWnd(const ItemInfo& item, EGoodItemType type) {
    PATCHABLE_STATIC(UI_ItemInfoWnd::CreateWnd, item, type);
    UIManager::Show<UI_ItemInfoWnd>({item, type});
}

void UI_ItemInfoWnd::InitWndOnAwake() {
    PATCHABLE(UI_ItemInfoWnd::InitWndOnAwake);
    WhenClicked(btnClose, Bind(this, &UI_ItemInfoWnd::OnClickClose));
    WhenClicked(txBG->GetNode(), Bind(this, &UI_ItemInfoWnd::OnClickBackground));
    WhenClicked(btnPreview->GetNode(), Bind(this, &UI_ItemInfoWnd::OnPreviewClick));
}

// Without data the defaults apply, whose kind is None, so that no texts are filled in.
void UI_ItemInfoWnd::OnShow(const ItemInfoData* info) {
    PATCHABLE(UI_ItemInfoWnd::OnShow, info);
    // Stamped on each show, since OnClickClose measures its guard from here.
    showTime = Time::Now();
    isTotalPreview = false;
    characterCtrl->GetNode().SetActive(false);
    // The window can be shown again while the previous opening is still running; two routines
    // would write to the same widgets.
    m_showing.Stop();
    m_showing = AppCoroutine::Coroutine().StartRoutine(ShowWndAsync(info ? *info : ItemInfoData{}));
}

// The data is taken by value because the routine lives on after OnShow, whose pointer may not.
Routine UI_ItemInfoWnd::ShowWndAsync(ItemInfoData data) {
    PATCHABLE_ROUTINE(UI_ItemInfoWnd::ShowWndAsync, data);
    // Readiness is withheld until the background texture is set, so the window does not appear
    // over an empty backdrop.
    set_ReadyShow(false);
    SetPreviewState(false, false);
    _ItemInfoData = data;
    // Stopped before the Fill methods run, as each of them may start its successor; a leftover one
    // could still load the previous thing's avatar.
    m_showingThing.Stop();
    switch (data.goodType) {
        case EGoodItemType::Primp: FillPrimp(data.iteminfo); break;
        case EGoodItemType::Title: FillTitle(data.iteminfo); break;
        case EGoodItemType::Item: FillItem(data.iteminfo); break;
        default: break;
    }
    RapidBlurEffect::RenderStart();
    // The picture of the screen is complete only at the end of the frame, so the capture waits for
    // it between RenderStart and RenderEnd.
    co_await EndOfFrame();
    txBG->SetTexture(Utility::CommonFunc::CaptureCamera(
        nullptr, {0, 0, float(Screen::Width()), float(Screen::Height())}, RapidBlurEffect::ReducedSize()));
    RapidBlurEffect::RenderEnd();
    set_ReadyShow(true);
    co_await NextFrame();
}

// An unknown id is logged and ends the filling, so the routine that places the panel is not
// started. The line for a description is hidden, as this kind fills in none.
void UI_ItemInfoWnd::FillPrimp(const ItemInfo& info) {
    PATCHABLE(UI_ItemInfoWnd::FillPrimp, info);
    const auto primp = Config_t_primp::Instance()->GetConfig(info.m_nItemID);
    if (!primp) return Log::Error("UI_ItemInfoWnd, there is no beautify item {}", info.m_nItemID);
    labName->SetText(primp->f_Name());
    labRes->GetNode().SetActive(false);
    ShowGainPath(Utility::Text::GetGainPathByStr(primp->f_Desc));
    labHaveCount->SetText(Utility::Text::FormatLocalized("[00FFEA]数量:[-] {0}", info.m_nCount));
    labDays->SetText(Utility::Text::FormatLocalized("[00FFEA]时效:[-] {0}",
                                                    Utility::LocalizationText::GetMatureDaysStr(info.m_nMatune)));
    txIcon->Clear();
    txIcon->Show(primp->f_Icon, UIDefined::Str_ItemIconFolderName);
    m_showingThing = AppCoroutine::Coroutine().StartRoutine(ShowPrimp());
}

// Works as FillPrimp does, but its routine also needs the title's id, to show the effect on an
// avatar.
void UI_ItemInfoWnd::FillTitle(const ItemInfo& info) {
    PATCHABLE(UI_ItemInfoWnd::FillTitle, info);
    const auto title = Config_t_title::Instance()->GetConfig(info.m_nItemID);
    if (!title) return Log::Error("UI_ItemInfoWnd, there is no title {}", info.m_nItemID);
    labName->SetText(title->f_TitleName());
    labRes->GetNode().SetActive(false);
    ShowGainPath(Utility::Text::GetGainPathByStr(title->f_HowToObtain));
    labHaveCount->SetText(Utility::Text::FormatLocalized("[00FFEA]数量:[-] {0}", info.m_nCount));
    labDays->SetText(Utility::Text::FormatLocalized("[00FFEA]时效:[-] {0}",
                                                    Utility::LocalizationText::GetMatureDaysStr(info.m_nMatune)));
    txIcon->Clear();
    txIcon->Show(title->f_Icon, UIDefined::Str_ItemIconFolderName);
    m_showingThing = AppCoroutine::Coroutine().StartRoutine(ShowTitle(title->f_TitleID));
}

void UI_ItemInfoWnd::ShowGainPath(const std::string& gainPath) {
    PATCHABLE(UI_ItemInfoWnd::ShowGainPath, gainPath);
    labGetPath->SetText(gainPath);
    // A thing that says nothing of where it comes from has no such line.
    if (const Handle<Node> line = labGetPath->GetNode().Parent()) line->SetActive(!gainPath.empty());
}

// The item is kept in `_itemData` because OnPreviewClick needs its id long after the filling. The
// description line is switched on again here, since a title or beautify item shown earlier hid it.
void UI_ItemInfoWnd::FillItem(const ItemInfo& info) {
    PATCHABLE(UI_ItemInfoWnd::FillItem, info);
    _itemData = Client::ClientItemData::CreateItem(info.m_nItemID, info.m_nCount, info.m_nMatune);
    if (!_itemData) return;
    const auto row = _itemData->ConfigData();
    labHaveCount->SetText(Utility::Text::FormatLocalized("[00FFEA]数量:[-] {0}", _itemData->Count()));
    labName->SetText(row->f_Name());
    labDays->SetText(Utility::Text::FormatLocalized(
        "[00FFEA]时效:[-] {0}", Utility::LocalizationText::GetMatureDaysStr(_itemData->ExpiredTime())));
    labRes->GetNode().SetActive(true);
    labRes->SetText(row->f_Description());
    ShowGainPath(Utility::Text::GetGainPathByItemId(info.m_nItemID));
    txIcon->Clear();
    txIcon->Show(row->f_IconName, UIDefined::Str_ItemIconFolderName);
    m_showingThing = AppCoroutine::Coroutine().StartRoutine(ShowItem(_itemData));
}

// Chooses the presentation: equipment is worn by an avatar, a gift with preview pieces shows them
// together, an item that carries a title shows the title, and the rest get the panel alone. The
// item is held by value, so it survives the waits even if `_itemData` changes.
Routine UI_ItemInfoWnd::ShowItem(Client::ItemDataPtr item) {
    PATCHABLE_ROUTINE(UI_ItemInfoWnd::ShowItem, item);
    SetPreviewState(false, false);
    co_await NextFrame();
    const SexType sex = OwnSex();
    if (item->IsEquip()) {
        SetPanelPos(false);
        // A suit of one piece would look the same either way, so the button needs at least two.
        if (SuitPieces(item->ItemID()).size() > 1) SetPreviewState(true, false);
        const SexType need = item->ConfigData()->f_SexNeed;
        if (need == sex || need == SexType::Both) {
            LoadOwnModel();
        } else {
            // The player's own avatar cannot wear this piece. One of the other sex is loaded
            // instead, with no clothes and a default face, so a boy looking at a girl's dress sees
            // it on a girl.
            const SexType other = sex == SexType::Boy ? SexType::Girl : SexType::Boy;
            LoadModel(other, {}, Clients().CPlayer().Looks().GetDefaultPlayerData(other).defaultFacialValues);
        }
        // Relies on LoadModel having filled the handle before it returned; with an empty one the
        // costume is skipped.
        if (mPlayerCharacter) mPlayerCharacter->PutOnOneCostumes(item->ItemID(), true);
        co_return;
    }
    if (item->IsGiftOfBagGift()) {
        const auto gift = Config_t_gift::Instance()->GetConfig(item->ItemID());
        // A gift without a row counts as one without previews and falls through to the plain panel
        // below.
        const std::vector<uint32_t> preview =
            !gift ? std::vector<uint32_t>() : (sex == SexType::Girl ? gift->PreviewIDFList() : gift->PreviewIDMList());
        if (!preview.empty()) {
            SetPanelPos(false);
            LoadOwnModel();
            if (mPlayerCharacter) mPlayerCharacter->PutOnAllCostumes(preview);
            co_return;
        }
    } else if (const auto gene = item->GetGeneData(); gene && gene->geneId == EGeneID::TitleItem) {
        SetPanelPos(false);
        // For a title item, the gene's second type is the title's id.
        co_await ShowTitle(static_cast<uint32_t>(gene->gene2rdType));
        co_return;
    }
    // Reached when no branch above loaded an avatar.
    SetPanelPos(true);
}

// Runs by itself for a title, or awaited from ShowItem for an item that carries one. The avatar is
// loaded before the title's row is tested, so an unknown id still shows the player, only without
// an effect.
Routine UI_ItemInfoWnd::ShowTitle(uint32_t titleId) {
    PATCHABLE_ROUTINE(UI_ItemInfoWnd::ShowTitle, titleId);
    co_await NextFrame();
    SetPanelPos(false);
    SetPreviewState(false, false);
    LoadOwnModel();
    const auto title = Config_t_title::Instance()->GetConfig(titleId);
    if (!title) co_return;
    // An effect left from an earlier title would otherwise play together with the new one.
    effectCtrl->Clear();
    if (const Handle<Node> effect = effectCtrl->Show(title->f_Effect, EffectAssetBundleHelp::Subfolder_UI_Title, false))
        effect->SetLayerOfTree(kUiLayer);
}

Routine UI_ItemInfoWnd::ShowPrimp() {
    PATCHABLE_ROUTINE(UI_ItemInfoWnd::ShowPrimp);
    co_await NextFrame();
    SetPanelPos(true);
    SetPreviewState(false, false);
}

// Dresses the avatar as the player is now, so that a single piece is seen with the rest of the
// outfit.
void UI_ItemInfoWnd::LoadOwnModel() {
    PATCHABLE(UI_ItemInfoWnd::LoadOwnModel);
    LoadModel(OwnSex(), WornClothes(), Clients().CPlayer().RoleInfo()->RoleFaceData);
}

void UI_ItemInfoWnd::LoadModel(SexType sexType, const std::vector<uint32_t>& equipList,
                               const std::vector<uint8_t>& defaultFacial) {
    PATCHABLE(UI_ItemInfoWnd::LoadModel, sexType, equipList, defaultFacial);
    // One avatar at a time: a second thing shown in the same opening replaces the first one's.
    DestroyModel();
    // Remembered for OnPreviewClick, which treats the player's own sex and the other one
    // differently.
    currShowSex = sexType;
    const ShowModelData model{sexType, equipList, defaultFacial};
    AppInterface::UIModule->PlayerManager()->ShowUIPlayer(model, Bind(this, [this](UIPlayer& shown) {
                                                              mPlayerCharacter = shown;
                                                              shown.CreateRoleCamera(540, 720);
                                                              characterCtrl->set_TargetPlayer(shown);
                                                          }));
    // The handle is read right after the request, so the view appears only if the callback has run
    // by then; DestroyModel emptied it beforehand, so an old avatar cannot count.
    characterCtrl->GetNode().SetActive(static_cast<bool>(mPlayerCharacter));
}

// Does nothing without an avatar, so both LoadModel and OnHideWnd can call it freely. The view
// lets go of the player first, and the number is read before the handle is emptied.
void UI_ItemInfoWnd::DestroyModel() {
    PATCHABLE(UI_ItemInfoWnd::DestroyModel);
    if (!mPlayerCharacter) return;
    characterCtrl->set_TargetPlayer(nullptr);
    AppInterface::UIModule->PlayerManager()->DestroyUIPlayer(mPlayerCharacter->Number());
    mPlayerCharacter = nullptr;
    characterCtrl->GetNode().SetActive(false);
}

void UI_ItemInfoWnd::SetPanelPos(bool isCenter) {
    PATCHABLE(UI_ItemInfoWnd::SetPanelPos, isCenter);
    tsRoot->SetLocalPosition({isCenter ? kCenteredPanelX : 0, 0, 0});
}

// `isTotal` tells what is worn now, and the button offers the opposite: while the whole suit is
// on, its text offers the single piece. Hiding leaves sprite and text alone, as each showing sets
// them again.
void UI_ItemInfoWnd::SetPreviewState(bool isShow, bool isTotal) {
    PATCHABLE(UI_ItemInfoWnd::SetPreviewState, isShow, isTotal);
    btnPreview->GetNode().SetActive(isShow);
    if (!isShow) return;
    btnPreview->SetSpriteName(isTotal ? "btn2" : "btn1");
    labPreview->SetText(Localize(isTotal ? "[272D77]预览单件" : "[814314]预览整套"));
}

// Switches between the single piece and its whole suit. OnShow resets the flag, so the first tap
// puts on the suit and the second returns to the piece.
void UI_ItemInfoWnd::OnPreviewClick() {
    PATCHABLE(UI_ItemInfoWnd::OnPreviewClick);
    if (!_itemData || !mPlayerCharacter) return;
    isTotalPreview = !isTotalPreview;
    SetPreviewState(true, isTotalPreview);
    const bool isOwnSex = currShowSex == OwnSex();
    if (!isTotalPreview) {
        // Going back must also remove the suit's other pieces. The player's own sex returns to the
        // worn clothes, the other sex to none, just as ShowItem loaded them, and then the piece
        // goes on again.
        if (isOwnSex)
            mPlayerCharacter->ChangeAllCostumes(WornClothes());
        else
            mPlayerCharacter->PutOffAllCostumes();
        return mPlayerCharacter->PutOnOneCostumes(_itemData->ItemID(), true);
    }
    const std::vector<uint32_t> pieces = SuitPieces(_itemData->ItemID());
    if (pieces.empty()) return;
    // On the player's own sex the suit goes over the worn clothes, so slots that it does not fill
    // keep them.
    if (!isOwnSex) mPlayerCharacter->PutOffAllCostumes();
    mPlayerCharacter->PutOnAllCostumes(pieces);
}

void UI_ItemInfoWnd::OnClickClose() {
    PATCHABLE(UI_ItemInfoWnd::OnClickClose);
    // Opened at 10.0, a tap at 10.3 is ignored and one at 10.6 closes the window.
    if (Time::Now() - showTime > kCloseGuardSeconds) Close();
}

void UI_ItemInfoWnd::OnClickBackground() {
    PATCHABLE(UI_ItemInfoWnd::OnClickBackground);
    // With an avatar on show, the background is where the player turns it.
    if (!mPlayerCharacter) OnClickClose();
}

// The routines stop first, since one that resumed later could load an avatar or set a texture into
// the hidden window.
void UI_ItemInfoWnd::OnHideWnd() {
    PATCHABLE(UI_ItemInfoWnd::OnHideWnd);
    m_showing.Stop();
    m_showingThing.Stop();
    // Stopping `m_showing` while it waits for the end of the frame skips its own RenderEnd, so the
    // blur is ended here too.
    RapidBlurEffect::RenderEnd();
    DestroyModel();
    // Lets go of the capture, which belongs to this opening alone; the next one takes its own.
    txBG->SetTexture(nullptr);
    txIcon->Clear();
    effectCtrl->Clear();
    UIPanelBase::OnHideWnd();
}

}  // namespace Modules::UI
