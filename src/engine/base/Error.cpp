/*
 * Formats and throws, or logs, on behalf of the header's templates, which therefore need no log
 * header.
 */
#include "engine/base/Error.h"

#include "engine/base/Log.h"

namespace Engine::Detail {

void Fail(fmt::string_view format, fmt::format_args arguments) {
    throw Error(fmt::vformat(format, arguments));
}

void LogCaught(std::string_view where, const std::exception& error) {
    Log::Error("{}, {}", where, error.what());
}

}  // namespace Engine::Detail
