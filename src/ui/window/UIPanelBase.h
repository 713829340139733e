/// The base of every managed window, on the root node of its layout. The window manager calls, in this order:
///
///     InitWndOnAwake (once), OnShowWnd, OnShowWndCoroutine, [waits for ReadyShow], OnReadShow, InitWndOnStart (once)
///     ... OnHideWnd
///
/// The window's node is inactive from before `OnShowWnd` until `OnReadShow`, and a hidden window is kept for reuse.
/// What a window listens to while it shows it states once, in `Listen` (see `ui/window/Listening.h`); a window opened
/// with data derives from `OpenedWith<Record>` (`ui/window/OpenedWith.h`). Its flag, which also names its layout, it
/// states once too, beside its code:
///
///     WINDOW(UI_RoomWait, ui_room_wait);     // in place of REFLECT
#pragma once

#include "core/event/IEventModule.h"
#include "engine/scene/Node.h"
#include "engine/ui/WidgetTypes.h"
#include "ui/window/UIWndData.h"
#include "ui/window/WindowEvents.h"

namespace Modules::UI {

class Listening;

class UIPanelBase : public Component {
    REFLECTED(UIPanelBase, Component)

    UIFlag UIID();
    /// The window that this one was opened from.
    UIFlag PreUIID() const;
    /// A window that waits for data clears this in `OnShowWnd` and sets it when the data has arrived.
    bool ReadyShow() const;
    void set_ReadyShow(bool ready);
    /// Whether it covers the screen, so that nothing beneath it needs to be drawn.
    bool IsFullScreenUI() const;
    /// Whether a full-screen window over it has switched its drawing off: the player does not see it.
    bool IsCoveredByFullScreen() const;

    /// Overrides call this first.
    virtual void OnShowWnd(const UIWndData& data);
    /// Runs to its end before the window may appear.
    virtual Routine OnShowWndCoroutine();
    /// The window has just become visible.
    virtual void OnReadShow();
    virtual void OnHideWnd();
    virtual void SetActiveByRoot(bool state);
    virtual void ResetUIData();

    void Close();
    /// Draws again, whatever full-screen window switched its drawing off: for a window that is brought back in front of
    /// one that still shows, as the activity hub brings a page back that it had parked while a full-screen page opened.
    void ResetRenderComponents();

    /// The flag of a window class, `none` when no `WINDOW` line names one.
    static UIFlag DeclaredFlag(const Class& window);
    /// Whether a `WINDOW` line names a class for the flag, so that it can be opened.
    static bool IsDeclared(UIFlag flag);
    /// What a `WINDOW` line makes.
    struct Declaration {
        Declaration(const Class& window, UIFlag flag);
    };

    /// The same binding of one of this window's own operations, but called only while the window shows: once it has
    /// been hidden (or is gone, or has not shown yet), the call does nothing. For replies to what the window asked.
    template <class Function>
    Binding<Function> WhileShown(Binding<Function> binding) const {
        binding.owner = ShowingOf(binding.owner);
        return binding;
    }

protected:
    virtual void InitWndOnAwake();
    virtual void InitWndOnStart();
    /// Opens the window's subscriptions, those of `Listen`, as it shows; `RemoveMessage` ends all of them at once.
    virtual void RegisterMessage() final;
    virtual void RemoveMessage() final;
    /// States what the window listens to while it shows.
    virtual void Listen(Listening& on);
    /// Sets `m_UIID` to the flag that the window's `WINDOW` line names.
    virtual void SetWndFlag();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    UIFlag m_UIID = UIFlag::none;
    UIFlag m_PreUIID = UIFlag::none;
    /// Set by a window that takes no part in the full-screen handling: it keeps drawing under full-screen windows.
    bool m_keepsDrawingUnderFullScreen = false;

private:
    friend class UIManager;  // which ends the showing of a window that it hides, whatever the overrides do

    Lifeline ShowingOf(Lifeline owner) const;
    /// The last step of `OnShowWnd`: hands the opening's data to a window that takes some.
    virtual void ShowOpening(const std::any& data);
    void OnMessengerChangeEnable(const FullScreenUIEnableEvent& event);
    void OnMessengerRefreshEnable(const FullScreenUIEnableRefresh& event);
    void RefreshRenderComponents();
    void EnableRenderComponents(bool isEnable);

    bool m_bReadyShow = false;
    bool m_isFullScreenUI = false;
    UIFlag m_CacheFromUIFlag = UIFlag::none;  // the full-screen window that switched this one's drawing off
    bool m_isNeedRefreshRender = false;
    bool m_isEnableRender = true;
    Lifespan m_showing;
    FIELDS(m_UIID, m_PreUIID, m_bReadyShow, m_isFullScreenUI)
};

}  // namespace Modules::UI

namespace Modules::UI {

/// The flag of a window class, for its opener: `UIManager::ShowUISync(FlagOf<UI_RoomInviteWnd>())`.
template <class Window>
UIFlag FlagOf() {
    return UIPanelBase::DeclaredFlag(Window::StaticClass());
}

}  // namespace Modules::UI

/// Declares a window class with the flag that names it and its layout, in place of `REFLECT`.
#define WINDOW(Name, Flag) \
    REFLECT(Name);         \
    static const ::Modules::UI::UIPanelBase::Declaration ENGINE_UNIQUE(window)(Name::StaticClass(), UIFlag::Flag)
