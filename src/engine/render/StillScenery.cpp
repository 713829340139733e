#include "engine/render/StillScenery.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace Engine {
namespace {

/// A view with more opaque calls than this, of which the skins do not count, is drawn as it comes.
constexpr size_t kMostEntries = 4096;

}  // namespace

bool StillScenery::IsOrderFree(std::span<const DrawCall> opaque) {
    return std::ranges::all_of(opaque, [](const DrawCall& call) {
        const Shader* shader = call.material->GetShader();
        return shader && !shader->State().blend && shader->State().depth == DepthMode::Write;
    });
}

void StillScenery::Plan(std::span<const DrawCall> opaque, const ViewSettings& view, int width, int height,
                        bool isWindow) {
    m_isUsed = false;
    m_isNew = false;
    const StillLayers::ViewPrint viewPrint = StillLayers::PrintOf(view, width, height);
    const bool sameView = viewPrint == m_view;
    m_view = viewPrint;

    // What a skin draws moves in every frame, and is never kept.
    std::swap(m_entries, m_last);
    m_entries.clear();
    for (size_t index = 0; index < opaque.size() && m_entries.size() < kMostEntries; ++index) {
        const DrawCall& call = opaque[index];
        if (!call.bones.empty()) continue;
        m_entries.push_back(
            {.key = {call.objectToWorld, call.mesh, call.submesh, call.material, call.properties, call.pass},
             .print = StillLayers::PrintOf(call),
             .call = static_cast<uint32_t>(index)});
    }
    // The place breaks ties, so that the order is the same from frame to frame; a sort in place takes no memory.
    std::ranges::sort(m_entries, {}, [](const Entry& entry) { return std::pair(entry.key, entry.call); });
    // Each call that was there in the last frame, as it was, has kept still one frame longer.
    if (sameView) {
        auto last = m_last.begin();
        for (Entry& entry : m_entries) {
            while (last != m_last.end() && last->key < entry.key) ++last;
            if (last == m_last.end() || last->key != entry.key) continue;
            if (last->print == entry.print) entry.stillFrames = last->stillFrames + 1;
            ++last;
        }
    }
    if (m_givenUp || m_entries.size() == kMostEntries || !IsOrderFree(opaque)) return;

    // The picture holds what it was drawn from as long as each of those is here as it was.
    m_held.assign(opaque.size(), false);
    const RenderTextureFormat format{.width = width, .height = height, .depth = true, .likeWindow = isWindow};
    bool holds = m_picture && m_picture->Format() == format && viewPrint == m_drawnView && !m_drawn.empty();
    auto entry = m_entries.begin();
    for (const Entry& drawn : m_drawn) {
        if (!holds) break;
        while (entry != m_entries.end() && entry->key < drawn.key) ++entry;
        holds = entry != m_entries.end() && entry->key == drawn.key && entry->print == drawn.print;
        if (holds) m_held[(entry++)->call] = true;
    }
    const auto isSettled = [](const Entry& candidate) { return candidate.stillFrames >= StillLayers::kSettlingFrames; };
    const auto settled = static_cast<size_t>(std::ranges::count_if(m_entries, isSettled));
    // Those that the picture holds have all settled; it is drawn again once more have.
    if (holds && settled == m_drawn.size()) {
        m_isUsed = true;
        return;
    }
    if (settled == 0) return;

    m_drawn.clear();
    m_drawnView = viewPrint;
    m_held.assign(opaque.size(), false);
    for (const Entry& candidate : m_entries) {
        if (!isSettled(candidate)) continue;
        m_drawn.push_back(candidate);
        m_held[candidate.call] = true;
    }
    if (!m_picture || m_picture->Format() != format) m_picture = std::make_shared<RenderTexture>(format);
    m_isUsed = true;
    m_isNew = true;
}

void StillScenery::GiveUp() {
    m_givenUp = true;
    m_isUsed = false;
    m_isNew = false;
    m_picture.reset();
    m_overlaid.reset();
    m_drawn.clear();
}

RenderTexture& StillScenery::Overlaid() {
    if (!m_overlaid || m_overlaid->Format() != m_picture->Format()) {
        m_overlaid = std::make_shared<RenderTexture>(m_picture->Format());
        m_overlaidFrom = {};
    }
    return *m_overlaid;
}

StillScenery::OverlaidFrom StillScenery::OverlaidFromNow(const StillRun& run) const {
    return {.picture = m_picture.get(),
            .pictureRevision = m_picture ? m_picture->Revision() : 0,
            .layer = run.picture.get(),
            .layerRevision = run.picture ? run.picture->Revision() : 0,
            .rect = {run.rect.x, run.rect.y, run.rect.width, run.rect.height}};
}

bool StillScenery::IsOverlaidWith(const StillRun& run) const {
    return m_overlaid && m_overlaidFrom == OverlaidFromNow(run);
}

void StillScenery::NoteOverlaidWith(const StillRun& run) {
    m_overlaidFrom = OverlaidFromNow(run);
}

}  // namespace Engine
