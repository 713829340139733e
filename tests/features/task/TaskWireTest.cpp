/*
 * Checks that a task action is sent as one byte, the value of its enum: 04 for UploadImage, 06 for
 * TakeAPicture.
 */
#include <gtest/gtest.h>

#include "features/task/TaskMessages.h"
#include "tests/support/WireBytes.h"

namespace {

using namespace Modules::Network;
using namespace Testing;

TEST(TaskWire, AnActionIsOneByte) {
    ExpectBody(GameMsg_C2S_Task_Action::Of(uint8_t(Common::ETaskAction::ETaskAction_UploadImage)), "04");
    ExpectBody(GameMsg_C2S_Task_Action::Of(uint8_t(Common::ETaskAction::ETaskAction_TakeAPicture)), "06");
}

}  // namespace
