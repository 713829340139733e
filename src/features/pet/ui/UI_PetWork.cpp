/*
 * Draws the pet workshop window and the place cells it shares with the friend's workshop window. A
 * cell derives its state from the table row and the job data of ClientPet each time it is shown,
 * and passes clicks to its window through IHandler. The window mostly turns those clicks into
 * requests. When an answer arrives as an event, it has the affected cell drawn again and updates
 * the pets in the model view. A refresh reads the job data afresh, so that data must be up to date
 * before the event is raised. Cells must first be filled by ShowAll, since later lookups go by the
 * row a cell holds.
 */
#include "features/pet/ui/UI_PetWork.h"

#include "character/pet/ClientPetData.h"
#include "character/preview/PetWorkModelCtrl.h"
#include "commons/help/ui/UI_HelpImageTextWnd.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerCurrencies.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_sprite.h"
#include "data/tables/Config_t_sprite_workshop.h"
#include "engine/base/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/tweens/Tweens.h"
#include "features/friend/ClientFriend.h"
#include "features/pet/ClientPet.h"
#include "features/pet/PetEvents.h"
#include "features/pet/ui/PetWorkParts.h"
#include "features/pet/ui/UI_PetWorkChoose.h"
#include "features/pet/ui/UI_PetWorkFriend.h"
#include "features/pet/ui/UI_PetWorkFriendList.h"
#include "platform/Preferences.h"
#include "ui/UIModule.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/CountDownLabels.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

using namespace PetWork;

// The f_Type of a player's own workshop. The cells treat any other type as a helper's place.
constexpr uint8_t kOwnWorkShop = 1;
// The bar is first drawn 0.1 after the job is shown, then every 10, or every 30 for the jobs in a
// friend's own workshops.
constexpr double kBarFirstSeconds = 0.1, kBarSeconds = 10, kFriendJobBarSeconds = 30;
// For these three keys a stored 0 means that the hint or the help is still due. A 1 is written
// once it has served.
constexpr const char* kWorkTipsKey = "OpenPetWorkTips";
constexpr const char* kFriendTipsKey = "OpenPetWorkFriendTips";
constexpr const char* kFirstOpenKey = "FirstOpenWorkWnd";

Client::ClientPet& Pets() {
    return Clients().CPet();
}

Platform::Preferences& Prefs() {
    return Service<Platform::Preferences>();
}

IUIPlayerManager& Previews() {
    return *AppInterface::UIModule->PlayerManager();
}

}  // namespace

// ---- A place

REFLECT(UI_Cell_WorkPos);

void UI_Cell_WorkPos::OnCreate() {
    PATCHABLE(UI_Cell_WorkPos::OnCreate);
    WhenClicked(GetNode(), Bind(this, [this] {
                    // Hide sets posConfig to null, so a click that reaches a cell without a row
                    // does nothing.
                    if (handler && posConfig) handler->ClickBeginWork(posConfig->f_WorkID, posConfig->f_Type);
                }));
    WhenClicked(unlockObj, Bind(this, [this] {
                    if (handler && posConfig) handler->ClickUnlockPos(posConfig->f_WorkID);
                }));
    WhenClicked(btnGetReward, Bind(this, [this] {
                    if (handler && posConfig) handler->ClickGetPosReward(posConfig->f_WorkID);
                }));
    // When the count-down runs out, the cell changes its own buttons through this callback,
    // without waiting for an event or a refresh.
    lblWorkCD->onFinished = Bind(this, &UI_Cell_WorkPos::OnWorkCDFinish);
    // chooseObj, friendTag and lblFriendName are plain handles that a cell may lack, so each use
    // of them is tested first.
    if (chooseObj) chooseObj->SetActive(false);
}

void UI_Cell_WorkPos::OnDestroy() {
    PATCHABLE(UI_Cell_WorkPos::OnDestroy);
    txPetIcon->Clear();
    ouputTxIcon->Clear();
}

uint8_t UI_Cell_WorkPos::WorkID() const {
    PATCHABLE(UI_Cell_WorkPos::WorkID);
    return posConfig ? posConfig->f_WorkID : 0;
}

std::string UI_Cell_WorkPos::PetIconName(const std::string& configIcon, uint8_t star) {
    PATCHABLE_STATIC(UI_Cell_WorkPos::PetIconName, configIcon, star);
    // Stars above 3 share one icon: star 2 fills in 2, while stars 3, 4 and 5 all fill in 3.
    return Utility::Text::Format(configIcon, std::min<uint8_t>(star, 3));
}

void UI_Cell_WorkPos::RefreshChoose(bool bShow) {
    PATCHABLE(UI_Cell_WorkPos::RefreshChoose, bShow);
    if (chooseObj) chooseObj->SetActive(bShow);
}

void UI_Cell_WorkPos::Show(const Item_t_sprite_workshop& config, bool isFriend, IHandler* h) {
    PATCHABLE(UI_Cell_WorkPos::Show, config, isFriend, h);
    // Show also runs on a cell that is already showing a job. The old repeating call has to end
    // here because many of the paths below return without starting a new one.
    StopBar();
    handler = h;
    // Only the address is kept, so the row must outlive the cell's use of it. Pass a row of the
    // table itself, not a local copy.
    posConfig = &config;
    bFriend = isFriend;
    GetNode().SetActive(true);
    // The output's icon is set before the state is known, so a locked or free place shows it too.
    if (const ItemInfo* output = OutputOf(config)) {
        if (const auto item = Config_t_item::Instance()->GetConfig(output->m_nItemID))
            ouputTxIcon->Show(item->f_IconName, kItemIconFolder);
    }
    // Every part that depends on the state is switched off first. Each branch below then switches
    // on only what it needs and can return early.
    for (Node* part : {&txPetIcon->GetNode(), unlockObj.Get(), lockLineObj.Get(), btnAdd.Get(), &spBar->GetNode(),
                       &lblWorkCD->GetNode(), btnGetReward.Get()}) {
        part->SetActive(false);
    }
    if (friendTag) friendTag->SetActive(false);
    if (lblFriendName) lblFriendName->GetNode().SetActive(false);

    const Client::ClientPet& pets = Pets();
    const bool own = config.f_Type == kOwnWorkShop;
    // ShowJob reads the pet's table row without a null test, so every path to it has to pass this
    // check first.
    const auto petKnown = [](uint8_t petId) { return Config_t_sprite::Instance()->GetConfig(petId) != nullptr; };
    if (!isFriend && own) {
        // UnlockWorkShopPos acts as the highest id bought so far, and a row with price 0 is never
        // locked. With the value 2, place 3 offers the unlock button alone, while place 4 also
        // gets the lock line because place 3 must be bought before it.
        if (config.f_WorkID > pets.UnlockWorkShopPos && config.f_CurrencyNum != 0) {
            unlockObj->SetActive(true);
            lockLineObj->SetActive(config.f_WorkID != pets.UnlockWorkShopPos + 1);
            return;
        }
        const Network::PetWorkShopBase* job = pets.GetWorkShopData(config.f_WorkID);
        if (!job || !petKnown(job->m_nWorkingSprite)) return btnAdd->SetActive(true);
        // A finished job passes 0 as its end, which makes ShowJob draw the icon without count-down
        // or bar.
        if (IsFinished(job->m_nWorkEndTime)) {
            btnGetReward->SetActive(true);
            return ShowJob(job->m_nWorkingSprite, job->m_nSpriteStar, 0, 0);
        }
        return ShowJob(job->m_nWorkingSprite, job->m_nSpriteStar, job->m_nWorkEndTime, kBarSeconds);
    }
    if (!isFriend) {
        if (friendTag) friendTag->SetActive(true);
        const Network::PetAssistWorkShop* help = pets.GetAssistWorkShopData(config.f_WorkID);
        if (!help || !petKnown(help->m_nWorkingSprite)) return btnAdd->SetActive(true);
        if (IsFinished(help->m_nWorkEndTime)) {
            btnGetReward->SetActive(true);
            return ShowJob(help->m_nWorkingSprite, help->m_nSpriteStar, 0, 0);
        }
        // Unlike the player's own workshop, a helper's place can offer a reward while the pet is
        // still working, so the button and the count-down may be visible together.
        btnGetReward->SetActive(help->m_nAccumRewardCount != 0);
        const auto owner = Clients().CFriend().GetFriendData(help->m_nFriendID);
        // If the friend is not found, the name stays hidden and the job is still shown.
        if (lblFriendName && owner) {
            lblFriendName->GetNode().SetActive(true);
            lblFriendName->SetText(Literal(owner->Name()));
        }
        return ShowJob(help->m_nWorkingSprite, help->m_nSpriteStar, help->m_nWorkEndTime, kBarSeconds);
    }
    // From here the cell belongs to a friend's window, where no branch offers a reward or an
    // unlock.
    const Network::PetWorkShopBase* job = pets.GetFriendWorkShopData(config.f_WorkID);
    if (own) {
        // A friend's own workshop without a job stays bare: the visitor can't put a pet there, so
        // there is no add button.
        if (!job || !petKnown(job->m_nWorkingSprite)) return;
        if (IsFinished(job->m_nWorkEndTime)) return ShowJob(job->m_nWorkingSprite, job->m_nSpriteStar, 0, 0);
        return ShowJob(job->m_nWorkingSprite, job->m_nSpriteStar, job->m_nWorkEndTime, kFriendJobBarSeconds);
    }
    if (friendTag) friendTag->SetActive(true);
    // A helper's job that has run out counts as a free place here, so the add button appears
    // instead of the old pet.
    if (!job || !petKnown(job->m_nWorkingSprite) || IsFinished(job->m_nWorkEndTime)) return btnAdd->SetActive(true);
    ShowJob(job->m_nWorkingSprite, job->m_nSpriteStar, job->m_nWorkEndTime, kBarSeconds);
}

/// The pet's icon, and for a running job (`end` not 0) its count-down and its bar.
void UI_Cell_WorkPos::ShowJob(uint8_t petId, uint8_t star, uint32_t end, double barInterval) {
    PATCHABLE(UI_Cell_WorkPos::ShowJob, petId, star, end, barInterval);
    txPetIcon->GetNode().SetActive(true);
    txPetIcon->Show(PetIconName(Config_t_sprite::Instance()->GetConfig(petId)->f_Icon, star), kItemIconFolder);
    if (end == 0) return;
    // Kept for RepeatingShowBar, which works out the time left from the clock at each call instead
    // of counting down itself.
    endTime = end;
    lblWorkCD->GetNode().SetActive(true);
    lblWorkCD->Show(kCountDownFormat, static_cast<double>(int64_t{end} - Now()), true, true);
    m_bar = CallRepeating(kBarFirstSeconds, barInterval, Bind(this, &UI_Cell_WorkPos::RepeatingShowBar));
}

void UI_Cell_WorkPos::RepeatingShowBar() {
    PATCHABLE(UI_Cell_WorkPos::RepeatingShowBar);
    // The end is widened to a signed 64-bit value, so an end already past gives a negative rest
    // rather than a huge unsigned one.
    const int64_t left = int64_t{endTime} - Now();
    if (left <= 0 || !posConfig) return spBar->GetNode().SetActive(false);
    // The bar shrinks as the job goes on. With f_ProduceTime 3600 and 900 left, the part is 0.25
    // and the height is 162 * 0.25 = 40.5, floored to 40. A produce time of 0 gives an empty bar
    // instead of a division by zero, and the clamp keeps a longer rest at full height.
    const double part = posConfig->f_ProduceTime == 0 ? 0 : double(left) / posConfig->f_ProduceTime;
    spBar->GetNode().SetActive(true);
    spBar->SetHeight(std::floor(kBarHeight * std::clamp(part, 0.0, 1.0)));
}

void UI_Cell_WorkPos::OnWorkCDFinish() {
    PATCHABLE(UI_Cell_WorkPos::OnWorkCDFinish);
    spBar->GetNode().SetActive(false);
    lblWorkCD->GetNode().SetActive(false);
    StopBar();
    if (lblFriendName) lblFriendName->GetNode().SetActive(false);
    // Ends with the button that Show would choose for a finished job: collecting in the player's
    // own window, adding a pet at a friend's helper place, and none at a friend's own workshop.
    if (!bFriend) return btnGetReward->SetActive(true);
    if (posConfig && posConfig->f_Type != kOwnWorkShop) btnAdd->SetActive(true);
}

void UI_Cell_WorkPos::StopBar() {
    PATCHABLE(UI_Cell_WorkPos::StopBar);
    m_bar.Stop();
}

void UI_Cell_WorkPos::Hide() {
    PATCHABLE(UI_Cell_WorkPos::Hide);
    // From now on WorkID gives 0, so CellOf no longer finds this cell by its row and a late
    // Refresh leaves it hidden until ShowAll fills it again.
    posConfig = nullptr;
    txPetIcon->Clear();
    ouputTxIcon->Clear();
    StopBar();
    lblWorkCD->Hide();
    GetNode().SetActive(false);
}

// ---- The places of a window

void PetWorkPlaces::ShowAll(const WorkPosCells& cells, bool isFriend, UI_Cell_WorkPos::IHandler* handler) {
    PATCHABLE_STATIC(PetWorkPlaces::ShowAll, cells, isFriend, handler);
    for (const auto& row : Config_t_sprite_workshop::Instance()->Array()) {
        // Ids start at 1, so row 3 goes to cells[2]. An id of 0 would index before the first cell
        // and is skipped.
        if (row.f_WorkID == 0 || row.f_WorkID > cells.size()) continue;
        cells[row.f_WorkID - 1]->Show(row, isFriend, handler);
    }
}

void PetWorkPlaces::Refresh(const WorkPosCells& cells, uint8_t pos, bool isFriend, UI_Cell_WorkPos::IHandler* handler) {
    PATCHABLE_STATIC(PetWorkPlaces::Refresh, cells, pos, isFriend, handler);
    const auto row = Config_t_sprite_workshop::Instance()->GetConfig(pos);
    // The cell is found by the row it holds, not by its index. An id without a row or without a
    // showing cell is passed over silently, so callers needn't check it.
    const Handle<UI_Cell_WorkPos> cell = CellOf(cells, pos);
    if (row && cell) cell->Show(*row, isFriend, handler);
}

Handle<UI_Cell_WorkPos> PetWorkPlaces::CellOf(const WorkPosCells& cells, uint8_t workID) {
    PATCHABLE_STATIC(PetWorkPlaces::CellOf, cells, workID);
    for (const auto& cell : cells) {
        if (cell->WorkID() == workID) return cell;
    }
    return {};
}

void PetWorkPlaces::HideAll(const WorkPosCells& cells) {
    PATCHABLE_STATIC(PetWorkPlaces::HideAll, cells);
    for (const auto& cell : cells) cell->Hide();
}

// ---- The window

WINDOW(UI_PetWork, ui_pet_work);

void UI_PetWork::Create() {
    PATCHABLE_STATIC(UI_PetWork::Create);
    UIManager::ShowUISync(FlagOf<UI_PetWork>());
}

void UI_PetWork::InitWndOnAwake() {
    PATCHABLE(UI_PetWork::InitWndOnAwake);
    WhenClicked(btnHelp, Bind(this, &UI_PetWork::OnClickHelp));
    WhenClicked(btnUnlockOK, Bind(this, &UI_PetWork::OnClickUnlockOK));
    WhenClicked(btnUnlockClose, Bind(this, &UI_PetWork::HideUnlock));
    WhenClicked(btnUnlockCancel, Bind(this, &UI_PetWork::HideUnlock));
    WhenClicked(BtnFriend, Bind(this, &UI_PetWork::OnClickFriend));
    WhenClicked(btnOpenUI, Bind(this, &UI_PetWork::OnClickOpenUI));
    WhenClicked(btnHideUI, Bind(this, &UI_PetWork::OnClickHideUI));
    unlockWnd->SetActive(false);
    assTag->SetActive(false);
}

void UI_PetWork::Listen(Listening& on) {
    PATCHABLE(UI_PetWork::Listen, on);
    // Each handler's parameter type decides which event it receives.
    on.Event(Bind(this, &UI_PetWork::OnGetRewardRes));
    on.Event(Bind(this, &UI_PetWork::OnUpdateAssistWork));
    on.Event(Bind(this, &UI_PetWork::OnUnlockWorkRes));
    on.Event(Bind(this, &UI_PetWork::OnWorkBeginRes));
    on.Event(Bind(this, &UI_PetWork::OnGetFriendWorkDataRes));
}

void UI_PetWork::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_PetWork::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    PetWorkPlaces::ShowAll(workPos, false, this);
    // Brings the side panels back in at each opening, in case the player had hidden them the last
    // time.
    OnClickOpenUI();
    friendList->Hide();
    unlockWnd->SetActive(false);
    // Each hint stays until its action is first used: ClickBeginWork ends the work hint and
    // OnClickFriend the friend hint.
    isOpenWorkTips = Prefs().GetInt(kWorkTipsKey) == 0;
    isOpenFriendTips = Prefs().GetInt(kFriendTipsKey) == 0;
    workTips->SetActive(isOpenWorkTips);
    friendTips->SetActive(isOpenFriendTips);
    isFirstOpen = Prefs().GetInt(kFirstOpenKey) == 0;
    if (isFirstOpen) {
        // Stored when the help opens by itself, so that happens only on the first visit. Later the
        // help button opens it.
        Prefs().SetInt(kFirstOpenKey, 1);
        UI_HelpImageTextWnd::CreateWnd(HelpImageTextType::PetWork);
    }
}

void UI_PetWork::OnReadShow() {
    PATCHABLE(UI_PetWork::OnReadShow);
    UIPanelBase::OnReadShow();
    const Client::ClientPet& pets = Pets();
    WorkingPets working;
    for (const auto& row : Config_t_sprite_workshop::Instance()->Array()) {
        // Type 1 rows look for the player's own jobs and type 2 rows for his pets at friends'. A
        // row of another type adds no pet to the view.
        const Network::PetWorkShopBase* job = row.f_Type == kOwnWorkShop ? pets.GetWorkShopData(row.f_WorkID)
                                              : row.f_Type == 2          ? pets.GetAssistWorkShopData(row.f_WorkID)
                                                                         : nullptr;
        if (!job) continue;
        // The workshop id is the key, and the event handlers below add and remove pets by that
        // same id. A job whose pet can't be resolved is left out.
        if (auto pet = PetOfJob(job->m_nWorkingSprite, job->m_nSpriteStar)) working[job->m_nWorkShpID] = pet;
    }
    // The view is created at the picture's size, so the anchors are brought up to date before
    // width and height are read.
    txModel->UpdateAnchors();
    PetWorkModelCtrl& view = Previews().ShowPetWorkModel(working, *assTag, static_cast<int>(txModel->Width()),
                                                         static_cast<int>(txModel->Height()));
    txModel->SetTexture(view.rtt());
    workModelCtrl = view;
}

void UI_PetWork::OnHideWnd() {
    PATCHABLE(UI_PetWork::OnHideWnd);
    UIPanelBase::OnHideWnd();
    // Hiding the cells also stops their bars and count-downs, which would otherwise run on behind
    // the closed window.
    PetWorkPlaces::HideAll(workPos);
    friendList->Hide();
    // The texture belongs to the model view, so the picture lets go of it before the view is
    // destroyed. Clearing the handle afterwards makes later events skip the view.
    txModel->SetTexture(nullptr);
    Previews().DestroyPetWorkModel();
    workModelCtrl = {};
}

void UI_PetWork::RefreshWorkPos(uint8_t pos) {
    PATCHABLE(UI_PetWork::RefreshWorkPos, pos);
    PetWorkPlaces::Refresh(workPos, pos, false, this);
}

void UI_PetWork::ClickBeginWork(uint8_t workID, uint8_t type) {
    PATCHABLE(UI_PetWork::ClickBeginWork, workID, type);
    UI_PetWorkChoose::CreateUI(workID, type, Bind(this, &UI_PetWork::OnWorkChooseHide), 0);
    // The mark stays on the cell until the chooser calls OnWorkChooseHide with the same id.
    if (const auto cell = PetWorkPlaces::CellOf(workPos, workID)) cell->RefreshChoose(true);
    if (!isOpenWorkTips) return;
    isOpenWorkTips = false;
    workTips->SetActive(false);
    Prefs().SetInt(kWorkTipsKey, 1);
}

void UI_PetWork::OnWorkChooseHide(uint8_t workID) {
    PATCHABLE(UI_PetWork::OnWorkChooseHide, workID);
    if (const auto cell = PetWorkPlaces::CellOf(workPos, workID)) cell->RefreshChoose(false);
}

void UI_PetWork::ClickUnlockPos(uint8_t workID) {
    PATCHABLE(UI_PetWork::ClickUnlockPos, workID);
    const auto row = Config_t_sprite_workshop::Instance()->GetConfig(workID);
    if (!row) return Log::Warning("UI_PetWork, there is no workshop {} to unlock", workID);
    // Remembered for OnClickUnlockOK, as the confirm button carries no id of its own. HideUnlock
    // leaves it in place.
    unlockWorkID = workID;
    unlockWnd->SetActive(true);
    lblUnlockCount->SetText(std::to_string(row->f_CurrencyNum));
    spUnlockCurrency->SetSpriteName(
        Utility::Text::GetCurrencyIconNameByCurrencyType(static_cast<CurrencyType>(row->f_CurrencyType)));
    const ItemInfo* output = OutputOf(*row);
    // The question names the workshop by its output item. Without an output or its item row, the
    // name is left empty.
    const auto item = output ? Config_t_item::Instance()->GetConfig(output->m_nItemID) : nullptr;
    lblUnlockContent->SetText(Utility::Text::FormatLocalized("是否解锁{0}工坊？", item ? item->f_Name() : ""));
}

void UI_PetWork::OnClickUnlockOK() {
    PATCHABLE(UI_PetWork::OnClickUnlockOK);
    // Closes the question first, so it disappears whether the purchase is sent or the currency
    // falls short.
    HideUnlock();
    const auto row = Config_t_sprite_workshop::Instance()->GetConfig(unlockWorkID);
    if (!row) return;
    if (!Clients().CPlayer().Currencies().CheckCurrencyEnough(static_cast<CurrencyType>(row->f_CurrencyType),
                                                              row->f_CurrencyNum)) {
        return UIMessageMgr::ShowMessageTips(Localize("货币不足!"));
    }
    // Only asks for the purchase. The places change when OnUnlockWorkRes receives the answer.
    Pets().SendMsgPetUnlockWorkShop(unlockWorkID);
}

void UI_PetWork::HideUnlock() {
    PATCHABLE(UI_PetWork::HideUnlock);
    unlockWnd->SetActive(false);
}

void UI_PetWork::ClickGetPosReward(uint8_t workID) {
    PATCHABLE(UI_PetWork::ClickGetPosReward, workID);
    // The reward window and the redrawing of the place wait for OnGetRewardRes.
    Pets().SendMsgPetGetWorkShopReward(workID);
}

void UI_PetWork::OnGetRewardRes(const Event::PetGetWorkRewardResEventArgs& event) {
    PATCHABLE(UI_PetWork::OnGetRewardRes, event);
    UI_ItemRewardWnd::CreateWnd(std::vector{event.RewardItem});
    RefreshWorkPos(event.WorkID);
    // A helper whose pet works on keeps its place, and its pet stays in the view.
    const bool stillWorks = Pets().GetAssistWorkShopData(event.WorkID) || Pets().GetWorkShopData(event.WorkID);
    if (workModelCtrl && !stillWorks) workModelCtrl->RemovePet(event.WorkID);
}

void UI_PetWork::OnUpdateAssistWork(const Event::UpdateAssistWorkEventArgs& event) {
    PATCHABLE(UI_PetWork::OnUpdateAssistWork, event);
    RefreshWorkPos(event.WorkID);
    const Network::PetAssistWorkShop* help = Pets().GetAssistWorkShopData(event.WorkID);
    // The place is redrawn even when there is no view or the help has ended. Only the model needs
    // both.
    if (!workModelCtrl || !help) return;
    if (auto pet = PetOfJob(help->m_nWorkingSprite, help->m_nSpriteStar)) workModelCtrl->AddPet(event.WorkID, pet);
}

void UI_PetWork::OnUnlockWorkRes(const Event::PetUnlockWorkResEventArgs& event) {
    PATCHABLE(UI_PetWork::OnUnlockWorkRes, event);
    RefreshWorkPos(event.WorkID);
    // The next place depends on this purchase too: once 2 is bought, place 3 loses its lock line
    // and can be bought. After the last row, Refresh finds nothing and does nothing.
    RefreshWorkPos(static_cast<uint8_t>(event.WorkID + 1));
}

void UI_PetWork::OnWorkBeginRes(const Event::PetWorkBeginResEventArgs& event) {
    PATCHABLE(UI_PetWork::OnWorkBeginRes, event);
    RefreshWorkPos(event.WorkID);
    // The event names only the pet, so its star for the model comes from the player's own pet
    // data.
    const Client::ClientPetDataPtr pet = Pets().GetPetData(event.PetID);
    if (!workModelCtrl || !pet) return;
    if (auto shown = PetOfJob(pet->ID(), pet->CurrentStar)) workModelCtrl->AddPet(event.WorkID, shown);
}

void UI_PetWork::OnGetFriendWorkDataRes(const Event::GetFriendWorkDataResEventArgs& event) {
    PATCHABLE(UI_PetWork::OnGetFriendWorkDataRes, event);
    // The friend's data has arrived, so this window and the pet main window give way to the
    // friend's workshop.
    Close();
    UIManager::HideUIWnd(UIFlag::ui_pet_main);
    UI_PetWorkFriend::Create();
}

void UI_PetWork::OnClickFriend() {
    PATCHABLE(UI_PetWork::OnClickFriend);
    friendList->Show();
    if (!isOpenFriendTips) return;
    isOpenFriendTips = false;
    friendTips->SetActive(false);
    Prefs().SetInt(kFriendTipsKey, 1);
}

void UI_PetWork::OnClickHelp() {
    PATCHABLE(UI_PetWork::OnClickHelp);
    UI_HelpImageTextWnd::CreateWnd(HelpImageTextType::PetWork);
}

void UI_PetWork::OnClickOpenUI() {
    PATCHABLE(UI_PetWork::OnClickOpenUI);
    // OnShowWnd calls this as well as the button. Only one of the two buttons is active at a time,
    // so each click reverses the last movement.
    tpLeft->PlayForward();
    tpRight->PlayForward();
    btnOpenUI->SetActive(false);
    btnHideUI->SetActive(true);
}

void UI_PetWork::OnClickHideUI() {
    PATCHABLE(UI_PetWork::OnClickHideUI);
    tpLeft->PlayReverse();
    tpRight->PlayReverse();
    btnOpenUI->SetActive(true);
    btnHideUI->SetActive(false);
}

}  // namespace Modules::UI
