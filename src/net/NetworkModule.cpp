/*
 * Owns the facade from `Start` to `Clear` and updates it in `LateUpdate`.
 */
#include "net/NetworkModule.h"

#include "core/module/AppInterface.h"
#include "engine/base/Error.h"

namespace Modules::Network {

void NetworkModule::Start() {
    // A second `Start` keeps the facade object, so references from `Message` stay valid, while
    // `Init` still rebuilds the layer beneath it.
    if (!m_message) m_message.emplace();
    m_message->Init();
}

void NetworkModule::LateUpdate() {
    if (m_message) m_message->Update();
}

void NetworkModule::Clear() {
    if (m_message) m_message->Clear();
    m_message.reset();
}

NetworkMessage& NetworkModule::Message() {
    if (!m_message) Fail("the network module is not running");
    return *m_message;
}

}  // namespace Modules::Network

Modules::NetworkMessage& Modules::Net() {
    return AppInterface::NetworkModule->Message();
}
