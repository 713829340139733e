/*
 * Supplies the defaults of a tab: it is offered, and its show and hide hooks do nothing, so a
 * feature overrides just those it needs. ShownOn has to come first, as ThePage gives null until
 * then.
 */
#include "features/player/ui/ProfileTab.h"

#include "commons/player/ClientPlayerData.h"
#include "core/script/Patchable.h"

namespace Modules::UI {

REFLECT(ProfileTab);
REFLECT(UI_PlayerInfo_Badge);
REFLECT(UI_OtherPlayer_Photo);
REFLECT(UI_OtherPlayer_Badge);

void ProfileTab::ShownOn(Page& page) {
    PATCHABLE(ProfileTab::ShownOn, page);
    // Keeps the address without owning the page; a later call replaces it.
    m_page = &page;
}

ProfileTab::Page* ProfileTab::ThePage() const {
    SCRIPT_CALLABLE(ProfileTab::ThePage);
    return m_page;
}

bool ProfileTab::IsOffered() const {
    PATCHABLE(ProfileTab::IsOffered);
    return true;
}

void ProfileTab::PageShown() {
    PATCHABLE(ProfileTab::PageShown);
}

void ProfileTab::Show() {
    PATCHABLE(ProfileTab::Show);
}

void ProfileTab::ShowOf(const std::shared_ptr<Client::ClientPlayerData>& info) {
    PATCHABLE(ProfileTab::ShowOf, info);
}

void ProfileTab::Hide() {
    PATCHABLE(ProfileTab::Hide);
}

}  // namespace Modules::UI
