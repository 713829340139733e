#include "core/script/ScriptPatchHost.h"

#include "core/script/ScriptRuntime.h"

namespace Common {

ScriptPatchHost::ScriptPatchHost() = default;

ScriptPatchHost::~ScriptPatchHost() = default;

void ScriptPatchHost::FixByString(std::string_view text) {
    if (luaenv) luaenv->EmptySlots();
    luaenv = MakeOwned<ScriptRuntime>();
    Guarded("ScriptPatchHost FixByString", [&] { luaenv->Run(text, "chunk"); });
}

void ScriptPatchHost::OnUpdate() {
    if (luaenv) luaenv->CollectSomeGarbage();
}

void ScriptPatchHost::OnDestroy() {
    if (luaenv) luaenv->EmptySlots();
    luaenv.reset();
}

std::string ScriptPatchUtil::CombinePath(std::string_view assetPrefix, std::string_view fileName,
                                         std::string_view fileServer) {
    return fmt::format("{}{}{}/patch/android/{}", fileServer, fileServer.empty() ? "" : "/", assetPrefix, fileName);
}

}  // namespace Common
