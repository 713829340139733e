// The celebration page: it runs while its activity does, and its list entry carries no block.
#include "data/tables/Config_t_activity.h"
#include "sandbox/activity/records/ActivityBlocks.h"

namespace Sandbox {
namespace {

void WriteNothing(Game&, Role&, const Common::Item_t_activity&, Modules::Network::GameMsg_S2C_SyncAllActivityData&) {}

const bool kBlock = ActivityBlocks::Add(Common::EActivityType::eCelebration, WriteNothing);

}  // namespace
}  // namespace Sandbox
