/*
 * Lists the player's pets for one workshop place, shows what the job gives and costs for the
 * chosen pet, and sends the request to start it. A click travels from a cell through its handler
 * to the window, which stores the pet, rewrites the detail panel and tells the cells which one to
 * mark. Sending a job changes nothing here: the begin-work event does, by making the cells and the
 * panel read the pet's data again. The opening data and the table row of the place decide whether
 * this is an own job, help for a friend, or a view of the output without a choice.
 */
#include "features/pet/ui/UI_PetWorkChoose.h"

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_sprite.h"
#include "data/tables/Config_t_sprite_workshop.h"
#include "engine/base/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Time.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/pointer/Listener.h"
#include "features/pet/ClientPet.h"
#include "features/pet/PetEvents.h"
#include "features/pet/ui/PetWorkParts.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/CountDownLabels.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

using namespace PetWork;

// Both the type given by the opener and f_Type of the workshop row are compared with these values.
constexpr uint8_t kOwnWorkShop = 1, kHelpersPlace = 2;
const Color kWorkingColor = Color::FromBytes(54, 234, 255);

Client::ClientPet& Pets() {
    return Clients().CPet();
}

}  // namespace

// ---- A pet

REFLECT(UI_Cell_PetWork);

void UI_Cell_PetWork::OnCreate() {
    PATCHABLE(UI_Cell_PetWork::OnCreate);
    // A cell that Hide has emptied has neither handler nor pet, so a click on it does nothing.
    WhenClicked(GetNode(), Bind(this, [this] {
                    if (handler && petData) handler->OnChoosePet(petData);
                }));
    // The cell turns idle by itself when the countdown ends, without waiting for an event.
    timeCD->onFinished = Bind(this, &UI_Cell_PetWork::ShowIdle);
}

void UI_Cell_PetWork::OnDestroy() {
    PATCHABLE(UI_Cell_PetWork::OnDestroy);
    txIcon->Clear();
}

int UI_Cell_PetWork::MoodFace(uint16_t current, uint16_t most) {
    PATCHABLE_STATIC(UI_Cell_PetWork::MoodFace, current, most);
    // A pet whose maximum is 0 counts as having no mood, which also avoids the division by zero.
    const float part = most == 0 ? 0 : float(current) / most;
    if (part <= 0) return 0;
    // 50 of 100 gives 0.5 and so face 2, while 90 of 100 is no longer below the last bound and
    // gives face 4.
    if (part < 0.33f) return 1;
    if (part < 0.66f) return 2;
    return part < 0.9f ? 3 : 4;
}

// Needs a pet that is not null. The pet and the handler are stored first because RefreshChoose,
// ShowMood and ShowWorking read them.
void UI_Cell_PetWork::Show(const Client::ClientPetDataPtr& data, uint8_t chooseID, IHandler* h) {
    PATCHABLE(UI_Cell_PetWork::Show, data, chooseID, h);
    GetNode().SetActive(true);
    petData = data;
    handler = h;
    lblName->SetText(Literal(data->Name()));
    lblLevel->SetText(Utility::Text::FormatLv(data->Level));
    std::vector<Sprite*> stars;
    for (const auto& star : starsArray) stars.push_back(star.Get());
    Client::ClientPetData::SetPetStar(stars, data->CurrentStar);
    txIcon->Show(data->IconName(), kItemIconFolder);
    RefreshChoose(chooseID);
    ShowMood();
    if (!ShowWorking()) ShowIdle();
}

void UI_Cell_PetWork::ShowMood() {
    PATCHABLE(UI_Cell_PetWork::ShowMood);
    spMood->SetSpriteName(
        Utility::Text::Format("mood_{0}", MoodFace(petData->CurrentMoodValue, petData->MaxMoodValue())));
}

// Returns false before touching any widget when the job is over, so the caller decides whether the
// idle state has to be drawn.
bool UI_Cell_PetWork::ShowWorking() {
    PATCHABLE(UI_Cell_PetWork::ShowWorking);
    if (IsFinished(petData->WorkEndTime)) return false;
    timeCD->GetNode().SetActive(true);
    // The end time is widened to a signed 64-bit value before the subtraction. An end of 1000 seen
    // at 940 leaves 60 to count down.
    timeCD->Show(kCountDownFormat, static_cast<double>(int64_t{petData->WorkEndTime} - Now()), true, true);
    lblState->SetColor(kWorkingColor);
    lblState->SetText(Localize(Pets().CheckPetInSelfWorkShop(petData->ID()) ? "工作中..." : "外出中..."));
    return true;
}

void UI_Cell_PetWork::ShowIdle() {
    PATCHABLE(UI_Cell_PetWork::ShowIdle);
    timeCD->Hide();
    lblState->SetColor(Color::kWhite);
    lblState->SetText(Localize("空闲"));
}

// The window calls this on each of its cells, and those that are empty or hold another pet return
// at once.
void UI_Cell_PetWork::RefreshWorkState(uint8_t id) {
    PATCHABLE(UI_Cell_PetWork::RefreshWorkState, id);
    if (!petData || petData->ID() != id) return;
    ShowMood();
    ShowWorking();
}

void UI_Cell_PetWork::RefreshChoose(uint8_t chooseID) {
    PATCHABLE(UI_Cell_PetWork::RefreshChoose, chooseID);
    if (petData && handler) objChoose->SetActive(chooseID == petData->ConfigData().f_SpriteID);
}

// The window keeps hidden cells for later use, so the pet and the handler are let go here and a
// later refresh passes the cell by.
void UI_Cell_PetWork::Hide() {
    PATCHABLE(UI_Cell_PetWork::Hide);
    GetNode().SetActive(false);
    txIcon->Clear();
    petData.reset();
    handler = nullptr;
}

// ---- The window

WINDOW(UI_PetWorkChoose, ui_pet_work_choose);

void UI_PetWorkChoose::CreateUI(uint8_t workID, uint8_t type, Action<uint8_t> onHide, uint32_t friendID) {
    PATCHABLE_STATIC(UI_PetWorkChoose::CreateUI, workID, type, onHide, friendID);
    UIManager::Show<UI_PetWorkChoose>(PetWorkChooseData{workID, type, friendID, std::move(onHide)});
}

void UI_PetWorkChoose::InitWndOnAwake() {
    PATCHABLE(UI_PetWorkChoose::InitWndOnAwake);
    OpenedWith::InitWndOnAwake();
    WhenClicked(btnWork, Bind(this, &UI_PetWorkChoose::OnClickWork));
    WhenClicked(BtnClose, Bind(this, &UI_PetWorkChoose::OnClickClose));
    Listener::Of(spWorkSkill).onPress.Add(Bind(this, &UI_PetWorkChoose::OnPressWorkSkill));
    // The prefab serves as the template for the cells and stays hidden; Show switches on the node
    // of each copy.
    petCellPrefab->SetActive(false);
}

void UI_PetWorkChoose::Listen(Listening& on) {
    PATCHABLE(UI_PetWorkChoose::Listen, on);
    on.Event(Bind(this, &UI_PetWorkChoose::OnWorkBeginRes));
}

void UI_PetWorkChoose::OnShow(const PetWorkChooseData* data) {
    PATCHABLE(UI_PetWorkChoose::OnShow, data);
    showTime = Time::Now();
    // Opened without data, the window falls back to place 0 and no friend.
    const PetWorkChooseData opening = data ? *data : PetWorkChooseData{};
    friendID = opening.friendID;
    isAssist = friendID != 0;
    onHide = opening.onHideEvent;
    labGainsDes->SetText(Localize(isAssist ? "好友收益：" : "预计收益："));
    // The pet panel and the tip exclude each other: the tip appears just when the place is neither
    // a friend's nor an own workshop.
    petPanelRoot->SetActive(isAssist || opening.workType == kOwnWorkShop);
    labTips->GetNode().SetActive(!isAssist && opening.workType != kOwnWorkShop);
    skillDesRoot->SetActive(false);

    const std::vector<Client::ClientPetDataPtr> pets = Pets().AllPet();
    const uint8_t chosen = choosePet ? choosePet->ID() : 0;
    // Cells are reused between openings. With 3 cells and 5 pets two more are created; with 5
    // cells and 2 pets the loop below hides the last three.
    for (size_t k = 0; k < pets.size(); ++k) {
        if (k == cellList.size())
            cellList.push_back(Instantiate(*petCellPrefab->GetComponent<UI_Cell_PetWork>(), gridPet));
        cellList[k]->Show(pets[k], chosen, this);
    }
    for (size_t k = pets.size(); k < cellList.size(); ++k) cellList[k]->Hide();
    // The layout waits until both loops have settled which cells are active.
    gridPet->GetComponent<Grid>()->Reposition();

    // RefreshChooseInfo and OutputCount read this row, so it is looked up before either runs.
    // Without a row the window closes.
    workConfig = Config_t_sprite_workshop::Instance()->GetConfig(opening.workID).Get();
    if (!workConfig) {
        Log::Warning("UI_PetWorkChoose, there is no workshop {}", opening.workID);
        return Close();
    }
    lblWorkTime->SetText(Utility::Text::FormatLocalized("{0}MIN", workConfig->f_ProduceTime / 60));
    const ItemInfo* output = OutputOf(*workConfig);
    const auto item = output ? Config_t_item::Instance()->GetConfig(output->m_nItemID) : nullptr;
    if (item) txOutput->Show(item->f_IconName, kItemIconFolder);
    // The remaining places take no pet from this window, so they show the plain output and no
    // detail panel.
    if (workConfig->f_Type == kOwnWorkShop || isAssist) return RefreshChooseInfo();
    chooseRoot->SetActive(false);
    lblRewardCount->SetText(Utility::Text::Format("+{0}", OutputCount()));
}

uint32_t UI_PetWorkChoose::OutputCount() const {
    PATCHABLE(UI_PetWorkChoose::OutputCount);
    const ItemInfo* output = workConfig ? OutputOf(*workConfig) : nullptr;
    return output ? output->m_nCount : 0;
}

// The caller must have checked workConfig, which is read here without a test. A place is free when
// it has no job record, no pet in it, or a job whose end has passed.
bool UI_PetWorkChoose::IsPlaceFree() const {
    PATCHABLE(UI_PetWorkChoose::IsPlaceFree);
    const uint8_t id = workConfig->f_WorkID;
    // Help for a friend is tested first, because a friend's place can carry the helpers' type too
    // and would otherwise be looked up among the player's own places.
    const Network::PetWorkShopBase* job = isAssist                              ? Pets().GetFriendWorkShopData(id)
                                          : workConfig->f_Type == kHelpersPlace ? Pets().GetAssistWorkShopData(id)
                                          : workConfig->f_Type == kOwnWorkShop  ? Pets().GetWorkShopData(id)
                                                                                : nullptr;
    return !job || job->m_nWorkingSprite == 0 || IsFinished(job->m_nWorkEndTime);
}

void UI_PetWorkChoose::RefreshChooseInfo() {
    PATCHABLE(UI_PetWorkChoose::RefreshChooseInfo);
    if (!workConfig) return;
    chooseRoot->SetActive(choosePet != nullptr);
    // The button goes off before the early return and comes back only in the last step, so it
    // stays off while no pet is chosen.
    btnWork->SetActive(false);
    if (!choosePet) return lblRewardCount->SetText(Utility::Text::Format("+{0}", OutputCount()));

    lblMoodCount->SetText(Utility::Text::Format("{0}/{1}", choosePet->CurrentMoodValue, choosePet->MaxMoodValue()));
    // 30 of 120 fills a quarter of the bar; a maximum of 0 leaves it empty.
    barMood->SetValue(choosePet->MaxMoodValue() == 0 ? 0
                                                     : float(choosePet->CurrentMoodValue) / choosePet->MaxMoodValue());
    spWorkSkill->SetSpriteName(Client::ClientPetData::GetWorkSkillSpName(choosePet->WorkSkill()));
    if (isAssist) {
        lblRewardCount->SetText(Utility::Text::Format("+{0}", OutputCount()));
        // Helping raises the pet's mood, while an own job in the other branch lowers it. The hex
        // colour equals kWorkingColor.
        lblMoodChange->SetText(Utility::Text::Format("[36EAFF]+{0}[-]", workConfig->f_MoodValue));
    } else {
        // The bonus applies when the pet's skill matches the one the workshop asks for. It is
        // shown beside the output, not added in: 5 with a bonus of 2 reads "+5 (+2)".
        const bool bonus = workConfig->f_WorkShopSkillType == choosePet->WorkSkill();
        lblRewardCount->SetText(
            bonus ? Utility::Text::Format("+{0} [36EAFF](+{1})[-]", OutputCount(),
                                          choosePet->ConfigData().GetAdditionValueByStar(choosePet->CurrentStar))
                  : Utility::Text::Format("+{0}", OutputCount()));
        lblMoodChange->SetText(Utility::Text::Format("[FF0000]-{0}[-]", workConfig->f_MoodValue));
    }
    // A job that ends this second has finished, so its pet, shown idle, may start again.
    btnWork->SetActive(IsFinished(choosePet->WorkEndTime) && IsPlaceFree());
}

void UI_PetWorkChoose::OnChoosePet(const Client::ClientPetDataPtr& data) {
    PATCHABLE(UI_PetWorkChoose::OnChoosePet, data);
    if (!workConfig || (!isAssist && workConfig->f_Type == kHelpersPlace)) return;
    choosePet = data;
    RefreshChooseInfo();
    // Every cell is told, so the mark also leaves the pet chosen before.
    for (const auto& cell : cellList) cell->RefreshChoose(data->ID());
}

void UI_PetWorkChoose::OnClickWork() {
    PATCHABLE(UI_PetWorkChoose::OnClickWork);
    if (!choosePet || !workConfig) return;
    if (isAssist) return Pets().SendMsgPetAssistFriend(friendID, workConfig->f_WorkID, choosePet->ID());
    // Only an own job costs mood, hence no such check for a friend. A cost of 40 accepts a pet
    // with 40 and stops one with 39.
    if (choosePet->CurrentMoodValue < workConfig->f_MoodValue)
        return UIMessageMgr::ShowMessageTips(Localize("幻宠心情值不足"));
    Pets().SendMsgPetWorkShopBeginWork(workConfig->f_WorkID, choosePet->ID());
}

void UI_PetWorkChoose::OnPressWorkSkill(Node& node, bool pressed) {
    PATCHABLE(UI_PetWorkChoose::OnPressWorkSkill, node, pressed);
    if (!choosePet) return;
    skillDesRoot->SetActive(pressed);
    if (!pressed) return;
    const Item_t_sprite& row = choosePet->ConfigData();
    spSkill->SetSpriteName(Client::ClientPetData::GetWorkSkillSpName(row.f_WorkShopSkillType));
    const auto item = Config_t_item::Instance()->GetConfig(row.f_WorkSkillItemID);
    // The row's text is itself the format: the item name fills its first argument and the value
    // for the pet's star the second. A missing item leaves the name blank.
    lblSkillDes->SetText(Utility::Text::Format(row.f_WorkSkillDes(), item ? item->f_Name() : "",
                                               row.GetAdditionValueByStar(choosePet->CurrentStar)));
}

// The pet's data must be up to date before this event is raised, since the cells and the panel
// read their new state from it.
void UI_PetWorkChoose::OnWorkBeginRes(const Event::PetWorkBeginResEventArgs& event) {
    PATCHABLE(UI_PetWorkChoose::OnWorkBeginRes, event);
    for (const auto& cell : cellList) cell->RefreshWorkState(event.PetID);
    if (choosePet && choosePet->ID() == event.PetID) RefreshChooseInfo();
}

void UI_PetWorkChoose::OnClickClose() {
    PATCHABLE(UI_PetWorkChoose::OnClickClose);
    if (Time::Now() - showTime <= kCloseGuardSeconds) return;
    if (onHide && workConfig) {
        // The callback runs from a copy, because OnHideWnd empties onHide and would otherwise
        // destroy the callable if the callback hid this window.
        const Action<uint8_t> action = onHide;
        action(workConfig->f_WorkID);
    }
    Close();
}

void UI_PetWorkChoose::OnHideWnd() {
    PATCHABLE(UI_PetWorkChoose::OnHideWnd);
    OpenedWith::OnHideWnd();
    txOutput->Clear();
    // Without this the next opening would start with the old pet still chosen.
    choosePet.reset();
    onHide = {};
}

void UI_PetWorkChoose::OnDestroy() {
    PATCHABLE(UI_PetWorkChoose::OnDestroy);
    txOutput->Clear();
    OpenedWith::OnDestroy();
}

}  // namespace Modules::UI
