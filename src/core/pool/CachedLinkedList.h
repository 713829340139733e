/// A linked list that recycles its nodes, so that a list of steady size allocates nothing.
#pragma once

#include <algorithm>
#include <list>

#include "core/Game.h"
#include "engine/base/Error.h"

namespace Common {

template <class T>
class CachedLinkedList {
public:
    /// Stays valid until its value is removed. `end()` stands for no node.
    using Node = typename std::list<T>::iterator;

    size_t Count() const { return m_LinkedList.size(); }
    size_t CachedNodeCount() const { return m_CachedNodes.size(); }
    Node begin() { return m_LinkedList.begin(); }
    Node end() { return m_LinkedList.end(); }
    Node First() { return begin(); }
    Node Last() { return Count() == 0 ? end() : std::prev(end()); }

    Node AddBefore(Node node, T value) {
        if (m_CachedNodes.empty()) return m_LinkedList.insert(node, std::move(value));
        m_CachedNodes.front() = std::move(value);
        m_LinkedList.splice(node, m_CachedNodes, m_CachedNodes.begin());
        return std::prev(node);
    }
    Node AddAfter(Node node, T value) { return AddBefore(std::next(node), std::move(value)); }
    Node AddFirst(T value) { return AddBefore(begin(), std::move(value)); }
    Node AddLast(T value) { return AddBefore(end(), std::move(value)); }

    /// Gives the value that the node held.
    T Remove(Node node) {
        m_CachedNodes.splice(m_CachedNodes.end(), m_LinkedList, node);
        return std::exchange(*node, T());
    }

    bool Remove(const T& value) {
        const Node node = Find(value);
        if (node == end()) return false;
        Remove(node);
        return true;
    }

    T RemoveFirst() {
        if (Count() == 0) Fail("First is invalid.");
        return Remove(First());
    }

    T RemoveLast() {
        if (Count() == 0) Fail("Last is invalid.");
        return Remove(Last());
    }

    void Clear() {
        while (Count() > 0) RemoveFirst();
    }
    void ClearCachedNodes() { m_CachedNodes.clear(); }
    /// Keeps a node for a value to come, so that adding it takes no memory.
    void AddCachedNode() { m_CachedNodes.emplace_back(); }

    bool Contains(const T& value) { return Find(value) != end(); }
    Node Find(const T& value) { return std::find(begin(), end(), value); }
    Node FindLast(const T& value) {
        const auto found = std::find(m_LinkedList.rbegin(), m_LinkedList.rend(), value);
        return found == m_LinkedList.rend() ? end() : std::prev(found.base());
    }

    void CopyTo(std::vector<T>& array, size_t index) const {
        for (const T& value : m_LinkedList) array.at(index++) = value;
    }

private:
    std::list<T> m_LinkedList;
    std::list<T> m_CachedNodes;
};

/// The nodes from `First` up to, but without, `Terminal`. A default one is invalid and empty.
template <class T>
class CachedLinkedListRange {
public:
    using Node = typename CachedLinkedList<T>::Node;

    CachedLinkedListRange() = default;
    CachedLinkedListRange(Node first, Node terminal) : m_First(first), m_Terminal(terminal) {
        if (!IsValid()) Fail("Range is invalid.");
    }

    bool IsValid() const { return m_First != m_Terminal; }
    Node First() const { return m_First; }
    Node Terminal() const { return m_Terminal; }
    Node begin() const { return m_First; }
    Node end() const { return m_Terminal; }
    size_t Count() const { return std::distance(m_First, m_Terminal); }
    bool Contains(const T& value) const { return std::find(m_First, m_Terminal, value) != m_Terminal; }

private:
    Node m_First{};
    Node m_Terminal{};
};

}  // namespace Common
