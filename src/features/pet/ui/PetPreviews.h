/// What the pet windows do alike: building a pet's preview into a picture, letting it go, and the texts of a pet's
/// experience against its next level.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Game.h"
#include "engine/reflect/Bound.h"
#include "engine/scene/Routine.h"

namespace Modules {
class UIPet;
}
namespace Modules::Client {
class ClientPetData;
}

namespace Engine {
class Sprite;
}

namespace Modules::UI {

class UIPetTextureCtrl;

/// Lights the first `star` of the sprites.
void ShowStars(const std::vector<Bound<Sprite>>& stars, uint8_t star);

/// The previews of the pet windows render at this size, whatever their picture's.
inline constexpr int kPetPreviewWidth = 1024;
inline constexpr int kPetPreviewHeight = 720;

/// Builds the pet's preview, gives it a camera of `width` by `height` and shows it in `ctrl`; `shown` keeps it. The
/// preview manager answers inside the call, so the preview is there when this returns.
void ShowPetPreview(std::shared_ptr<Client::ClientPetData> pet, UIPetTextureCtrl& ctrl, Handle<UIPet>& shown,
                    int width = kPetPreviewWidth, int height = kPetPreviewHeight);
/// Empties the picture and lets the preview go.
void DestroyPetPreview(UIPetTextureCtrl& ctrl, Handle<UIPet>& shown);

/// The experience against what the next level needs: red while short of it, cyan from then on.
std::string ExpText(uint32_t exp, uint32_t needed);
/// Owned against needed, in the same colours.
std::string CountText(uint32_t owned, uint32_t needed);

}  // namespace Modules::UI
