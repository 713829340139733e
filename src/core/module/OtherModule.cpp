#include "core/module/OtherModule.h"

#include "core/audio/AudioManager.h"
#include "core/settings/LanguageSetting.h"
#include "core/timer/TimerManager.h"
#include "engine/app/Host.h"

namespace Modules {

void OtherModule::Start() {
    Host::Current().keepAwake = true;
    LanguageSetting::InitializeResources();
    // TODO(character): start loading the shared character assets.
    // TODO(features/login): ask the photo server for the client's own address.
}

void OtherModule::Update() {
    TimerManager::Update();
}

void OtherModule::Clear() {
    TimerManager::Clear();
    AudioManager::Instance().Dispose();
}

}  // namespace Modules
