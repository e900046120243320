/*
 * Turns rises in an effect's play count into bursts and draws them as spinning cubes. Each frame,
 * notice must run for the live effects before collect, which draws the bursts and then forgets
 * effects that were not noticed. Bursts hold copies of what they need, so they do not depend on
 * the effect after start.
 */
#include "app/ParticleBursts.h"

#include <algorithm>
#include <cmath>

#include "host/view/ParticleEffect.h"

namespace {

constexpr float gravity = 9.0f;
constexpr float shortestBurst = 0.3f;
constexpr float longestBurst = 2.0f;

}  // namespace

void ParticleBursts::notice(const host::ParticleEffect& effect, Vec3 worldPosition, double time) {
    // An existing entry is left as it was, so the old play count is still there to compare with.
    auto [entry, isNew] = seen_.try_emplace(effect.handle().key(), Seen{effect.playCount(), true});
    Seen& seen = entry->second;
    seen.noticed = true;
    // An effect met for the first time bursts only if its last play is still running.
    const bool newPlay = isNew ? effect.playCount() > 0 && effect.isPlaying() : effect.playCount() > seen.playCount;
    seen.playCount = effect.playCount();
    if (newPlay) start(effect, worldPosition, time);
}

void ParticleBursts::start(const host::ParticleEffect& effect, Vec3 worldPosition, double time) {
    // The lower clamp keeps very short effects visible and the division by duration in collect
    // away from zero.
    Burst burst{worldPosition, time, std::clamp(effect.duration, shortestBurst, longestBurst), effect.color, {}};
    for (int i = 0; i < particlesPerBurst; ++i) {
        const float angle = nextUnit() * 6.2831853f;
        const float outward = 2.0f + nextUnit() * 3.0f;
        const Vec3 velocity{std::cos(angle) * outward, 3.0f + nextUnit() * 4.0f, std::sin(angle) * outward};
        const Vec3 axis = Vec3{nextUnit() - 0.5f, nextUnit() - 0.5f, nextUnit() - 0.5f}.normalized();
        burst.particles.push_back({velocity, axis.sqrLength() > 0.0f ? axis : Vec3::up(), 0.18f + nextUnit() * 0.14f});
    }
    bursts_.push_back(std::move(burst));
}

void ParticleBursts::collect(double time, SceneDrawList& out) {
    // A start time in the future means the clock went back, so that burst goes too.
    std::erase_if(bursts_, [time](const Burst& b) { return time - b.startTime >= b.duration || time < b.startTime; });
    for (const Burst& burst : bursts_) {
        const auto age = static_cast<float>(time - burst.startTime);
        const float shrink = 1.0f - age / burst.duration;
        for (const Particle& p : burst.particles) {
            // Worked out from age alone, so frame rate does not alter the path: an upward speed of
            // 5 gives 2.5 - 1.125 = 1.375 after 0.5 s.
            const Vec3 at = burst.origin + p.velocity * age + Vec3{0.0f, -0.5f * gravity * age * age, 0.0f};
            const Quat turn = Quat::fromAxisAngle(p.spinAxis, age * 540.0f);
            const Mat4 model =
                Mat4::translation(at) * Mat4::rotation(turn) * Mat4::scale(Vec3::one() * (p.size * shrink));
            out.add(host::PrimitiveShape::Cube, model, {burst.color.r, burst.color.g, burst.color.b, 1.0f});
        }
    }
    std::erase_if(seen_, [](const auto& entry) { return !entry.second.noticed; });
    for (auto& [key, seen] : seen_) seen.noticed = false;
}

float ParticleBursts::nextUnit() {
    // xorshift32
    randomState_ ^= randomState_ << 13;
    randomState_ ^= randomState_ >> 17;
    randomState_ ^= randomState_ << 5;
    // The top 24 bits fit a float exactly, and dividing by 2^24 keeps the result below 1.
    return static_cast<float>(randomState_ >> 8) / 16777216.0f;
}
