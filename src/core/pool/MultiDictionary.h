/// Several values for each key, in insertion order. A key's values can be walked while others are added and removed.
#pragma once

#include <unordered_map>

#include "core/pool/CachedLinkedList.h"

namespace Common {

/// All values share one list, in which each key's run is followed by an empty terminal node of its own.
template <class Key, class Value>
class MultiDictionary {
public:
    using Range = CachedLinkedListRange<Value>;
    using Node = typename Range::Node;

    /// The number of keys. A key is present exactly while it has a value.
    size_t Count() const { return m_Dictionary.size(); }
    auto begin() const { return m_Dictionary.begin(); }
    auto end() const { return m_Dictionary.end(); }

    Range operator[](const Key& key) const {
        const auto entry = m_Dictionary.find(key);
        return entry == m_Dictionary.end() ? Range() : entry->second;
    }

    bool TryGetValue(const Key& key, Range& range) const { return (range = (*this)[key]).IsValid(); }
    bool Contains(const Key& key) const { return m_Dictionary.contains(key); }
    bool Contains(const Key& key, const Value& value) const { return (*this)[key].Contains(value); }

    void Add(const Key& key, Value value) {
        if (const Range range = (*this)[key]; range.IsValid()) {
            m_LinkedList.AddBefore(range.Terminal(), std::move(value));
            return;
        }
        const Node first = m_LinkedList.AddLast(std::move(value));
        m_Dictionary[key] = Range(first, m_LinkedList.AddLast(Value()));
    }

    bool Remove(const Key& key, const Value& value) {
        const Range range = (*this)[key];
        const Node node = std::find(range.begin(), range.end(), value);
        if (node == range.end()) return false;
        Remove(key, node);
        return true;
    }

    void Remove(const Key& key, Node node) {
        const Range range = (*this)[key];
        if (node == range.First() && std::next(node) == range.Terminal()) {
            m_LinkedList.Remove(range.Terminal());
            m_Dictionary.erase(key);
        } else if (node == range.First()) {
            m_Dictionary[key] = Range(std::next(node), range.Terminal());
        }
        m_LinkedList.Remove(node);
    }

    bool RemoveAll(const Key& key) {
        const bool present = Contains(key);
        while (Contains(key)) Remove(key, (*this)[key].First());
        return present;
    }

    void Clear() {
        m_Dictionary.clear();
        m_LinkedList.Clear();
    }

private:
    CachedLinkedList<Value> m_LinkedList;
    std::unordered_map<Key, Range> m_Dictionary;
};

}  // namespace Common
