/*
 * Shows a friend's workshop places over a rendered view of the pets at work, and lets the player
 * send a pet to a helpers' place. Clicks on the place cells arrive through the handler interface,
 * and the choosing window then takes over with the friend's ID. Its callback removes the mark from
 * the place. When the begin-work event comes, the cell is refreshed and the pet is added to the
 * view, which exists from OnReadShow until OnHideWnd.
 */
#include "features/pet/ui/UI_PetWorkFriend.h"

#include "character/pet/ClientPetData.h"
#include "character/preview/PetWorkModelCtrl.h"
#include "commons/help/ui/UI_HelpImageTextWnd.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_sprite_workshop.h"
#include "engine/render/RenderTexture.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/tweens/Tweens.h"
#include "features/friend/ClientFriend.h"
#include "features/pet/ClientPet.h"
#include "features/pet/PetEvents.h"
#include "features/pet/ui/PetWorkParts.h"
#include "features/pet/ui/UI_PetMain.h"
#include "features/pet/ui/UI_PetWorkChoose.h"
#include "ui/UIModule.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

constexpr uint8_t kHelpersPlace = 2;

IUIPlayerManager& Previews() {
    return *AppInterface::UIModule->PlayerManager();
}

}  // namespace

WINDOW(UI_PetWorkFriend, ui_pet_work_friend);

void UI_PetWorkFriend::Create() {
    PATCHABLE_STATIC(UI_PetWorkFriend::Create);
    UIManager::Show<UI_PetWorkFriend>(Clients().CPet().LookFriendID);
}

void UI_PetWorkFriend::InitWndOnAwake() {
    PATCHABLE(UI_PetWorkFriend::InitWndOnAwake);
    OpenedWith::InitWndOnAwake();
    WhenClicked(btnClose, Bind(this, &UI_PetWorkFriend::OnClickClose));
    WhenClicked(btnHelp, Bind(this, [] { UI_HelpImageTextWnd::CreateWnd(HelpImageTextType::PetWork); }));
    WhenClicked(btnOpenUI, Bind(this, &UI_PetWorkFriend::OnClickOpenUI));
    WhenClicked(btnHideUI, Bind(this, &UI_PetWorkFriend::OnClickHideUI));
    assTag->SetActive(false);
}

void UI_PetWorkFriend::Listen(Listening& on) {
    PATCHABLE(UI_PetWorkFriend::Listen, on);
    on.Event(Bind(this, &UI_PetWorkFriend::OnWorkBeginRes));
}

void UI_PetWorkFriend::OnShow(const uint32_t* friendRoleID) {
    PATCHABLE(UI_PetWorkFriend::OnShow, friendRoleID);
    // Without an argument the friend whose workshops were looked at last is used.
    friendID = friendRoleID ? *friendRoleID : Clients().CPet().LookFriendID;
    PetWorkPlaces::ShowAll(workPos, true, this);
    // Each opening starts with the side panels out and the two toggle buttons in the matching
    // state.
    OnClickOpenUI();
    const auto owner = Clients().CFriend().GetFriendData(friendID);
    // The placeholder name stands in when the friend's data cannot be found.
    lblWorkName->SetText(Utility::Text::FormatLocalized("{0}的工坊", owner ? Literal(owner->Name()) : "XXX"));
}

void UI_PetWorkFriend::OnReadShow() {
    PATCHABLE(UI_PetWorkFriend::OnReadShow);
    OpenedWith::OnReadShow();
    WorkingPets working;
    // The list may be absent; the view is then still created, with nobody working in it.
    if (const auto& jobs = Clients().CPet().FriendWorkList) {
        for (const Network::PetWorkShopBase& job : *jobs) {
            // A job that yields no pet is left out, so the map holds only places with a pet to
            // draw.
            if (auto pet = PetWork::PetOfJob(job.m_nWorkingSprite, job.m_nSpriteStar)) working[job.m_nWorkShpID] = pet;
        }
    }
    // The view is made in the size of the picture that shows it, and its handle is kept so that
    // OnWorkBeginRes can add pets later.
    PetWorkModelCtrl& view = Previews().ShowPetWorkModel(working, *assTag, static_cast<int>(txModel->Width()),
                                                         static_cast<int>(txModel->Height()));
    txModel->SetTexture(view.rtt());
    workModelCtrl = view;
}

void UI_PetWorkFriend::OnHideWnd() {
    PATCHABLE(UI_PetWorkFriend::OnHideWnd);
    OpenedWith::OnHideWnd();
    PetWorkPlaces::HideAll(workPos);
    // The picture lets go of the texture before the view that supplied it is destroyed. Clearing
    // the handle afterwards makes a late event skip the view.
    txModel->SetTexture(nullptr);
    Previews().DestroyPetWorkModel();
    workModelCtrl = {};
}

void UI_PetWorkFriend::RefreshWorkPos(uint8_t pos) {
    PATCHABLE(UI_PetWorkFriend::RefreshWorkPos, pos);
    PetWorkPlaces::Refresh(workPos, pos, true, this);
}

// The kind of place is taken from the table row and not from the type argument. An unknown place
// is ignored.
void UI_PetWorkFriend::ClickBeginWork(uint8_t workID, uint8_t type) {
    PATCHABLE(UI_PetWorkFriend::ClickBeginWork, workID, type);
    const auto row = Config_t_sprite_workshop::Instance()->GetConfig(workID);
    // The friend's own jobs are only to be looked at.
    if (!row || row->f_Type != kHelpersPlace) return;
    // The friend's ID, when not 0, puts the choosing window into its helping mode. It hands the
    // place's ID back to OnHideWorkChoose when its close button is used.
    UI_PetWorkChoose::CreateUI(workID, kHelpersPlace, Bind(this, &UI_PetWorkFriend::OnHideWorkChoose), friendID);
    if (const auto cell = PetWorkPlaces::CellOf(workPos, workID)) cell->RefreshChoose(true);
}

void UI_PetWorkFriend::OnHideWorkChoose(uint8_t workID) {
    PATCHABLE(UI_PetWorkFriend::OnHideWorkChoose, workID);
    if (const auto cell = PetWorkPlaces::CellOf(workPos, workID)) cell->RefreshChoose(false);
}

void UI_PetWorkFriend::ClickUnlockPos(uint8_t workID) {
    PATCHABLE(UI_PetWorkFriend::ClickUnlockPos, workID);
}

void UI_PetWorkFriend::ClickGetPosReward(uint8_t workID) {
    PATCHABLE(UI_PetWorkFriend::ClickGetPosReward, workID);
}

void UI_PetWorkFriend::OnWorkBeginRes(const Event::PetWorkBeginResEventArgs& event) {
    PATCHABLE(UI_PetWorkFriend::OnWorkBeginRes, event);
    // The cell is refreshed first and in any case; the view needs both its handle and a job
    // record. An event that comes before the view exists loses nothing, as OnReadShow builds from
    // the whole job list.
    RefreshWorkPos(event.WorkID);
    const Network::PetWorkShopBase* job = Clients().CPet().GetFriendWorkShopData(event.WorkID);
    if (!workModelCtrl || !job) return;
    if (auto pet = PetWork::PetOfJob(job->m_nWorkingSprite, job->m_nSpriteStar))
        workModelCtrl->AddPet(event.WorkID, pet);
}

void UI_PetWorkFriend::OnClickClose() {
    PATCHABLE(UI_PetWorkFriend::OnClickClose);
    Close();
    UI_PetMain::Create(UIFlag::ui_pet_work, false);
}

// This and OnClickHideUI are mirror images: the tweens run the opposite way, and exactly one of
// the two buttons is left active.
void UI_PetWorkFriend::OnClickOpenUI() {
    PATCHABLE(UI_PetWorkFriend::OnClickOpenUI);
    tpLeft->PlayForward();
    tpRight->PlayForward();
    btnOpenUI->SetActive(false);
    btnHideUI->SetActive(true);
}

void UI_PetWorkFriend::OnClickHideUI() {
    PATCHABLE(UI_PetWorkFriend::OnClickHideUI);
    tpLeft->PlayReverse();
    tpRight->PlayReverse();
    btnOpenUI->SetActive(true);
    btnHideUI->SetActive(false);
}

}  // namespace Modules::UI
