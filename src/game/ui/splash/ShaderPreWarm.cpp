/*
 * Start launches a routine that copies one template, plays a particle system if the copy holds
 * one, and yields a frame before the next. The work is spread out: five templates take five
 * frames.
 */
#include "game/ui/splash/ShaderPreWarm.h"

#include "engine/content/Fields.h"
#include "engine/particles/ParticleSystem.h"

namespace Tovak {

REGISTER_CLASS(ShaderPreWarm);

void ShaderPreWarm::Describe(Fields& fields) {
    fields("m_Templates", m_Templates);
}

Routine ShaderPreWarm::WarmUpShaders() {
    for (const Ref<GameObject>& original : m_Templates) {
        const Ref<GameObject> copy = Instantiate(original);
        copy->SetPositionAndRotation({}, {});
        if (const Ref<ParticleSystem> particles = copy->GetComponentInChildren<ParticleSystem>())
            particles->Play();
        co_await NextFrame();
    }
}

} // namespace Tovak
