/*
 * Hosts the build and travel panels over one shared background and passes the yacht's events on to
 * them. Opening takes two steps: OnShow notes the tab, keeps the window invisible and asks for the
 * travel information, and the answer marks it ready. OnReadShow then prepares the travel panel and
 * opens the noted tab. Later tab choices go through OnTagManagerChoose, which sets the background
 * and shows the panel.
 */
#include "features/yacht/ui/UI_YachtWnd.h"

#include "commons/hud/HUDFunctions.h"
#include "commons/items/ui/UI_CommonCurrency.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Strings.h"
#include "engine/text/Localization.h"
#include "engine/ui/pointer/Listener.h"
#include "features/yacht/ClientYacht.h"
#include "features/yacht/YachtEvents.h"
#include "features/yacht/ui/UI_YachtBuildCtrl.h"
#include "features/yacht/ui/UI_YachtTravelCtrl.h"
#include "resources/update/PackageConfig.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/widgets/UI_TagManager.h"
#include "ui/window/Listening.h"
#include "ui/window/UIDefined.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

using namespace Event;

constexpr const char* kBuildBackground = "UI_YachtBG";

/// A text that does not read as a number opens the tab 0, which shows nothing new.
int TabIn(const YachtOpening& opening) {
    // The variant holds either a number or a text, so whatever is not an int can be read as a
    // string. The text "2" gives 2, the travel tab.
    if (const int* number = std::get_if<int>(&opening)) return *number;
    return TryParse<int>(std::get<std::string>(opening)).value_or(0);
}

/// What the main screen opens again once the player is back from a travel's dance.
const HUDEntry kTravelEntry =
    HUDEntry::Of(HUDIconEnum::Yacht_Travel, {.open = [] { UI_YachtWnd::CreateWnd(UI_YachtWnd::kTravelTab); }});
/// What the club's window opens with its yacht button.
const HUDEntry kBuildEntry =
    HUDEntry::Of(HUDIconEnum::Yacht_Build, {.open = [] { UI_YachtWnd::CreateWnd(UI_YachtWnd::kBuildTab); }});

}  // namespace

WINDOW(UI_YachtWnd, ui_yacht);

// The number is wrapped as a YachtOpening, the form in which OnShow receives it and TabIn reads
// it.
void UI_YachtWnd::CreateWnd(int currTagIndex) {
    PATCHABLE_STATIC(UI_YachtWnd::CreateWnd, currTagIndex);
    UIManager::Show<UI_YachtWnd>(YachtOpening(currTagIndex));
}

void UI_YachtWnd::InitWndOnAwake() {
    PATCHABLE(UI_YachtWnd::InitWndOnAwake);
    WhenClicked(topCtrl->BtnBack(), Bind(this, [this] { Close(); }));
    tagManager->onChooseHandle.Add(Bind(this, &UI_YachtWnd::OnTagManagerChoose));
    // The travel is not offered where the store's review must not see it.
    tagManager->SetTagStatus(kTravelTab, !PackageConfig::Current().IosState);
}

void UI_YachtWnd::Listen(Listening& on) {
    PATCHABLE(UI_YachtWnd::Listen, on);
    // The event type is spelled out wherever the handler takes no argument, since it could not be
    // told from the handler. OnYachtTravelRes takes its event and needs no such help.
    on.Event<YachtBuildResEventArgs>(Bind(this, [this] { buildCtrl->YachtBuildRes(); }));
    on.Event<YachtBuildFailEventArgs>(Bind(this, [this] { buildCtrl->YachtBuildFail(); }));
    on.Event<NotifyUpdateYachtLevelEventArgs>(Bind(this, [this] { buildCtrl->RefreshUI(); }));
    on.Event<GetTravelInfoResEventArgs>(Bind(this, &UI_YachtWnd::OnGetTravelInfoRes));
    on.Event<YachtSupplyResEventArgs>(Bind(this, &UI_YachtWnd::OnYachtSupplyRes));
    on.Event(Bind(this, &UI_YachtWnd::OnYachtTravelRes));
    on.Event<YachtSyncTravelInfoEventArgs>(Bind(this, &UI_YachtWnd::OnSyncTravelInfo));
}

void UI_YachtWnd::OnShow(const YachtOpening* opening) {
    PATCHABLE(UI_YachtWnd::OnShow, opening);
    // Without an opening the tab of the last request is used again. Choosing a tab in the window
    // does not change currIndex.
    if (opening) currIndex = TabIn(*opening);
    // Invisible until the travel information has come, so that the last visit's travel is never seen.
    set_ReadyShow(false);
    // The build picture is loaded whatever tab was asked for; if it is the travel tab,
    // OnTagManagerChoose replaces it once the window is ready.
    LoadTxBg(kBuildBackground);
    // Only the build panel is prepared this early. The travel panel waits for OnReadShow, when the
    // travel information is there to be read.
    buildCtrl->InitUI();
    Clients().CYacht().SendGetTravelInfo();
}

void UI_YachtWnd::OnGetTravelInfoRes() {
    PATCHABLE(UI_YachtWnd::OnGetTravelInfoRes);
    set_ReadyShow(true);
}

void UI_YachtWnd::OnReadShow() {
    PATCHABLE(UI_YachtWnd::OnReadShow);
    OpenedWith::OnReadShow();
    travelCtrl->InitUI();
    tagManager->SetSelectedIndex(currIndex);
    // Called directly as well, so that the panel and its background appear without relying on the
    // tab bar to report a selection made from code.
    OnTagManagerChoose(currIndex);
}

void UI_YachtWnd::OnHideWnd() {
    PATCHABLE(UI_YachtWnd::OnHideWnd);
    travelCtrl->HideUI();
    OpenedWith::OnHideWnd();
}

// Any index other than the two tabs, such as the 0 of an unreadable text, leaves both background
// and panels as they are.
void UI_YachtWnd::OnTagManagerChoose(int index) {
    PATCHABLE(UI_YachtWnd::OnTagManagerChoose, index);
    if (index == kTravelTab) {
        // The travel's background depends on the place chosen in its panel, so the window hands
        // itself over and lets the panel pick the picture.
        travelCtrl->ChangeTxBg(*this);
        travelCtrl->ShowUI();
    } else if (index == kBuildTab) {
        LoadTxBg(kBuildBackground);
        buildCtrl->ShowUI();
    }
}

void UI_YachtWnd::LoadTxBg(const std::string& txName) {
    PATCHABLE(UI_YachtWnd::LoadTxBg, txName);
    // The previous picture is cleared first, so it does not linger while the new one is shown.
    CleanTxBg();
    txBg->Show(txName, UIDefined::Str_BGTxFolderName);
}

void UI_YachtWnd::CleanTxBg() {
    PATCHABLE(UI_YachtWnd::CleanTxBg);
    txBg->Clear();
}

void UI_YachtWnd::OnYachtSupplyRes() {
    PATCHABLE(UI_YachtWnd::OnYachtSupplyRes);
    UIMessageMgr::ShowMessageTips(Localize("加油成功!"));
    travelCtrl->OnYachtSupplyRes();
}

// A quick travel is played without leaving the window, so the plan is redrawn here; answers to
// other travels are ignored.
void UI_YachtWnd::OnYachtTravelRes(const YachtTravelResEventArgs& event) {
    PATCHABLE(UI_YachtWnd::OnYachtTravelRes, event);
    if (event.IsQuickTravel) travelCtrl->ShowPlan();
}

void UI_YachtWnd::OnSyncTravelInfo() {
    PATCHABLE(UI_YachtWnd::OnSyncTravelInfo);
    // The place is read from the yacht client, not from the event, so the client must already hold
    // the new travel when the event fires. Without a travel the places stay as they are.
    const auto travel = Clients().CYacht().CurrYachtTravelInfo;
    if (travel) travelCtrl->ResetCity(travel->m_nPlaceID);
}

}  // namespace Modules::UI
