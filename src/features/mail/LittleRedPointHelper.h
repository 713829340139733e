/// The conditions of the mail's polled red dots.
#pragma once

namespace Modules::UI {

struct LittleRedPointHelper {
    static bool ShowRedPoint_NewMail();
    static bool ShowRedPoint_NewSystemMail();
    static bool ShowRedPoint_NewFriendMail();
};

}  // namespace Modules::UI
