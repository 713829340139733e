#include "ui/window/Listening.h"

#include "core/script/Patchable.h"
#include "engine/base/Error.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

Listening::Listening(const Object& owner, Lifeline span) : m_owner(owner), m_span(span) {
    PATCHABLE_CONSTRUCTOR(Listening, owner, span);
}

// The span ends with its owner, not with another object, which could be gone while the span lasts.
void Listening::CheckOwner(Lifeline owner) const {
    PATCHABLE(Listening::CheckOwner, owner);
    if (owner != m_owner.GetLifeline())
        Fail("a {} can only listen with its own operations", ShortName(typeid(m_owner)));
}

void Listening::ListenToWindow(UIFlag window, Action<UIFlag, bool> listener) {
    PATCHABLE_STATIC(Listening::ListenToWindow, window, listener);
    UIManager::RegisterListener_ChangeUIState(window, std::move(listener));
}

}  // namespace Modules::UI
