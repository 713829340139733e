/// Values whose type is known only at run time: what templates, copies and the script bridge work on.
/// `TypeOf<T>()` (engine/reflect/TypeOf.h) describes a C++ type through one of these interfaces.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/Object.h"

namespace Engine {

class EnumTable;
class Type;
struct NamedCall;

enum class Kind {
    Bool,
    Integer,  // enumerations too
    Real,
    Text,      // std::string
    TextView,  // std::string_view
    Record,
    Object,
    List,
    Map,
    Link,  // anything that may be empty or lead to a value: pointers, handles, optionals
    Callback,
    CallbackList,
    Opaque,
};

/// A value somewhere in memory. Empty when `address` is null.
struct Ref {
    const Type* type = nullptr;
    void* address = nullptr;

    explicit operator bool() const { return address != nullptr; }
    template <class T>
    T& As() const {
        return *static_cast<T*>(address);
    }
};

/// A value and, unless it is only borrowed, what keeps it alive.
struct Value {
    Ref ref;
    std::shared_ptr<void> keeper;
};

struct Field {
    std::string_view name;
    Ref ref;
};

using FieldList = std::vector<Field>;

/// The field called `name` or "m_" + `name`; a derived class's hides its base's.
Ref FindField(const FieldList& fields, std::string_view name);

class Type {
public:
    Kind GetKind() const { return m_kind; }
    std::string Name() const { return ShortName(Info()); }

    /// A new default value; empty when the type has none.
    Value Create() const { return Own(New()); }
    /// Takes over a value of this type that was made with `new`.
    Value Own(void* address) const;

    /// This type through the interface of its kind.
    template <class Interface>
    const Interface& As() const {
        return static_cast<const Interface&>(*this);
    }

    virtual const std::type_info& Info() const = 0;

protected:
    constexpr explicit Type(Kind kind) : m_kind(kind) {}
    ~Type() = default;

private:
    virtual void* New() const = 0;
    virtual void Delete(void* address) const = 0;

    Kind m_kind;
};

/// The base of the interface of one kind.
template <Kind kKind>
class TypeOfKind : public Type {
protected:
    constexpr TypeOfKind() : Type(kKind) {}
    ~TypeOfKind() = default;
};

class IntegerType : public TypeOfKind<Kind::Integer> {
public:
    virtual int64_t Get(const void* address) const = 0;
    /// False, with nothing stored, when the number is out of the type's range.
    virtual bool Set(void* address, int64_t number) const = 0;
    /// The names of a named enumeration, else null.
    virtual const EnumTable* Names() const = 0;

protected:
    ~IntegerType() = default;
};

class RealType : public TypeOfKind<Kind::Real> {
public:
    virtual double Get(const void* address) const = 0;
    virtual void Set(void* address, double number) const = 0;

protected:
    ~RealType() = default;
};

class RecordType : public TypeOfKind<Kind::Record> {
public:
    virtual FieldList Fields(void* address) const = 0;
    /// Reads the record's text form, if it has a static `FromText` that gives an optional.
    virtual bool Parse(void* address, std::string_view text) const = 0;

protected:
    ~RecordType() = default;
};

class ObjectType : public TypeOfKind<Kind::Object> {
public:
    virtual Object* ToObject(void* address) const = 0;
    /// Null when the object is of another type.
    virtual void* FromObject(Object* object) const = 0;

protected:
    ~ObjectType() = default;
};

class ListType : public TypeOfKind<Kind::List> {
public:
    virtual size_t Size(const void* address) const = 0;
    /// False when the list cannot have that size.
    virtual bool Resize(void* address, size_t size) const = 0;
    virtual Ref At(void* address, size_t index) const = 0;
    virtual const Type& ElementType() const = 0;

protected:
    ~ListType() = default;
};

class MapType : public TypeOfKind<Kind::Map> {
public:
    virtual const Type& KeyType() const = 0;
    virtual std::vector<Ref> Keys(void* address) const = 0;
    virtual Ref Find(void* address, const void* key) const = 0;
    /// The key's value, added when it is missing.
    virtual Ref Insert(void* address, const void* key) const = 0;
    virtual void Erase(void* address, const void* key) const = 0;
    virtual void Clear(void* address) const = 0;

protected:
    ~MapType() = default;
};

enum class Ownership {
    Weak,    // a handle or a plain pointer
    Bound,   // a handle that a template must fill
    Shared,  // std::shared_ptr
    Sole,    // std::unique_ptr, std::optional
};

class LinkType : public TypeOfKind<Kind::Link> {
public:
    virtual Ownership GetOwnership() const = 0;
    virtual const Type& TargetType() const = 0;
    /// The target, with its keeper when the link is shared.
    virtual Value Get(void* address) const = 0;
    virtual void Reset(void* address) const = 0;
    /// Leads a weak or shared link to a value of the target type. A shared link needs the keeper.
    virtual bool Point(void* address, void* target, const std::shared_ptr<void>& keeper) const = 0;
    /// Gives an owning link a new target: `object` if there is one, else a default value. Empty when it cannot.
    virtual Ref Emplace(void* address, std::unique_ptr<Object> object) const = 0;

protected:
    ~LinkType() = default;
};

struct Parameter {
    const Type* type;
    bool isOutput;  // a reference that is not const
};

/// How to call something with arguments that are known only at run time.
struct Signature {
    std::span<const Parameter> parameters;
    /// `arguments` are the addresses of values of the parameters' types.
    Value (*invoke)(void* self, void* const* arguments);
};

/// A function of run-time values. It stores its result, when `result` is not empty.
using DynamicFunction = std::function<void(std::span<const Ref> arguments, Ref result)>;

class CallbackType : public TypeOfKind<Kind::Callback> {
public:
    virtual bool IsSet(const void* address) const = 0;
    /// Empties the callback when `function` is empty.
    virtual void Assign(void* address, DynamicFunction function) const = 0;
    virtual void Copy(void* address, const void* from) const = 0;
    /// Its `self` is the callback.
    virtual Signature GetSignature() const = 0;

protected:
    ~CallbackType() = default;
};

class CallbackListType : public TypeOfKind<Kind::CallbackList> {
public:
    virtual std::vector<NamedCall>& NamedCalls(void* address) const = 0;
    virtual void Add(void* address, DynamicFunction function) const = 0;
    virtual void Clear(void* address) const = 0;

protected:
    ~CallbackListType() = default;
};

/// Anything else. It can be passed on, but not looked into.
class OpaqueType : public TypeOfKind<Kind::Opaque> {
public:
    /// False when the type is not known to be copyable.
    virtual bool Copy(void* address, const void* from) const = 0;

protected:
    ~OpaqueType() = default;
};

/// The object that a reference of kind `Object` names, else null.
Object* ObjectOf(Ref ref);
/// The fields of a record or an object; none for other kinds.
FieldList FieldsOf(Ref ref);

}  // namespace Engine
