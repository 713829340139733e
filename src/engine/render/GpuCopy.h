/// The place where a texture, mesh or shader keeps what the graphics device made of it.
#pragma once

#include <memory>

namespace Engine {

/// Empty until its owner is first drawn, which is why everything else works without a device.
class GpuCopy {
public:
    struct Resource {
        virtual ~Resource() = default;
        std::weak_ptr<const void> device;  ///< Expires with the context that the resource lives in.
    };

    void Discard() { m_resource.reset(); }
    /// Whether a device holds it, unless that device has gone.
    bool IsMade() const { return m_resource && !m_resource->device.expired(); }

    /// The resource on `device`, made from `arguments` on first use.
    template <class T, class... Arguments>
    T& On(const std::shared_ptr<const void>& device, const Arguments&... arguments) const {
        if (!m_resource || m_resource->device.expired()) {
            m_resource = std::make_unique<T>(arguments...);
            m_resource->device = device;
        }
        return static_cast<T&>(*m_resource);
    }

private:
    mutable std::unique_ptr<Resource> m_resource;
};

}  // namespace Engine
