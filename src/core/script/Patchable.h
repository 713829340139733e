/// The script patch hook. Every operation in `Modules::UI` and `Modules::Client` opens with one of these lines, which
/// names its slot, runs the replacement when the slot is filled, and lets a script call the operation:
///
///     void UI_ExampleWnd::OnShowWnd(const UIWndData& data) {
///         PATCHABLE(UI_ExampleWnd::OnShowWnd, data);
///
/// A trivial accessor has no slot: it opens with `SCRIPT_CALLABLE(UI_ExampleWnd::IsOpen);`, which only lets a script
/// call it. `tools/scripts/patch-slots` checks the lines, and writes them with `--fix`. Include this in source files
/// only.
#pragma once

#include "core/Game.h"
#include "engine/reflect/Class.h"

namespace Common {

/// The script's side of a filled slot.
class Replacement {
public:
    virtual ~Replacement() = default;
    virtual std::optional<Value> Call(Ref self, std::span<const Ref> arguments, bool givesReference) = 0;
};

class PatchSlot final : public Operation {
public:
    /// `result` is null for an operation without one.
    PatchSlot(const char* qualifiedName, int line, const Type* self, Signature signature, const Type* result);

    static std::span<PatchSlot* const> All();

    bool IsFilled() const { return m_replacement != nullptr; }
    void Fill(Replacement* replacement) { m_replacement = replacement; }
    const Type* ResultType() const { return m_result; }

    /// Runs the replacement and gives its result. Nothing means that it failed, and the operation's own body is to run.
    std::optional<Value> Replace(const void* self, std::initializer_list<const void*> arguments, bool givesReference);

private:
    Replacement* m_replacement = nullptr;
    const Type* m_result;
};

/// One operation's slot. `Place` names it, `Call` calls it (void for a constructor), and `Self` is void when it is
/// static.
template <class Place, class Call, class Self, class Result, class... Args>
struct PatchSite {
    template <class T>
    static constexpr const Type* TypeOrNull() {
        if constexpr (std::is_void_v<T>) {
            return nullptr;
        } else {
            return &TypeOf<std::remove_cvref_t<T>>();
        }
    }

    static constexpr Signature MakeSignature() {
        if constexpr (std::is_void_v<Call>) {
            return {Engine::Detail::kParameters<Args...>, nullptr};
        } else {
            return {Engine::Detail::kParameters<Args...>, &Engine::Detail::Invoke<Call, Self, Args...>};
        }
    }

    static inline PatchSlot slot{Place::Name(), Place::Line(), TypeOrNull<Self>(), MakeSignature(),
                                 TypeOrNull<Result>()};

    static std::optional<Value> Replace(const void* self, const std::remove_reference_t<Args>&... arguments) {
        return slot.Replace(self, {std::addressof(arguments)...}, std::is_reference_v<Result>);
    }

    static Result Unpack([[maybe_unused]] const Value& value) {
        if constexpr (!std::is_void_v<Result>) {
            return static_cast<std::remove_const_t<Result>&&>(value.ref.As<std::remove_cvref_t<Result>>());
        }
    }
};

/// An operation that a script may call but not replace.
template <class Place, class Call, class Self, class... Args>
struct CallSite {
    static inline Operation registered{
        Place::Name(),
        Place::Line(),
        &TypeOf<std::remove_const_t<Self>>(),
        {Engine::Detail::kParameters<Args...>, &Engine::Detail::Invoke<Call, Self, Args...>}};
};

template <class Place, class Call, class Self, class... Args>
using PatchSiteOf =
    PatchSite<Place, Call, Self,
              decltype(Call()(static_cast<Self*>(nullptr), Engine::Detail::Argument<Args>(nullptr)...)), Args...>;

}  // namespace Common

#define PATCHABLE(operation, ...)                                                   \
    PATCH_SITE(operation, PATCH_SELF, self_->operation __VA_OPT__(, ) __VA_ARGS__); \
    PATCH_TEST(this __VA_OPT__(, ) __VA_ARGS__) return PatchSite_::Unpack(*patched_)

#define PATCHABLE_STATIC(operation, ...)                               \
    PATCH_SITE(operation, void, operation __VA_OPT__(, ) __VA_ARGS__); \
    PATCH_TEST(nullptr __VA_OPT__(, ) __VA_ARGS__) return PatchSite_::Unpack(*patched_)

#define PATCHABLE_ROUTINE(operation, ...)                                           \
    PATCH_SITE(operation, PATCH_SELF, self_->operation __VA_OPT__(, ) __VA_ARGS__); \
    PATCH_TEST(this __VA_OPT__(, ) __VA_ARGS__) co_return co_await PatchSite_::Unpack(*patched_)

#define PATCHABLE_STATIC_ROUTINE(operation, ...)                       \
    PATCH_SITE(operation, void, operation __VA_OPT__(, ) __VA_ARGS__); \
    PATCH_TEST(nullptr __VA_OPT__(, ) __VA_ARGS__) co_return co_await PatchSite_::Unpack(*patched_)

/// Registers the operation for scripts at start-up, and costs the call nothing.
#define SCRIPT_CALLABLE(operation, ...)                                                                                \
    PATCH_PLACE(#operation);                                                                                           \
    [[maybe_unused]] constexpr auto patchCall_ = []([[maybe_unused]] auto* self_, auto&&... args_) -> decltype(auto) { \
        return self_->operation(static_cast<decltype(args_)>(args_)...);                                               \
    };                                                                                                                 \
    static_cast<void>(&::Common::CallSite<PatchPlace_, std::remove_const_t<decltype(patchCall_)>,                      \
                                          PATCH_SELF PATCH_TYPES(__VA_ARGS__)>::registered)

/// Bases and members are built by then; a replacement stands in for the body only.
#define PATCHABLE_CONSTRUCTOR(Class, ...)                                                            \
    PATCH_PLACE(#Class "::ctor");                                                                    \
    using PatchSite_ = ::Common::PatchSite<PatchPlace_, void, Class, void PATCH_TYPES(__VA_ARGS__)>; \
    PATCH_TEST(this __VA_OPT__(, ) __VA_ARGS__) return

// ---- What the lines above are made of.

#define PATCH_SELF std::remove_reference_t<decltype(*this)>

#define PATCH_PLACE(name)                     \
    struct PatchPlace_ {                      \
        static constexpr const char* Name() { \
            return name;                      \
        }                                     \
        static constexpr int Line() {         \
            return __LINE__;                  \
        }                                     \
    }

// The qualified call is not virtual, which is how a script reaches a base class's version.
#define PATCH_SITE(operation, Self, callee, ...)                                                                       \
    PATCH_PLACE(#operation);                                                                                           \
    [[maybe_unused]] constexpr auto patchCall_ = []([[maybe_unused]] auto* self_, auto&&... args_) -> decltype(auto) { \
        return callee(static_cast<decltype(args_)>(args_)...);                                                         \
    };                                                                                                                 \
    using PatchSite_ =                                                                                                 \
        ::Common::PatchSiteOf<PatchPlace_, std::remove_const_t<decltype(patchCall_)>, Self PATCH_TYPES(__VA_ARGS__)>

#define PATCH_TEST(...)                           \
    if (PatchSite_::slot.IsFilled()) [[unlikely]] \
        if (const auto patched_ = PatchSite_::Replace(__VA_ARGS__))

// ", decltype(a), decltype(b)" for up to sixteen parameters.
#define PATCH_TYPES(...) __VA_OPT__(PATCH_RESCAN(PATCH_RESCAN(PATCH_NEXT_TYPE(__VA_ARGS__))))
#define PATCH_NEXT_TYPE(first, ...) , decltype(first) __VA_OPT__(PATCH_AGAIN PATCH_PARENTHESES(__VA_ARGS__))
#define PATCH_AGAIN() PATCH_NEXT_TYPE
#define PATCH_PARENTHESES ()
#define PATCH_RESCAN(...) \
    PATCH_SCAN(PATCH_SCAN(PATCH_SCAN(PATCH_SCAN(PATCH_SCAN(PATCH_SCAN(PATCH_SCAN(__VA_ARGS__)))))))
#define PATCH_SCAN(...) __VA_ARGS__
