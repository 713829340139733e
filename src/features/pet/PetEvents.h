/// The events of the pets. All are fired at once, with the pets' client system as the sender. The island's events of
/// eggs and tool chests, which the scenes follow too, are in `scene/things/PickUpEvents.h`.
#pragma once

#include <vector>

#include "commons/player/CarriedPetEvents.h"
#include "core/event/GameEventArgs.h"
#include "features/pet/PetData.h"
#include "types/ItemInfo.h"

namespace Modules::Event {

/// One of the player's pets in a friend's workshop has changed.
struct UpdateAssistWorkEventArgs : EventOf<UpdateAssistWorkEventArgs> {
    uint8_t WorkID = 0;
    FIELDS(WorkID)
};

/// The workshops of that friend have come.
struct GetFriendWorkDataResEventArgs : EventOf<GetFriendWorkDataResEventArgs> {
    uint32_t FriendID = 0;
    FIELDS(FriendID)
};

/// A recipe card asks the recipe window to show its synthesis.
struct GotoSynthesisUIEventArgs : EventOf<GotoSynthesisUIEventArgs> {
    uint8_t FormulaID = 0;
    FIELDS(FormulaID)
};

struct PetBreakthroughResEventArgs : EventOf<PetBreakthroughResEventArgs> {
    uint8_t PetID = 0;
    /// The pet clips that the breakthrough gave.
    ItemInfo ClipItem;
    FIELDS(PetID, ClipItem)
};

struct PetFormulaSynthetizeResEventArgs : EventOf<PetFormulaSynthetizeResEventArgs> {
    uint8_t FormulaID = 0;
    /// How many times the recipe was made.
    uint16_t SynCount = 0;
    FIELDS(FormulaID, SynCount)
};

struct PetGetWorkRewardResEventArgs : EventOf<PetGetWorkRewardResEventArgs> {
    uint8_t WorkID = 0;
    ItemInfo RewardItem;
    FIELDS(WorkID, RewardItem)
};

struct PetLevelUpResEventArgs : EventOf<PetLevelUpResEventArgs> {
    uint8_t PetID = 0;
    FIELDS(PetID)
};

/// What the eggs opened gave, in the server's order.
struct PetOpenEggsEventArgs : EventOf<PetOpenEggsEventArgs> {
    std::vector<Client::OpenEggRewardData> RewardList;
    FIELDS(RewardList)
};

struct PetRenameResEventArgs : EventOf<PetRenameResEventArgs> {
    uint8_t PetID = 0;
    FIELDS(PetID)
};

struct PetUnlockFormulaResEventArgs : EventOf<PetUnlockFormulaResEventArgs> {
    uint8_t FormulaID = 0;
    FIELDS(FormulaID)
};

struct PetUnlockWorkResEventArgs : EventOf<PetUnlockWorkResEventArgs> {
    /// The highest own workshop now open.
    uint8_t WorkID = 0;
    FIELDS(WorkID)
};

/// A mood item was given to the pet.
struct PetUseMoodItemResEventArgs : EventOf<PetUseMoodItemResEventArgs> {
    uint8_t PetID = 0;
    FIELDS(PetID)
};

/// A pet-island ticket was used; the stay now ends later.
struct PetUseTicketEventArgs : EventOf<PetUseTicketEventArgs> {};

/// A pet began to work, in an own workshop or at a friend's.
struct PetWorkBeginResEventArgs : EventOf<PetWorkBeginResEventArgs> {
    uint8_t WorkID = 0;
    uint8_t PetID = 0;
    FIELDS(WorkID, PetID)
};

}  // namespace Modules::Event
