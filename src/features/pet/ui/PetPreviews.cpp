/*
 * Moves a pet's preview between the preview manager and a window's picture, and formats the stars
 * and counts beside it. The handle that ShowPetPreview fills is the one DestroyPetPreview needs to
 * find the preview's number.
 */
#include "features/pet/ui/PetPreviews.h"

#include "character/pet/ClientPetData.h"
#include "character/preview/UIPlayerManager.h"
#include "core/module/AppInterface.h"
#include "core/utility/Text.h"
#include "engine/ui/Sprite.h"
#include "features/pet/ui/UIPetTextureCtrl.h"
#include "ui/UIModule.h"

namespace Modules::UI {

void ShowPetPreview(std::shared_ptr<Client::ClientPetData> pet, UIPetTextureCtrl& ctrl, Handle<UIPet>& shown,
                    int width, int height) {
    // Without a pet, the picture and `shown` stay as they were.
    if (!pet) return;
    AppInterface::UIModule->PlayerManager()->ShowUIPet(
        std::move(pet), Bind(&ctrl, [&ctrl, &shown, width, height](UIPet& preview) {
            shown = preview;
            preview.CreateRoleCamera(width, height);
            ctrl.set_TargetPet(preview);
        }));
}

void DestroyPetPreview(UIPetTextureCtrl& ctrl, Handle<UIPet>& shown) {
    // The picture lets go first, so it never points at a destroyed preview.
    ctrl.set_TargetPet(nullptr);
    if (!shown) return;
    AppInterface::UIModule->PlayerManager()->DestroyUIPet(shown->Number());
    shown = nullptr;
}

void ShowStars(const std::vector<Bound<Sprite>>& stars, uint8_t star) {
    std::vector<Sprite*> sprites;
    sprites.reserve(stars.size());
    for (const Bound<Sprite>& sprite : stars) sprites.push_back(sprite.Get());
    Client::ClientPetData::SetPetStar(sprites, star);
}

std::string ExpText(uint32_t exp, uint32_t needed) {
    return CountText(exp, needed);
}

std::string CountText(uint32_t owned, uint32_t needed) {
    // Having just enough counts as enough: 4 of 5 is red, 5 of 5 cyan.
    return Utility::Text::Format(owned < needed ? "[ff0000]{0}[-]/{1}" : "[2DF7E3]{0}[-]/{1}", owned, needed);
}

}  // namespace Modules::UI
