/// What a window listens to while it shows. A window states it once, in its `Listen`:
///
///     void UI_RoomWait::Listen(Listening& on) {
///         on.Event(Bind(this, &UI_RoomWait::OnChangeRoomRoleState));   // void OnChangeRoomRoleState(const
///         XEventArgs&) on.Event<SyncDanceInfoEventArgs>(Bind(this, &UI_RoomWait::ResetDanceInfo));  // a handler
///         without the event on.Window(UIFlag::ui_photo_graph, Bind(this, &UI_RoomWait::OnPhotoWndChange));  //
///         (UIFlag, bool shown)
///     }
///
/// Each handler is one of the window's own operations, bound to its showing: when the window hides, every one of them
/// ends at once, so there is nothing to undo and nothing that can be forgotten. A part of a window that shows and hides
/// with it listens the same way, over a `Lifespan` of its own that it begins as it shows and ends as it hides.
#pragma once

#include "core/Messenger.h"
#include "core/event/IEventModule.h"
#include "ui/window/UIFlag.h"

namespace Modules::UI {

class Listening {
public:
    /// Handlers of `owner`, for as long as `span` lives (which should not outlive `owner`).
    Listening(const Object& owner, Lifeline span);

    /// An event, named by the handler's parameter.
    template <class Function>
    void Event(Binding<Function> handler) {
        Events().Subscribe(Scoped(std::move(handler)));
    }

    /// An event, for a handler that does not take it.
    template <class Args, class Function>
    void Event(Binding<Function> handler) {
        Events().Subscribe<Args>(Scoped(std::move(handler)));
    }

    /// The window manager's word that `window` has been shown (true) or hidden (false).
    template <class Function>
    void Window(UIFlag window, Binding<Function> handler) {
        ListenToWindow(window, Scoped(std::move(handler)));
    }

    /// A notification of the messenger, by its name.
    template <class... Args, class Function>
    void Message(std::string_view name, Binding<Function> handler) {
        Common::Messenger<Args...>::AddListener(name, Scoped(std::move(handler)));
    }

private:
    template <class Function>
    Binding<Function> Scoped(Binding<Function> handler) const {
        CheckOwner(handler.owner);
        handler.owner = m_span;
        return handler;
    }

    void CheckOwner(Lifeline owner) const;
    static void ListenToWindow(UIFlag window, Action<UIFlag, bool> listener);

    const Object& m_owner;
    Lifeline m_span;
};

}  // namespace Modules::UI
