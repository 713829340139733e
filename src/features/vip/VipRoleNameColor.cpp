// The one helper of core/utility/Utility.h that needs the VIP system.

#include "core/module/ClientSystemManager.h"
#include "core/utility/Utility.h"
#include "engine/scene/Node.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "features/vip/ClientVip.h"

namespace Common::Utility {

// Colours and fills a name label, shows its node and returns the same label.
Label& SetVipRoleNameColor(Label& RoleName, uint32_t nameColor, std::string_view playerName) {
    const Modules::Client::ClientVip& vip = Modules::Clients().CVip();
    // One id gives two colours: `true` asks for the text's and `false` for the outline's.
    RoleName.SetColor(vip.GetColorByid(nameColor, true));
    if (vip.IsHaveStrokeById(nameColor)) {
        RoleName.SetEffect(TextEffect::Outline, vip.GetColorByid(nameColor, false));
    } else {
        // Clears the outline that a reused label may have from another player.
        RoleName.SetEffect(TextEffect::None);
    }
    // A label that reads markup gets the name as a literal, so brackets in it aren't taken for
    // tags.
    RoleName.SetText(RoleName.HasMarkup() ? Literal(playerName) : std::string(playerName));
    RoleName.GetNode().SetActive(true);
    return RoleName;
}

}  // namespace Common::Utility
