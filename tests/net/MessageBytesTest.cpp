#include <gtest/gtest.h>

#include "net/MessageTypes.h"
#include "tests/support/WireBytes.h"

namespace Modules::Network {
namespace {

/// The sandbox shares the declarations, so a layout is only known to be right once a test holds its bytes.
TEST(MessageBytes, EveryMessageTypeHasBytesWorkedOutByHand) {
    std::string without;
    int count = 0;
    for (const auto& [id, type] : MessageTypes::All()) {
        if (Testing::MessagesWithBytes().contains(id)) continue;
        without.append(" ").append(type.name);
        ++count;
    }
    EXPECT_EQ(count, 0) << "Check each with ExpectBody, beside the others of its feature:" << without;
}

}  // namespace
}  // namespace Modules::Network
