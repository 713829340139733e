#include "features/player/ui/ProfileTab.h"

#include "core/script/Patchable.h"
#include "features/player/ClientPlayerData.h"

namespace Modules::UI {

REFLECT(ProfileTab);

bool ProfileTab::IsOffered() const {
    PATCHABLE(ProfileTab::IsOffered);
    return true;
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
