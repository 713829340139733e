/*
 * Turns room names and numbers into what is sent or shown, and gives menus their arrows, selection
 * and press handling. Both typed-name helpers go through `PlainRoomName` first. The selection
 * helpers share the pointer router's current selection, so a routine can wait on the node that
 * `SelectTouchedNode` returned.
 */
#include "features/room/ui/RoomLooks.h"

#include <fmt/format.h>

#include "data/tables/Config_t_sensitive.h"
#include "engine/base/Service.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/pointer/PointerRouter.h"
#include "types/DanceTypes.h"

namespace Modules::RoomLooks {
namespace {

/// The names that a room is given when its host types none.
constexpr std::string_view kDanceRoomName = "快来和我跳舞";
constexpr std::string_view kPartyRoomName = "一起来派对吧";

}  // namespace

std::string RoomNumber(uint32_t id) {
    // 7 reads "007"; 1234 stays "1234".
    return fmt::format("{:03}", id);
}

std::string PlainRoomName(std::string_view typed) {
    const std::string stripped = StripMarkup(typed);
    // A pass that changed the text is followed by another, and the recursion ends at the first
    // pass that finds nothing to strip.
    return stripped == typed ? stripped : PlainRoomName(stripped);
}

std::string MaskedPlainName(std::string_view typed) {
    std::string name = PlainRoomName(typed);
    std::string found;
    Config_t_sensitive::Instance()->IsContainSensitiveWords(name, found);
    return name;
}

std::string RoomNameToSend(std::string_view typed) {
    const std::string name = PlainRoomName(typed);
    return name.empty() ? Localize(kDanceRoomName) : name;
}

std::string ShownRoomName(std::string_view name) {
    const Localization& texts = Service<Localization>();
    for (const std::string_view key : {kDanceRoomName, kPartyRoomName}) {
        if (texts.Means(key, name)) return Localize(key);
    }
    return std::string(name);
}

void ShowStepArrows(Node& left, Node& right, int index, int count) {
    left.SetActive(index > 0);
    right.SetActive(index < count - 1);
}

void ShowModeArrows(Node& left, Node& right, int mode) {
    // `VOS` becomes index 0. With `VOS` at 1, `Track` has the index `Track` - 1, the last of
    // `Track` choices, and hides the right arrow.
    ShowStepArrows(left, right, mode - static_cast<int>(DanceModeType::VOS), static_cast<int>(DanceModeType::Track));
}

Handle<Node> SelectTouchedNode(Node& fallback) {
    PointerRouter& pointers = PointerRouter::Get();
    const Handle<Node> touched = pointers.Current().pressed;
    // A pressed node that has since been hidden is passed over for the fallback.
    pointers.Select(touched && touched->IsActiveInWorld() ? touched : Handle<Node>(fallback));
    return pointers.Selected();
}

Routine UntilUnselected(Handle<Node> selection) {
    co_await NextFrame();
    // `selection` is a by-value parameter, so it lives in the coroutine's frame and the lambda's
    // reference holds across the waits.
    co_await Until([&] { return PointerRouter::Get().Selected() != selection; });
}

void WhenPressed(Node& button, Action<> action) {
    Listener::Of(button).onPress.Set(Bind(&button, [action](Node&, bool pressed) {
        if (pressed) action();
    }));
}

}  // namespace Modules::RoomLooks
