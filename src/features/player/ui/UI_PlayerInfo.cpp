/*
 * Fills the chosen tab, keeps the player's own model beside it and swaps that model for a pair on
 * the couple tab. Showing the window resets the slides and picks the home tab, `OnReadShow` builds
 * the single model, and hiding takes both previews down. The couple and club tabs call back
 * through `ProfileTab::Page`; `ShowPair` starts a load that ends in `OnCoupleModelLoaded`.
 * `isShowing` follows the window and turns away looks that come too late, while `isShow` only says
 * whether the panel is slid in. `tempCardId` and `tempBackGroundId` remember what was last put on
 * display, which may differ from what is equipped.
 */
#include "features/player/ui/UI_PlayerInfo.h"

#include "character/Player.h"
#include "character/cards/PlayerActionCard.h"
#include "character/preview/AnimationCouple.h"
#include "character/preview/ShowModelData.h"
#include "character/preview/UIPlayer.h"
#include "character/preview/UIPlayerManager.h"
#include "commons/player/CarriedPet.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerBeautify.h"
#include "commons/player/ClientPlayerLooks.h"
#include "commons/player/FamilyView.h"
#include "commons/player/PlayerEvents.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/IFunctionOpenModule.h"
#include "core/script/Patchable.h"
#include "core/utility/Utility.h"
#include "data/tables/Config_t_animation_card.h"
#include "data/tables/Config_t_functions.h"
#include "data/tables/Config_t_primp.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/text/Localization.h"
#include "engine/ui/Picture.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/tweens/Tweens.h"
#include "features/player/ui/PlayerPages.h"
#include "features/player/ui/ProfileTab.h"
#include "features/player/ui/UI_PlayerInfo_Home.h"
#include "features/player/ui/UI_PlayerInfo_Primp.h"
#include "types/RedPointType.h"
#include "ui/UIModule.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/reddot/UI_RedPoint.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/widgets/UICharacterTextureCtrl.h"
#include "ui/widgets/UI_TagManager.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

const Vec3 kButtonDotPosition{18, 12, 0};
/// What a couple does together on their page.
constexpr uint32_t kCoupleCardId = 6001;
const Vec3 kTabDotPosition{29, 25, 0};
constexpr int kDotDepth = 20;
/// The row of the function table that opens the VIP window.
constexpr const char* kVipFunction = "hud_Vip";

}  // namespace

WINDOW(UI_PlayerInfo, ui_player_info);

void UI_PlayerInfo::InitWndOnAwake() {
    PATCHABLE(UI_PlayerInfo::InitWndOnAwake);
    WhenClicked(btnClose, Bind(this, &UI_PlayerInfo::OnClickClose));
    WhenClicked(btnDynamic, Bind(this, &UI_PlayerInfo::OnClickDynamic));
    WhenClicked(btnAttainment, Bind(this, &UI_PlayerInfo::OnClickAttainment));
    WhenClicked(btnTitle, Bind(this, &UI_PlayerInfo::OnClickTitle));
    WhenClicked(btnFamily, Bind(this, &UI_PlayerInfo::OnClickFamily));
    WhenClicked(btnShrink, Bind(this, &UI_PlayerInfo::OnShrinkClick));
    WhenClicked(btnLoveLetter, Bind(this, &UI_PlayerInfo::OnLoveLetterClick));
    mainTagManager->onChooseHandle.Add(Bind(this, &UI_PlayerInfo::OnMainTagChooseHandle));
    // From here on these two tabs reach the window as their `ProfileTab::Page`: changed offers,
    // withdrawals and the partner's look come in through it.
    viewCp->ShownOn(*this);
    viewDanceClub->ShownOn(*this);
    if (vipBtn) {
        // As on the main screen, the button waits for its row in the function table, so it never leads nowhere.
        vipBtn->SetActive(static_cast<bool>(Config_t_functions::Instance()->GetConfigByKey(kVipFunction)));
        WhenClicked(vipBtn, Bind(this, [] { AppInterface::FunctionOpen->OpenFunction(kVipFunction); }));
    }

    UI_RedPoint::Create(*btnAttainment, kDotDepth, kButtonDotPosition, SystemType::AttainmentSystem,
                        "AttainmentSystem");
    UI_RedPoint::Create(*btnTitle, kDotDepth, kButtonDotPosition, SystemType::AttainmentSystem,
                        RedPointType::AttainmentSystem_Tag_Title);
    Node& letterDot = Node::Create("redPoint", btnLoveLetter.Get());
    UI_RedPoint::Create(letterDot, kDotDepth, kButtonDotPosition, SystemType::PlayerInfoSystem,
                        RedPointType::PlayerInfoSystem_Cp);
    // Tab numbers start at 1 and the array at 0: `kPrimp` is 3, so its cell is `tabs[2]`, and a
    // bar with fewer than 3 tabs gets no dot here.
    const auto& tabs = mainTagManager->TagArray();
    if (tabs.size() >= size_t(kPrimp)) {
        UI_RedPoint::Create(tabs[kPrimp - 1].m_Cell->GetNode(), kDotDepth, kTabDotPosition,
                            SystemType::PlayerInfoSystem, RedPointType::PlayerInfoSystem_Primp);
    }
    UI_RedPoint::Create(*btnFamily, kDotDepth, kButtonDotPosition, SystemType::PlayerInfoSystem,
                        RedPointType::PlayerInfoSystem_Kinfolk);
}

void UI_PlayerInfo::Listen(Listening& on) {
    PATCHABLE(UI_PlayerInfo::Listen, on);
}

// `isShow` is set and the slides are reset before home is chosen; otherwise a page that was hidden
// while slid out would start by sliding back in. The handler is called directly to fill the tab,
// and `SetSelectedIndex` then marks it in the bar.
void UI_PlayerInfo::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_PlayerInfo::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    isShowing = true;
    isShow = true;
    PlayerPages::ResetSlides(*twPosInfo, *twPosCharacter);
    OnMainTagChooseHandle(kHome);
    mainTagManager->SetSelectedIndex(kHome);
    viewCp->PageShown();
    ShowTabCells();
}

// The couple tab and the love letter button exclude each other: with a partner the tab is offered,
// without one the button is. The grid is laid out last, after the cells have their new state.
void UI_PlayerInfo::ShowTabCells() {
    PATCHABLE(UI_PlayerInfo::ShowTabCells);
    mainTagManager->SetTagStatus(kDanceClub, viewDanceClub->IsOffered());
    const bool hasPartner = viewCp->IsOffered();
    mainTagManager->SetTagStatus(kCp, hasPartner);
    btnLoveLetter->SetActive(!hasPartner);
    if (const auto grid = tagGrid->GetComponent<Grid>()) grid->Reposition();
}

void UI_PlayerInfo::OnReadShow() {
    PATCHABLE(UI_PlayerInfo::OnReadShow);
    UIPanelBase::OnReadShow();
    if (const auto grid = tagGrid->GetComponent<Grid>()) grid->Reposition();
    LoadModel();
}

// `isShowing` falls first, so that a partner's look or a finished pair arriving from now on is
// dropped. `m_animCp` itself stays and is used again by the next `ShowPair`.
void UI_PlayerInfo::OnHideWnd() {
    PATCHABLE(UI_PlayerInfo::OnHideWnd);
    UIPanelBase::OnHideWnd();
    isShowing = false;
    DestroyModel();
    DestroyCoupleModel();
    viewCp->Hide();
    viewDanceClub->Hide();
}

// Also run before a new pair is loaded, so it must work when nothing is there yet. Clearing
// `cpModelRoleId` together with the handle makes the next `ShowPair` load afresh, even for the
// same partner.
void UI_PlayerInfo::DestroyCoupleModel() {
    PATCHABLE(UI_PlayerInfo::DestroyCoupleModel);
    if (m_animCp) m_animCp->DestroyUICharacter();
    characterCpCtrl->set_TargetPlayer(nullptr);
    uiPlayerCpModel = nullptr;
    cpModelRoleId = 0;
}

// The couple tab hides the single model even while the pair is still loading, so for that time
// neither is on show.
void UI_PlayerInfo::ShowModelOfTab() {
    PATCHABLE(UI_PlayerInfo::ShowModelOfTab);
    characterCtrl->GetNode().SetActive(currTagIndex != kCp);
    characterCpCtrl->GetNode().SetActive(currTagIndex == kCp && uiPlayerCpModel);
}

void UI_PlayerInfo::ShowPair(const ModelShowInfo& partner) {
    PATCHABLE(UI_PlayerInfo::ShowPair, partner);
    // A look that arrives after hiding is of no use.
    if (!isShowing) return;
    // Both tests are needed: the id is set when loading starts, the model only when it ends. A
    // repeated call for a pair already on display only switches the pictures.
    if (uiPlayerCpModel && cpModelRoleId == partner.m_nRoleID) return ShowModelOfTab();
    DestroyCoupleModel();
    if (!m_animCp) m_animCp = viewCp->GetNode().AddComponent<AnimationCouple>();
    ShowModelData partnerModel;
    // The partner's vehicle is taken out of the items, so the pair is not built with it.
    partnerModel.Clone(partner.m_nSex, Utility::RemoveVehicle(partner.m_listItems), partner.m_listFaceData,
                       partner.m_listModelItems);
    characterCpCtrl->GetNode().SetLocalPosition(characterCtrl->GetNode().LocalPosition());
    // Set after `DestroyCoupleModel`, which resets it to 0.
    cpModelRoleId = partner.m_nRoleID;
    // `uiPlayerCpModel` is null at this point, so this hides the couple picture until
    // `OnCoupleModelLoaded` calls it again.
    ShowModelOfTab();
    m_animCp->Reset(*Clients().CPlayer().Looks().SelfShowModelData(false), partnerModel,
                    Bind(this, &UI_PlayerInfo::OnCoupleModelLoaded), kCoupleCardId);
}

void UI_PlayerInfo::OnCoupleModelLoaded() {
    PATCHABLE(UI_PlayerInfo::OnCoupleModelLoaded);
    // The window may have been hidden during the load; the finished pair is then destroyed at
    // once, since `OnHideWnd` has already run and would not clear it.
    if (!isShowing || !m_animCp) return DestroyCoupleModel();
    uiPlayerCpModel = m_animCp->OwnerCharacter();
    if (!uiPlayerCpModel) return;
    characterCpCtrl->ShowPreview(*uiPlayerCpModel);
    ShowModelOfTab();
}

void UI_PlayerInfo::OnTabOfferChanged() {
    PATCHABLE(UI_PlayerInfo::OnTabOfferChanged);
    ShowTabCells();
}

// Leads home from whichever tab is open. The pair goes before home is chosen, and the handler is
// called as well as the bar, so that the content changes along with the mark.
void UI_PlayerInfo::OnTabWithdrawn() {
    PATCHABLE(UI_PlayerInfo::OnTabWithdrawn);
    ShowTabCells();
    DestroyCoupleModel();
    mainTagManager->SetSelectedIndex(kHome);
    OnMainTagChooseHandle(kHome);
}

// Does nothing while a model exists; `DestroyModel` has to clear the handle before another can be
// built.
void UI_PlayerInfo::LoadModel() {
    PATCHABLE(UI_PlayerInfo::LoadModel);
    if (uiPlayerModel) return;
    const std::shared_ptr<ShowModelData> model = Clients().CPlayer().Looks().SelfShowModelData(true);
    // The preview arrives inside the call; one that outlives the window goes with it in `DestroyModel`.
    AppInterface::UIModule->PlayerManager()->ShowUIPlayer(*model,
                                                          Bind(this,
                                                               [this](UIPlayer& shown) {
                                                                   uiPlayerModel = shown;
                                                                   characterCtrl->ShowPreview(shown);
                                                               }),
                                                          CarriedPet::Get());
    if (!uiPlayerModel) return;
    isPlayPrimpAmin = uiPlayerModel->Model()->IsPlayPrimpAmin();
    // A card asked for before the model existed, or left from an earlier showing, is played now. 0
    // means that none was asked for.
    if (tempCardId != 0) PlayActionCard(tempCardId);
}

// The manager finds the preview by its number, so that is read before the handle is cleared.
void UI_PlayerInfo::DestroyModel() {
    PATCHABLE(UI_PlayerInfo::DestroyModel);
    if (!uiPlayerModel) return;
    AppInterface::UIModule->PlayerManager()->DestroyUIPlayer(uiPlayerModel->Number());
    uiPlayerModel = nullptr;
    characterCtrl->set_TargetPlayer(nullptr);
}

void UI_PlayerInfo::OnMainTagChooseHandle(int32_t index) {
    PATCHABLE(UI_PlayerInfo::OnMainTagChooseHandle, index);
    currTagIndex = index;
    const uint32_t equipped = Clients().CPlayer().Beautify().EquipedBackGround;
    // Compares with what is on display, so leaving a preview restores the equipped background:
    // with 3 equipped and 7 previewed, the next tab choice shows 3 again. If both are the same,
    // the effect is not started anew.
    if (uint8_t(equipped) != tempBackGroundId) ShowEquipedBackGround(equipped);
    // Choosing a tab while the panel is slid out brings it back in.
    if (!isShow) {
        PlayerPages::SlideBack(*twPosInfo, *twPosCharacter);
        isShow = true;
    }
    ShowModelOfTab();
    if (index == kHome) viewHome->Show();
    if (index == kPrimp) viewPrimp->Show(*this);
    if (index == kCp) viewCp->Show();
    if (index == kDanceClub) viewDanceClub->Show();
}

// Sliding out moves the character by the way from its place to `playerMoveCenter`: from x -300 to
// a centre at x 0 that is 300 to the right. No tab stays marked meanwhile, but `currTagIndex` is
// kept, so sliding back marks the same tab again.
void UI_PlayerInfo::OnShrinkClick() {
    PATCHABLE(UI_PlayerInfo::OnShrinkClick);
    if (isShow) {
        PlayerPages::SlideOut(*twPosInfo, *twPosCharacter,
                              playerMoveCenter->LocalPosition() - characterCtrl->GetNode().LocalPosition());
        mainTagManager->SetAllUnSelected();
    } else {
        PlayerPages::SlideBack(*twPosInfo, *twPosCharacter);
        mainTagManager->SetSelectedIndex(currTagIndex);
    }
    isShow = !isShow;
}

void UI_PlayerInfo::ShowEquipedBackGround(uint32_t backGroundId) {
    PATCHABLE(UI_PlayerInfo::ShowEquipedBackGround, backGroundId);
    tempBackGroundId = uint8_t(backGroundId);
    PlayerPages::ShowBackground(*bgRoot, tempBackGroundId);
}

// The card is remembered even without a model, and `LoadModel` plays it once there is one.
void UI_PlayerInfo::PlayActionCard(uint32_t cardId) {
    PATCHABLE(UI_PlayerInfo::PlayActionCard, cardId);
    tempCardId = cardId;
    if (uiPlayerModel) PlayerPages::PlayCard(*uiPlayerModel->Model(), cardId);
}

// Returns the model from a preview to its equipped state. With `isPlayPrimpAmin`, read once in
// `LoadModel`, and a card equipped, it gets off the vehicle and plays that card, unless it was the
// last one played. Otherwise it mounts again and, if `isShowIdle` is set, goes idle.
void UI_PlayerInfo::ResetModel() {
    PATCHABLE(UI_PlayerInfo::ResetModel);
    if (!uiPlayerModel) return;
    const Handle<Player> model = uiPlayerModel->Model();
    const uint32_t equipped = Clients().CPlayer().Beautify().EquipedAnimCardId;
    if (isPlayPrimpAmin && equipped != 0) {
        model->RideDownVehicle();
        if (tempCardId != equipped) PlayActionCard(equipped);
        return;
    }
    model->RideOnVehicle();
    if (isShowIdle) model->PlayIdleAnim();
}

void UI_PlayerInfo::OnClickClose() {
    PATCHABLE(UI_PlayerInfo::OnClickClose);
    Close();
    PlayerPages::ShowPageOpenedBefore();
}

void UI_PlayerInfo::OnClickDynamic() {
    PATCHABLE(UI_PlayerInfo::OnClickDynamic);
}

void UI_PlayerInfo::OnClickAttainment() {
    PATCHABLE(UI_PlayerInfo::OnClickAttainment);
    UIManager::ShowUISync(UIFlag::ui_attainment);
}

void UI_PlayerInfo::OnClickTitle() {
    PATCHABLE(UI_PlayerInfo::OnClickTitle);
    UIManager::ShowUISync(UIFlag::ui_title);
}

void UI_PlayerInfo::OnClickFamily() {
    PATCHABLE(UI_PlayerInfo::OnClickFamily);
    FamilyView::OpenOwnKin();
}

void UI_PlayerInfo::OnLoveLetterClick() {
    PATCHABLE(UI_PlayerInfo::OnLoveLetterClick);
    FamilyView::OpenLoveLetters();
}

}  // namespace Modules::UI
