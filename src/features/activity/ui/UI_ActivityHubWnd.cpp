/*
 * Runs a window with top tabs whose centre page shows other windows, one per open activity, as if
 * they were its own pages. Choosing an activity's tab leads through OpenIndex to OpenActivity,
 * which asks UIManager for the window; when it appears, a hook brings it to OnActivityWindowShown,
 * which puts it in front or parks it. Windows left behind are moved aside, not hidden, until
 * CloseAll restores and hides them. mUIFlag names the window meant to be in front and mOpenList
 * those asked for. Requests are also noted outside the hub, so that one answered after the hub has
 * closed can still be closed.
 */
#include "features/activity/ui/UI_ActivityHubWnd.h"

#include <array>

#include "commons/activity/ActivityTurnEvents.h"
#include "commons/activity/HubTempClose.h"
#include "commons/hud/HUDFunctions.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/IFunctionOpenModule.h"
#include "core/script/Patchable.h"
#include "core/utility/Strings.h"
#include "data/tables/Config_t_activity.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/regularevents/RegularEventEvents.h"
#include "features/activity/ui/NoticCenterGroupCtr.h"
#include "resources/update/PackageConfig.h"
#include "ui/reddot/UI_RedPoint.h"
#include "ui/widgets/UI_TagManager.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"
#include "ui/window/WindowShownHook.h"

namespace Modules::UI {

using namespace Common;
using Client::ActivityInfo;

REFLECT(ActivityCenterGroupCtr);
REFLECT(ActivityIconDisplay);
WINDOW(UI_ActivityHubWnd, ui_activity_hub);

// Carries a jump target from OnShowWnd to the centre tab's handler, which passes it on and resets
// it, so that one request causes one jump.
std::optional<ActivityPath> UI_ActivityHubWnd::mTempPath;

namespace {

constexpr int kDotDepth = 50;
constexpr Vec3 kDotPosition{35, 35, 0};
constexpr Vec3 kOrigin{0, 0, 0};
/// The parts of a window laid out as a page that the hub stands in for: its backdrop, its title bar with the back
/// arrow, and the row at the bar's end. A page in the hub shows only its body.
constexpr std::array<std::string_view, 3> kPageFrame = {"background", "header", "bar"};

/// A page's body sits below its title bar; without the bar it is raised to the top of the hub's room.
constexpr Vec3 kPageRaise{0, 83, 0};

// Parts that a window lacks are skipped, so a window not laid out as a page goes through
// unchanged.
void ShowPageFrame(Node& window, bool shown) {
    for (const std::string_view part : kPageFrame) {
        if (const Handle<Node> node = window.Find(part)) node->SetActive(shown);
    }
}

// The header alone decides, and it is found by its place in kPageFrame; reordering that array
// would change the test.
bool IsPage(const Node& window) {
    return static_cast<bool>(window.Find(kPageFrame[1]));
}

// FrontWindow places a window by this result and HasFrontWindow compares against it, so both must
// take the position from here.
Vec3 FrontPositionOf(const Node& window) {
    return IsPage(window) ? ActivityCenterGroupCtr::kFrontPos + kPageRaise : ActivityCenterGroupCtr::kFrontPos;
}

struct HubWindow {
    EActivityType type;
    /// The window of the row's own flag, or this one.
    UIFlag fixed = UIFlag::none;
};

/// The activities whose windows open inside the hub; the others open nothing there.
constexpr HubWindow kHubWindows[] = {
    {EActivityType::eLimitbuy},
    {EActivityType::eBingo},
    {EActivityType::ePyramid},
    {EActivityType::eDailySignIn},
    {EActivityType::eDancerParty},
    {EActivityType::eKeeprecharge, UIFlag::ui_activity_continuous_recharge},
    {EActivityType::eInviteFriend, UIFlag::ui_activity_friend_toghter},
    {EActivityType::eLuckyBox, UIFlag::ui_activity_angel},
    {EActivityType::eFightSprite},
    {EActivityType::eReservationDiscount},
};

// Null means that the activity opens no window inside the hub.
const HubWindow* HubWindowOf(EActivityType type) {
    for (const HubWindow& window : kHubWindows) {
        if (window.type == type) return &window;
    }
    return nullptr;
}

// Null means that the activity has no dot; SetRedPoint then switches off any dot left on a reused
// cell.
const char* RedPointKeyOf(EActivityType type) {
    switch (type) {
        case EActivityType::eBingo: return RedPointType::ActivityHub_ActivityCenter_Limit_Bingo;
        case EActivityType::eDailySignIn: return RedPointType::ActivityHub_ActivityCenter_Normal_SevenDay;
        case EActivityType::eDancerParty: return RedPointType::ActivityHub_ActivityCenter_Limit_DancerParty;
        case EActivityType::eKeeprecharge: return RedPointType::ActivityHub_ActivityCenter_Limit_KeepCharge;
        case EActivityType::eInviteFriend: return RedPointType::ActivityHub_ActivityCenter_Limit_FriendToghter;
        default: return nullptr;
    }
}

/// The types whose new round closes the hub, since their windows may show the last round.
bool ClosesHub(EActivityType type) {
    switch (type) {
        case EActivityType::eSevendays:
        case EActivityType::eLimitbuy:
        case EActivityType::eBingo:
        case EActivityType::ePyramid:
        case EActivityType::eDancerParty:
        case EActivityType::eKeeprecharge: return true;
        default: return false;
    }
}

/// The flag that a row names; names are matched without regard to case.
UIFlag FlagNamed(const std::string& name) {
    // An exact name is found at once; only a miss walks through the flags, where "UI_Activity_Hub"
    // still finds ui_activity_hub. A name that matches nothing gives none.
    if (const auto flag = Engine::ParseEnum<UIFlag>(name)) return *flag;
    for (const UIFlag flag : Engine::EnumValues<UIFlag>()) {
        if (ToLower(Engine::EnumName(flag)) == ToLower(name)) return flag;
    }
    return UIFlag::none;
}

// The result points into the live dictionary, so it is for immediate use. InitTagCell looks an
// activity up again after each frame and does not hold on to the pointer.
const ActivityInfo* InfoOf(EActivityType type) {
    const auto* infos = Clients().CActivity().ActivityInfoDic();
    if (!infos) return nullptr;
    const auto found = infos->find(type);
    return found == infos->end() ? nullptr : &found->second;
}

// An activity gets a tab only if it is of the limited or daily kind and both the client module and
// the entry itself say that it is open.
bool IsListed(const ActivityInfo& info) {
    const EActivityShowType show = info.config->f_Activitytype;
    if (show != EActivityShowType::eLimit && show != EActivityShowType::eDaily) return false;
    return Clients().CActivity().IsTargetAcitivtyOpen(info.ActivityType()) && info.IsOpen();
}

// Empty when the hub exists but is not showing, which is how OnAnyWindowShown recognises a window
// that came too late.
Handle<ActivityCenterGroupCtr> ShowingCentre() {
    if (!UIManager::ContainsShowing(UIFlag::ui_activity_hub)) return {};
    const Handle<UIPanelBase> hub = UIManager::GetUIWnd(UIFlag::ui_activity_hub);
    const auto* wnd = hub ? dynamic_cast<UI_ActivityHubWnd*>(&*hub) : nullptr;
    return wnd ? wnd->Centre() : Handle<ActivityCenterGroupCtr>{};
}

/// Windows that the centre asked for, and when: one that comes after the hub has closed is closed in turn. A window
/// that never comes is forgotten after the wait that a reply is given, so that opening it later elsewhere is left
/// alone.
struct PendingWindows {
    std::vector<std::pair<UIFlag, double>> asked;
};

constexpr double kPendingSeconds = 20;

void Expect(UIFlag flag) {
    // The list is kept in a service and not in the hub, since it is needed after the hub has
    // closed. A repeated request replaces the older entry, so a flag has one entry with the latest
    // time.
    auto& asked = Service<PendingWindows>().asked;
    std::erase_if(asked, [flag](const auto& entry) { return entry.first == flag; });
    asked.emplace_back(flag, Time::Now());
}

/// Whether the centre is still waiting for it.
bool IsAwaited(UIFlag flag) {
    const auto& asked = Service<PendingWindows>().asked;
    const auto found = std::ranges::find(asked, flag, &std::pair<UIFlag, double>::first);
    // A window asked for at second 100 counts as awaited up to and including second 120. This only
    // looks; Arrived is what removes the entry.
    return found != asked.end() && Time::Now() - found->second <= kPendingSeconds;
}

/// Whether the centre was waiting for it; it waits no longer.
bool Arrived(UIFlag flag) {
    auto& asked = Service<PendingWindows>().asked;
    const auto found = std::ranges::find(asked, flag, &std::pair<UIFlag, double>::first);
    if (found == asked.end()) return false;
    // Worked out before the erase, which makes the iterator invalid. An expired entry is removed
    // as well, but answers false.
    const bool recent = Time::Now() - found->second <= kPendingSeconds;
    asked.erase(found);
    return recent;
}

// With the hub showing, the centre decides where the window goes. With the hub hidden, a window is
// closed only if the centre was still waiting for it, so windows opened from elsewhere are left
// alone.
void OnAnyWindowShown(UIFlag flag) {
    // Only a hub that exists has asked for windows; the others' first frames cost nothing here.
    if (!UIManager::GetUIWnd(UIFlag::ui_activity_hub)) return;
    if (const Handle<ActivityCenterGroupCtr> centre = ShowingCentre()) return centre->OnActivityWindowShown(flag);
    if (Arrived(flag)) UIManager::HideUIWnd(flag);
}

const WindowShownHook kActivityWindowShown = WindowShownHook::On(OnAnyWindowShown);

}  // namespace

// ---- The jump target

std::optional<ActivityPath> ActivityPath::Parse(std::string_view text) {
    PATCHABLE_STATIC(ActivityPath::Parse, text);
    // Only the first two characters count: "13" and "135" both give menu tag 1 and activity type
    // 3, while "1" and "a3" give nothing. The cast is needed because isdigit is undefined for
    // negative char values.
    if (text.size() < 2 || !std::isdigit(static_cast<unsigned char>(text[0])) ||
        !std::isdigit(static_cast<unsigned char>(text[1])))
        return std::nullopt;
    return ActivityPath{.ActivityMenuTag = static_cast<EActivityMenuTag>(text[0] - '0'),
                        .ActivityType = static_cast<EActivityType>(text[1] - '0')};
}

// ---- The window

void UI_ActivityHubWnd::InitWndOnAwake() {
    PATCHABLE(UI_ActivityHubWnd::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    // The centre hides its tab template and hooks up its tab bar here, before its first list is
    // built.
    ActivityCenterGroup->Init();
    SetIosState();
}

void UI_ActivityHubWnd::InitWndOnStart() {
    PATCHABLE(UI_ActivityHubWnd::InitWndOnStart);
    UIPanelBase::InitWndOnStart();
    WhenClicked(mCloseBtn, Bind(this, &UI_ActivityHubWnd::OnClose));
    mTopTagManager->onChooseHandle.Add(Bind(this, &UI_ActivityHubWnd::OnTopTagChoseHandle));
}

void UI_ActivityHubWnd::Listen(Listening& on) {
    PATCHABLE(UI_ActivityHubWnd::Listen, on);
    on.Event(Bind(this, &UI_ActivityHubWnd::AllInit));
    on.Event(Bind(this, &UI_ActivityHubWnd::OnNoticeList));
}

void UI_ActivityHubWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_ActivityHubWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    // The pointer form of any_cast gives null for data of another type and does not throw, so a
    // hub opened without arguments simply selects the centre tab.
    const auto* args = std::any_cast<FunctionArgs>(&data.ExData());
    if (!args || args->empty()) return mTopTagManager->SetSelectedIndex(kCentreTab);
    const auto* text = std::any_cast<std::string>(&args->front());
    const std::optional<ActivityPath> path = text ? ActivityPath::Parse(*text) : std::nullopt;
    if (!path) Log::Warning("the activity hub's argument is not two digits");
    // Stored even when parsing failed, so a bad argument also drops an older target.
    mTempPath = path;
}

void UI_ActivityHubWnd::OnReadShow() {
    PATCHABLE(UI_ActivityHubWnd::OnReadShow);
    UIPanelBase::OnReadShow();
    mTopTagManager->SetSelectedIndex(kCentreTab);
    OnTopTagChoseHandle(kCentreTab);
}

void UI_ActivityHubWnd::OnHideWnd() {
    PATCHABLE(UI_ActivityHubWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    // The activities' windows are windows of their own, so hiding the hub would not take them
    // along; the centre has to close them.
    ActivityCenterGroup->CloseAll();
    ShowNotice(false);
    NoticCenterGroup->Hide();
}

void UI_ActivityHubWnd::OnNoticeList(const Event::ActivityNoticeResEventArgs& event) {
    PATCHABLE(UI_ActivityHubWnd::OnNoticeList, event);
    NoticCenterGroup->GetNotcieCallBack(event.NoticeIdList);
}

void UI_ActivityHubWnd::OnTopTagChoseHandle(int index) {
    PATCHABLE(UI_ActivityHubWnd::OnTopTagChoseHandle, index);
    switch (index) {
        case kCentreTab:
            // The order matters: Show may choose another activity and so change mUIFlag, and
            // TagBack then brings forward whichever window that names. The target is reset only
            // after Show has received it.
            ActivityCenterGroup->Show(true, mTempPath);
            ActivityCenterGroup->TagBack();
            ShowNotice(false);
            mTempPath.reset();
            break;
        case kCalendarTab:
        case kNoticeTab:
            // Show comes first because it clears mIsShown, so a window that arrives from now on is
            // parked. ChangeTag then parks the one already in front. The calendar and notice tabs
            // differ here only in whether the notices are shown.
            ActivityCenterGroup->Show(false, std::nullopt);
            ActivityCenterGroup->ChangeTag();
            ShowNotice(index == kNoticeTab);
            break;
        default: break;
    }
}

Handle<ActivityCenterGroupCtr> UI_ActivityHubWnd::Centre() const {
    SCRIPT_CALLABLE(UI_ActivityHubWnd::Centre);
    return ActivityCenterGroup;
}

void UI_ActivityHubWnd::AllInit(const Event::ActivityTurnRoundEventAgrs& event) {
    PATCHABLE(UI_ActivityHubWnd::AllInit, event);
    if (ClosesHub(event.ActivityType)) UIManager::HideUIWnd(UIFlag::ui_activity_hub);
}

void UI_ActivityHubWnd::SetIosState() {
    PATCHABLE(UI_ActivityHubWnd::SetIosState);
    // The notice tab is switched off when the package's IosState is set.
    mTopTagManager->SetTagStatus(kNoticeTab, !PackageConfig::Current().IosState);
}

void UI_ActivityHubWnd::OnClose() {
    PATCHABLE(UI_ActivityHubWnd::OnClose);
    // CloseAll empties its list of windows, so the further call in OnHideWnd finds none left to
    // close.
    ActivityCenterGroup->CloseAll();
    Close();
}

void UI_ActivityHubWnd::ShowNotice(bool show) {
    PATCHABLE(UI_ActivityHubWnd::ShowNotice, show);
    NoticCenterGroup->Show(show);
}

// ---- The activity centre

UI_ActivityHubWnd::UI_ActivityHubWnd() {
    PATCHABLE_CONSTRUCTOR(UI_ActivityHubWnd);
    // The activities' windows show inside the hub, and some of them cover the screen.
    m_keepsDrawingUnderFullScreen = true;
}

void ActivityCenterGroupCtr::Init() {
    PATCHABLE(ActivityCenterGroupCtr::Init);
    // The template stays hidden and only copies of it are seen; SetCellTagInfo switches each of
    // them on.
    mTagDemo->SetActive(false);
    // Choices are to be reported by each cell's customIndex, which SetCellTagInfo sets to the
    // activity's key in AllActivityDic.
    mScrollTagManager->isCustomIndex = true;
    mScrollTagManager->onChooseHandle.Add(Bind(this, &ActivityCenterGroupCtr::OnActivityTagChose));
}

bool ActivityCenterGroupCtr::IsInit() const {
    SCRIPT_CALLABLE(ActivityCenterGroupCtr::IsInit);
    return mIsInit;
}

UIFlag ActivityCenterGroupCtr::FrontFlag() const {
    SCRIPT_CALLABLE(ActivityCenterGroupCtr::FrontFlag);
    return mUIFlag;
}

std::vector<EActivityType> ActivityCenterGroupCtr::ListedTypes() const {
    PATCHABLE(ActivityCenterGroupCtr::ListedTypes);
    std::vector<EActivityType> types;
    for (const auto& [index, type] : AllActivityDic) types.push_back(type);
    return types;
}

void ActivityCenterGroupCtr::Show(bool show, std::optional<ActivityPath> path) {
    PATCHABLE(ActivityCenterGroupCtr::Show, show, path);
    mIsShown = show;
    mGroup->SetActive(show);
    // Kept even when the tabs are not ready, because InitTagCell reads it after building them.
    mJumpTarget = path;
    if (!show) return;
    // The routine opens the right tab itself when it finishes, so nothing more is done here.
    if (!mIsInit) return InitTag();
    if (mJumpTarget && mAllIndexDic.contains(mJumpTarget->ActivityType)) {
        const int index = mAllIndexDic.at(mJumpTarget->ActivityType);
        mScrollTagManager->SetSelectedIndex(index);
        return OpenIndex(index);
    }
    // Without a target, or with one that has no tab, the first activity opens. If the list is
    // empty, OpenIndex finds no entry for 0 and does nothing.
    mScrollTagManager->SetSelectedIndex(0);
    OpenIndex(0);
}

void ActivityCenterGroupCtr::InitTag() {
    PATCHABLE(ActivityCenterGroupCtr::InitTag);
    // One list at a time: a second showing while the list is built starts it again for the new target.
    m_building.Stop();
    m_building = StartRoutine(InitTagCell());
}

Routine ActivityCenterGroupCtr::InitTagCell() {
    PATCHABLE_ROUTINE(ActivityCenterGroupCtr::InitTagCell);
    AllActivityDic.clear();
    mAllIndexDic.clear();
    mScrollTagManager->ClearAllTagArray();
    // Cells of the previous list, or of a build that was stopped halfway, go back to the pool, so
    // a restart neither loses nor doubles them.
    for (const Handle<UI_Tag_Cell>& cell : m_poolInUse) {
        cell->GetNode().SetActive(false);
        m_poolFree.push_back(cell);
    }
    m_poolInUse.clear();
    const auto* infos = Clients().CActivity().ActivityInfoDic();
    // The types are copied out first because the loop below waits a frame after each tab, and the
    // dictionary may change during that wait.
    std::vector<EActivityType> types;
    if (infos) {
        for (const auto& [type, info] : *infos) {
            if (IsListed(info)) types.push_back(type);
        }
    }
    int index = 0;
    for (const EActivityType type : types) {
        // The list of open activities may have changed between two frames.
        if (!InfoOf(type)) continue;
        // The index advances only for tabs really made, so there are no gaps: if the second of
        // three activities has vanished, the other two get 0 and 1, and tab 0 exists whenever
        // there is a tab at all.
        SetCellTagInfo(TakeCell(), type, index++);
        co_await EndOfFrame();
    }
    if (const auto grid = mTagRoot->GetComponent<Grid>()) grid->Reposition();
    co_await EndOfFrame();
    // Set only after the last tab, so a showing during the build goes through InitTag again and
    // does not use a half-filled list.
    mIsInit = true;
    if (mJumpTarget && mAllIndexDic.contains(mJumpTarget->ActivityType)) {
        const int target = mAllIndexDic.at(mJumpTarget->ActivityType);
        mScrollTagManager->SetSelectedIndex(target);
        OpenIndex(target);
    } else {
        mScrollTagManager->SetSelectedIndex(0);
        OpenIndex(0);
    }
    mScrollView->ResetPosition();
}

// Reuses a spare cell before copying the template. The cell is listed as in use at once, so the
// next rebuild or CloseAll finds it even if the build stops here.
UI_Tag_Cell& ActivityCenterGroupCtr::TakeCell() {
    PATCHABLE(ActivityCenterGroupCtr::TakeCell);
    Handle<UI_Tag_Cell> cell;
    if (!m_poolFree.empty()) {
        cell = m_poolFree.back();
        m_poolFree.pop_back();
    } else {
        cell = Instantiate(*mTagDemo, mTagRoot).GetComponent<UI_Tag_Cell>();
    }
    m_poolInUse.push_back(cell);
    return *cell;
}

void ActivityCenterGroupCtr::SetCellTagInfo(UI_Tag_Cell& cell, EActivityType type, int index) {
    PATCHABLE(ActivityCenterGroupCtr::SetCellTagInfo, cell, type, index);
    const ActivityInfo* info = InfoOf(type);
    const std::string name = info ? info->config->f_Name() : std::string();
    // The selected and unselected looks each have their own label, so both need the name.
    for (Node* look : {&*cell.m_Selected, &*cell.m_Unselected}) {
        if (const Handle<Node> label = look->Find("_@Label")) label->GetComponent<Label>()->SetText(name);
    }
    cell.customIndex = index;
    cell.GetNode().SetName(std::string(Engine::EnumName(type)));
    cell.GetNode().SetActive(true);
    // A reused cell may still carry the selected look of the activity it showed before.
    cell.SetSelected(false);
    // The two maps mirror each other, index to type for a tap and type to index for a jump, and
    // must be changed together.
    AllActivityDic[index] = type;
    mAllIndexDic[type] = index;
    mScrollTagManager->AddTabSet({.m_Cell = cell});
    SetRedPoint(type, cell.GetNode());
}

void ActivityCenterGroupCtr::SetRedPoint(EActivityType type, Node& cell) {
    PATCHABLE(ActivityCenterGroupCtr::SetRedPoint, type, cell);
    // A cell of the pool may carry the dot of the activity it showed before. It is kept, switched off, so that the
    // layout's dot, which keeps to the tab's corner, serves the next activity that has one.
    if (const char* key = RedPointKeyOf(type)) {
        if (const Handle<UI_RedPoint> dot =
                UI_RedPoint::Create(cell, kDotDepth, kDotPosition, SystemType::ActivityHub, key)) {
            // The dot may be one that was switched off for an activity without a key, so it is
            // switched on explicitly.
            dot->GetNode().SetActive(true);
        }
    } else if (const Handle<UI_RedPoint> dot = cell.GetComponentInTree<UI_RedPoint>()) {
        dot->GetNode().SetActive(false);
    }
}

void ActivityCenterGroupCtr::OnActivityTagChose(int index) {
    PATCHABLE(ActivityCenterGroupCtr::OnActivityTagChose, index);
    OpenIndex(index);
}

void ActivityCenterGroupCtr::OpenIndex(int index) {
    PATCHABLE(ActivityCenterGroupCtr::OpenIndex, index);
    const auto found = AllActivityDic.find(index);
    // An index without an activity is ignored; this covers index 0 of an empty list.
    if (found == AllActivityDic.end()) return;
    OpenActivity(found->second);
}

// Parks the window in front, works out which window the activity uses, and then either brings
// forward one that is already showing or asks for it. On the paths that return early nothing is in
// front, and OnUpdate shows the empty area.
void ActivityCenterGroupCtr::OpenActivity(EActivityType type) {
    PATCHABLE(ActivityCenterGroupCtr::OpenActivity, type);
    const ActivityInfo* info = InfoOf(type);
    if (!info) return Log::Warning("the activity hub has no open activity of type {}", Engine::EnumName(type));
    // Must come before mUIFlag changes, since ChangeTag parks whichever window mUIFlag names.
    if (mUIFlag != UIFlag::none) ChangeTag();
    mUIFlag = FlagNamed(info->config->f_Flag);
    const HubWindow* window = HubWindowOf(type);
    if (!window) return;
    // A fixed flag in kHubWindows takes precedence: eLuckyBox opens ui_activity_angel, while
    // eBingo, which has none, opens the window that its row names.
    const UIFlag flag = window->fixed != UIFlag::none ? window->fixed : mUIFlag;
    if (flag == UIFlag::none)
        return Log::Warning("activity {} names no window: \"{}\"", info->config->f_ID, info->config->f_Flag);
    // An activity whose window this client does not have yet opens nothing; the hub's room stays empty.
    if (!UIPanelBase::IsDeclared(flag))
        return Log::Info("the activity hub has no window {} yet", Engine::EnumName(flag));
    // A window still showing was only parked, so it is moved back without being opened anew. One
    // that the player has closed remains in mOpenList but fails HasWindow, and is asked for again
    // below.
    if (std::ranges::count(mOpenList, flag) != 0 && HasWindow(flag)) {
        FrontWindow(flag);
        if (window->fixed == UIFlag::ui_activity_continuous_recharge)
            HubTempClose::Fire(flag, *UIManager::GetUIWnd(flag), true);
        return;
    }
    // A reopened window is listed a second time. That does no harm: the list is tested for
    // membership, and CloseAll skips flags that are not showing.
    mOpenList.push_back(flag);
    // Noted before the request, so the entry is there even if the window appears during the call.
    Expect(flag);
    UIManager::ShowUISync(flag);
}

void ActivityCenterGroupCtr::OnActivityWindowShown(UIFlag flag) {
    PATCHABLE(ActivityCenterGroupCtr::OnActivityWindowShown, flag);
    // The hook reports other windows too; those that the centre did not ask for are left where
    // they are.
    if (std::ranges::count(mOpenList, flag) == 0) return;
    // Called for its effect: it ends the wait, so a later showing of this window is not taken for
    // a late reply.
    Arrived(flag);
    if (flag == mUIFlag && mIsShown) return FrontWindow(flag);
    // It took its time: another tab, or another page of the hub, is in front by now.
    MoveWindow(flag, mClosePos);
}

// Moves the front window aside but leaves it showing, so returning to its tab needs only a move.
// With mUIFlag at none, HasWindow is false and nothing happens.
void ActivityCenterGroupCtr::ChangeTag() {
    PATCHABLE(ActivityCenterGroupCtr::ChangeTag);
    if (!HasWindow(mUIFlag)) return;
    MoveWindow(mUIFlag, mClosePos);
    if (mUIFlag == UIFlag::ui_activity_continuous_recharge)
        HubTempClose::Fire(mUIFlag, *UIManager::GetUIWnd(mUIFlag), false);
}

// The counterpart of ChangeTag: it brings the parked window forward and fires the same event with
// true where ChangeTag fires false. It does nothing while the window is still on its way;
// OnActivityWindowShown places it then.
void ActivityCenterGroupCtr::TagBack() {
    PATCHABLE(ActivityCenterGroupCtr::TagBack);
    if (!HasWindow(mUIFlag)) return;
    FrontWindow(mUIFlag);
    if (mUIFlag == UIFlag::ui_activity_continuous_recharge)
        HubTempClose::Fire(mUIFlag, *UIManager::GetUIWnd(mUIFlag), true);
}

void ActivityCenterGroupCtr::CloseAll() {
    PATCHABLE(ActivityCenterGroupCtr::CloseAll);
    // Stopped first, or the routine would go on adding tabs to the lists emptied below.
    m_building.Stop();
    for (const UIFlag flag : mOpenList) {
        // A window asked for but not yet showing is passed over here; OnAnyWindowShown closes it
        // if it arrives while the hub is hidden.
        if (!HasWindow(flag)) continue;
        // Undone before hiding, so that the window has its normal place, size and frame when it is
        // next opened outside the hub.
        RestoreWindow(flag);
        UIManager::HideUIWnd(flag);
    }
    mOpenList.clear();
    for (const Handle<UI_Tag_Cell>& cell : m_poolInUse) cell->GetNode().Destroy();
    for (const Handle<UI_Tag_Cell>& cell : m_poolFree) cell->GetNode().Destroy();
    m_poolInUse.clear();
    m_poolFree.clear();
    mScrollTagManager->ClearAllTagArray();
    AllActivityDic.clear();
    mAllIndexDic.clear();
    // With the tabs destroyed, the next showing must build the list again, and this makes Show do
    // so.
    mIsInit = false;
}

// A window that does not exist is ignored, so callers need not check first.
void ActivityCenterGroupCtr::MoveWindow(UIFlag flag, const Vec3& position) {
    PATCHABLE_STATIC(ActivityCenterGroupCtr::MoveWindow, flag, position);
    if (const Handle<UIPanelBase> window = UIManager::GetUIWnd(flag)) window->GetNode().SetLocalPosition(position);
}

void ActivityCenterGroupCtr::FrontWindow(UIFlag flag) {
    PATCHABLE_STATIC(ActivityCenterGroupCtr::FrontWindow, flag);
    const Handle<UIPanelBase> window = UIManager::GetUIWnd(flag);
    if (!window) return;
    window->GetNode().SetLocalPosition(FrontPositionOf(window->GetNode()));
    window->GetNode().SetLocalScale({kFrontScale, kFrontScale, 1});
    // Inside the hub, the hub's backdrop and title bar are the window's.
    ShowPageFrame(window->GetNode(), false);
    // A full-screen page opened while this one was parked switched its drawing off, and still shows, parked in turn.
    window->ResetRenderComponents();
}

// Reverses the position, scale and hidden frame that FrontWindow set. A change added there to the
// node needs its opposite here.
void ActivityCenterGroupCtr::RestoreWindow(UIFlag flag) {
    PATCHABLE_STATIC(ActivityCenterGroupCtr::RestoreWindow, flag);
    const Handle<UIPanelBase> window = UIManager::GetUIWnd(flag);
    if (!window) return;
    window->GetNode().SetLocalPosition(kOrigin);
    window->GetNode().SetLocalScale({1, 1, 1});
    ShowPageFrame(window->GetNode(), true);
}

bool ActivityCenterGroupCtr::HasFrontWindow() const {
    PATCHABLE(ActivityCenterGroupCtr::HasFrontWindow);
    if (!mIsShown || !HasWindow(mUIFlag)) return false;
    const Node& window = UIManager::GetUIWnd(mUIFlag)->GetNode();
    // An exact comparison is enough, since FrontWindow sets the very value that FrontPositionOf
    // returns. A window parked at mClosePos does not count as being in front.
    return window.LocalPosition() == FrontPositionOf(window);
}

// The empty area fills in whenever no window is in front, including while one is loading. A window
// just asked for is not showing either, which is why the test below also needs IsAwaited: asked
// for at second 100, it is not taken for closed until second 120 has passed. After that, a window
// that never came frees its tab in the same way.
void ActivityCenterGroupCtr::OnUpdate() {
    PATCHABLE(ActivityCenterGroupCtr::OnUpdate);
    mEmptyArea->SetActive(!HasFrontWindow());
    // A window that the player closed by its own button takes its tab's mark with it: a lit tab takes no tap, and the
    // tab is to open the window again.
    const bool closedByItself =
        mIsShown && std::ranges::count(mOpenList, mUIFlag) != 0 && !HasWindow(mUIFlag) && !IsAwaited(mUIFlag);
    if (!closedByItself) return;
    mScrollTagManager->SetAllUnSelected();
    // OpenActivity never lists none, so the test above fails on the next frame and the tabs are
    // unselected just once.
    mUIFlag = UIFlag::none;
}

// Showing is what counts, so a parked window passes and a closed one does not. The none flag is
// ruled out first, because mUIFlag holds it whenever no window is chosen.
bool ActivityCenterGroupCtr::HasWindow(UIFlag flag) {
    PATCHABLE_STATIC(ActivityCenterGroupCtr::HasWindow, flag);
    return flag != UIFlag::none && UIManager::ContainsShowing(flag);
}

// ---- An icon and its count

void ActivityIconDisplay::SetInfo(std::optional<std::string_view> iconName,
                                  std::optional<std::string_view> labelCount) {
    // An argument left out keeps that part as it is, so the icon and the count can be updated
    // separately.
    PATCHABLE(ActivityIconDisplay::SetInfo, iconName, labelCount);
    if (iconName) mIcon->SetSpriteName(std::string(*iconName));
    if (labelCount) mCountLabel->SetText(*labelCount);
}

// ---- The main screen's entry

namespace {

// The hub is opened without arguments here, so OnShowWnd finds no jump target and selects the
// centre tab.
const HUDEntry kActivityHub =
    HUDEntry::Of(HUDIconEnum::hud_activity_hub, {.open = [] { UIManager::ShowUISync(UIFlag::ui_activity_hub); }});

}  // namespace

}  // namespace Modules::UI
