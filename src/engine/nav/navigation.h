#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace engine {
namespace nav {
class WalkMesh;
struct Blueprint;
} // namespace nav

/// Matches agents with the surfaces baked for them; the game names the kinds after the first.
enum class AgentKind : std::uint8_t { Default };

struct AgentSize {
    float radius = 0.3f;
    float height = 1.8f;
    /// The highest step.
    float climb = 0.4f;
    float slopeLimit = 45;
};

enum class PathStatus {
    Complete,
    /// It ends as near to the destination as one can get.
    Partial,
    /// There is no ground near one of its ends.
    Invalid,
};

struct NavPath {
    PathStatus status = PathStatus::Invalid;
    /// From the start to the end.
    std::vector<Vec3> corners;
};

/// A way that is not ground, such as a ladder or a drop, for the surfaces that use links. Its ends must lie
/// on walkable ground, at most 9 m apart in plan.
class NavLink : public Component {
public:
    /// In the object's space.
    Vec3 start;
    Vec3 end;
    bool isTwoWay = true;
};

/// Keeps the colliders on and below its object out of every bake: a door that opens, say. Triggers, rigid
/// bodies, character controllers and agents are left out anyway.
class NavIgnored : public Component {};

/// The ground that one kind of agent can walk on. It is kept in its object's space, and so moves with it.
class NavSurface : public Component {
public:
    enum class Source { BelowObject, WholeScene };

    AgentKind kind = AgentKind::Default;
    AgentSize agent;
    /// Where its colliders and links come from. One bake spans at most 800 m in height.
    Source source = Source::BelowObject;
    LayerMask layers = LayerMask::all();
    /// Limits the bake to this box in the object's space, unless it is empty.
    Bounds volume;
    bool usesLinks = true;
    /// The grain of the bake; zero means half the agent's radius. Its cost goes with the inverse square, so
    /// open country wants about 0.4.
    float cellSize = 0;
    bool bakesOnStart = false;

    /// Bakes from the colliders as they are now, off the game thread. The old mesh serves until it ends.
    Routine bake();
    bool isBaked() const { return mesh_ != nullptr; }

    void onEnable() override;
    void onStart() override;
    void onDisable() override;

private:
    friend class NavAgent;
    friend class Navigation;

    nav::Blueprint survey() const;
    bool isGround(const Collider& collider) const;
    // The mesh is in metres, whatever the object's scale.
    Vec3 toMesh(Vec3 worldPoint) const;
    Vec3 toWorld(Vec3 meshPoint) const;

    std::shared_ptr<nav::WalkMesh> mesh_;
};

/// Questions to the baked surfaces: `shared<Navigation>()`.
class Navigation {
public:
    /// How far from the ground the ends of a path, or a new agent, may be.
    static constexpr float kSnapReach = 20;

    /// Every bake takes exactly one frame, however long that makes the frame: for a virtual clock.
    bool bakesInLockstep = false;

    /// The nearest walkable point within `reach`.
    std::optional<Vec3> samplePosition(Vec3 point, float reach, AgentKind kind = AgentKind::Default) const;
    NavPath calculatePath(Vec3 from, Vec3 to, AgentKind kind = AgentKind::Default) const;
    /// Counts the changes of the surfaces and of their meshes, so that a path found before may be kept
    /// while it stays the same.
    std::uint64_t revision() const { return revision_; }

private:
    friend class NavAgent;
    friend class NavSurface;

    NavSurface* nearestSurface(Vec3 point, float reach, AgentKind kind) const;

    std::vector<NavSurface*> surfaces_;
    std::uint64_t revision_ = 0;
};

} // namespace engine
