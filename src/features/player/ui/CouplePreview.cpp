/*
 * Turns an activity's text into two outfits and a card, and shows them as a dressed couple. Read
 * splits the text and leaves each outfit to ReadOutfit; Show then adds the default face and
 * clothes of each sex.
 */
#include "features/player/ui/CouplePreview.h"

#include "character/PlayerData.h"
#include "character/preview/AnimationCouple.h"
#include "character/preview/ShowModelData.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerLooks.h"
#include "core/module/ClientSystemManager.h"
#include "core/utility/Strings.h"

namespace Modules::UI::CouplePreview {
namespace {

ShowModelData Dressed(SexType sex, std::vector<uint32_t> outfit) {
    const PlayerData defaults = Clients().CPlayer().Looks().GetDefaultPlayerData(sex);
    return {sex, std::move(outfit), defaults.defaultFacialValues, defaults.defaultCloths};
}

}  // namespace

// One bad piece rejects the whole outfit, while a text without pieces gives an empty outfit, not a
// failure.
std::optional<std::vector<uint32_t>> ReadOutfit(std::string_view text) {
    std::vector<uint32_t> items;
    for (const std::string_view piece : SplitNonEmpty(text, '|')) {
        const auto id = TryParse<uint32_t>(piece);
        if (!id) return std::nullopt;
        items.push_back(*id);
    }
    return items;
}

// "101|102_201_7" gives the boy 101 and 102, the girl 201 and card 7.
std::optional<Outfits> Read(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, '_');
    if (parts.size() != 3) return std::nullopt;
    auto boy = ReadOutfit(parts[0]);
    auto girl = ReadOutfit(parts[1]);
    const auto card = TryParse<uint32_t>(parts[2]);
    if (!boy || !girl || !card) return std::nullopt;
    return Outfits{std::move(*boy), std::move(*girl), *card};
}

void Show(AnimationCouple& couple, const Outfits& outfits, Action<> loaded) {
    // The girl goes first here, although Outfits lists the boy first.
    couple.Reset(Dressed(SexType::Girl, outfits.girl), Dressed(SexType::Boy, outfits.boy), std::move(loaded),
                 outfits.cardId);
}

}  // namespace Modules::UI::CouplePreview
