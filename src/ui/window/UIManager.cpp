/*
 * Keeps each managed window in a pack that lies in one of two maps, showing or hidden, and moves
 * it between them. An opening puts the pack among the showing ones at once, then runs as a routine
 * that loads the window if needed, shows it, tells the listeners and, a frame later, hides the
 * window named to go. Hiding cancels an unfinished opening and keeps the pack for reuse; cleaning
 * up destroys the packs of both maps. Message windows bypass the packs and have maps of their own.
 */
#include "ui/window/UIManager.h"

#include "core/script/Patchable.h"
#include "engine/base/Log.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/reddot/LittleRedPointWidget.h"
#include "ui/reddot/UI_RedPoint.h"
#include "ui/window/UICoroutine.h"
#include "ui/window/UIPack.h"

namespace Modules::UI {
namespace {

constexpr std::array kMessageWindows{UIFlag::ui_message_loading,    UIFlag::ui_message_box,
                                     UIFlag::ui_message_tips,       UIFlag::ui_message_wait,
                                     UIFlag::ui_system_message_box, UIFlag::ui_message_marquee,
                                     UIFlag::ui_function_message_box};

// Moves the pack out before erasing its entry, which would otherwise destroy it. An absent flag
// gives null: `Open` tests for that, while the other callers take a flag they expect to be there.
template <class Map>
typename Map::mapped_type Take(Map& packs, UIFlag flag) {
    auto entry = packs.find(flag);
    if (entry == packs.end()) return nullptr;
    auto pack = std::move(entry.value());
    packs.erase(entry);
    return pack;
}

}  // namespace

UIManager::UIManager() = default;

UIManager::~UIManager() = default;

void UIManager::ShowUISync(UIFlag showID, std::any exData) {
    PATCHABLE_STATIC(UIManager::ShowUISync, showID, exData);
    ShowUISync(showID, UIFlag::none, false, std::move(exData), UIFlag::none);
}

void UIManager::ShowUISync(UIFlag showID, UIFlag preID, std::any exData, UIFlag hideID) {
    PATCHABLE_STATIC(UIManager::ShowUISync, showID, preID, exData, hideID);
    ShowUISync(showID, preID, false, std::move(exData), hideID);
}

// With `bReturn` false the window records `preID` as the one it was opened from; with true it
// keeps its earlier record. The shorter overloads pass false, so opening with a flag and data
// alone resets that record to `none`.
void UIManager::ShowUISync(UIFlag showID, UIFlag preID, bool bReturn, std::any exData, UIFlag hideID) {
    PATCHABLE_STATIC(UIManager::ShowUISync, showID, preID, bReturn, exData, hideID);
    Instance().Open(showID, {preID, bReturn, std::move(exData)}, hideID);
}

// The opening runs on the window host even so: were the caller stopped, it would be left half done.
Routine UIManager::ShowUIAsync(UIFlag showID, std::any exData, UIFlag hideID) {
    PATCHABLE_STATIC_ROUTINE(UIManager::ShowUIAsync, showID, exData, hideID);
    co_await Instance().Open(showID, {UIFlag::none, false, std::move(exData)}, hideID);
}

RoutineHandle UIManager::Open(UIFlag showID, UIWndData data, UIFlag hideID) {
    PATCHABLE(UIManager::Open, showID, data, hideID);
    // A window that is still loading counts as showing, so a second request is dropped together
    // with its data and `hideID`: asking for A with B to hide, while A is already there, leaves B
    // on the screen.
    if (m_dicShowing.contains(showID)) return {};

    Owned<UIPack> kept = Take(m_dicHideing, showID);
    UIPack& pack = *(m_dicShowing[showID] = kept ? std::move(kept) : MakeOwned<UIPack>(showID));
    // Raises the wait mask before the routine starts. The routine is owned by this lifeline, so
    // hiding the window, which ends the lifeline, also cancels an opening that is still waiting.
    const Lifeline opening = pack.BeginOpening();
    return UICoroutine::uiCoroutine().StartRoutine(ShowWndAsync(pack, std::move(data), hideID).OwnedBy(opening));
}

Routine UIManager::ShowWndAsync(Handle<UIPack> pack, UIWndData data, UIFlag hideID) {
    PATCHABLE_ROUTINE(UIManager::ShowWndAsync, pack, data, hideID);
    const UIFlag showID = pack->m_UIFlag;
    if (!pack->UIWnd) co_await pack->PrepareUI();
    if (!pack->UIWnd) {
        Log::Error("QuarnUIManager UIPack.Show,  UIWnd can not be null: {}", EnumName(showID));
        // Nothing was shown, so listeners hear that it is not, and the window named to hide stays.
        Take(m_dicShowing, showID)->Destory();
        NotifyListeners(showID, false);
        co_return;
    }

    try {
        co_await pack->Show(std::move(data));
    } catch (const std::exception& error) {
        Log::Error("UIManager ShowWndAsync, {} could not be shown: {}", EnumName(showID), error.what());
        HideWndSync(showID);
        co_return;
    }
    NotifyListeners(showID, true);
    co_await NextFrame();
    // Ends the lifeline that owns this very routine, so it has to come after the last wait, and
    // nothing below it may suspend.
    pack->EndOpening();
    HideWndSync(hideID);
}

// The making runs on the window host, as an opening does, so that destroying all windows ends it too.
Routine UIManager::MakeAhead(UIFlag flag) {
    PATCHABLE_STATIC_ROUTINE(UIManager::MakeAhead, flag);
    co_await Instance().StartMaking(flag);
}

RoutineHandle UIManager::StartMaking(UIFlag flag) {
    PATCHABLE(UIManager::StartMaking, flag);
    if (m_dicShowing.contains(flag) || m_dicHideing.contains(flag)) return {};
    UIPack& pack = *(m_dicHideing[flag] = MakeOwned<UIPack>(flag));
    return UICoroutine::uiCoroutine().StartRoutine(MakeWnd(pack));
}

Routine UIManager::MakeWnd(Handle<UIPack> pack) {
    PATCHABLE_ROUTINE(UIManager::MakeWnd, pack);
    co_await pack->PrepareUI();
    if (!pack || pack->UIWnd) co_return;
    // Not kept, so that its opening loads it again and reports what is wrong.
    const auto entry = m_dicHideing.find(pack->m_UIFlag);
    // Destroys the pack only if the hidden map still holds this same one. An opening may have
    // moved it to the showing map during the wait, and `ShowWndAsync` then deals with the failure.
    if (entry != m_dicHideing.end() && entry->second.get() == pack.Get()) Take(m_dicHideing, pack->m_UIFlag)->Destory();
}

void UIManager::HideUIWnd(UIFlag hideID) {
    PATCHABLE_STATIC(UIManager::HideUIWnd, hideID);
    Instance().HideWndSync(hideID);
}

void UIManager::HideWndSync(UIFlag hideID) {
    PATCHABLE(UIManager::HideWndSync, hideID);
    const auto entry = m_dicShowing.find(hideID);
    // A flag that is not showing is ignored, which lets an opening without a `hideID` pass through
    // here. The second test stops a window that closes itself from its own `OnHideWnd`.
    if (entry == m_dicShowing.end() || entry->second->IsHiding()) return;

    // A handle instead of the iterator, because the handlers that `Hide` runs may open or close
    // windows and so change the map.
    const Handle<UIPack> pack = entry->second.get();
    pack->Hide();
    if (!pack) return;  // hiding it destroyed all windows
    // Moved before the notice, so that a listener finds the window no longer showing and can open
    // it again at once.
    m_dicHideing[hideID] = Take(m_dicShowing, hideID);
    NotifyListeners(hideID, false);
}

void UIManager::CleanAllWnd() {
    PATCHABLE_STATIC(UIManager::CleanAllWnd);
    UIMessageMgr::ShowMsgWait(false, true);
    UIMessageMgr::ShowMsgEmptyMask(false);
    UICoroutine::uiCoroutine().StopAllRoutines();
    Instance().CleanAllWndSync();
}

void UIManager::CleanAllWndSync() {
    PATCHABLE(UIManager::CleanAllWndSync);
    // Both maps are emptied before a pack is destroyed, because `Destory` runs hide handlers. A
    // handler that closes a window then finds no entry, and a window that it opens goes into the
    // new map, which the loops below do not touch.
    const PackMap showing = std::exchange(m_dicShowing, PackMap());
    const PackMap hidden = std::exchange(m_dicHideing, PackMap());
    dicUIAction.clear();
    for (const auto& [flag, pack] : showing) pack->Destory();
    for (const auto& [flag, pack] : hidden) pack->Destory();
}

void UIManager::LoadMsgUI() {
    PATCHABLE_STATIC(UIManager::LoadMsgUI);
    for (const UIFlag flag : kMessageWindows) Instance().LoadUIMsgObj(flag);
    LittleRedPointWidget::LoadTemplate();
    UI_RedPoint::LoadTemplate();
}

void UIManager::LoadUIMsgObj(UIFlag flag) {
    PATCHABLE(UIManager::LoadUIMsgObj, flag);
    // The loader stays in the map even when its load fails, so another `LoadMsgUI` neither repeats
    // a load nor retries a failed one.
    if (msgUIAssets.contains(flag)) return;
    UITemplateAssetBundleItem& loader = *(msgUIAssets[flag] = MakeOwned<UITemplateAssetBundleItem>(flag));
    loader.Load(Bind(this, [this, flag, &loader] {
        if (!loader.Template) return Log::Error("UIManager LoadUIMsgObj, there is no window {}", EnumName(flag));
        Node& window = loader.AddToWindowPanel();
        window.SetActive(true);
        dicMsgPanel[flag] = window;
    }));
}

Handle<UIPanelBase> UIManager::GetUIWnd(UIFlag uiID) {
    PATCHABLE_STATIC(UIManager::GetUIWnd, uiID);
    const auto entry = Instance().m_dicShowing.find(uiID);
    return entry == Instance().m_dicShowing.end() ? nullptr : entry->second->UIWnd;
}

bool UIManager::IsUIShowing(UIFlag uiID) const {
    PATCHABLE(UIManager::IsUIShowing, uiID);
    return uiID != UIFlag::none && m_dicShowing.contains(uiID);
}

bool UIManager::ContainsShowing(UIFlag uiFlag) {
    PATCHABLE_STATIC(UIManager::ContainsShowing, uiFlag);
    return Instance().m_dicShowing.contains(uiFlag);
}

int UIManager::ShowingCount() {
    PATCHABLE_STATIC(UIManager::ShowingCount);
    return static_cast<int>(Instance().m_dicShowing.size());
}

void UIManager::RegisterListener_ChangeUIState(UIFlag ui, Listener callback) {
    PATCHABLE_STATIC(UIManager::RegisterListener_ChangeUIState, ui, callback);
    std::vector<Listener>& listeners = Instance().dicUIAction[ui];
    // Emptied listeners are swept out here, for this flag only. Equal callbacks are kept side by
    // side: one registered twice is called twice and needs two removals.
    std::erase_if(listeners, [](const Listener& listener) { return !listener; });
    listeners.push_back(std::move(callback));
}

void UIManager::RemoveListener_ChangeUIState(UIFlag ui, const Listener& callback) {
    PATCHABLE_STATIC(UIManager::RemoveListener_ChangeUIState, ui, callback);
    std::vector<Listener>& listeners = Instance().dicUIAction[ui];
    if (const auto entry = std::ranges::find(listeners, callback); entry != listeners.end()) listeners.erase(entry);
}

void UIManager::NotifyListeners(UIFlag flag, bool shown) {
    PATCHABLE(UIManager::NotifyListeners, flag, shown);
    const auto entry = dicUIAction.find(flag);
    if (entry == dicUIAction.end() || entry->second.empty()) return;
    // A listener may add or remove listeners, so the calls go through a copy, made in a list that is kept for the
    // next window; a notice given from inside a listener makes its own.
    std::vector<Listener> listeners = std::exchange(m_notifying, {});
    // The copy also settles who hears this notice: a listener removed during the round is still
    // called, and one added waits for the next.
    listeners.assign(entry->second.begin(), entry->second.end());
    for (const Listener& listener : listeners) {
        Guarded("UIManager NotifyListeners", [&] { listener(flag, shown); });
    }
    listeners.clear();
    m_notifying = std::move(listeners);
}

}  // namespace Modules::UI
