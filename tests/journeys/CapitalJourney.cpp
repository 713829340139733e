#include "tests/journeys/harness/Journey.h"
namespace Testing {
TEST_F(Journey, Capital) {
    LogIn();
    StepSeconds(1);
    Shot("arrived");
}
}  // namespace Testing
