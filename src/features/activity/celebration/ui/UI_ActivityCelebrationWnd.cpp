// The celebration page: its picture, title and standing dancer from the running celebration's row, and a button for
// each row of its group, open or closed by its own hours. A button shows another activity's window inside the page on
// a background of its own, opens a function by its key, or opens a window by its flag.
#include "commons/activity/ActivityTurnEvents.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/IFunctionOpenModule.h"
#include "core/pool/MonoPool.h"
#include "core/script/Patchable.h"
#include "core/utility/Strings.h"
#include "data/tables/Config_t_activity.h"
#include "data/tables/Config_t_activity_celebration.h"
#include "data/tables/Config_t_activity_celebration_button_config.h"
#include "engine/base/Log.h"
#include "engine/reflect/Enum.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "engine/ui/pointer/HitArea.h"
#include "engine/ui/pointer/Listener.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/celebration/CelebrationView.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/reddot/UI_RedPoint.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"
#include "ui/window/WindowShownHook.h"

namespace Modules::UI {

using namespace Common;
using namespace Event;

namespace {

constexpr std::string_view kActivityFolder = "Activity/";
constexpr std::string_view kBackgroundFolder = "UI_BG/";
constexpr int kDotDepth = 50;
constexpr Vec3 kOrigin{0, 0, 0};

/// The windows that a button of jump type 0 shows inside the page, by the activity's type.
struct EmbeddedWindow {
    EActivityType type;
    UIFlag flag;
};
// Listen subscribes to the flags in this table, and OpenActivity looks a row up by activity type.
// A type without a row gets no window inside the page, so a new kind of embedded activity needs
// its row here.
constexpr EmbeddedWindow kEmbedded[] = {
    {EActivityType::eLimitbuy, UIFlag::ui_activity_limit_buy},
    {EActivityType::eBingo, UIFlag::ui_activity_bingo},
    {EActivityType::ePyramid, UIFlag::ui_activity_pyramid},
    {EActivityType::eDailySignIn, UIFlag::ui_activity_daily_signin},
    {EActivityType::eDancerParty, UIFlag::ui_activity_singer_party},
    {EActivityType::eKeeprecharge, UIFlag::ui_activity_continuous_recharge},
    {EActivityType::eContinuousCheckIn, UIFlag::ui_activity_continuous_checkIn},
};

/// A new round of these closes the page, since a window inside it may show the round before.
bool ClosesPage(EActivityType type) {
    // A type that is not listed falls to the default and leaves the page open when its round
    // turns.
    switch (type) {
        case EActivityType::eLimitbuy:
        case EActivityType::eBingo:
        case EActivityType::ePyramid:
        case EActivityType::eDesignerstore:
        case EActivityType::eDancerParty:
        case EActivityType::eCelebration:
        case EActivityType::eKeeprecharge:
        case EActivityType::eContinuousCheckIn:
        case EActivityType::eCelebrationExchange:
        case EActivityType::eCelebrationMallExchange: return true;
        default: return false;
    }
}

void Place(Node& node, const Vec3& position) {
    node.SetLocalPosition(position);
}

void Size(Node& node, uint32_t width, uint32_t height) {
    // A node without a Widget keeps its size.
    if (const auto widget = node.GetComponent<Widget>())
        widget->SetSize({static_cast<float>(width), static_cast<float>(height)});
}

/// A dialog's shade, which inside the page would keep the page's own buttons from the player.
constexpr std::string_view kMask = "mask";

void ShowMask(UIFlag flag, bool show) {
    // Both lookups may come back empty: the window may not exist, and a window need not have a
    // node of this name. Either way nothing changes.
    const Handle<UIPanelBase> window = UIManager::GetUIWnd(flag);
    if (!window) return;
    if (const Handle<Node> mask = window->GetNode().Find(kMask)) mask->SetActive(show);
}

bool IsShowing(UIFlag flag) {
    // The test for none comes first because mUIFlag holds none until a button has picked a window.
    return flag != UIFlag::none && UIManager::ContainsShowing(flag);
}

void MoveWindow(UIFlag flag, const Vec3& position) {
    if (const Handle<UIPanelBase> window = UIManager::GetUIWnd(flag)) window->GetNode().SetLocalPosition(position);
}

}  // namespace

/// One button of the page.
class CelebrationBtnCtrl final : public Component {
    REFLECTED(CelebrationBtnCtrl, Component)

public:
    void Init(const CelebrationBtnConfig& config);
    uint32_t ButtonID() const;

private:
    Bound<Label> mTitleLabel, mTimeLabel;
    Bound<Node> mTimeArea;
    Bound<TextureCtrl> mCurTexture;
    FIELDS(mTitleLabel, mTimeLabel, mTimeArea, mCurTexture)

    uint32_t m_buttonId = 0;
};

class UI_ActivityCelebrationWnd final : public UIPanelBase {
    REFLECTED(UI_ActivityCelebrationWnd, UIPanelBase)

public:
    void OnReadShow() override;
    void OnHideWnd() override;
    /// A window that the page asked for has come: inside the page without its shade, or aside when another button was
    /// tapped meanwhile.
    void OnEmbeddedShown(UIFlag flag);
    /// A window inside the page was shown or hidden by the window manager.
    void OnEmbeddedChange(UIFlag flag, bool shown);

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    /// Lays the page out from the running celebration's row, when it is not laid out from that row already.
    void LayOut();
    void CreateButtons();
    void OnClickButton(uint32_t buttonId);
    void OpenActivity(const Client::ActivityInfo& info);
    /// Moves the window inside the page off the screen; it stays open.
    void ChangeTag();
    void CloseAll();
    void OnTempClose();
    void OnClose();
    void OnTurnRound(const ActivityTurnRoundEventAgrs& event);

    Bound<TextureCtrl> mBgCtrl, mTitleCtrl, mBtnGroupBg, mShowImg, mTempBgCtrl;
    Bound<Node> mBtnRoot;
    Bound<CelebrationBtnCtrl> mBtnDemo;
    Bound<Node> mTempBg, mTempCloseBtn, mCloseBtn;
    FIELDS(mBgCtrl, mTitleCtrl, mBtnGroupBg, mShowImg, mTempBgCtrl, mBtnRoot, mBtnDemo, mTempBg, mTempCloseBtn,
           mCloseBtn)

    MonoPool<CelebrationBtnCtrl> mBtnCellPool;
    // The window chosen by the last tapped activity button. It stays set after the player goes
    // back to the buttons, so it alone does not tell that the window is in view; mTempBg being
    // active tells the rest.
    UIFlag mUIFlag = UIFlag::none;
    // Windows that the page itself asked for, in view or moved aside. Only these lose their shade,
    // are moved when they appear, and are hidden by CloseAll; a window opened from elsewhere is
    // not in the list.
    std::vector<UIFlag> mOpenList;
    /// The row the page is laid out from; none before the first layout.
    const Item_t_activity_celebration* m_laidOut = nullptr;

    // A window aside is still showing for the window manager, just 4000 units to the right of its
    // place, so coming back to it is a move and not a new opening.
    static constexpr Vec3 mClosePos{4000, 0, 0};
};

REFLECT(CelebrationBtnCtrl);
WINDOW(UI_ActivityCelebrationWnd, ui_activity_celebration);

namespace {

void OnAnyWindowShown(UIFlag flag) {
    // The hook hears of windows that have nothing to do with the page, so it leaves early for the
    // page itself and whenever the page is not showing. Whether the page asked for the window is
    // tested later, in OnEmbeddedShown.
    if (flag == FlagOf<UI_ActivityCelebrationWnd>() || !IsShowing(FlagOf<UI_ActivityCelebrationWnd>())) return;
    const Handle<UIPanelBase> page = UIManager::GetUIWnd(FlagOf<UI_ActivityCelebrationWnd>());
    if (auto* celebration = page ? dynamic_cast<UI_ActivityCelebrationWnd*>(&*page) : nullptr)
        celebration->OnEmbeddedShown(flag);
}

// This object has static lifetime and belongs to no page, which is why OnAnyWindowShown looks the
// page up on each call instead of keeping a pointer to it.
const WindowShownHook kEmbeddedShown = WindowShownHook::On(OnAnyWindowShown);

}  // namespace

// ---- A button

void CelebrationBtnCtrl::Init(const CelebrationBtnConfig& config) {
    // Runs again on a button taken from the pool, so whatever differs between rows must be set
    // here in both directions, or the button keeps the look of its former row.
    PATCHABLE(CelebrationBtnCtrl::Init, config);
    const Item_t_activity_celebration_button_config& row = *config.Config;
    m_buttonId = row.f_ID;
    GetNode().SetName("button" + std::to_string(row.f_ID));
    Size(GetNode(), row.f_wight, row.f_hight);
    // The touch area gets the same size as the widget: a row of 200 by 80 is drawn and tapped at
    // 200 by 80.
    if (const auto area = GetNode().GetComponent<HitArea>())
        area->size = {static_cast<float>(row.f_wight), static_cast<float>(row.f_hight)};
    Place(GetNode(), config.BtnPos());
    mTitleLabel->SetFontSize(static_cast<float>(row.f_TitleFSize));
    mTimeLabel->SetFontSize(static_cast<float>(row.f_TimeFSize));
    Place(mTitleLabel->GetNode(), config.TitlePos());
    Place(*mTimeArea, config.DataPos());
    // The time area says what the row says, in every language.
    mTimeLabel->SetText(row.f_Time_Description);
    // Read once for both title and picture so that they agree. They do not change while the page
    // stays up, even if the button's hours begin or end; OnClickButton asks again at the tap.
    const bool open = config.IsOpen();
    mTitleLabel->SetText(open ? row.f_Text() : row.f_Close_Text());
    mCurTexture->Show(open ? row.f_Bg : row.f_Mask, kActivityFolder);
}

uint32_t CelebrationBtnCtrl::ButtonID() const {
    SCRIPT_CALLABLE(CelebrationBtnCtrl::ButtonID);
    return m_buttonId;
}

// ---- The page

void UI_ActivityCelebrationWnd::InitWndOnAwake() {
    PATCHABLE(UI_ActivityCelebrationWnd::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    // The demo button is just the pattern for the pool and must not be seen. CreateButtons
    // therefore switches on the buttons that it takes.
    mBtnDemo->GetNode().SetActive(false);
    mBtnCellPool =
        MonoPool<CelebrationBtnCtrl>(Handle<CelebrationBtnCtrl>(mBtnDemo), Handle<Node>(mBtnRoot), {}, false);
    WhenClicked(mTempCloseBtn, Bind(this, &UI_ActivityCelebrationWnd::OnTempClose));
    WhenClicked(mCloseBtn, Bind(this, &UI_ActivityCelebrationWnd::OnClose));
    mTempBg->SetActive(false);
}

void UI_ActivityCelebrationWnd::Listen(Listening& on) {
    PATCHABLE(UI_ActivityCelebrationWnd::Listen, on);
    on.Event(Bind(this, &UI_ActivityCelebrationWnd::OnTurnRound));
    // All the table's flags are listened to from the start, though few may ever be opened;
    // OnEmbeddedChange drops those that are not in mOpenList.
    for (const EmbeddedWindow& embedded : kEmbedded)
        on.Window(embedded.flag, Bind(this, &UI_ActivityCelebrationWnd::OnEmbeddedChange));
}

void UI_ActivityCelebrationWnd::OnReadShow() {
    PATCHABLE(UI_ActivityCelebrationWnd::OnReadShow);
    UIPanelBase::OnReadShow();
    LayOut();
    // The buttons are filled on each show, unlike the layout, because CloseAll gave them back to
    // the pool and their open hours may have changed since.
    CreateButtons();
}

void UI_ActivityCelebrationWnd::LayOut() {
    PATCHABLE(UI_ActivityCelebrationWnd::LayOut);
    const CelebrationInfo* info = CelebrationView::Info();
    // A new list of open activities may have chosen another row: the page follows it.
    if (!info || info->Config == m_laidOut) return;
    const Item_t_activity_celebration& row = *info->Config;
    // Compared by address at the next show, so the pictures and positions are set again when
    // another row is chosen and otherwise left as they are. Without a running celebration the
    // method has already returned and the former layout stays.
    m_laidOut = info->Config;
    mBgCtrl->Show(row.f_Bg, kBackgroundFolder);
    mTitleCtrl->Show(row.f_Title, kActivityFolder);
    mBtnGroupBg->Show(row.f_BtnBgName, kActivityFolder);
    mShowImg->Show(row.f_VerticalDrawing, kActivityFolder);
    Place(mTitleCtrl->GetNode(), info->TitlePos());
    Place(mBtnGroupBg->GetNode(), info->BtnBtnBgPos());
    Place(mShowImg->GetNode(), info->VerticalDrawingPos());
    Place(*mBtnRoot, info->BtnGroupPos());
    Size(mBtnGroupBg->GetNode(), row.f_BtnBgWight, row.f_BtnBgHight);
    Size(mShowImg->GetNode(), row.f_VerticalDrawingWight, row.f_VerticalDrawingHight);
    Size(mTitleCtrl->GetNode(), row.f_TitleWight, row.f_TitleHight);
}

void UI_ActivityCelebrationWnd::CreateButtons() {
    PATCHABLE(UI_ActivityCelebrationWnd::CreateButtons);
    const CelebrationInfo* info = CelebrationView::Info();
    if (!info) return;
    for (const CelebrationBtnConfig* config : info->CurBtnGroup()) {
        CelebrationBtnCtrl& button = mBtnCellPool.GetOne();
        button.Init(*config);
        button.GetNode().SetActive(true);
        const std::string& key = config->Config->f_RpType;
        // The key decides whether the button has a dot at all. An empty key also has to remove a
        // dot, not merely skip making one, since the node may be reused.
        if (!key.empty()) {
            if (const Handle<UI_RedPoint> dot =
                    UI_RedPoint::Create(button.GetNode(), kDotDepth, config->RPPos(), SystemType::Celebration, key)) {
                dot->GetNode().SetLocalPosition(config->RPPos());
                dot->BindFunc(SystemType::Celebration, key);
            }
        } else if (const Handle<Node> dot = button.GetNode().Find("UI_RedPoint")) {
            // A button of the pool may carry the dot of the button it was before.
            dot->Destroy();
        }
        // The handler keeps the id, not the config pointer, so OnClickButton finds the row afresh
        // at the tap and does not depend on this loop's group still being there.
        const uint32_t id = config->Config->f_ID;
        WhenClicked(button.GetNode(), Bind(this, [this, id] { OnClickButton(id); }));
    }
}

void UI_ActivityCelebrationWnd::OnClickButton(uint32_t buttonId) {
    PATCHABLE(UI_ActivityCelebrationWnd::OnClickButton, buttonId);
    const auto& buttons = CelebrationView::BtnConfigDic();
    const auto found = buttons.find(buttonId);
    if (found == buttons.end()) return;
    const CelebrationBtnConfig& config = found->second;
    // The hours are checked at the tap because the picture set by Init may be out of date. A
    // closed button gives a tip and goes no further, whatever its jump type.
    if (!config.IsOpen()) return UIMessageMgr::ShowMessageTips(Engine::Localize("暂未开放"));
    const Item_t_activity_celebration_button_config& row = *config.Config;
    switch (static_cast<ECelebrationJumpType>(row.f_Jump_Type)) {
        case ECelebrationJumpType::eOpenWindow: {
            // The text is a flag name, optionally followed by a bar and an argument. "name|3"
            // opens the window called name with the string "3"; "name" and "name|" both open it
            // without an argument. Parts after the second are ignored.
            const auto parts = Split(row.f_Jump_Config, '|');
            const auto flag = parts.empty() ? std::nullopt : Engine::ParseEnum<UIFlag>(parts[0]);
            if (!flag)
                return Log::Warning("celebration button {} names no window: \"{}\"", row.f_ID, row.f_Jump_Config);
            if (parts.size() > 1 && !parts[1].empty()) return UIManager::ShowUISync(*flag, std::string(parts[1]));
            return UIManager::ShowUISync(*flag);
        }
        // Here the whole text is the function's key; it is not split.
        case ECelebrationJumpType::eOpenFunction: return AppInterface::FunctionOpen->OpenFunction(row.f_Jump_Config);
        case ECelebrationJumpType::eEmbedActivity: {
            const auto type = Engine::ParseEnum<EActivityType>(row.f_Jump_Config);
            if (!type)
                return Log::Warning("celebration button {} names no activity: \"{}\"", row.f_ID, row.f_Jump_Config);
            mTempBg->SetActive(true);
            mTempBgCtrl->Show(row.f_Activity_Bg, kBackgroundFolder);
            // The activity has to be running, since its info supplies the flag that OpenActivity
            // works with. A type that parses but is absent from the dictionary is logged and opens
            // nothing.
            const auto* infos = Clients().CActivity().ActivityInfoDic();
            if (!infos || !infos->contains(*type))
                return Log::Warning("celebration button {}: no {} runs", row.f_ID, Engine::EnumName(*type));
            return OpenActivity(infos->at(*type));
        }
        default: return;
    }
}

void UI_ActivityCelebrationWnd::OpenActivity(const Client::ActivityInfo& info) {
    PATCHABLE(UI_ActivityCelebrationWnd::OpenActivity, info);
    // Must come before mUIFlag is changed: ChangeTag moves aside the window that mUIFlag names,
    // and after the assignment that would be the new one, leaving the old one in view.
    ChangeTag();
    // The flag comes from the activity's row, while the window opened below comes from kEmbedded.
    // Both must name the same window, because OnEmbeddedShown compares the shown flag with mUIFlag
    // and moves a different one aside.
    mUIFlag = Engine::ParseEnum<UIFlag>(info.config->f_Flag).value_or(UIFlag::none);
    const EActivityType type = info.ActivityType();
    const auto embedded = std::ranges::find(kEmbedded, type, &EmbeddedWindow::type);
    if (embedded == std::end(kEmbedded)) return;
    // A window that is already open is brought back to the centre instead of being opened again.
    // Its shade is taken off only if the page opened it.
    if (IsShowing(mUIFlag)) {
        if (std::ranges::count(mOpenList, mUIFlag) != 0) ShowMask(mUIFlag, false);
        return MoveWindow(mUIFlag, kOrigin);
    }
    if (!UIPanelBase::IsDeclared(embedded->flag))
        return Log::Info("the celebration has no window {} yet", Engine::EnumName(embedded->flag));
    // Listed before the window is asked for, so that OnEmbeddedShown knows the flag even if the
    // window appears during the call. A second tap before it appears may list it twice, which does
    // no harm to the membership tests, and std::erase removes all copies.
    mOpenList.push_back(embedded->flag);
    UIManager::ShowUISync(embedded->flag);
}

void UI_ActivityCelebrationWnd::OnEmbeddedShown(UIFlag flag) {
    PATCHABLE(UI_ActivityCelebrationWnd::OnEmbeddedShown, flag);
    if (std::ranges::count(mOpenList, flag) == 0) return;
    ShowMask(flag, false);
    // The flag alone is not enough. If the player taps the bingo button and goes back before the
    // window appears, mUIFlag still names bingo but mTempBg is inactive, so the window goes to
    // mClosePos instead of covering the buttons.
    if (flag != mUIFlag || !mTempBg->IsActiveSelf()) MoveWindow(flag, mClosePos);
}

void UI_ActivityCelebrationWnd::OnEmbeddedChange(UIFlag flag, bool shown) {
    PATCHABLE(UI_ActivityCelebrationWnd::OnEmbeddedChange, flag, shown);
    // One that closed its own way, by its close button, takes its background with it: the page shows its buttons
    // again, not an empty picture with only the way back on it. Its button makes it anew.
    if (shown || std::ranges::count(mOpenList, flag) == 0) return;
    // Taken off the list even when the window was aside, so that the list holds no window that has
    // closed. If it was not the chosen one, the return below leaves the window in view and its
    // background alone.
    std::erase(mOpenList, flag);
    if (flag != mUIFlag) return;
    mUIFlag = UIFlag::none;
    mTempBg->SetActive(false);
}

void UI_ActivityCelebrationWnd::ChangeTag() {
    PATCHABLE(UI_ActivityCelebrationWnd::ChangeTag);
    // Moved and not hidden, so the flag stays in mOpenList and the next tap on its button takes
    // the short way through OpenActivity.
    if (IsShowing(mUIFlag)) MoveWindow(mUIFlag, mClosePos);
}

void UI_ActivityCelebrationWnd::OnTempClose() {
    PATCHABLE(UI_ActivityCelebrationWnd::OnTempClose);
    // mUIFlag is kept on purpose of the next tap: ChangeTag can then still find the window. The
    // inactive background is what marks the page as back at its buttons.
    mTempBg->SetActive(false);
    ChangeTag();
}

void UI_ActivityCelebrationWnd::OnClose() {
    PATCHABLE(UI_ActivityCelebrationWnd::OnClose);
    mBtnCellPool.FreeAll(true);
    Close();
}

void UI_ActivityCelebrationWnd::CloseAll() {
    PATCHABLE(UI_ActivityCelebrationWnd::CloseAll);
    // The list is emptied before the loop and a separate copy is walked. Hiding a window may call
    // OnEmbeddedChange, which erases from mOpenList; it then finds nothing to erase, and the
    // loop's iterators stay valid.
    for (const UIFlag flag : std::exchange(mOpenList, {})) {
        if (!IsShowing(flag)) continue;
        // Position and shade are put back before hiding, because the same window can be opened
        // outside the page, where it must stand in the centre with its shade.
        MoveWindow(flag, kOrigin);
        ShowMask(flag, true);
        UIManager::HideUIWnd(flag);
    }
    mUIFlag = UIFlag::none;
    mTempBg->SetActive(false);
    // The buttons are switched off while the pool still lists them; the list is walked before
    // FreeAll gives them back.
    for (const Handle<CelebrationBtnCtrl>& button : mBtnCellPool.ListData()) {
        if (button) button->GetNode().SetActive(false);
    }
    mBtnCellPool.FreeAll();
}

void UI_ActivityCelebrationWnd::OnTurnRound(const ActivityTurnRoundEventAgrs& event) {
    PATCHABLE(UI_ActivityCelebrationWnd::OnTurnRound, event);
    // This asks for the hiding alone. The windows inside are put back by CloseAll, which OnHideWnd
    // calls, so any way of hiding the page cleans up alike.
    if (ClosesPage(event.ActivityType)) UIManager::HideUIWnd(FlagOf<UI_ActivityCelebrationWnd>());
}

void UI_ActivityCelebrationWnd::OnHideWnd() {
    PATCHABLE(UI_ActivityCelebrationWnd::OnHideWnd);
    CloseAll();
    UIPanelBase::OnHideWnd();
}

}  // namespace Modules::UI
