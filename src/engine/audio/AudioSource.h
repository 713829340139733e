/// A voice on a node: it falls silent when the node is switched off or destroyed.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Spectrum.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"

namespace Engine {

class AudioSource final : public Component, public Voice {
    REFLECTED(AudioSource, Component)

    AudioSource();

    /// Of what is being played at this moment, before the volume is applied; all 0 while nothing is.
    Spectrum GetSpectrum() const;

private:
    void OnDisable() override { Stop(); }
};

}  // namespace Engine
