/*
 * Shows another role's page, with tabs for home, couple and dance club beside a preview of the
 * character. Opening it only stores the role id and asks for the record; the answer event fills
 * the tabs, loads the model and sets the background. Until then `playerInfo` is null, and the
 * actions that need a name do nothing. There are two previews, one for the single character and
 * one for the pair, and the open tab decides which is visible. Hiding the window drops the record
 * and both models, so each opening starts afresh.
 */
#include "features/player/ui/UI_OtherPlayerInfo.h"

#include "character/Player.h"
#include "character/cards/PlayerActionCard.h"
#include "character/pet/ClientPetData.h"
#include "character/preview/AnimationCouple.h"
#include "character/preview/ShowModelData.h"
#include "character/preview/UIPlayer.h"
#include "character/preview/UIPlayerManager.h"
#include "commons/hud/HUDFunctions.h"
#include "commons/player/BlackListEvents.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerData.h"
#include "commons/player/ClientPlayerOthers.h"
#include "commons/player/FamilyView.h"
#include "commons/player/FriendsView.h"
#include "commons/player/PlayerEvents.h"
#include "commons/player/Whisper.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Utility.h"
#include "data/tables/Config_t_animation_card.h"
#include "data/tables/Config_t_primp.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Picture.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/tweens/Tweens.h"
#include "features/player/ui/PlayerPages.h"
#include "features/player/ui/ProfileTab.h"
#include "features/player/ui/UI_OtherPlayer_Home.h"
#include "ui/UIModule.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/widgets/UICharacterTextureCtrl.h"
#include "ui/widgets/UI_TagManager.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

/// What a couple does together on their page.
constexpr uint32_t kCoupleCardId = 6001;

}  // namespace

WINDOW(UI_OtherPlayerInfo, ui_other_player_info);

namespace {

void ShowInfo(uint32_t roleID) {
    AppInterface::UIModule->ShowPlayerInfoUI(roleID, false);
}

const HUDEntry kEntry = HUDEntry::Of(HUDIconEnum::interactive_player_info, {.open = Client::ForMenuTarget<ShowInfo>});

}  // namespace

void UI_OtherPlayerInfo::CreateWnd(uint32_t roleID, UIFlag hideUI) {
    PATCHABLE_STATIC(UI_OtherPlayerInfo::CreateWnd, roleID, hideUI);
    // Role id 0 stands for nobody. `OnShow` tests it again, because the window may also be shown
    // without an argument.
    if (roleID == 0) return;
    UIManager::Show<UI_OtherPlayerInfo>(roleID, UIFlag::none, hideUI);
}

void UI_OtherPlayerInfo::InitWndOnAwake() {
    PATCHABLE(UI_OtherPlayerInfo::InitWndOnAwake);
    WhenClicked(btnClose, Bind(this, &UI_OtherPlayerInfo::OnClickClose));
    WhenClicked(btnDynamic, Bind(this, &UI_OtherPlayerInfo::OnClickDynamic));
    WhenClicked(btnShrink, Bind(this, &UI_OtherPlayerInfo::OnClickShrink));
    mainTagManager->onChooseHandle.Add(Bind(this, &UI_OtherPlayerInfo::OnMainTagChooseHandle));
    // These two tabs are handed the window itself, unlike the home tab, which only gets the record
    // when shown.
    viewCp->ShownOn(*this);
    danceClubInfo->ShownOn(*this);
    WhenClicked(btnCancelBlack, Bind(this, &UI_OtherPlayerInfo::OnClickCancelBlack));
    WhenClicked(btnAddBlack, Bind(this, &UI_OtherPlayerInfo::OnClickAddBlackList));
    WhenClicked(btnChat, Bind(this, &UI_OtherPlayerInfo::OnClickChat));
    WhenClicked(btnAddFriend, Bind(this, &UI_OtherPlayerInfo::OnClickAddFriend));
    // The record is read at the click, not when the button is wired, so it is that of the current
    // opening, or null before it has arrived.
    WhenClicked(btnFamily, Bind(this, [this] { FamilyView::OpenKinOf(playerInfo); }));
}

void UI_OtherPlayerInfo::Listen(Listening& on) {
    PATCHABLE(UI_OtherPlayerInfo::Listen, on);
    // The event type is taken from the parameter of each handler, so changing that parameter
    // changes what is listened for.
    on.Event(Bind(this, &UI_OtherPlayerInfo::OnGetPlayerInfoRes));
    on.Event(Bind(this, &UI_OtherPlayerInfo::OnAddInBlackListRes));
    on.Event(Bind(this, &UI_OtherPlayerInfo::OnRemoveBlackListRes));
}

void UI_OtherPlayerInfo::OnShow(const uint32_t* role) {
    PATCHABLE(UI_OtherPlayerInfo::OnShow, role);
    // Cleared, and `roleID` set, before the request goes out: `OnGetPlayerInfoRes` drops an answer
    // while the flag is set or when the role differs.
    isGetPlayerData = false;
    roleID = role ? *role : 0;
    isShow = true;
    PlayerPages::ResetSlides(*twPosInfo, *twPosCharacter);
    // The tabs stay hidden until the record tells which of them apply.
    tagGrid->SetActive(false);
    // The request below is never made for role 0.
    if (roleID == 0) return Close();
    ShowBlackButtons();
    Clients().CPlayer().Others().AwaitOtherPlayerInfo(roleID);
}

// Exactly one of the two blacklist buttons is visible, and the friend button only for a role that
// is not yet a friend. It needs just the role id, so it can run before the record arrives.
void UI_OtherPlayerInfo::ShowBlackButtons() {
    PATCHABLE(UI_OtherPlayerInfo::ShowBlackButtons);
    const bool isBlack = FriendsView::IsBlackListed(roleID);
    btnCancelBlack->SetActive(isBlack);
    btnAddBlack->SetActive(!isBlack);
    btnAddFriend->SetActive(!FriendsView::IsFriend(roleID));
}

void UI_OtherPlayerInfo::OnClickAddFriend() {
    PATCHABLE(UI_OtherPlayerInfo::OnClickAddFriend);
    // The name is known once the record has arrived.
    if (playerInfo) FriendsView::ApplyFor(roleID, playerInfo->Sex(), playerInfo->Name());
}

void UI_OtherPlayerInfo::OnClickChat() {
    PATCHABLE(UI_OtherPlayerInfo::OnClickChat);
    // The name is known once the record has arrived.
    if (!playerInfo) return;
    // Copied before the windows are hidden, since hiding this one clears `playerInfo` in
    // `OnHideWnd`.
    const PlayerBaseInfo partner = playerInfo->BaseInfo();
    Client::ClientPlayerOthers::ShowPlayerInfoQueue().clear();
    for (const UIFlag flag : {UIFlag::ui_other_player_info, UIFlag::ui_social, UIFlag::ui_social_request}) {
        if (UIManager::ContainsShowing(flag)) UIManager::HideUIWnd(flag);
    }
    Whisper::Open(partner);
}

void UI_OtherPlayerInfo::OnClickCancelBlack() {
    PATCHABLE(UI_OtherPlayerInfo::OnClickCancelBlack);
    FriendsView::Forgive(roleID);
}

void UI_OtherPlayerInfo::OnClickAddBlackList() {
    PATCHABLE(UI_OtherPlayerInfo::OnClickAddBlackList);
    // The name is known once the record has arrived.
    if (playerInfo) FriendsView::BlackList(roleID, playerInfo->Name());
}

void UI_OtherPlayerInfo::OnAddInBlackListRes(const AddInBlackListResEventArgs& event) {
    PATCHABLE(UI_OtherPlayerInfo::OnAddInBlackListRes, event);
    // The event may concern a role other than the one shown. Before the record has arrived nothing
    // is redrawn here.
    if (playerInfo && event.RoleID == roleID) ShowBlackButtons();
}

void UI_OtherPlayerInfo::OnRemoveBlackListRes(const RemoveBlackListResEventArgs& event) {
    PATCHABLE(UI_OtherPlayerInfo::OnRemoveBlackListRes, event);
    if (playerInfo && event.RoleID == roleID) ShowBlackButtons();
}

void UI_OtherPlayerInfo::OnHideWnd() {
    PATCHABLE(UI_OtherPlayerInfo::OnHideWnd);
    UIPanelBase::OnHideWnd();
    // Cleared before the models go, so that a pair which finishes loading after this is recognised
    // as late by `OnCoupleModelLoaded` and destroyed.
    playerInfo = nullptr;
    DestroyModel();
    DestroyCoupleModel();
    Events().FireNow(this, CloseOtherPlayerWndEventArgs::Create());
    viewHome->Hide();
    viewCp->Hide();
    danceClubInfo->Hide();
    effectCtrl->Clear();
}

void UI_OtherPlayerInfo::OnGetPlayerInfoRes(const GetPlayerInfoResEventArgs& event) {
    PATCHABLE(UI_OtherPlayerInfo::OnGetPlayerInfoRes, event);
    // Only the record of the role asked for, and only once an opening.
    if (isGetPlayerData || !event.PlayerInfo || event.PlayerInfo->RoleID() != roleID) return;
    isGetPlayerData = true;
    // Stored before the tabs are touched, because choosing a tab passes this record to its page.
    playerInfo = event.PlayerInfo;
    // An id of 0 means there is none. A role with a partner but no club gets the couple tab and
    // not the dance club tab.
    mainTagManager->SetTagStatus(kDanceClub, playerInfo->DanceClubId() != 0);
    mainTagManager->SetTagStatus(kCp, playerInfo->CpRoleId() != 0);
    mainTagManager->SetSelectedIndex(kHome);
    // Called directly, so that the home page is filled whatever the selection above sets off.
    OnMainTagChooseHandle(kHome);
    LoadModel();
    ShowEquipedBackGround(playerInfo->Background());
    tagGrid->SetActive(true);
    // Laid out last, when the tabs on offer are settled and the grid is active.
    if (const auto grid = tagGrid->GetComponent<Grid>()) grid->Reposition();
}

void UI_OtherPlayerInfo::ShowPair(const ModelShowInfo& look) {
    PATCHABLE(UI_OtherPlayerInfo::ShowPair, look);
    // One pair an opening.
    if (!playerInfo || uiPlayerCpModel) return;
    // Added for the first pair and reused for later ones; `DestroyCoupleModel` removes the
    // characters but keeps this component.
    if (!m_animCp) m_animCp = viewCp->GetNode().AddComponent<AnimationCouple>();
    ShowModelData player, partner;
    // Both partners are shown without their vehicles. The shown role's look comes from the record,
    // the partner's from `look`.
    player.Clone(playerInfo->Sex(), Utility::RemoveVehicle(playerInfo->PutonCostumeList()), playerInfo->FaceData(),
                 playerInfo->DefaultCostumeList());
    partner.Clone(look.m_nSex, Utility::RemoveVehicle(look.m_listItems), look.m_listFaceData, look.m_listModelItems);
    // Both previews are switched off for the loading; `OnCoupleModelLoaded` turns on the one that
    // suits the open tab by then.
    characterCtrl->GetNode().SetActive(false);
    characterCpCtrl->GetNode().SetActive(false);
    // The pair takes the place where the single character stands at this moment.
    characterCpCtrl->GetNode().SetLocalPosition(characterCtrl->GetNode().LocalPosition());
    m_animCp->Reset(player, partner, Bind(this, &UI_OtherPlayerInfo::OnCoupleModelLoaded), kCoupleCardId);
}

void UI_OtherPlayerInfo::OnTabOfferChanged() {
    PATCHABLE(UI_OtherPlayerInfo::OnTabOfferChanged);
    if (const auto grid = tagGrid->GetComponent<Grid>()) grid->Reposition();
}

void UI_OtherPlayerInfo::OnTabWithdrawn() {
    PATCHABLE(UI_OtherPlayerInfo::OnTabWithdrawn);
    // The pair goes first, so that the switch to the home tab finds no couple model left.
    DestroyCoupleModel();
    mainTagManager->SetSelectedIndex(kHome);
    OnMainTagChooseHandle(kHome);
}

void UI_OtherPlayerInfo::OnCoupleModelLoaded() {
    PATCHABLE(UI_OtherPlayerInfo::OnCoupleModelLoaded);
    // A pair that arrives after the page moved on goes at once.
    if (!playerInfo || !m_animCp) return DestroyCoupleModel();
    uiPlayerCpModel = m_animCp->OwnerCharacter();
    if (!uiPlayerCpModel) return;
    characterCpCtrl->ShowPreview(*uiPlayerCpModel);
    // The player may have changed tabs during the loading. If home is open when the pair arrives,
    // the pair is kept but stays hidden, and choosing the couple tab then shows it.
    characterCpCtrl->GetNode().SetActive(currTagIndex == kCp);
    characterCtrl->GetNode().SetActive(currTagIndex != kCp);
}

// Also works when no pair was ever made. The preview's target is cleared so that it does not keep
// pointing at a destroyed character.
void UI_OtherPlayerInfo::DestroyCoupleModel() {
    PATCHABLE(UI_OtherPlayerInfo::DestroyCoupleModel);
    if (m_animCp) m_animCp->DestroyUICharacter();
    uiPlayerCpModel = nullptr;
    characterCpCtrl->set_TargetPlayer(nullptr);
}

void UI_OtherPlayerInfo::OnMainTagChooseHandle(int32_t index) {
    PATCHABLE(UI_OtherPlayerInfo::OnMainTagChooseHandle, index);
    currTagIndex = index;
    // Choosing a tab while the page is folded away unfolds it first.
    if (!isShow) {
        PlayerPages::SlideBack(*twPosInfo, *twPosCharacter);
        isShow = true;
    }
    characterCtrl->GetNode().SetActive(index != kCp);
    // On the couple tab neither preview is visible until the pair has loaded, as the line above
    // has already hidden the single one.
    characterCpCtrl->GetNode().SetActive(index == kCp && uiPlayerCpModel);
    if (index == kHome) viewHome->Show(playerInfo);
    if (index == kCp) viewCp->ShowOf(playerInfo);
    if (index == kDanceClub) danceClubInfo->ShowOf(playerInfo);
}

void UI_OtherPlayerInfo::OnClickShrink() {
    PATCHABLE(UI_OtherPlayerInfo::OnClickShrink);
    if (isShow) {
        // The offset leads from the character to the centre mark. With the character at x = -200
        // and the mark at x = 0 it is +200.
        PlayerPages::SlideOut(*twPosInfo, *twPosCharacter,
                              playerMoveCenter->LocalPosition() - characterCtrl->GetNode().LocalPosition());
        // No tab is selected while folded; `currTagIndex` still holds the last one, which
        // unfolding selects again.
        mainTagManager->SetAllUnSelected();
    } else {
        PlayerPages::SlideBack(*twPosInfo, *twPosCharacter);
        mainTagManager->SetSelectedIndex(currTagIndex);
    }
    isShow = !isShow;
}

void UI_OtherPlayerInfo::LoadModel() {
    PATCHABLE(UI_OtherPlayerInfo::LoadModel);
    if (!playerInfo) return;
    // A model that is already there is kept and not requested again.
    if (!uiPlayerModel) {
        const Client::ClientPlayerData& player = *playerInfo;
        const ShowModelData model{player.Sex(), player.PutonCostumeList(), player.FaceData(),
                                  player.DefaultCostumeList()};
        AppInterface::UIModule->PlayerManager()->ShowUIPlayer(
            model,
            Bind(this,
                 [this](UIPlayer& shown) {
                     // The callback is what fills `uiPlayerModel`; the handle is kept so that
                     // `DestroyModel` can return the character to the manager later.
                     uiPlayerModel = shown;
                     characterCtrl->ShowPreview(shown);
                 }),
            Client::ClientPetData::Create(player.CarryPetID(), player.CarryPetStar()));
    }
    // There is nothing to animate unless the callback has already run by now or a model was there
    // before.
    if (!uiPlayerModel) return;
    if (uiPlayerModel->Model()->IsPlayPrimpAmin() && playerInfo->AnimCardID() != 0) {
        // The character leaves its vehicle before the action card is played.
        uiPlayerModel->Model()->RideDownVehicle();
        PlayActionCard(playerInfo->AnimCardID());
    }
}

void UI_OtherPlayerInfo::DestroyModel() {
    PATCHABLE(UI_OtherPlayerInfo::DestroyModel);
    if (!uiPlayerModel) return;
    // The manager finds the character by its number, which must be read before the handle is
    // cleared.
    AppInterface::UIModule->PlayerManager()->DestroyUIPlayer(uiPlayerModel->Number());
    uiPlayerModel = nullptr;
    characterCtrl->set_TargetPlayer(nullptr);
}

void UI_OtherPlayerInfo::ShowEquipedBackGround(uint32_t backGroundId) {
    PATCHABLE(UI_OtherPlayerInfo::ShowEquipedBackGround, backGroundId);
    // The background id is narrowed to 8 bits, so only values from 0 to 255 pass unchanged.
    PlayerPages::ShowBackground(*effectCtrl, uint8_t(backGroundId));
}

void UI_OtherPlayerInfo::PlayActionCard(uint32_t cardId) {
    PATCHABLE(UI_OtherPlayerInfo::PlayActionCard, cardId);
    if (!uiPlayerModel) return;
    const Handle<Player> model = uiPlayerModel->Model();
    // Back to idle first, so that the card does not start out of a running animation.
    model->PlayIdleAnim();
    PlayerPages::PlayCard(*model, cardId);
}

void UI_OtherPlayerInfo::OnClickClose() {
    PATCHABLE(UI_OtherPlayerInfo::OnClickClose);
    Close();
    // Only the close button brings back the page opened before; `OnShow` closing itself for role 0
    // does not.
    PlayerPages::ShowPageOpenedBefore();
}

void UI_OtherPlayerInfo::OnClickDynamic() {
    PATCHABLE(UI_OtherPlayerInfo::OnClickDynamic);
}

}  // namespace Modules::UI
