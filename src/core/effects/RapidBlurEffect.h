/// Blurs the picture of the camera on its node, for windows that show the scene dimly behind them.
#pragma once

#include <string>

#include "engine/render/Camera.h"

namespace Engine {
class Material;
class Shader;
}  // namespace Engine

namespace Common {

class RapidBlurEffect : public Engine::PostEffect {
    REFLECTED(RapidBlurEffect, Engine::PostEffect)

    /// What all instances share. Each sets the three values when it starts, and follows them from then on.
    struct Statics {
        Engine::Handle<RapidBlurEffect> m_Singleton;
        int ChangeValue = 0;     ///< `DownSampleNum`
        float ChangeValue2 = 0;  ///< `BlurSpreadSize`
        int ChangeValue3 = 0;    ///< `BlurIterations`
    };
    static Statics& Shared();

    // Both do nothing while there is no instance.
    static void RenderStart();
    static void RenderEnd();
    /// The size that the blur reduces a picture of the screen to before it spreads it, and the screen's own while the
    /// blur is off. A capture that is only shown blurred is drawn at this size to begin with, and is not reduced again.
    static glm::ivec2 ReducedSize();

    void Process(Engine::RenderTexture& source, Engine::RenderTexture& destination) override;

    std::string ShaderName = "Blur/RapidBlurEffect";
    int DownSampleNum = 2;  ///< How often the picture's sides are halved.
    float BlurSpreadSize = 3;
    int BlurIterations = 3;
    FIELDS(ShaderName, DownSampleNum, BlurSpreadSize, BlurIterations)

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDisable() override;

    std::shared_ptr<Engine::Shader> CurShader;
    std::shared_ptr<Engine::Material> CurMaterial;
};

}  // namespace Common
