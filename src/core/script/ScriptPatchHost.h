/// Holds the script runtime, and with it the filled patch slots, for the life of the process. docs/script.md describes
/// what a patch can do.
#pragma once

#include "core/Singleton.h"

namespace Common {

class ScriptRuntime;

class ScriptPatchHost final : public MonoSingleton<ScriptPatchHost> {
public:
    ScriptPatchHost();
    ~ScriptPatchHost() override;

    /// Runs a verified patch in a fresh runtime. An error is logged; the slots filled before it stay filled.
    void FixByString(std::string_view text);

private:
    void OnUpdate() override;
    void OnDestroy() override;

    Owned<ScriptRuntime> luaenv;
};

namespace ScriptPatchUtil {

/// Where a patch file lies on the update server.
std::string CombinePath(std::string_view assetPrefix, std::string_view fileName, std::string_view fileServer);

}  // namespace ScriptPatchUtil

}  // namespace Common
