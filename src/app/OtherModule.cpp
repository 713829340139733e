/*
 * Starts app-wide services, then advances the timers each frame, and on clearing drops the timers
 * and disposes of the audio.
 */
#include "app/OtherModule.h"

#include "character/GeneralCharacterData.h"
#include "core/audio/AudioManager.h"
#include "core/module/ClientSystemManager.h"
#include "core/settings/LanguageSetting.h"
#include "core/timer/TimerManager.h"
#include "engine/app/Host.h"
#include "features/login/ClientServer.h"
#include "net/WebServer.h"

namespace Modules {
namespace {

void TakeOwnAddress(const WebServer::Reply& reply) {
    // A failed request leaves the stored address as it was.
    if (reply.Succeeded()) Clients().CServer().UpdateInsideIP(std::string(reply.Text()));
}

}  // namespace

void OtherModule::Start() {
    Host::Current().keepAwake = true;
    LanguageSetting::InitializeResources();
    GeneralCharacterData::Instance().InitAfterTheFirstWindow();
    WebServer::Instance()->GetDataByUrl(WebServer::AddressPhotoUrl() + "/ip", Bind(this, &TakeOwnAddress));
}

void OtherModule::Update() {
    // `MonoHandle::Update` ticks this module first, so timers advance before the other modules
    // update.
    TimerManager::Update();
}

void OtherModule::Clear() {
    TimerManager::Clear();
    AudioManager::Instance().Dispose();
}

}  // namespace Modules
