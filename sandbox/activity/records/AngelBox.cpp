// Each role's purchases of the angel box, and the time of the next draw: the start of the next day.
#include "features/activity/records/AngelBox.h"
#include "data/tables/Config_t_activity.h"
#include "sandbox/activity/Activities.h"
#include "sandbox/activity/records/ActivityBlocks.h"

namespace Sandbox {
namespace {

using namespace Common;
using namespace Modules::Network;

struct AngelBoxes {
    static constexpr const char* kSection = "angel boxes";
    OrderedMap<uint32_t, uint8_t> boughtByActivity;
    FIELDS(boughtByActivity)
};

void WriteAngelBox(Game& game, Role& role, const Item_t_activity& row, GameMsg_S2C_SyncAllActivityData& list) {
    auto& record = list.m_angelBox;
    record.m_nBuyCount = role.Section<AngelBoxes>().boughtByActivity[row.f_ID];
    record.m_nOpenRewardTime = game.NowSeconds() + SecondsToMidnight(game);
}

const bool kBlock = ActivityBlocks::Add(EActivityType::eLuckyBox, WriteAngelBox);

}  // namespace
}  // namespace Sandbox
