/*
 * Answers questions about open activities through one shared set of functions; a row means open,
 * and times are asked for only then.
 */
#include "commons/activity/OpenActivities.h"

namespace Modules::OpenActivities {
namespace {

Source g_source;

}  // namespace

void ReadFrom(const Source& source) {
    // Replaces all three functions together; one left null reads as closed or 0.
    g_source = source;
}

const Common::Item_t_activity* RowOf(Common::EActivityType type) {
    return g_source.rowOf ? g_source.rowOf(type) : nullptr;
}

bool IsOpen(Common::EActivityType type) {
    return RowOf(type) != nullptr;
}

int32_t LeftTime(Common::EActivityType type) {
    return IsOpen(type) && g_source.leftTime ? g_source.leftTime(type) : 0;
}

int32_t DaysLeft(Common::EActivityType type) {
    return IsOpen(type) && g_source.daysLeft ? g_source.daysLeft(type) : 0;
}

}  // namespace Modules::OpenActivities
