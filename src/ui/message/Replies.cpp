/*
 * Tells the caller whether to go on, and shows a refusal's text, found under the decimal digits of
 * its code: 1203 looks up "1203".
 */
#include "ui/message/Replies.h"

#include "engine/text/Localization.h"
#include "ui/message/UIMessageMgr.h"

namespace Modules {

bool AcceptCode(uint32_t code, RefusalAs shownAs) {
    if (code == 0) return true;

    const std::string text = Localize(std::to_string(code));
    if (shownAs == RefusalAs::Box) {
        UI::UIMessageMgr::ShowMessageBoxOnlyOK(text);
    } else {
        UI::UIMessageMgr::ShowMessageTips(text);
    }
    return false;
}

}  // namespace Modules
