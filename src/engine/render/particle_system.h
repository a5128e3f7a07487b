#pragma once

#include "engine/core/curve.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

#include <array>

namespace engine {

/// Pulls and brakes the particles, within its range, of systems that feel external forces.
class ForceField : public Component {
public:
    float range = 5;
    /// The pull towards its centre, in m/s²; a negative one pushes away.
    float gravity = 0;
    /// The rate, per second, at which speed is lost.
    float drag = 0;
};

/// A soft round spot: the usual particle.
Bitmap softDot();

/// Sprites that face the camera. They are for the eye alone: they move only when they are about to be
/// drawn, making up for the time missed, and have a random source of their own.
class ParticleSystem : public Component {
public:
    /// Each particle gets a value of its own between the two.
    struct Between {
        float min = 0;
        float max = min;
    };
    struct Burst {
        /// Since the start of the cycle.
        float time = 0;
        int count = 0;
    };
    enum class Shape {
        /// From within `radius`, outwards.
        Sphere,
        /// From a disc of `radius`, at most `coneAngle` off the object's forward direction.
        Cone,
        /// From within `boxSize`, forwards.
        Box,
    };
    struct Particle {
        static constexpr int kTrailPoints = 6;

        Vec3 position, velocity;
        float age = 0, lifetime = 0, size = 0, angle = 0, spin = 0;
        /// Where it has been, newest first.
        std::array<Vec3, kTrailPoints> trail;
    };

    bool playOnEnable = true;
    bool looping = true;
    /// Of one cycle.
    float duration = 1;
    bool emitting = true;
    /// Particles a second.
    float rate = 10;
    std::vector<Burst> bursts;
    int maxParticles = 300;

    Shape shape = Shape::Sphere;
    float radius = 0.1f;
    float coneAngle = 25;
    Vec3 boxSize{1};
    /// Off: the particles move with the object.
    bool inWorldSpace = true;

    Between lifetime{1};
    Between speed{1};
    Between size{0.1f};
    /// Degrees a second.
    Between spin;
    /// These two multiply the size and the opacity, over a life that runs from 0 to 1.
    Curve sizeOverLife{{0, 1}};
    Curve alphaOverLife{{0.7f, 1}, {1, 0}};
    Color startColor;
    Color endColor;
    Material material{.texture = softDot, .glow = 1, .blend = Blend::Alpha};
    /// Draws each particle as a streak along the way it covers in this many seconds: rain, sparks.
    float stretch = 0;

    /// Downwards, in m/s².
    float gravity = 0;
    /// The rate, per second, at which speed is lost.
    float drag = 0;
    /// Particles wander at about this speed, turning about `noiseFrequency` times a metre or a second.
    float noiseStrength = 0;
    float noiseFrequency = 1;
    /// Multiplies what force fields do; at 0 they are ignored.
    float externalForces = 0;
    /// With what `Graphics::particleCast` finds.
    bool collides = false;
    /// The part of its speed into a surface that a particle keeps.
    float bounce = 0.3f;

    struct Trails {
        bool enabled = false;
        float seconds = 0.2f;
        float width = 0.02f;
        Material material{.glow = 1, .blend = Blend::Additive};
    } trails;

    /// Starts a cycle, unless one is running.
    void play();
    /// Ends the emission; the particles live on.
    void stop();
    void clear() { particles_.clear(); }
    bool isPlaying() const;

    /// About how far from the object a particle can get.
    float reach() const;
    /// Brings the particles up to the present.
    const std::vector<Particle>& advance();

private:
    void onEnable() override;
    void onDisable() override;

    void emitBetween(double from, double to);
    void emit(int count);
    void move(float seconds, const std::vector<ForceField*>& fields);
    double emissionEnd() const;

    std::vector<Particle> particles_;
    Random scatter_;
    double startedAt_ = 0, stoppedAt_ = 0, simulatedTo_ = 0;
};

} // namespace engine
