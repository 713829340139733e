#include "core/script/ScriptGlobals.h"

#include "core/module/AppCoroutine.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/ScriptProxy.h"
#include "core/script/ScriptReplacement.h"
#include "core/script/ScriptRuntime.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace Common::Script {
namespace {

// ---- The little of the engine that a patch needs in order to handle the nodes that windows bind.

template <auto kOperation, class Self, class... Args>
Operation Expose(const char* name) {
    using Call = decltype([](Self* self, auto&&... args) -> decltype(auto) { return (self->*kOperation)(args...); });
    return {
        name, 0, &TypeOf<Self>(), {Engine::Detail::kParameters<Args...>, &Engine::Detail::Invoke<Call, Self, Args...>}};
}

Operation engineOperations[] = {
    Expose<&Component::GetNode, Component>("Component::GetNode"),
    Expose<&Node::Name, Node>("Node::Name"),
    Expose<&Node::Find, Node, std::string_view>("Node::Find"),
    Expose<&Node::IsActiveSelf, Node>("Node::IsActiveSelf"),
    Expose<&Node::SetActive, Node, bool>("Node::SetActive"),
    Expose<&Node::LocalPosition, Node>("Node::LocalPosition"),
    Expose<&Node::SetLocalPosition, Node, Vec3>("Node::SetLocalPosition"),
};

// ---- Classes. Each is an empty table whose metamethods have the class's name as their upvalue.

std::string_view ClassName(lua_State* lua) {
    return TextAt(lua, lua_upvalueindex(1));
}

std::vector<PatchSlot*> SlotsNamed(std::string_view className, std::string_view name) {
    std::vector<PatchSlot*> slots;
    for (PatchSlot* slot : PatchSlot::All()) {
        if (slot->Name() == name && slot->ClassName() == className) slots.push_back(slot);
    }
    std::ranges::stable_sort(slots, {}, &PatchSlot::Line);
    return slots;
}

/// "__Hotfix0_Start" and "_c__Hotfix1_ctor": the digit counts overloads.
PatchSlot& FindSlot(std::string_view className, std::string_view slotName) {
    const bool isConstructor = slotName.starts_with("_c__");
    const std::string_view prefix = isConstructor ? "_c__Hotfix" : "__Hotfix";
    if (slotName.starts_with(prefix) && slotName.size() > prefix.size() + 2 && slotName[prefix.size() + 1] == '_') {
        const auto overload = static_cast<size_t>(slotName[prefix.size()] - '0');
        const std::vector<PatchSlot*> slots =
            SlotsNamed(className, WithoutGetterPrefix(slotName.substr(prefix.size() + 2)));
        if (overload < slots.size() && isConstructor == !slots[overload]->GetSignature().invoke)
            return *slots[overload];
    }
    Fail("{} has no slot {}", className, slotName);
}

int FillSlot(lua_State* lua) {
    PatchSlot& slot = FindSlot(ClassName(lua), TextAt(lua, 2));
    if (!lua_isfunction(lua, 3) && !lua_isnil(lua, 3)) Fail("a slot takes a function or nil");
    ScriptRuntime::Of(lua).Fill(slot, lua_isnil(lua, 3) ? nullptr : std::make_shared<ScriptReplacement>(slot, lua, 3));
    return 0;
}

int FindOperation(lua_State* lua) {
    std::vector<const Operation*> overloads;
    for (const Operation* operation : Operation::Named(WithoutGetterPrefix(TextAt(lua, 2)))) {
        if (operation->ClassName() == ClassName(lua) && operation->GetSignature().invoke)
            overloads.push_back(operation);
    }
    if (overloads.empty()) Fail("{} has no operation {}", ClassName(lua), TextAt(lua, 2));
    PushOperation(lua, overloads);
    return 1;
}

int FindClass(lua_State* lua) {
    constexpr luaL_Reg kMethods[] = {
        {"__index", Exported<FindOperation>}, {"__newindex", Exported<FillSlot>}, {nullptr, nullptr}};
    lua_newtable(lua);
    lua_newtable(lua);
    PushText(lua, TextAt(lua, 2));
    luaL_setfuncs(lua, kMethods, 1);
    lua_setmetatable(lua, -2);
    return 1;
}

// ---- Functions

int GetClients(lua_State* lua) {
    Push(lua, Value{RefTo(Modules::Clients())});
    return 1;
}

int StartOnAppHost(lua_State* lua) {
    AppCoroutine::Coroutine().StartRoutine(std::move(Borrowed(lua, 1, TypeOf<Routine>()).ref.As<Routine>()));
    return 0;
}

int Print(lua_State* lua) {
    std::string line;
    for (int i = 1, count = lua_gettop(lua); i <= count; ++i) {
        line += (i > 1 ? "\t" : "") + std::string(luaL_tolstring(lua, i, nullptr));
        lua_pop(lua, 1);
    }
    Log::Info("Script print, {}", line);
    return 0;
}

}  // namespace

void InstallGlobals(lua_State* lua) {
    lua_register(lua, "Clients", Exported<GetClients>);
    lua_register(lua, "StartRoutine", Exported<StartOnAppHost>);
    lua_register(lua, "print", Exported<Print>);

    // Only the verified text is ever run.
    for (const char* loader : {"dofile", "loadfile"}) {
        lua_pushnil(lua);
        lua_setglobal(lua, loader);
    }

    lua_newtable(lua);
    lua_newtable(lua);
    lua_pushcfunction(lua, Exported<FindClass>);
    lua_setfield(lua, -2, "__index");
    lua_setmetatable(lua, -2);
    lua_setglobal(lua, "Classes");
}

}  // namespace Common::Script
