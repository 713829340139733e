/// The desktop payment's confirmation page: what the payment service says is being bought, at what price, with Pay
/// and Cancel. It stands where a phone's store shows its own sheet.
#pragma once

#include <memory>

#include "platform/Sdk.h"

namespace Modules::UI {

std::shared_ptr<Platform::ISdkPaymentPage> MakePaymentPage();

}  // namespace Modules::UI
