/*
 * Picks the window for a task's kind in a single switch and opens it through UIManager, passing
 * the caller's preID and hideID along unchanged.
 */
#include "features/function/CommonJump.h"

#include "engine/base/Log.h"
#include "ui/window/UIManager.h"

namespace Common {
namespace {

using Modules::UI::UIFlag;

// Travels to the window inside a std::any as an int, so a reader must cast it back to exactly int.
constexpr int kSocialTabForAddingFriends = 2;

}  // namespace

void CommonJump::TaskJump(ETask_Complete_Type complete_Type, UIFlag preID, UIFlag hideID) const {
    Log::Info("CommonJump TaskJump, {}", EnumName(complete_Type));
    const auto show = [&](UIFlag window, std::any data = {}) {
        Modules::UI::UIManager::ShowUISync(window, preID, std::move(data), hideID);
    };
    using enum ETask_Complete_Type;
    switch (complete_Type) {
        case ETask_Complete_Dance: return show(UIFlag::ui_choose_room);
        case ETask_Complete_AddFriend: return show(UIFlag::ui_social, kSocialTabForAddingFriends);
        case ETask_Complete_LuckyTurn: return show(UIFlag::ui_lucky_turning);
        case ETask_Complete_MallShoping: return show(UIFlag::ui_mall);
        case ETask_Complete_UseItem: return show(UIFlag::ui_bag);
        case ETask_Complete_Traincamp: return show(UIFlag::ui_traincamp);
        case ETask_Complete_EditFace: return show(UIFlag::ui_pinch_face);
        // A kind without a case leaves only the log line above; no window is opened or hidden
        // here.
        default: return;
    }
}

}  // namespace Common
