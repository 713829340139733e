/// The result of a lookup that may find nothing: test it, or use it and have the absence thrown.
#pragma once

#include <cstddef>
#include <typeinfo>

namespace Common {

/// Throws `std::out_of_range`, naming the type.
[[noreturn]] void ThrowNotFound(const std::type_info& type);

/// Points at something that lives as long as its table, so it may be kept.
template <class T>
class Found {
public:
    using Pointee = T;

    Found() = default;
    Found(std::nullptr_t) {}
    Found(T* value) : m_value(value) {}

    explicit operator bool() const { return m_value != nullptr; }
    /// Null when nothing was found.
    T* Get() const { return m_value; }

    T& operator*() const {
        if (!m_value) ThrowNotFound(typeid(T));
        return *m_value;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Found&) const = default;

private:
    T* m_value = nullptr;
};

}  // namespace Common
