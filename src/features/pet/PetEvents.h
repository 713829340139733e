/// What the scenes and the pets' client system tell about eggs and collect points. All are fired at once.
#pragma once

#include <optional>

#include "core/event/GameEventArgs.h"
#include "scene/things/EggData.h"
#include "types/ItemInfo.h"

// TODO(features/pet): ClientPet, which keeps a ClientPetData for each owned pet, with the level, mood, experience and
// work of the server's record.
// TODO(features/pet): ScenePet, the pets' town, registered with SceneClass::Of for SceneType::ElfCity.
// TODO(features/pet): the HUDEntry of hud_menu_pet, which opens UI_PetMain.
// TODO(features/pet): UI_EggCatchWnd shows and closes on ChangeNearbyEggStateEventArgs, which the scene fires.

namespace Modules::Event {

/// The local player has come near an egg or another one, or has left them all.
struct ChangeNearbyEggStateEventArgs : EventOf<ChangeNearbyEggStateEventArgs> {
    bool IsNearbyEgg = false;
    Handle<EggData> Egg;
    FIELDS(IsNearbyEgg, Egg)
};

struct PetCatchEggResEventArgs : EventOf<PetCatchEggResEventArgs> {
    /// None when the server refused, and empty when the egg got away.
    std::optional<std::vector<ItemInfo>> ListReward;
    uint16_t Point = 0;
    FIELDS(ListReward, Point)
};

struct ShowCaptureFailedEventArgs : EventOf<ShowCaptureFailedEventArgs> {};

struct ChangeNearbyCollectStateEventArgs : EventOf<ChangeNearbyCollectStateEventArgs> {
    bool IsNearby = false;
    uint16_t Pos = 0;
    FIELDS(IsNearby, Pos)
};

struct PetPickToolChestResEventArgs : EventOf<PetPickToolChestResEventArgs> {
    /// None when the server refused.
    std::optional<std::vector<ItemInfo>> ListReward;
    uint16_t Point = 0;
    FIELDS(ListReward, Point)
};

}  // namespace Modules::Event
