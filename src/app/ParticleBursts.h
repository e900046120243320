#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "app/SceneDrawList.h"
#include "common/Color.h"
#include "common/Vec3.h"

namespace host {
class ParticleEffect;
}

// Draws each play of a particle effect as a short burst of small cubes in the effect's colour that fly out, fall
// and shrink away over the effect's duration. A burst lives on when its effect is gone. It has its own random
// numbers, so drawing never changes the game's random sequence.
class ParticleBursts {
public:
    static constexpr int particlesPerBurst = 16;

    // Called for every active, enabled effect each frame; starts a burst for each new play.
    void notice(const host::ParticleEffect& effect, Vec3 worldPosition, double time);
    // Adds the particles in flight at `time` and drops finished bursts; forgets effects not noticed this frame.
    void collect(double time, SceneDrawList& out);

private:
    struct Particle {
        Vec3 velocity;
        Vec3 spinAxis;
        float size;
    };
    struct Burst {
        Vec3 origin;
        double startTime;
        float duration;
        Color color;
        std::vector<Particle> particles;
    };
    struct Seen {
        int playCount;
        bool noticed;
    };

    void start(const host::ParticleEffect& effect, Vec3 worldPosition, double time);
    float nextUnit();  // uniform in [0, 1)

    std::unordered_map<uint64_t, Seen> seen_;
    std::vector<Burst> bursts_;
    uint32_t randomState_ = 0x9E3779B9u;
};
