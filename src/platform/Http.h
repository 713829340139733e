/// HTTP requests that answer through a callback. A routine can hold an `HttpTransfer` and wait for it instead.
#pragma once

#include "engine/base/Callback.h"
#include "platform/HttpTransfer.h"

namespace Platform {

using HttpCallback = Engine::Action<const HttpResponse&>;

/// Exactly one of the callbacks runs, on the frame thread and in a later frame. The request is carried through even
/// when their owners go, since an upload is worth finishing.
void SendHttp(HttpRequest request, HttpCallback onSuccess, HttpCallback onFailure);

}  // namespace Platform
