/*
 * Reads a skin colour from the equip table and gives it to the avatar while the part is on, going
 * back to the default colour when it comes off.
 */
#include "character/costume/CharacterSkin.h"

#include "character/Player.h"
#include "core/utility/Strings.h"
#include "data/tables/Config_t_equip.h"

namespace Modules {
namespace {

/// Reads "red,green,blue,alpha".
std::optional<Color> ParseSkinColor(std::string_view text) {
    const std::vector<std::string_view> entries = SplitNonEmpty(text, ',');
    std::array<uint8_t, 4> channels{};
    // "10,20,30" has three entries and gives no colour; in "10,20,30,255,7" the fifth entry is
    // ignored.
    if (entries.size() < channels.size()) return std::nullopt;

    for (size_t i = 0; i < channels.size(); ++i) {
        const std::optional<uint8_t> channel = TryParse<uint8_t>(entries[i]);
        if (!channel) return std::nullopt;
        channels[i] = *channel;
    }
    return Color::FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace

void CharacterSkin::Load() {
    m_skinColor = ParseSkinColor(EquipConfig().f_SkinValue);
    FinishLoad();
}

Handle<Node> CharacterSkin::OnPutOn(Player& owner) {
    // The colour is present here, since PutOn turns away parts for which HasAssets is false.
    owner.ChangeSkinColor(*m_skinColor);
    return nullptr;
}

void CharacterSkin::OnPutOff() {
    if (IsPutOn()) Owner()->ChangeSkinColor(Player::DefaultSkinColor);
}

}  // namespace Modules
