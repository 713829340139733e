/*
 * Holds back level-up news and questionnaires until the player is free to see them. A level change
 * queues the unlocked functions and sets two flags: the level-up window waits for the end of a
 * dance, and the function tips wait for that window and an uncrowded main screen. Questionnaires
 * go from Checked, the milestones reached, to show, the list on offer, and leave it once they are
 * in Finished. CheckShow makes the offers when the capital is ready. The list on offer is stored
 * per role, so ReadSaved comes before changes to it and does nothing until the role is known.
 */
#include "features/function/ClientFunctionTips.h"

#include <algorithm>

#include "commons/guide/GuideEvents.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "commons/player/PlayerEvents.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/DanceRound.h"
#include "core/module/LocalRole.h"
#include "core/script/Patchable.h"
#include "core/utility/Format.h"
#include "core/utility/Strings.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "features/function/FunctionEvents.h"
#include "features/function/QuestionnaireMessages.h"
#include "features/function/ui/UI_FunctionTipsWnd.h"
#include "features/function/ui/UI_LevelUp.h"
#include "features/login/ClientServer.h"
#include "features/login/ui/UI_ServiceWebView.h"
#include "net/NetworkModule.h"
#include "net/blocks/ActivityBlock.h"
#include "platform/Preferences.h"
#include "resources/update/PackageConfig.h"
#include "scene/ISceneModule.h"
#include "scene/SceneStepHook.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/UIManager.h"

namespace Modules::Client {

using namespace Common;
using Event::OnFocusGuideFinishedEventArgs;
using Event::RefreshLevelEventArgs;

namespace {

// The table gives opening times in minutes, while a role's age is counted in seconds.
constexpr int64_t kSecondsPerMinute = 60;
// The role id is appended, so roles on one device keep separate lists: role 42 uses Survey_Show42.
constexpr std::string_view kSaveKey = "Survey_Show";
constexpr char kSavedSeparator = '_';
constexpr uint8_t kSeventhLoginDay = 7;
/// Beyond these the main screen is busy with something else.
constexpr int kMostWindowsForTips = 3;

// Stays null until AnswerIsMainScreenLoaded supplies a function, and until then the main screen
// counts as not loaded. constinit sets it before dynamic initializers run, so an answer given by
// one of them is not overwritten.
constinit bool (*s_isMainScreenLoaded)() = nullptr;

// The kind's number is a position in the table, not an id, so the order of the rows must agree
// with QuestType. A kind beyond the last row gives null.
const Item_t_activity_questionnaire* RowOfKind(ClientFunctionTips::QuestType kind) {
    const auto& rows = Config_t_activity_questionnaire::Instance()->Array();
    const auto position = static_cast<size_t>(kind);
    return position < rows.size() ? &rows[position] : nullptr;
}

// Looks up by id, unlike RowOfKind. The id may be one stored earlier whose row is no longer in the
// table, so callers must expect null.
const Item_t_activity_questionnaire* RowOf(uint32_t id) {
    const auto& rows = Config_t_activity_questionnaire::Instance()->Array();
    const auto found = std::ranges::find(rows, id, &Item_t_activity_questionnaire::f_ID);
    return found == rows.end() ? nullptr : &*found;
}

/// A level-up during a dance shows once the next scene has loaded, whichever it is.
void OnSceneLoaded() {
    if (AppInterface::ClientModule) Clients().CFuncTip().CheckPushFunctionTip();
}

/// The capital asks nothing else of the player: the functions of the levels gained, and the questionnaires due.
void OnCapitalReady() {
    if (!AppInterface::ClientModule) return;
    ClientFunctionTips& tips = Clients().CFuncTip();
    // Function tips go before the questionnaires; when they must wait longer, Update tries them
    // again.
    if (tips.NeedShowFunctionTips()) tips.PushShowFunctionQueue();
    tips.CheckShow();
}

// The hooks exist from program start, independent of the client systems, which is why both
// callbacks test ClientModule first.
const SceneStepHook kLoaded = SceneStepHook::On(SceneStep::Loaded, OnSceneLoaded);
const SceneStepHook kInCapital = SceneStepHook::On(SceneStep::CapitalReady, OnCapitalReady);

}  // namespace

bool IsMainScreenLoaded() {
    return s_isMainScreenLoaded != nullptr && s_isMainScreenLoaded();
}

void AnswerIsMainScreenLoaded(bool (*answer)()) {
    s_isMainScreenLoaded = answer;
}

CLIENT_SYSTEM(ClientFunctionTips, CFuncTip, 25);

void ClientFunctionTips::RegisterMessage() {
    PATCHABLE(ClientFunctionTips::RegisterMessage);
    Events().Subscribe<RefreshLevelEventArgs>(Bind(this, &ClientFunctionTips::OnRefreshLevel));
    RegisterMessage_Quest();
}

void ClientFunctionTips::RegisterMessage_Quest() {
    PATCHABLE(ClientFunctionTips::RegisterMessage_Quest);
    Net().RegNotifyActivityQuestionnaire(Bind(this, &ClientFunctionTips::OnNotify));
    Events().Subscribe<OnFocusGuideFinishedEventArgs>(Bind(this, &ClientFunctionTips::OnGuideFinished));
}

void ClientFunctionTips::RemoveMessage() {
    PATCHABLE(ClientFunctionTips::RemoveMessage);
    // The same object and method are bound again to name the subscription to be ended, so these
    // lines must match those in the two register methods.
    Events().Unsubscribe<RefreshLevelEventArgs>(Bind(this, &ClientFunctionTips::OnRefreshLevel));
    Net().RegNotifyActivityQuestionnaire(nullptr);
    Events().Unsubscribe<OnFocusGuideFinishedEventArgs>(Bind(this, &ClientFunctionTips::OnGuideFinished));
}

void ClientFunctionTips::Clear() {
    PATCHABLE(ClientFunctionTips::Clear);
    Clear_Quest();
}

// ---- Level-up and function tips

void ClientFunctionTips::OnRefreshLevel() {
    PATCHABLE(ClientFunctionTips::OnRefreshLevel);
    ClientPlayer& player = Clients().CPlayer();
    LevelInfo = {player.OldLevel(), player.NewLevel()};
    // Rows are added to those still waiting, so a second rise before the tips were shown loses
    // none of the first.
    for (const Item_t_level_lock* row : Config_t_level_lock::Instance()->GetFuncNew(LevelInfo.first, LevelInfo.second))
        PushQueue.push_back(*row);
    // The flags are set before the check below, which returns at once without the first. A rise
    // that unlocks nothing still gets its level-up window, but no tips.
    IsWaiting4PushLevelUp = true;
    IsWaiting4PushFuncTips = !PushQueue.empty();
    CheckPushFunctionTip();
}

void ClientFunctionTips::CheckPushFunctionTip() {
    PATCHABLE(ClientFunctionTips::CheckPushFunctionTip);
    // During a dance the flag stays set, and OnSceneLoaded tries again once the next scene has
    // loaded.
    if (!AppInterface::DanceModule || IsInDance() || !IsWaiting4PushLevelUp) return;
    IsWaiting4PushLevelUp = false;
    UI::UI_LevelUp::Create(LevelInfo.first, LevelInfo.second);
    LevelInfo = {0, 0};
}

void ClientFunctionTips::Update() {
    PATCHABLE(ClientFunctionTips::Update);
    // Tips held back while other windows stood over the main screen come as soon as it is free again, after the
    // level-up window, so that the two do not cover each other.
    if (!IsWaiting4PushFuncTips || IsWaiting4PushLevelUp || !IsHudLoadComplete()) return;
    // IsHudLoadComplete can also be true outside the main scene, so the stricter conditions are
    // still checked here.
    if (NeedShowFunctionTips()) PushShowFunctionQueue();
}

bool ClientFunctionTips::NeedShowFunctionTips() const {
    PATCHABLE(ClientFunctionTips::NeedShowFunctionTips);
    return IsWaiting4PushFuncTips && CanShowFunctionTips();
}

bool ClientFunctionTips::CanShowFunctionTips() const {
    PATCHABLE(ClientFunctionTips::CanShowFunctionTips);
    if (!AppInterface::SceneModule || AppInterface::SceneModule->GetCurrentSceneType() != SceneType::Main) return false;
    if (!Clients().CPlayer().RoleInfo()) return false;
    // Three showing windows still let the tips through, four do not. The main window must be
    // showing too, because a low count alone does not mean the player is there.
    return UI::UIManager::ShowingCount() <= kMostWindowsForTips && UI::UIManager::ContainsShowing(UI::UIFlag::ui_main);
}

void ClientFunctionTips::PushShowFunctionQueue() {
    PATCHABLE(ClientFunctionTips::PushShowFunctionQueue);
    if (PushQueue.empty()) return;
    LevelLockRows rows(PushQueue.begin(), PushQueue.end());
    // With the tips window already open the new rows join it, so that a second window does not
    // cover the first.
    if (const auto window = UI::UIManager::GetUIWnd(UI::FlagOf<UI::UI_FunctionTipsWnd>())) {
        static_cast<UI::UI_FunctionTipsWnd&>(*window).Push(rows);
    } else {
        UI::UIManager::Show<UI::UI_FunctionTipsWnd>(std::move(rows));
    }
    // The window received a copy, so the queue can be emptied. Without this and the flag below,
    // Update would push the same rows again.
    PushQueue.clear();
    IsWaiting4PushFuncTips = false;
}

bool ClientFunctionTips::IsHudLoadComplete() const {
    PATCHABLE(ClientFunctionTips::IsHudLoadComplete);
    // Outside the main scene there is no main screen to wait for; being out of a dance is enough,
    // provided the dance module exists.
    if (!AppInterface::SceneModule || AppInterface::SceneModule->GetCurrentSceneType() != SceneType::Main)
        return AppInterface::DanceModule && !IsInDance();
    return IsMainScreenLoaded();
}

// ---- Milestones

void ClientFunctionTips::OnLoginGift() {
    PATCHABLE(ClientFunctionTips::OnLoginGift);
    Add2Check(QuestType::DR2);
}

void ClientFunctionTips::OnSevenDaysLoginReward(uint8_t loginDay) {
    PATCHABLE(ClientFunctionTips::OnSevenDaysLoginReward, loginDay);
    // Rewards of other days add nothing.
    if (loginDay == kSeventhLoginDay) Add2Check(QuestType::DR7);
}

void ClientFunctionTips::OnGuideFinished() {
    PATCHABLE(ClientFunctionTips::OnGuideFinished);
    Add2Check(QuestType::NU);
}

// Just notes the milestone; the offer waits for CheckShow, so nothing pops up in the middle of
// what the player is doing. Finished questionnaires and kinds already noted are left out.
void ClientFunctionTips::Add2Check(QuestType kind) {
    PATCHABLE(ClientFunctionTips::Add2Check, kind);
    const Item_t_activity_questionnaire* row = RowOfKind(kind);
    if (!row || std::ranges::count(Finished, row->f_ID) != 0 || std::ranges::count(Checked, kind) != 0) return;
    Checked.push_back(kind);
}

// ---- Questionnaires

void ClientFunctionTips::CheckShow() {
    PATCHABLE(ClientFunctionTips::CheckShow);
    for (const QuestType kind : Checked) {
        const Item_t_activity_questionnaire* row = RowOfKind(kind);
        // A kind stays in Checked after this, so one whose time has not come is tried again at the
        // next visit to the capital.
        if (row && !Show().contains(row->f_ID)) Add2Show(*row, false);
    }
    ShowQuestionnaireTips();
    AnnounceSurveys();
}

// FocusOld is true for entries read back from storage: they return to the list but not to IsNew,
// so the player is not prompted again for an old offer.
void ClientFunctionTips::Add2Show(const Item_t_activity_questionnaire& row, bool FocusOld) {
    PATCHABLE(ClientFunctionTips::Add2Show, row, FocusOld);
    if (std::ranges::count(Finished, row.f_ID) != 0 || show.contains(row.f_ID) || !IsOpen(row)) return;
    show[row.f_ID] = row;
    if (!FocusOld && std::ranges::count(IsNew, row.f_ID) == 0) IsNew.push_back(row.f_ID);
    Save_Quest();
    AnnounceSurveys();
}

void ClientFunctionTips::ShowQuestionnaireTips() {
    PATCHABLE(ClientFunctionTips::ShowQuestionnaireTips);
    if (Show().empty() || IsNew.empty()) return;
    // One box for each call, the newest offer first. Offers before it stay in IsNew for a later
    // call, which avoids a stack of boxes.
    const uint32_t id = IsNew.back();
    const auto offered = show.find(id);
    if (id == 0 || offered == show.end()) return;
    IsNew.pop_back();
    UI::UIMessageMgr::ShowMessageBoxOKCancel(Localized("您有新的问卷待填写"), Bind(this, [this, id] {
                                                 // Looked up again by id, since the questionnaire may
                                                 // have been finished and erased while the box stood
                                                 // open.
                                                 const auto found = show.find(id);
                                                 if (found != show.end()) OpenQuestionnaire(found->second);
                                             }));
}

// Reads the stored list before handing out the member, so callers do not mistake an unread list
// for an empty one. Add2Show uses the bare member because ReadSaved itself calls it.
OrderedMap<uint32_t, Item_t_activity_questionnaire>& ClientFunctionTips::Show() {
    PATCHABLE(ClientFunctionTips::Show);
    ReadSaved();
    return show;
}

const OrderedMap<uint32_t, Item_t_activity_questionnaire>& ClientFunctionTips::GetShowList() {
    PATCHABLE(ClientFunctionTips::GetShowList);
    return Show();
}

bool ClientFunctionTips::QuestCanPush(uint32_t id) const {
    PATCHABLE(ClientFunctionTips::QuestCanPush, id);
    if (std::ranges::count(Finished, id) != 0) return false;
    const Item_t_activity_questionnaire* row = RowOf(id);
    return row && IsOpen(*row);
}

bool ClientFunctionTips::AnyNewQuest() const {
    PATCHABLE(ClientFunctionTips::AnyNewQuest);
    return !IsNew.empty();
}

bool ClientFunctionTips::IsOpen(const Item_t_activity_questionnaire& row) const {
    PATCHABLE(ClientFunctionTips::IsOpen, row);
    const ClientPlayer& player = Clients().CPlayer();
    if (!player.RoleInfo()) return false;
    // Age of the role in seconds by the saved server time. The subtraction is done in 64 bits, so
    // a creation time ahead of the clock gives a negative age, which is not open even from minute
    // 0.
    const int64_t age = int64_t{player.Clock().SavedServerTime()} - player.RoleInfo()->CretaeRoleTime;
    // Both ends count: a row from 1440 to 2880 is open from 86400 to 172800 seconds of age.
    return row.f_StartTime * kSecondsPerMinute <= age && age <= row.f_EndTime * kSecondsPerMinute;
}

void ClientFunctionTips::OpenQuestionnaire(const Item_t_activity_questionnaire& row) const {
    PATCHABLE(ClientFunctionTips::OpenQuestionnaire, row);
    // The time may have run out while the list or the box was open. Passing this test also means
    // RoleInfo is not null, which the role id below relies on.
    if (!IsOpen(row)) return;
    const uint32_t serverID = Clients().CServer().GetCurrentServerID();
    const uint32_t roleID = Clients().CPlayer().RoleInfo()->RoleID;
    const std::string url =
        QuestionnaireUrl(QuestionnaireAddress(row.f_Url, PackageConfig::Current().surveyServer), serverID, roleID);
    if (url.empty()) return Log::Warning("questionnaire {}: its address {} is not a web page", row.f_ID, row.f_Url);
    UI::UI_ServiceWebView::CreateWnd(url);
}

// Completes an address that starts with a single slash: "/a" with server "S" or "S/" gives "S/a".
// Two slashes name a host of their own, so such an address is returned as it is. A relative
// address without a server gives an empty string, which ends as the warning in OpenQuestionnaire.
std::string ClientFunctionTips::QuestionnaireAddress(const std::string& address, const std::string& surveyServer) {
    PATCHABLE_STATIC(ClientFunctionTips::QuestionnaireAddress, address, surveyServer);
    if (!address.starts_with('/') || address.starts_with("//")) return address;
    if (surveyServer.empty()) return {};
    return (surveyServer.ends_with('/') ? surveyServer.substr(0, surveyServer.size() - 1) : surveyServer) + address;
}

std::string ClientFunctionTips::QuestionnaireUrl(const std::string& address, uint32_t serverID, uint32_t roleID) {
    PATCHABLE_STATIC(ClientFunctionTips::QuestionnaireUrl, address, serverID, roleID);
    // Only web pages open: an address of the data could otherwise name a file or another program's scheme.
    if (!address.starts_with("http://") && !address.starts_with("https://")) return {};
    // A query already begun is continued with "&", otherwise "?" begins one. Server 3 and role
    // 1001 append sojumpparm=3_1001.
    const char* join = address.find('?') == std::string::npos ? "?" : "&";
    return address + join + Utility::Text::Format("sojumpparm={0}_{1}", serverID, roleID);
}

void ClientFunctionTips::OnAllSync(const std::vector<uint32_t>& ids) {
    PATCHABLE(ClientFunctionTips::OnAllSync, ids);
    // The stored list must be in show before the finished ids are erased, so that Save_Quest
    // writes it back without them. If the role is not known yet, both do nothing, and Finished
    // makes Add2Show refuse those ids at the later read.
    ReadSaved();
    Finished = ids;
    for (const uint32_t id : ids) show.erase(id);
    Save_Quest();
    AnnounceSurveys();
}

void ClientFunctionTips::OnNotify(const Network::GameMSG_S2C_NotifyActivityQuestionnaireFinish& msg) {
    PATCHABLE(ClientFunctionTips::OnNotify, msg);
    ReadSaved();
    Finished.push_back(msg.m_nQuestionnaireID);
    // erase returns how many entries went; with 0 the stored list is unchanged and needs no
    // writing.
    if (show.erase(msg.m_nQuestionnaireID) != 0) {
        Save_Quest();
        AnnounceSurveys();
    }
    AnnounceSurveys();
}

void ClientFunctionTips::AnnounceSurveys() {
    PATCHABLE(ClientFunctionTips::AnnounceSurveys);
    Events().Fire(this, Event::OnNewSurveyAddedEventArgs::Create());
}

// ---- The stored list

void ClientFunctionTips::ReadSaved() {
    PATCHABLE(ClientFunctionTips::ReadSaved);
    // Read once the role is known, so that the list is the role's own and is written back under its key.
    if (m_savedRead || !Clients().CPlayer().RoleInfo()) return;
    // Set before the loop, because Add2Show saves and announces: a listener that asks for the list
    // meanwhile must not start a second read.
    m_savedRead = true;
    SaveDataKey = std::string(kSaveKey) + std::to_string(Clients().CPlayer().RoleInfo()->RoleID);
    // Taken out in full before the loop, since the first Add2Show already overwrites the stored
    // value with the shorter list rebuilt so far.
    const std::string saved = Engine::Service<Platform::Preferences>().GetString(SaveDataKey);
    for (const std::string_view part : Split(saved, kSavedSeparator)) {
        const std::optional<uint32_t> id = TryParse<uint32_t>(part);
        // A part that is no number is passed over, so "3_x_7" still yields 3 and 7.
        if (!id) continue;
        if (const Item_t_activity_questionnaire* row = RowOf(*id)) Add2Show(*row, true);
    }
}

void ClientFunctionTips::Save_Quest() const {
    PATCHABLE(ClientFunctionTips::Save_Quest);
    // Written at every change, so that a player who quits keeps what was offered.
    if (!m_savedRead) return;
    std::string value;
    // Ids 3 and 7 become "3_7", the form ReadSaved splits. An empty list is written as well;
    // otherwise the last finished questionnaire would remain in storage.
    for (const auto& [id, row] : show) {
        if (!value.empty()) value += kSavedSeparator;
        value += std::to_string(id);
    }
    Engine::Service<Platform::Preferences>().SetString(SaveDataKey, value);
}

void ClientFunctionTips::Clear_Quest() {
    PATCHABLE(ClientFunctionTips::Clear_Quest);
    // Saved before the lists are emptied; afterwards the same call would store an empty list over
    // the role's offers.
    Save_Quest();
    Finished.clear();
    IsNew.clear();
    show.clear();
}

}  // namespace Modules::Client
