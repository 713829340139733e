/// What the main screen draws the player's attention to: so far, the questionnaires on offer.
#pragma once

#include "core/module/IClientSystem.h"
#include "data/tables/Config_t_activity_questionnaire.h"
#include "engine/base/OrderedMap.h"

namespace Modules::Client {

// TODO(features/task): the tips of new levels and functions, and the milestones that offer a questionnaire.
class ClientFunctionTips final : public IClientSystem {
    REFLECTED(ClientFunctionTips, IClientSystem)

    /// Whether the role's age lies within the questionnaire's period.
    bool IsOpen(const Item_t_activity_questionnaire& row) const;
    /// Shows its page, if it is open.
    void OpenQuestionnaire(const Item_t_activity_questionnaire& row) const;

    /// The questionnaires on offer, by id.
    OrderedMap<uint32_t, Item_t_activity_questionnaire> Show;
};

}  // namespace Modules::Client
