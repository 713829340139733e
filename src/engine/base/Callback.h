/// Callbacks that belong to an object and do nothing once it is gone.
///
///     button->onClick.Add(Bind(this, &UI_ExampleWnd::OnConfirm));
///     loader.Load(Bind(this, [this, id] { OnLoaded(id); }));
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/base/Object.h"

namespace Engine {

/// Names an operation of an object, so that two bindings of it compare equal. A lambda has none.
using OperationKey = std::array<uintptr_t, 2>;

/// A function with its owner, on its way into a `Callback` of any signature that fits.
template <class Function>
struct Binding {
    Lifeline owner;
    Function function;
    OperationKey operation{};
};

/// An operation of `Owner`; it remembers its signature, from which `Subscribe` and the like deduce what it handles.
template <class Owner, class Operation>
struct BoundOperation {
    Owner* owner;
    Operation operation;

    template <class... Args>
        requires std::is_invocable_v<Operation, Owner*, Args...>
    decltype(auto) operator()(Args&&... args) const {
        return (owner->*operation)(std::forward<Args>(args)...);
    }
};

/// Binds an operation of `owner`, or any function that is to be dropped with `owner` (which it may then capture).
template <std::derived_from<Object> Owner, class Function>
auto Bind(Owner* owner, Function function) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
        static_assert(sizeof(function) == sizeof(OperationKey));
        OperationKey key;
        std::memcpy(key.data(), &function, sizeof(key));
        return Binding<BoundOperation<Owner, Function>>{owner->GetLifeline(), {owner, function}, key};
    } else {
        return Binding<Function>{owner->GetLifeline(), std::move(function)};
    }
}

/// Binds a function that captures only values and handles, and so needs no owner.
template <class Function>
Binding<Function> Unowned(Function function) {
    return {Lifeline::Forever(), std::move(function)};
}

template <class Signature>
class Callback;

/// Copying one allocates nothing. Calling an empty one, or one whose owner is gone, gives a default result.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
        requires std::is_invocable_r_v<Result, Function&, Args...>
    Callback(Binding<Function> binding)
        : m_owner(binding.owner),
          m_body(static_cast<Body*>(new BodyOf<Function>(std::move(binding.function), binding.operation))) {}

    /// Plain functions and lambdas that capture nothing cannot dangle.
    template <class Function>
        requires std::is_invocable_r_v<Result, Function&, Args...> &&
                 (std::is_empty_v<Function> || std::is_pointer_v<Function>)
    Callback(Function function) : Callback(Binding<Function>{Lifeline::Forever(), function, KeyOf(function)}) {}

    explicit operator bool() const { return m_body && m_owner.IsAlive(); }
    Lifeline Owner() const { return m_owner; }

    Result operator()(Args... args) const {
        if (!*this) return Result();
        // The call may replace or destroy this very callback.
        const std::shared_ptr<Body> body = m_body;
        return body->Call(std::forward<Args>(args)...);
    }

    /// Equal callbacks are copies of each other, or call the same operation on the same object.
    friend bool operator==(const Callback& a, const Callback& b) {
        if (a.m_body == b.m_body) return true;
        if (!a.m_body || !b.m_body || a.m_body->operation == OperationKey{}) return false;
        return a.m_owner == b.m_owner && a.m_body->operation == b.m_body->operation;
    }

private:
    struct Body {
        explicit Body(OperationKey operation) : operation(operation) {}
        virtual ~Body() = default;
        virtual Result Call(Args... args) = 0;
        OperationKey operation;
    };

    template <class Function>
    struct BodyOf final : Body {
        BodyOf(Function function, OperationKey operation) : Body(operation), function(std::move(function)) {}
        Result Call(Args... args) override { return static_cast<Result>(function(std::forward<Args>(args)...)); }
        Function function;
    };

    template <class Function>
    static OperationKey KeyOf(Function function) {
        if constexpr (std::is_pointer_v<Function>) return {reinterpret_cast<uintptr_t>(function)};
        return {};
    }

    Lifeline m_owner;
    std::shared_ptr<Body> m_body;
};

template <class... Args>
using Action = Callback<void(Args...)>;

}  // namespace Engine
