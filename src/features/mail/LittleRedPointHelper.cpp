/*
 * Answers each mail red dot from a flag that the mailbox keeps. Nothing is computed from the mails
 * here, so polling is cheap and an answer is as recent as the mailbox's last update of that flag.
 */
#include "features/mail/LittleRedPointHelper.h"

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "features/mail/ClientMail.h"

namespace Modules::UI {

bool LittleRedPointHelper::ShowRedPoint_NewMail() {
    PATCHABLE_STATIC(LittleRedPointHelper::ShowRedPoint_NewMail);
    return Clients().CMail().HasNewMail;
}

bool LittleRedPointHelper::ShowRedPoint_NewSystemMail() {
    PATCHABLE_STATIC(LittleRedPointHelper::ShowRedPoint_NewSystemMail);
    return Clients().CMail().HasNewSystemMail;
}

bool LittleRedPointHelper::ShowRedPoint_NewFriendMail() {
    PATCHABLE_STATIC(LittleRedPointHelper::ShowRedPoint_NewFriendMail);
    return Clients().CMail().HasNewFriendMail;
}

}  // namespace Modules::UI
