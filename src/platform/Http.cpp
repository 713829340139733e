#include "platform/Http.h"

#include "engine/base/Service.h"
#include "engine/scene/Routine.h"

namespace Platform {
namespace {

/// Hosts the waiting routines, so that they outlive their callers and end with the world.
struct HttpHost : Engine::Object {};

enum class Unwanted { Carried, Abandoned };

/// The transfer is abandoned as it goes out of scope.
Engine::Routine Carry(HttpRequest request, HttpCallback onSuccess, HttpCallback onFailure, Unwanted unwanted) {
    HttpTransfer transfer(std::move(request));
    do {
        co_await Engine::NextFrame();
        if (unwanted == Unwanted::Abandoned && !onSuccess && !onFailure) co_return;
    } while (!transfer.IsDone());
    const HttpResponse response = transfer.TakeResponse();
    (response.Succeeded() ? onSuccess : onFailure)(response);
}

}  // namespace

void SendHttp(HttpRequest request, HttpCallback onSuccess, HttpCallback onFailure) {
    Engine::StartRoutine(Engine::Service<HttpHost>(),
                         Carry(std::move(request), std::move(onSuccess), std::move(onFailure), Unwanted::Carried));
}

void FetchHttp(HttpRequest request, HttpCallback onSuccess, HttpCallback onFailure) {
    Engine::StartRoutine(Engine::Service<HttpHost>(),
                         Carry(std::move(request), std::move(onSuccess), std::move(onFailure), Unwanted::Abandoned));
}

}  // namespace Platform
