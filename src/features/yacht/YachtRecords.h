/// The club yacht's travel as the server tells it, and the places, stages and plan marks that the travel tab derives
/// from it and the tables.
#pragma once

#include <cstdint>
#include <memory>

#include "data/Found.h"
#include "engine/reflect/Fields.h"

namespace Common {

struct Item_t_yacht_place;
struct Item_t_yacht_travel;

/// Where the yacht's travel stands. Replaced whole by every reply and push, never edited.
struct YachtTravelInfo {
    /// A row of the place table.
    uint8_t m_nPlaceID = 0;
    /// A row of the travel table.
    uint16_t m_nStageID = 0;
    /// The song the server picked for the stage.
    uint32_t m_nMusicID = 0;
    /// Gathered so far in the stage, towards its total target.
    uint32_t m_nCurScore = 0;
    FIELDS(m_nPlaceID, m_nStageID, m_nMusicID, m_nCurScore)
};
using YachtTravelInfoPtr = std::shared_ptr<const YachtTravelInfo>;

/// One place of the travel chain, as the place list shows it.
struct YachtTravelPlace {
    bool isComplete = false;
    bool isUnLock = false;
    bool isSelect = false;
    uint8_t placeId = 0;
    Found<const Item_t_yacht_place> placeConfig;
};

/// One stage of a place.
struct YachtTravelStage {
    bool isComplete = false;
    bool isUnLock = false;
    uint32_t stageId = 0;
    /// Null when the travel table lacks the stage.
    Found<const Item_t_yacht_travel> stageConfig;
};

/// A mark on a place's plan: the share of the place's target reached at the end of its stage.
struct YachtTravelPlan {
    /// 0 to 1.
    float va = 0;
    bool isUnLock = false;
    bool isLast = false;
    /// Null when the travel table lacks the stage.
    Found<const Item_t_yacht_travel> stageConfig;
};

}  // namespace Common
