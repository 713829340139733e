/// What the cache of large pictures that several bundles share holds beside the pictures themselves.
#pragma once

#include <cstddef>

namespace Engine::SharedPictures {

/// The bytes of picture files kept for comparing, where a picture's file could not be read again when it was decoded
/// (a bundle made from bytes, or a decode ahead of a load that has not yet named its file).
size_t BytesKept();

}  // namespace Engine::SharedPictures
