/// Moving values between the client and a script.
///
/// Numbers, flags and texts are copied. Everything else reaches the script as a proxy that finds its value anew at each
/// use, so a script that keeps one too long gets an error and never a dangling pointer.
#pragma once

#include "core/script/Lua.h"
#include "engine/reflect/Type.h"

namespace Common::Script {

struct Proxy {
    /// Empty once the value is gone.
    std::function<Ref()> locate;
    std::shared_ptr<void> keeper;  // set when the proxy shares in owning exactly this value
    Handle<Object> holder;         // the object among whose fields the value lies

    /// Throws when the value is gone.
    Ref Get() const;
};

/// Lends values to a script for as long as the loan, or a copy of it, exists.
class Loan {
public:
    void Push(lua_State* lua, Ref value) const;
    void PushAll(lua_State* lua, std::span<const Ref> values) const;

private:
    std::shared_ptr<void> m_term = std::make_shared<bool>();
};

void Push(lua_State* lua, const Proxy& source);
void Push(lua_State* lua, const Value& value);

/// Stores a script value; a table fills a record, a list or a map. Throws when it does not fit.
void Assign(lua_State* lua, int index, Ref target);
/// A new value of that type. Nil gives the default.
Value Copied(lua_State* lua, int index, const Type& type);
/// The proxy's own value where it is of that type, else a new one.
Value Borrowed(lua_State* lua, int index, const Type& type);

}  // namespace Common::Script
