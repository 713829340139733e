/// Objects: the things that own callbacks and routines, and that others hold weakly.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>

namespace Engine {

class Class;

/// Tells whether an object still lives, without touching the object. Trivially copyable; test it on the frame thread.
class Lifeline {
public:
    /// A lifeline that is already dead.
    Lifeline() = default;
    static Lifeline Forever() { return {&kAlwaysFirst, kAlwaysFirst}; }

    bool IsAlive() const { return *m_cell == m_generation; }
    bool operator==(const Lifeline&) const = default;
    /// Asks the processor for the cell that `IsAlive` reads, which lies apart from the object, without reading it.
    void FetchAhead() const { __builtin_prefetch(m_cell); }

private:
    friend class Object;
    friend class Lifespan;
    Lifeline(const uint64_t* cell, uint64_t generation) : m_cell(cell), m_generation(generation) {}

    static constexpr uint64_t kAlwaysFirst = 1;

    // Cells are recycled and never freed; an object's end advances the generation in its cell.
    const uint64_t* m_cell = &kAlwaysFirst;
    uint64_t m_generation = 0;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsAlive() const { return m_lifeline.IsAlive(); }
    Lifeline GetLifeline() const { return m_lifeline; }

    /// From now on the object counts as gone: handles to it are empty, and its callbacks and routines are dropped.
    void Retire();

    static const Class& StaticClass();
    /// The nearest class that is declared `REFLECTED`.
    virtual const Class& GetClass() const;

private:
    Lifeline m_lifeline;
};

/// A lifeline that its holder ends and begins again, for what lasts a stretch of an object's life rather than all of
/// it (a window's showing). It is dead until the first `Begin`, and ends at the latest with the span itself.
class Lifespan {
public:
    Lifespan() = default;
    ~Lifespan();
    Lifespan(const Lifespan&) = delete;
    Lifespan& operator=(const Lifespan&) = delete;

    /// Ends the stretch that is running, if any, and starts a new one.
    Lifeline Begin();
    void End();
    bool IsRunning() const { return m_lifeline.IsAlive(); }
    /// The running stretch's lifeline, or a dead one.
    Lifeline Current() const { return m_lifeline; }

private:
    Lifeline m_lifeline;
};

/// The name of a C++ type without its namespaces, for messages.
std::string ShortName(const std::type_info& type);

namespace Detail {
[[noreturn]] void FailEmptyHandle(const std::type_info& type);
}

/// A weak reference. It is empty once its object is gone, and throws when it is dereferenced then.
/// A plain pointer taken from it stays safe to use until the end of the frame, and must not be stored.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : m_object(object), m_lifeline(object ? object->GetLifeline() : Lifeline()) {}
    Handle(T& object) : Handle(&object) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return m_lifeline.IsAlive() ? m_object : nullptr; }
    /// Whether `Get() == object` for an object that is not null; a handle to another object answers without reading
    /// its lifeline, which lies elsewhere in memory.
    bool Holds(const T* object) const { return object && m_object == object && m_lifeline.IsAlive(); }
    /// Asks the processor for the object's first line and for its lifeline, which `Get` reads, without reading either:
    /// a loop over many objects asks for those a few ahead while it works on the one before.
    void FetchAhead() const {
        __builtin_prefetch(m_object);
        m_lifeline.FetchAhead();
    }
    explicit operator bool() const { return m_lifeline.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!m_lifeline.IsAlive()) Detail::FailEmptyHandle(typeid(Handle));
        return m_object;
    }

    /// The same object as a `U`; empty when it is none.
    template <class U>
    Handle<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    T* m_object = nullptr;
    Lifeline m_lifeline;
};

/// Retires the object at once and frees it at the end of the frame (at once when there is no world).
void DestroyLater(std::unique_ptr<Object> object);

struct DeferredDelete {
    void operator()(Object* object) const { DestroyLater(std::unique_ptr<Object>(object)); }
};

/// Sole ownership of an object that may be replaced or dropped from inside one of its own operations.
template <class T>
using Owned = std::unique_ptr<T, DeferredDelete>;

template <class T, class... Args>
Owned<T> MakeOwned(Args&&... args) {
    return Owned<T>(new T(std::forward<Args>(args)...));
}

/// Holds back the freeing of objects given to `DestroyLater` until `FreeAll`. The world has one.
class Graveyard {
public:
    Graveyard();
    ~Graveyard();
    Graveyard(const Graveyard&) = delete;
    Graveyard& operator=(const Graveyard&) = delete;

    void FreeAll();
};

}  // namespace Engine
