/*
 * Reads the server clock, judges job end times against it, and turns table rows into what the
 * workshop windows show. IsFinished rests on Now, and EmptyMaskHold pairs the raising and lowering
 * of the mask by its own lifetime.
 */
#include "features/pet/ui/PetWorkParts.h"

#include "character/pet/ClientPetData.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "data/tables/Config_t_sprite.h"
#include "data/tables/Config_t_sprite_workshop.h"
#include "engine/base/Log.h"
#include "ui/message/UIMessageMgr.h"

namespace Modules::UI::PetWork {

int64_t Now() {
    return Clients().CPlayer().Clock().SavedServerTime();
}

bool IsFinished(uint32_t endTime) {
    // Widened to signed 64 bits, so that both sides of the comparison with Now are signed.
    return int64_t{endTime} <= Now();
}

std::shared_ptr<Client::ClientPetData> PetOfJob(uint8_t petId, uint8_t star) {
    const auto row = Common::Config_t_sprite::Instance()->GetConfig(petId);
    if (!row) {
        // Id 0 gives no pet quietly; another id without a row is logged.
        if (petId != 0) Log::Warning("PetWork, a job names pet {}, which the pet table lacks", petId);
        return nullptr;
    }
    return std::make_shared<Client::ClientPetData>(*row, star);
}

const ItemInfo* OutputOf(const Common::Item_t_sprite_workshop& row) {
    const auto& output = row.OutputItem();
    return output ? &*output : nullptr;
}

EmptyMaskHold::EmptyMaskHold() {
    PATCHABLE_CONSTRUCTOR(EmptyMaskHold);
    UIMessageMgr::ShowMsgEmptyMask(true);
}

EmptyMaskHold::~EmptyMaskHold() {
    UIMessageMgr::ShowMsgEmptyMask(false);
}

}  // namespace Modules::UI::PetWork
