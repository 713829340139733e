/// Classes and operations that can be found by name. Include it in source files only.
#pragma once

#include "engine/reflect/TypeOf.h"

namespace Engine {

/// What `REFLECT` records of an `Object` class.
class Class {
public:
    using Factory = std::unique_ptr<Object> (*)();
    using Describer = void (*)(Object&, FieldList&);

    Class(std::string_view name, const Class* base, const Type& type, Factory factory, Describer describer);
    Class(const Class&) = delete;
    Class& operator=(const Class&) = delete;

    template <class T>
    static Class Of(std::string_view name);
    /// Null for an unknown name.
    static const Class* Find(std::string_view name);

    std::string_view Name() const { return m_name; }
    const Class* BaseClass() const { return m_base; }
    const Type& GetType() const { return m_type; }
    bool IsA(const Class& other) const;

    /// Null when the class is abstract or has no default constructor.
    std::unique_ptr<Object> Create() const { return m_factory ? m_factory() : nullptr; }
    /// The fields of an object of this class, its bases' first.
    FieldList Fields(Object& object) const;

private:
    void AppendFields(Object& object, FieldList& fields) const;

    std::string_view m_name;
    const Class* m_base;
    const Type& m_type;
    Factory m_factory;
    Describer m_describer;
};

/// `object` as a `T` when its class is `T` or one made from it, else null. It follows the classes' bases where a
/// dynamic cast compares names of types, which tells apart the widgets of a whole window in a frame at a fraction of
/// the cost.
template <class T, class Of>
const T* ClassCast(const Of& object) {
    return object.GetClass().IsA(T::StaticClass()) ? static_cast<const T*>(&object) : nullptr;
}

template <class T>
Class Class::Of(std::string_view name) {
    static_assert(std::same_as<typename T::ReflectedSelf, T> && std::derived_from<T, typename T::Base>);
    Factory factory = nullptr;
    if constexpr (std::is_default_constructible_v<T>) factory = [] { return std::unique_ptr<Object>(new T()); };
    Describer describer = nullptr;
    if constexpr (FieldAccess::kHasOwnFields<T>) {
        describer = [](Object& object, FieldList& fields) { Detail::Describe(static_cast<T&>(object), fields); };
    }
    return Class(name, &T::Base::StaticClass(), TypeOf<T>(), factory, describer);
}

/// An operation that templates and scripts can call by name. The call is never virtual: it runs this class's version.
class Operation {
public:
    /// `qualifiedName` is "Class::Operation". `self` is null for a static operation, and so is `signature.invoke` for
    /// a constructor. `line` orders overloads.
    Operation(const char* qualifiedName, int line, const Type* self, Signature signature);
    Operation(const Operation&) = delete;
    Operation& operator=(const Operation&) = delete;

    /// All operations of that name, whatever their class, overloads in the order of their definitions.
    static std::span<Operation* const> Named(std::string_view name);
    /// The overloads that a call on `object` means: those of the most derived class that has any.
    static std::vector<const Operation*> Resolve(Object& object, std::string_view name);

    std::string_view ClassName() const;
    std::string_view Name() const;
    int Line() const { return m_line; }
    const Type* SelfType() const { return m_self; }
    const Signature& GetSignature() const { return m_signature; }

private:
    const char* m_qualifiedName;
    int m_line;
    const Type* m_self;
    Signature m_signature;
};

/// The operation without parameters that a `NamedCall` on `object` would run, else null.
const Operation* FindNamedCall(Object& object, std::string_view name);

}  // namespace Engine

#define ENGINE_JOIN_NOW(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_NOW(a, b)
#define ENGINE_UNIQUE(prefix) ENGINE_JOIN(prefix, __COUNTER__)

/// Completes a class that was opened with `REFLECTED`. It stands in the class's source file, inside its namespace.
#define REFLECT(Name)                                                             \
    const ::Engine::Class& Name::StaticClass() {                                  \
        static const ::Engine::Class instance = ::Engine::Class::Of<Name>(#Name); \
        return instance;                                                          \
    }                                                                             \
    const ::Engine::Class& Name::GetClass() const {                               \
        return StaticClass();                                                     \
    }                                                                             \
    [[maybe_unused]] static const ::Engine::Class& ENGINE_UNIQUE(reflected) = Name::StaticClass()

/// Lets templates name a public operation without parameters in a callback list. `PATCHABLE` ones need no such line.
#define NAMED_OPERATION(Owner, Name)                                                                             \
    static ::Engine::Operation ENGINE_UNIQUE(operation)(#Owner "::" #Name, __LINE__, &::Engine::TypeOf<Owner>(), \
                                                        {{}, [](void* self, void* const*) {                      \
                                                             static_cast<Owner*>(self)->Owner::Name();           \
                                                             return ::Engine::Value();                           \
                                                         }})
