/// Opens, hides, reuses and destroys windows by their flag. There is no window stack: an opening names the window to
/// hide after it, and each window remembers where it was opened from.
#pragma once

#include "core/Singleton.h"
#include "engine/base/OrderedMap.h"
#include "ui/window/UIPanelBase.h"

class UITemplateAssetBundleItem;

namespace Modules::UI {

class UIManager final : public Object, public Singleton<UIManager> {
public:
    /// Hears true after the window has been shown and false after it has been hidden.
    using Listener = Action<UIFlag, bool>;

    UIManager();
    ~UIManager() override;

    /// Starts an opening, which holds the wait mask until it ends. A window that is showing is left as it is.
    static void ShowUISync(UIFlag showID, std::any exData = {});
    static void ShowUISync(UIFlag showID, UIFlag preID, std::any exData, UIFlag hideID);
    static void ShowUISync(UIFlag showID, UIFlag preID, bool bReturn, std::any exData, UIFlag hideID);
    /// An opening to wait for. The routine ends when the opening has ended, failed or been cancelled.
    static Routine ShowUIAsync(UIFlag showID, std::any exData = {}, UIFlag hideID = UIFlag::none);
    /// Loads and makes a window that is not showing, under the caller's own wait (a loading screen), so that its first
    /// opening only shows it. The routine ends when the window has been made or could not be; one that could not is
    /// left to its opening, which reports it. A window that is showing, or has been made, is left as it is.
    static Routine MakeAhead(UIFlag flag);
    /// Opens a window with its own record (`ui/window/OpenedWith.h`), which its `OnShow` receives.
    template <class Window>
    static void Show(typename Window::Opening opening, UIFlag preID = UIFlag::none, UIFlag hideID = UIFlag::none) {
        ShowUISync(FlagOf<Window>(), preID, false, std::any(std::move(opening)), hideID);
    }
    template <class Window>
    static Routine ShowAsync(typename Window::Opening opening, UIFlag hideID = UIFlag::none) {
        return ShowUIAsync(FlagOf<Window>(), std::any(std::move(opening)), hideID);
    }
    /// Also cancels the window's opening.
    static void HideUIWnd(UIFlag hideID);
    /// Destroys every window, with the masks, routines and listeners. The message windows stay.
    static void CleanAllWnd();
    static void LoadMsgUI();

    /// Empty unless the window is showing and loaded.
    static Handle<UIPanelBase> GetUIWnd(UIFlag uiID);
    /// A window counts as showing from the start of its opening.
    bool IsUIShowing(UIFlag uiID) const;
    static bool ContainsShowing(UIFlag uiFlag);
    static int ShowingCount();
    void HideWndSync(UIFlag hideID);

    static void RegisterListener_ChangeUIState(UIFlag ui, Listener callback);
    static void RemoveListener_ChangeUIState(UIFlag ui, const Listener& callback);

private:
    class UIPack;
    using PackMap = OrderedMap<UIFlag, Owned<UIPack>>;

    RoutineHandle Open(UIFlag showID, UIWndData data, UIFlag hideID);
    Routine ShowWndAsync(Handle<UIPack> pack, UIWndData data, UIFlag hideID);
    RoutineHandle StartMaking(UIFlag flag);
    Routine MakeWnd(Handle<UIPack> pack);
    void CleanAllWndSync();
    void LoadUIMsgObj(UIFlag flag);
    void NotifyListeners(UIFlag flag, bool shown);

    PackMap m_dicShowing;
    PackMap m_dicHideing;
    std::unordered_map<UIFlag, std::vector<Listener>> dicUIAction;
    std::vector<Listener> m_notifying;
    std::unordered_map<UIFlag, Owned<UITemplateAssetBundleItem>> msgUIAssets;
    std::unordered_map<UIFlag, Handle<Node>> dicMsgPanel;
};

}  // namespace Modules::UI
