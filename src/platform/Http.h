/// HTTP requests that answer through a callback. A routine can hold an `HttpTransfer` and wait for it instead.
#pragma once

#include "engine/base/Callback.h"
#include "platform/HttpTransfer.h"

namespace Platform {

using HttpCallback = Engine::Action<const HttpResponse&>;

/// Exactly one of the callbacks runs, on the frame thread and in a later frame. The request is carried through even
/// when their owners go, since an upload is worth finishing.
void SendHttp(HttpRequest request, HttpCallback onSuccess, HttpCallback onFailure);

/// As `SendHttp`, for a request that only fetches what its callbacks want: once the owners of both have gone, it is
/// abandoned in the next frame, its connection is closed and neither callback runs.
void FetchHttp(HttpRequest request, HttpCallback onSuccess, HttpCallback onFailure);

}  // namespace Platform
