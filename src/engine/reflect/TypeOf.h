/// `TypeOf<T>()`: the run-time description of any C++ type. Include it in source files only.
#pragma once

#include <any>
#include <array>
#include <optional>
#include <utility>

#include "engine/base/CallbackList.h"
#include "engine/base/Math.h"
#include "engine/reflect/Bound.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/Fields.h"
#include "engine/reflect/Type.h"

namespace Engine {

// Declared ahead of its definition at the end, because the descriptions call it for their fields,
// elements, keys and targets, while the definition needs `Description`, which is built from those
// same descriptions.
template <class T>
constexpr const Type& TypeOf();

template <class T>
Ref RefTo(const T& value) {
    // Casts the const away so that one kind of `Ref` serves all callers; whoever holds it has to
    // know whether the value may be written. `std::addressof` gives the real address even where a
    // type overloads `&`.
    return {&TypeOf<T>(), const_cast<T*>(std::addressof(value))};
}

namespace Detail {

// `names` is one text with commas between the names, and `refs` has to follow the same order, as
// in "first, second" with the refs of `first` and `second`.
void AppendFields(FieldList& fields, std::string_view names, std::initializer_list<Ref> refs);

// ---- Fields, also of the few records that cannot carry a list of their own.

template <HasFields T>
void Describe(T& record, FieldList& fields) {
    ApplyFields(record, [&](auto&... field) { AppendFields(fields, FieldAccess::Names<T>(), {RefTo(field)...}); });
}

template <glm::length_t kLength, class Scalar>
void Describe(glm::vec<kLength, Scalar>& v, FieldList& fields) {
    constexpr std::string_view kNames = "xyzw";
    // The names are views into a literal, so they stay valid after the call. A vector of length 3
    // takes i = 0, 1, 2 and gets "x", "y" and "z".
    for (glm::length_t i = 0; i < kLength; ++i) fields.push_back({kNames.substr(i, 1), RefTo(v[i])});
}

// Constrained to exactly `Quat`, as a plain `Quat&` parameter would also accept a type derived
// from it and describe only its base.
template <std::same_as<Quat> T>
void Describe(T& q, FieldList& fields) {
    AppendFields(fields, "x, y, z, w", {RefTo(q.x), RefTo(q.y), RefTo(q.z), RefTo(q.w)});
}

template <std::same_as<Color> T>
void Describe(T& c, FieldList& fields) {
    AppendFields(fields, "r, g, b, a", {RefTo(c.r), RefTo(c.g), RefTo(c.b), RefTo(c.a)});
}

template <std::same_as<Rect> T>
void Describe(T& r, FieldList& fields) {
    AppendFields(fields, "x, y, width, height", {RefTo(r.x), RefTo(r.y), RefTo(r.width), RefTo(r.height)});
}

template <class First, class Second>
void Describe(std::pair<First, Second>& pair, FieldList& fields) {
    AppendFields(fields, "first, second", {RefTo(pair.first), RefTo(pair.second)});
}

// ---- Calls with run-time arguments.

template <class... Args>
inline constexpr std::array<Parameter, sizeof...(Args)> kParameters{
    // Pairs the bare type with whether the callee can write to the caller's value: true for
    // `int&`, false for `int` and `const int&`.
    Parameter{&TypeOf<std::remove_cvref_t<Args>>(),
              std::is_lvalue_reference_v<Args> && !std::is_const_v<std::remove_reference_t<Args>>}...};

/// Gives a parameter its argument: a copy where one can be made, since the caller may go on using the value.
template <class Arg>
decltype(auto) Argument(void* address) {
    auto& value = *static_cast<std::remove_reference_t<Arg>*>(address);
    // `value` is returned as a reference, and the copy is made when the callee's parameter is
    // initialised. A parameter such as `std::unique_ptr` cannot be copied, so it is moved and the
    // caller's own is left empty.
    if constexpr (std::is_lvalue_reference_v<Arg> || std::is_copy_constructible_v<Arg>) {
        return value;
    } else {
        return std::move(value);
    }
}

// Calls a `Function` made on the spot, which therefore has to be stateless. Each entry of
// `arguments` must point at an object of the matching parameter's type; nothing here checks the
// count or the types.
template <class Function, class Self, class... Args, size_t... kIndex>
Value InvokeIndexed(void* self, [[maybe_unused]] void* const* arguments, std::index_sequence<kIndex...>) {
    using Result = decltype(Function()(static_cast<Self*>(self), Argument<Args>(nullptr)...));
    if constexpr (std::is_void_v<Result>) {
        Function()(static_cast<Self*>(self), Argument<Args>(arguments[kIndex])...);
        return {};
    } else if constexpr (std::is_reference_v<Result>) {
        // A returned reference is passed on without a keeper, so the `Value` is good only while
        // the object it refers to lives.
        return {RefTo(Function()(static_cast<Self*>(self), Argument<Args>(arguments[kIndex])...)), nullptr};
    } else {
        using Plain = std::remove_const_t<Result>;
        // The result is constructed straight into the new object, so even a type that cannot be
        // moved can be returned. `Own` gets the plain type, without const, to match the
        // allocation.
        return TypeOf<Plain>().Own(
            new Plain(Function()(static_cast<Self*>(self), Argument<Args>(arguments[kIndex])...)));
    }
}

// Hides the index sequence, so that `&Invoke<...>` is an ordinary function pointer that fits into
// a `Signature`.
template <class Function, class Self, class... Args>
Value Invoke(void* self, void* const* arguments) {
    return InvokeIndexed<Function, Self, Args...>(self, arguments, std::index_sequence_for<Args...>());
}

template <class Result, class... Args>
Callback<Result(Args...)> FromDynamic(DynamicFunction function) {
    // An empty function becomes a null callback, rather than a set one that has nothing to call.
    if (!function) return nullptr;
    return Unowned([function = std::move(function)](Args... args) {
        // For a reference parameter the `Ref` points at the caller's object, so writes reach the
        // caller; for a value it points at this lambda's copy. Either way the refs serve for this
        // call only.
        const std::array<Ref, sizeof...(Args)> arguments{RefTo(args)...};
        if constexpr (std::is_void_v<Result>) {
            function(arguments, {});
        } else {
            // The function writes its result through the `Ref`. If it writes nothing, the
            // value-initialised result is returned, such as 0 for an `int`. `Result` therefore
            // needs a default constructor.
            Result result{};
            function(arguments, RefTo(result));
            return result;
        }
    });
}

// ---- One description per kind.

template <class T, class Interface>
class Described : public Interface {
public:
    const std::type_info& Info() const override { return typeid(T); }

protected:
    // Not virtual but protected: descriptions live as constants in `kDescription`, and nobody
    // deletes one through this class.
    ~Described() = default;
    // Takes a const address so that reading and writing methods can share it. The address must be
    // that of a `T`, not of one of its bases.
    static T& At(const void* address) { return *static_cast<T*>(const_cast<void*>(address)); }

private:
    // Objects are made through their class or by an operation that returns them, never as bare values.
    static constexpr bool kIsValue =
        !std::derived_from<T, Object> && !std::is_abstract_v<T> && std::is_destructible_v<T>;

    // Null for objects, abstract types and types without a default constructor, so callers have to
    // check. Numbers start at 0, since `T()` value-initialises.
    void* New() const override {
        if constexpr (kIsValue && std::is_default_constructible_v<T>) return new T();
        return nullptr;
    }

    void Delete([[maybe_unused]] void* address) const override {
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdelete-non-abstract-non-virtual-dtor"
        // Takes only what `new` made as exactly a `T`, as `New` and `InvokeIndexed` do. That is
        // why a class with virtual functions but no virtual destructor can be deleted here, and
        // why the warning is silenced.
        if constexpr (kIsValue) delete static_cast<T*>(address);
#pragma clang diagnostic pop
    }
};

template <class T, Kind kKind>
class PlainDescription final : public Described<T, TypeOfKind<kKind>> {};

template <class T>
class OpaqueDescription final : public Described<T, OpaqueType> {
    // `is_copy_assignable` alone says yes to containers of things that cannot be copied.
    bool Copy([[maybe_unused]] void* address, [[maybe_unused]] const void* from) const override {
        // For a type outside this test `Copy` returns false and leaves the target as it was.
        constexpr bool kCopyable = std::is_trivially_copy_assignable_v<T> || std::same_as<T, std::any>;
        if constexpr (kCopyable) this->At(address) = this->At(from);
        return kCopyable;
    }
};

template <class T, class Number>
class IntegerDescription final : public Described<T, IntegerType> {
    int64_t Get(const void* address) const override { return static_cast<int64_t>(this->At(address)); }

    bool Set(void* address, int64_t number) const override {
        // Accepts a number only if it survives the trip through `Number`: for `uint8_t`, 300
        // becomes 44 and is refused. An enum is checked against its underlying type, not against
        // its enumerators. In a `uint64_t`, values above the `int64_t` range travel as negative
        // numbers, so `Get` gives -1 for the largest and `Set` takes -1 back.
        if (static_cast<int64_t>(static_cast<Number>(number)) != number) return false;
        this->At(address) = static_cast<T>(number);
        return true;
    }

    const EnumTable* Names() const override {
        // Null for plain integers and for enums without a table of names.
        if constexpr (NamedEnum<T>) return &EnumTableOf<T>();
        return nullptr;
    }
};

template <class T>
class RealDescription final : public Described<T, RealType> {
    double Get(const void* address) const override { return this->At(address); }
    // Rounds without a report where `T` is narrower than `double`.
    void Set(void* address, double number) const override { this->At(address) = static_cast<T>(number); }
};

template <class T>
class RecordDescription final : public Described<T, RecordType> {
    // The list is built anew on each call, and its refs point into the record, so they last no
    // longer than the record does.
    FieldList Fields(void* address) const override {
        FieldList fields;
        Describe(this->At(address), fields);
        return fields;
    }

    bool Parse([[maybe_unused]] void* address, [[maybe_unused]] std::string_view text) const override {
        // Only types with a static `FromText` can be parsed; others return false. Text that does
        // not parse leaves the record untouched.
        if constexpr (requires { T::FromText(text).has_value(); }) {
            auto parsed = T::FromText(text);
            if (parsed) this->At(address) = std::move(*parsed);
            return parsed.has_value();
        }
        return false;
    }
};

template <class T>
class ObjectDescription final : public Described<T, ObjectType> {
    // Goes through `T*` because the `Object` base may lie at another address than the `T` itself.
    // `FromObject` makes the way back, and gives null for an object that is no `T`.
    Object* ToObject(void* address) const override { return static_cast<T*>(address); }
    void* FromObject(Object* object) const override { return dynamic_cast<T*>(object); }
};

template <class T>
class ListDescription final : public Described<T, ListType> {
    using Element = typename T::value_type;
    using List = Described<T, ListType>;

    // Spelled `List::At` because the two-argument `At` below hides the inherited one. The index is
    // not checked, so it has to be below `Size`.
    size_t Size(const void* address) const override { return std::size(List::At(address)); }
    Ref At(void* address, size_t index) const override { return RefTo(List::At(address)[index]); }
    const Type& ElementType() const override { return TypeOf<Element>(); }

    bool Resize(void* address, size_t size) const override {
        // `std::vector` declares `resize` even for elements without a default constructor and
        // fails only when it is compiled, hence the second test.
        if constexpr (requires(T& list) { list.resize(size); } && std::is_default_constructible_v<Element>) {
            List::At(address).resize(size);
        }
        // Success is judged by the final size, so a `std::array` of 3 answers true to 3 and false
        // to 4. Growing a vector may move its elements, which invalidates refs taken earlier.
        return Size(address) == size;
    }
};

template <class T>
class MapDescription final : public Described<T, MapType> {
    using Key = typename T::key_type;
    // `key` must point at exactly a `Key`; a `std::string_view` will not do for a `std::string`.
    static const Key& KeyAt(const void* key) { return *static_cast<const Key*>(key); }

    const Type& KeyType() const override { return TypeOf<Key>(); }
    // A key already present keeps its value; a new one gets a value-initialised entry.
    Ref Insert(void* address, const void* key) const override { return RefTo(this->At(address)[KeyAt(key)]); }
    void Erase(void* address, const void* key) const override { this->At(address).erase(KeyAt(key)); }
    void Clear(void* address) const override { this->At(address).clear(); }

    Ref Find(void* address, const void* key) const override {
        const auto entry = this->At(address).find(KeyAt(key));
        // An absent key gives an empty `Ref` and, unlike `Insert`, adds nothing.
        return entry == this->At(address).end() ? Ref() : RefTo(entry->second);
    }

    std::vector<Ref> Keys(void* address) const override {
        std::vector<Ref> keys;
        // The refs point at the keys inside the map. They are for reading only, since changing a
        // key in place would break the map's order or hashing, and they end with their entries.
        for (const auto& entry : this->At(address)) keys.push_back(RefTo(entry.first));
        return keys;
    }
};

template <class T, class Pointee, Ownership kOwnership>
class LinkDescription final : public Described<T, LinkType> {
    using Target = std::remove_const_t<Pointee>;

    Ownership GetOwnership() const override { return kOwnership; }
    const Type& TargetType() const override { return TypeOf<Target>(); }
    void Reset(void* address) const override { this->At(address) = T(); }

    Value Get(void* address) const override {
        T& link = this->At(address);
        if (!link) return {};
        // The `Value` shares ownership, so the target outlives a later change of the link. For the
        // other kinds it is valid only as long as the target itself.
        if constexpr (kOwnership == Ownership::Shared) return {RefTo(*link), std::const_pointer_cast<Target>(link)};
        return {RefTo(*link), nullptr};
    }

    // A sole owner refuses, as it cannot take over a target that someone else holds. `target` must
    // already be the address of a `Target`.
    bool Point(void* address, void* target, [[maybe_unused]] const std::shared_ptr<void>& keeper) const override {
        if constexpr (kOwnership == Ownership::Shared) {
            // The new pointer shares the keeper's count while it points at `target`, which may be
            // a part of what the keeper owns. Without a keeper the link stays unchanged.
            if (keeper) this->At(address) = T(keeper, static_cast<Target*>(target));
            return keeper != nullptr;
        } else if constexpr (kOwnership != Ownership::Sole) {
            this->At(address) = T(static_cast<Target*>(target));
        }
        return kOwnership != Ownership::Sole;
    }

    Ref Emplace(void* address, [[maybe_unused]] std::unique_ptr<Object> object) const override {
        constexpr bool kOwns = kOwnership == Ownership::Shared || kOwnership == Ownership::Sole;
        T& link = this->At(address);
        constexpr bool kIsObject = std::derived_from<Target, Object>;
        if constexpr (kOwns && kIsObject && std::is_constructible_v<T, Target*>) {
            // Tested before `release`, so an object that is null or of the wrong class leaves the
            // link alone and is destroyed with its `std::unique_ptr`.
            if (!dynamic_cast<Target*>(object.get())) return {};
            link = T(static_cast<Target*>(object.release()));
        } else if constexpr (!kOwns || kIsObject || !std::is_default_constructible_v<Target>) {
            // An empty `Ref` reports that the link owns nothing, cannot take an object, or has a
            // target that cannot be made by default.
            return {};
        } else if constexpr (std::same_as<T, std::optional<Pointee>>) {
            // An optional holds its value inside itself, so there is no pointer to hand it.
            link.emplace();
        } else {
            link = T(new Target());
        }
        return RefTo(*link);
    }
};

template <class Result, class... Args>
class CallbackDescription final : public Described<Callback<Result(Args...)>, CallbackType> {
    using Self = Callback<Result(Args...)>;

    // Turns a callback into the stateless function object that `InvokeIndexed` expects: the
    // callback itself arrives as `self`.
    struct Call {
        Result operator()(Self* self, auto&&... args) const { return (*self)(std::forward<decltype(args)>(args)...); }
    };

    bool IsSet(const void* address) const override { return static_cast<bool>(this->At(address)); }
    void Copy(void* address, const void* from) const override { this->At(address) = this->At(from); }
    Signature GetSignature() const override { return {kParameters<Args...>, &Invoke<Call, Self, Args...>}; }

    void Assign(void* address, DynamicFunction function) const override {
        this->At(address) = FromDynamic<Result, Args...>(std::move(function));
    }
};

template <class... Args>
class CallbackListDescription final : public Described<CallbackList<Args...>, CallbackListType> {
    std::vector<NamedCall>& NamedCalls(void* address) const override { return this->At(address).NamedCalls(); }
    void Clear(void* address) const override { this->At(address).Clear(); }

    void Add(void* address, DynamicFunction function) const override {
        this->At(address).Add(FromDynamic<void, Args...>(std::move(function)));
    }
};

// ---- Choosing the description.

template <class T>
concept IsList = requires(T& list) {
    { list[0] } -> std::same_as<typename T::value_type&>;
    // Asks for random-access iterators. `std::vector<bool>` already fails the condition before, as
    // its `operator[]` returns a proxy, and so becomes opaque.
    list.begin() + list.size();
};

// `Insert` uses `operator[]`, which has to make a default value; a map whose values have none
// becomes opaque.
template <class T>
concept IsMap = std::is_default_constructible_v<typename T::mapped_type> && requires(T& map) { map.clear(); };

// Called only inside `decltype`, for the type it returns. The order of the tests decides: `bool`
// is also integral, an object may also have fields, and a map is asked about before a list.
template <class T>
consteval auto ChooseDescription() {
    // Comes first because the tests below cannot judge a type that is merely declared.
    static_assert(sizeof(T) > 0, "include the header of every type that a field or a parameter mentions");
    if constexpr (std::same_as<T, bool>) {
        return PlainDescription<T, Kind::Bool>();
    } else if constexpr (std::is_integral_v<T>) {
        return IntegerDescription<T, T>();
    } else if constexpr (std::is_enum_v<T>) {
        return IntegerDescription<T, std::underlying_type_t<T>>();
    } else if constexpr (std::is_floating_point_v<T>) {
        return RealDescription<T>();
    } else if constexpr (std::same_as<T, std::string>) {
        return PlainDescription<T, Kind::Text>();
    } else if constexpr (std::same_as<T, std::string_view>) {
        return PlainDescription<T, Kind::TextView>();
    } else if constexpr (std::derived_from<T, Object>) {
        return ObjectDescription<T>();
    } else if constexpr (requires(T& record, FieldList& fields) { Describe(record, fields); }) {
        return RecordDescription<T>();
    } else if constexpr (requires { typename T::Pointee; }) {
        return LinkDescription<T, typename T::Pointee, Ownership::Weak>();
    } else if constexpr (IsMap<T>) {
        return MapDescription<T>();
    } else if constexpr (IsList<T>) {
        return ListDescription<T>();
    } else {
        return OpaqueDescription<T>();
    }
}

}  // namespace Detail

/// A pointer-like type of the game's counts as a weak link when it names its `Pointee`.
template <class T>
struct Description {
    using Is = decltype(Detail::ChooseDescription<T>());
};

// Pointers to anything but a class, such as `int*`, fall through to the general template and
// become opaque.
template <class T>
    requires std::is_class_v<T>
struct Description<T*> {
    using Is = Detail::LinkDescription<T*, T, Ownership::Weak>;
};

template <class T>
struct Description<Handle<T>> {
    using Is = Detail::LinkDescription<Handle<T>, T, Ownership::Weak>;
};

template <class T>
struct Description<Bound<T>> {
    using Is = Detail::LinkDescription<Bound<T>, T, Ownership::Bound>;
};

template <class T>
struct Description<std::shared_ptr<T>> {
    using Is = Detail::LinkDescription<std::shared_ptr<T>, T, Ownership::Shared>;
};

template <class T, class Deleter>
struct Description<std::unique_ptr<T, Deleter>> {
    using Is = Detail::LinkDescription<std::unique_ptr<T, Deleter>, T, Ownership::Sole>;
};

// An optional counts as a link that solely owns its value, so an empty one reads like a null
// pointer.
template <class T>
struct Description<std::optional<T>> {
    using Is = Detail::LinkDescription<std::optional<T>, T, Ownership::Sole>;
};

template <class Result, class... Args>
struct Description<Callback<Result(Args...)>> {
    using Is = Detail::CallbackDescription<Result, Args...>;
};

template <class... Args>
struct Description<CallbackList<Args...>> {
    using Is = Detail::CallbackListDescription<Args...>;
};

namespace Detail {
// Being inline, it is one object per type across all source files that include this.
template <class T>
inline constexpr typename Description<T>::Is kDescription{};
}

// Takes only the address of the description, whose methods ask for further types when called. So a
// class may have a field that points to its own type.
template <class T>
constexpr const Type& TypeOf() {
    return Detail::kDescription<T>;
}

}  // namespace Engine
