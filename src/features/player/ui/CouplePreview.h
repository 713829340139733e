/// The couple that an activity dresses: a girl and a boy, each over the default looks of that sex, performing a
/// two-person action card in a window's model view.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/Game.h"
#include "engine/base/Callback.h"

namespace Modules {
class AnimationCouple;
}

namespace Modules::UI::CouplePreview {

struct Outfits {
    std::vector<uint32_t> boy;
    std::vector<uint32_t> girl;
    /// Of `Config_t_animation_card`.
    uint32_t cardId = 0;
};

/// The items of an outfit, separated by '|'; nothing when a piece is no item id.
std::optional<std::vector<uint32_t>> ReadOutfit(std::string_view text);
/// "boy's items_girl's items_card"; nothing when the text has another form.
std::optional<Outfits> Read(std::string_view text);

/// Replaces what `couple` shows; `loaded` runs once both are ready, when the window shows the couple's owner, the girl.
void Show(AnimationCouple& couple, const Outfits& outfits, Action<> loaded);

}  // namespace Modules::UI::CouplePreview
