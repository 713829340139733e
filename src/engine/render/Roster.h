/// The enabled components of one kind, in the order in which they were enabled.
#pragma once

#include <vector>

#include "engine/base/Service.h"

namespace Engine {

template <class T>
class Roster {
public:
    static void Add(T* component) { Service<Roster>().m_members.push_back(component); }
    static void Remove(T* component) { std::erase(Service<Roster>().m_members, component); }
    static const std::vector<T*>& All() { return Service<Roster>().m_members; }

private:
    std::vector<T*> m_members;
};

}  // namespace Engine
