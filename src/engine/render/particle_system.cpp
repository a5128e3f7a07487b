/*
 * Simulates particles on demand: `advance` carries them from `simulatedTo_` to the current frame
 * time in short moves, each of which first emits what is due and then moves everything alive.
 * `play` and `stop` only set the times between which emission counts, so they create and remove no
 * particles themselves. Positions and velocities are stored in world space or in the object's, as
 * `inWorldSpace` says, and `move` does its sums in world space either way. Emission is worked out
 * from the time since `startedAt_`, so it does not depend on how that time is cut into moves.
 */
#include "engine/render/particle_system.h"

#include "engine/render/graphics.h"

#include <algorithm>

namespace engine {
namespace {

constexpr double kLongestMove = 1.0 / 30;
/// Making up for a long absence takes coarser moves rather than more of them.
constexpr int kMostMoves = 60;
/// Keeps a particle that has bounced clear of the surface.
constexpr float kSkin = 0.01f;

/// Gives each system a sequence of its own without touching the runtime's random source.
struct Seeds {
    Random source;
};

// Each component leaves out its own coordinate, so at any one time the flow only swirls and does
// not gather particles in places. Two sines times 0.6 keep a component within 1.2.
Vec3 swirl(Vec3 place, float time) {
    const auto wave = [&](float a, float b, float phase) {
        return std::sin(a * 2.3f + time * 3.1f + phase) + std::sin(b * 3.7f - time * 4.3f + phase * 2);
    };
    return Vec3{wave(place.y, place.z, 0), wave(place.z, place.x, 2), wave(place.x, place.y, 4)} * 0.6f;
}

} // namespace

Bitmap softDot() {
    constexpr int kSize = 32;
    Bitmap dot(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Takes pixel centres to the range -1 to 1: the first is at 0.5 / 16 - 1, about -0.97.
            // That is past 0.95, so the outermost pixels are fully clear and the sprite has no
            // visible edge.
            const float fromCentre = length((Vec2(x, y) + 0.5f) * (2.0f / kSize) - 1.0f);
            dot.set(x, y, kWhite.withAlpha(1 - glm::smoothstep(0.1f, 0.95f, fromCentre)));
        }
    return dot;
}

void ParticleSystem::play() {
    if (isPlaying()) return;
    startedAt_ = runtime().clock().frameTime;
    stoppedAt_ = INFINITY;
}

void ParticleSystem::stop() {
    // The earlier time wins, so stopping again does not prolong an emission that has already
    // ended.
    stoppedAt_ = std::min(stoppedAt_, runtime().clock().frameTime);
}

bool ParticleSystem::isPlaying() const {
    return runtime().clock().frameTime < emissionEnd();
}

float ParticleSystem::reach() const {
    // Gravity adds half of its final speed on average: at 10 m/s² over 2 seconds that is 10 m/s,
    // or 20 m in all. The pull of force fields is not counted.
    const float fastest = std::abs(speed.max) + noiseStrength + std::abs(gravity) * lifetime.max / 2;
    return (shape == Shape::Box ? length(boxSize) / 2 : radius) + size.max + fastest * lifetime.max;
}

double ParticleSystem::emissionEnd() const {
    // A looping system ignores `duration` here and ends only by `stop`; for the others whichever
    // comes first counts.
    return looping ? stoppedAt_ : std::min(stoppedAt_, startedAt_ + duration);
}

void ParticleSystem::onEnable() {
    scatter_ = Random(shared<Seeds>().source.bits());
    simulatedTo_ = runtime().clock().frameTime;
    if (playOnEnable) play();
}

void ParticleSystem::onDisable() {
    stop();
    clear();
}

const std::vector<ParticleSystem::Particle>& ParticleSystem::advance() {
    const double present = runtime().clock().frameTime;
    // After so long a gap every old particle would have died, and so would those born early in it.
    // Only the last lifetime, plus one move, is simulated.
    if (present - simulatedTo_ > lifetime.max + kLongestMove) {
        clear();
        simulatedTo_ = present - lifetime.max - kLongestMove;
    }
    // An idle system has nothing to catch up on, so its clock jumps to the present and no moves
    // are made.
    if (particles_.empty() && simulatedTo_ >= emissionEnd()) simulatedTo_ = present;

    const auto fields = externalForces != 0 ? findAll<ForceField>() : std::vector<ForceField*>{};
    // A gap of 0.05 seconds takes two moves of 0.025. One of 3 seconds would need 90, so it gets
    // 60 of 0.05 instead. Without a gap there are none.
    const int moves = std::min(int(std::ceil((present - simulatedTo_) / kLongestMove)), kMostMoves);
    for (int left = moves; left > 0; --left) {
        // Dividing what remains by the moves left keeps them equal, and the last lands exactly on
        // the present, so rounding errors do not pile up.
        const double next = left == 1 ? present : simulatedTo_ + (present - simulatedTo_) / left;
        if (emitting) emitBetween(simulatedTo_, next);
        move(float(next - simulatedTo_), fields);
        simulatedTo_ = next;
    }
    return particles_;
}

void ParticleSystem::emitBetween(double from, double to) {
    const double begin = std::max(from, startedAt_) - startedAt_;
    const double end = std::min(to, emissionEnd()) - startedAt_;
    if (end <= begin) return;
    // Whole particles are counted from the start of emission, so fractions are not lost between
    // moves. At a rate of 10, the move from 0.08 to 0.12 seconds gives floor(1.2) - floor(0.8),
    // which is one.
    emit(int(std::floor(end * rate) - std::floor(begin * rate)));
    if (duration <= 0) return;
    for (const Burst& burst : bursts) {
        // Counts the firings strictly before `time`. For a burst at 0.5 in a cycle of 1 second,
        // that is 0 at 0.5, 1 at 0.6 and 2 at 1.6. A burst exactly on the border of two moves thus
        // falls into the later one, and only there.
        const auto timesBefore = [&](double time) { return int(std::ceil((time - burst.time) / duration)); };
        emit(burst.count * (timesBefore(end) - timesBefore(begin)));
    }
}

void ParticleSystem::emit(int count) {
    const auto within = [&](Between range) { return scatter_.real(range.min, range.max); };
    for (; count > 0 && int(particles_.size()) < maxParticles; --count) {
        Vec3 place, heading = kForward;
        switch (shape) {
        case Shape::Sphere:
            heading = scatter_.direction();
            // The cube root spreads the particles evenly through the volume; a plain random radius
            // would crowd them at the centre.
            place = heading * (radius * std::cbrt(scatter_.real()));
            break;
        case Shape::Cone: {
            const Vec2 onDisc = scatter_.inUnitCircle();
            // The tilt grows with the distance from the axis, so the middle goes straight ahead
            // and the rim leans out by the full `coneAngle`.
            const float tilt = radians(coneAngle) * length(onDisc);
            place = {onDisc * radius, 0};
            heading = {normalized(onDisc) * std::sin(tilt), std::cos(tilt)};
            break;
        }
        case Shape::Box:
            place = boxSize * (Vec3{scatter_.real(), scatter_.real(), scatter_.real()} - 0.5f);
            break;
        }
        Particle& born = particles_.emplace_back(Particle{
            .position = inWorldSpace ? object().toWorld(place) : place,
            .velocity = (inWorldSpace ? object().rotation() * heading : heading) * within(speed),
            .lifetime = within(lifetime),
            .size = within(size),
            .angle = scatter_.real(0, 360),
            .spin = within(spin),
        });
        // Until real points are recorded, the whole trail lies at the birthplace rather than at
        // the origin.
        born.trail.fill(born.position);
    }
}

void ParticleSystem::move(float seconds, const std::vector<ForceField*>& fields) {
    const Mat4 toWorld = inWorldSpace ? Mat4(1) : object().matrix();
    const Mat4 toOwn = inverse(toWorld);
    const auto& cast = shared<Graphics>().particleCast;
    const float trailInterval = trails.seconds / Particle::kTrailPoints;

    for (Particle& particle : particles_) {
        const Vec3 from(toWorld * Vec4(particle.position, 1));
        Vec3 velocity = Vec3(toWorld * Vec4(particle.velocity, 0)) + kDown * (gravity * seconds);
        float braking = drag;
        for (const ForceField* field : fields) {
            const Vec3 inwards = field->position() - from;
            if (!field->isLive() || length(inwards) > field->range) continue;
            velocity += normalized(inwards) * (field->gravity * externalForces * seconds);
            braking += field->drag * std::abs(externalForces);
        }
        // Dividing can slow a particle but not turn it round. With a braking of 60 over 0.05
        // seconds the speed falls to a quarter, where multiplying by 1 - 3 would reverse it.
        velocity /= 1 + braking * seconds;

        Vec3 to = from + velocity * seconds;
        if (noiseStrength != 0) {
            const float phase = particle.age * noiseFrequency + particle.angle;
            // The noise shifts the place but is left out of the velocity, so it does not build up
            // from move to move. The particle's angle in the phase sets neighbours apart.
            to += swirl(from * noiseFrequency, phase) * (noiseStrength * seconds);
        }
        if (const auto hit = collides && cast ? cast(from, to) : std::nullopt) {
            to = hit->position + hit->normal * kSkin;
            // Changes only the part of the velocity that goes into the surface: at -4 along the
            // normal and a bounce of 0.3, 5.2 is added and it leaves at 1.2. A particle already
            // moving away is left alone.
            velocity -= hit->normal * (std::min(dot(velocity, hit->normal), 0.0f) * (1 + bounce));
        }

        // A point is recorded when the age passes a multiple of the interval, and at most one in
        // each move, however long that is.
        if (std::floor(particle.age / trailInterval) !=
            std::floor((particle.age + seconds) / trailInterval)) {
            std::shift_right(particle.trail.begin(), particle.trail.end(), 1);
            particle.trail.front() = particle.position;
        }
        particle.position = Vec3(toOwn * Vec4(to, 1));
        particle.velocity = Vec3(toOwn * Vec4(velocity, 0));
        particle.age += seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

} // namespace engine
