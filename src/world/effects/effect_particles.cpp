/*
 * Gathers a node's particle systems once, inactive ones included, and replays them together.
 */
#include "world/effects/effect_particles.h"

#include "engine/render/particle_system.h"
#include "engine/scene/node.h"

namespace cindervale::world {

EffectParticles::EffectParticles(const Node& root) {
  for (ParticleSystem* system : root.GetAllInChildren<ParticleSystem>(Search::IncludeInactive)) {
    _systems.emplace_back(system);
    _duration = std::max(_duration, system->EffectDuration());
  }
}

void EffectParticles::Restart() const {
  for (const Handle<ParticleSystem>& system : _systems) {
    // A system destroyed since the search is skipped, though the stored duration still counts it.
    if (!system) continue;
    system->StopAndClear();
    system->Play();
  }
}

}  // namespace cindervale::world
