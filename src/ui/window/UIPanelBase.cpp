/*
 * Gives every window its flag, its subscriptions and its part in full-screen covering. `WINDOW`
 * lines fill two tables before main, one from class to flag and one back, and a window looks its
 * flag up by its class. Showing it resets its drawing, opens its subscriptions and hands over the
 * opening's data; hiding it ends the subscriptions together. While subscribed, it notes which
 * full-screen window covers it and switches its renderers and panels when the refresh event
 * follows.
 */
#include "ui/window/UIPanelBase.h"

#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

#include "core/script/Patchable.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Panel.h"
#include "ui/window/Listening.h"
#include "ui/window/OpenedWith.h"
#include "ui/window/UIManager.h"
#include "ui/window/WindowShownHook.h"

namespace Modules::UI {
namespace {

/// These draw over full-screen windows too.
bool IsGuideWindow(UIFlag flag) {
    return flag == UIFlag::ui_guid || flag == UIFlag::ui_guid_discription || flag == UIFlag::ui_first_guid_dance ||
           flag == UIFlag::ui_vos_guide;
}

// Created on first use, because the declarations that fill it are static objects in many source
// files, whose order of construction is not fixed. A plain global might not exist yet when the
// first of them runs.
std::unordered_map<const Class*, UIFlag>& Declared() {
    static std::unordered_map<const Class*, UIFlag> flags;
    return flags;
}

std::unordered_map<UIFlag, const Class*>& DeclaredWindows() {
    static std::unordered_map<UIFlag, const Class*> windows;
    return windows;
}

}  // namespace

REFLECT(UIPanelBase);

UIPanelBase::Declaration::Declaration(const Class& window, UIFlag flag) {
    // A flag names one window and its layout, so a second class under it is a mistake in the source. This runs before
    // main, where nothing else is set up yet, so it says so on the error stream and stops.
    const auto [first, isNew] = DeclaredWindows().emplace(flag, &window);
    if (!isNew && first->second != &window) {
        fmt::print(stderr, "{} and {} are both declared as the window {}\n", first->second->Name(), window.Name(),
                   EnumName(flag));
        std::abort();
    }
    Declared()[&window] = flag;
}

bool UIPanelBase::IsDeclared(UIFlag flag) {
    PATCHABLE_STATIC(UIPanelBase::IsDeclared, flag);
    return DeclaredWindows().contains(flag);
}

UIFlag UIPanelBase::DeclaredFlag(const Class& window) {
    PATCHABLE_STATIC(UIPanelBase::DeclaredFlag, window);
    const auto entry = Declared().find(&window);
    return entry == Declared().end() ? UIFlag::none : entry->second;
}

void UIPanelBase::SetWndFlag() {
    PATCHABLE(UIPanelBase::SetWndFlag);
    // Looks up the exact class of the object, so a class derived from a declared window does not
    // inherit its flag and needs a `WINDOW` line of its own.
    m_UIID = DeclaredFlag(GetClass());
    if (m_UIID == UIFlag::none) Log::Error("{} is a window that no WINDOW line names", GetClass().Name());
}

UIFlag UIPanelBase::UIID() {
    PATCHABLE(UIPanelBase::UIID);
    if (m_UIID == UIFlag::none) SetWndFlag();
    return m_UIID;
}

UIFlag UIPanelBase::PreUIID() const {
    SCRIPT_CALLABLE(UIPanelBase::PreUIID);
    return m_PreUIID;
}

bool UIPanelBase::ReadyShow() const {
    SCRIPT_CALLABLE(UIPanelBase::ReadyShow);
    return m_bReadyShow;
}

void UIPanelBase::set_ReadyShow(bool ready) {
    PATCHABLE(UIPanelBase::set_ReadyShow, ready);
    m_bReadyShow = ready;
}

bool UIPanelBase::IsFullScreenUI() const {
    SCRIPT_CALLABLE(UIPanelBase::IsFullScreenUI);
    return m_isFullScreenUI;
}

bool UIPanelBase::IsCoveredByFullScreen() const {
    PATCHABLE(UIPanelBase::IsCoveredByFullScreen);
    // Turns true with the change event, a little before the refresh event really stops the
    // drawing.
    return m_CacheFromUIFlag != UIFlag::none;
}

void UIPanelBase::OnCreate() {
    PATCHABLE(UIPanelBase::OnCreate);
    SetWndFlag();
    InitWndOnAwake();
}

void UIPanelBase::OnFirstFrame() {
    PATCHABLE(UIPanelBase::OnFirstFrame);
    InitWndOnStart();
}

void UIPanelBase::OnDestroy() {
    PATCHABLE(UIPanelBase::OnDestroy);
    m_showing.End();
}

void UIPanelBase::InitWndOnAwake() {
    PATCHABLE(UIPanelBase::InitWndOnAwake);
}

void UIPanelBase::InitWndOnStart() {
    PATCHABLE(UIPanelBase::InitWndOnStart);
}

void UIPanelBase::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UIPanelBase::OnShowWnd, data);
    // A hidden window hears no events. If it was hidden while covered and the covering window
    // closed afterwards, it missed the notice to draw again and would come back blank without
    // this.
    ResetRenderComponents();
    RegisterMessage();
    if (!data.IsReturn()) m_PreUIID = data.PreUIID();
    // Ready by default, after the pack has cleared the flag. An override that waits for data must
    // clear it after calling this base method, or its change is overwritten here.
    m_bReadyShow = true;
    ShowOpening(data.ExData());
}

Routine UIPanelBase::OnShowWndCoroutine() {
    PATCHABLE_ROUTINE(UIPanelBase::OnShowWndCoroutine);
    co_await NextFrame();
}

void UIPanelBase::OnReadShow() {
    PATCHABLE(UIPanelBase::OnReadShow);
    WindowShownHook::Fire(UIID());
}

void UIPanelBase::OnHideWnd() {
    PATCHABLE(UIPanelBase::OnHideWnd);
    RemoveMessage();
}

void UIPanelBase::SetActiveByRoot(bool state) {
    PATCHABLE(UIPanelBase::SetActiveByRoot, state);
    if (IsAlive()) GetNode().SetActive(state);
}

void UIPanelBase::ResetUIData() {
    PATCHABLE(UIPanelBase::ResetUIData);
}

void UIPanelBase::Close() {
    PATCHABLE(UIPanelBase::Close);
    // Goes through the manager, which also moves the pack to the hidden windows and tells the
    // listeners; switching the node off alone would leave the window counted as showing.
    UIManager::HideUIWnd(UIID());
}

// Everything subscribed here is bound to the showing, so that ending the showing ends every subscription.
void UIPanelBase::RegisterMessage() {
    PATCHABLE(UIPanelBase::RegisterMessage);
    Listening on(*this, m_showing.Begin());
    if (!m_keepsDrawingUnderFullScreen) {
        on.Event(Bind(this, &UIPanelBase::OnMessengerChangeEnable));
        on.Event(Bind(this, &UIPanelBase::OnMessengerRefreshEnable));
    }
    Listen(on);
}

void UIPanelBase::RemoveMessage() {
    PATCHABLE(UIPanelBase::RemoveMessage);
    m_showing.End();
}

void UIPanelBase::Listen(Listening& on) {
    PATCHABLE(UIPanelBase::Listen, on);
}

void UIPanelBase::ShowOpening(const std::any& data) {
    PATCHABLE(UIPanelBase::ShowOpening, data);
}

Lifeline UIPanelBase::ShowingOf(Lifeline owner) const {
    PATCHABLE(UIPanelBase::ShowingOf, owner);
    // The showing ends with this window, not with another object, which could be gone while this window shows.
    if (owner != GetLifeline()) Fail("{} can only scope its own operations to its showing", EnumName(m_UIID));
    return m_showing.Current();
}

// Remembers only the first full-screen window that covers this one. If F opens and then G, the
// record stays F: the closing of G is ignored, and the closing of F resets it to `none` and asks
// for drawing again.
void UIPanelBase::OnMessengerChangeEnable(const FullScreenUIEnableEvent& event) {
    PATCHABLE(UIPanelBase::OnMessengerChangeEnable, event);
    if (IsGuideWindow(m_UIID) || event.ByUIFlag == m_UIID) return;
    if (event.IsEnable) {
        if (event.ByUIFlag != m_CacheFromUIFlag) return;
        m_CacheFromUIFlag = UIFlag::none;
    } else if (m_CacheFromUIFlag == UIFlag::none) {
        m_CacheFromUIFlag = event.ByUIFlag;
    }
    // Only noted here and applied by the refresh event. A full-screen window sends that one after
    // it has appeared, so what lies beneath keeps drawing until it is really covered.
    m_isNeedRefreshRender = true;
    m_isEnableRender = event.IsEnable;
}

void UIPanelBase::OnMessengerRefreshEnable(const FullScreenUIEnableRefresh& event) {
    PATCHABLE(UIPanelBase::OnMessengerRefreshEnable, event);
    RefreshRenderComponents();
}

void UIPanelBase::ResetRenderComponents() {
    PATCHABLE(UIPanelBase::ResetRenderComponents);
    // Forgets the covering window too, so its later closing no longer matches and is ignored.
    m_CacheFromUIFlag = UIFlag::none;
    m_isNeedRefreshRender = true;
    m_isEnableRender = true;
    RefreshRenderComponents();
}

void UIPanelBase::RefreshRenderComponents() {
    PATCHABLE(UIPanelBase::RefreshRenderComponents);
    // Clears the request as it reads it, so a refresh that changes nothing for this window does
    // not walk its tree.
    if (std::exchange(m_isNeedRefreshRender, false)) EnableRenderComponents(m_isEnableRender);
}

void UIPanelBase::EnableRenderComponents(bool isEnable) {
    PATCHABLE(UIPanelBase::EnableRenderComponents, isEnable);
    // Sets them all alike and remembers no earlier states: a renderer that the window had disabled
    // itself is enabled again by the next showing or uncovering.
    for (Renderer* renderer : GetNode().GetComponentsInTree<Renderer>()) renderer->SetEnabled(isEnable);
    for (Panel* panel : GetNode().GetComponentsInTree<Panel>()) panel->SetEnabled(isEnable);
}

namespace Detail {

void ReportOtherData(UIFlag window, const std::type_info& wanted, const std::type_info& given) {
    Log::Error("{} takes {} but was opened with {}", EnumName(window), ShortName(wanted), ShortName(given));
}

}  // namespace Detail

}  // namespace Modules::UI
