#pragma once

#include "content/kit/materials.h"
#include "content/kit/shapes.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "game/common/event.h"
#include "game/common/layers.h"

namespace content {
using namespace game;

class Builder;
class MeshWorkshop;

/// One entry of an event's list, not made yet: it adds its action to the object that it is given.
/// `wires.h` has the usual ones.
using Wire = std::function<Component&(Builder&)>;
using Wires = std::vector<Wire>;

/// How a sound is played.
struct Voicing {
    /// How far it carries, in metres; at 0 it is flat, and the same everywhere.
    float range = 20;
    float volume = 1;
    float pitch = 1;
    /// Monsters can hear it.
    bool isNoise = false;
};

/// Describes one object of a template or scene. It is a small handle, good until that build ends.
/// All the shapes of one object become one mesh, so an object is what moves, or is culled, as a whole.
class Builder {
public:
    /// Runs `build` on the object and then finishes its meshes.
    static void run(Object& root, const std::function<void(Builder&)>& build);

    Object& object() const { return *object_; }
    Object* operator->() const { return object_; }
    operator Object&() const { return *object_; }
    operator Ref<Object>() const { return object_; }

    /// It starts on this object's layer.
    Builder child(std::string name, Vec3 position = {}, Vec3 angles = {}) const;
    /// Called when the whole build has ended and its meshes are made. It may ask for more calls, but
    /// can add no shapes.
    void whenFinished(std::function<void()> call) const;
    /// A builder for another object of the same build.
    Builder on(Object& other) const { return {other, *workshop_}; }

    // These return the builder, so that they can be chained.

    Builder onLayer(Layer layer) const;
    /// It starts switched off.
    Builder hidden() const;
    /// What footsteps on it sound like; one of `surfaces`.
    Builder surface(std::string_view tag) const;

    /// Seen, but not touched. The material's tint goes into the vertices, so that tints share a draw.
    Builder shape(const Shape& shape, const Material& material) const;
    /// Like `shape`, but the tint stays in the material, for rules that swap materials.
    Builder swappableShape(const Shape& shape, const Material& material) const;
    /// Touched, but not seen: a plain stand-in for something detailed. Not for rigid bodies.
    Builder blocker(const Shape& shape) const;
    /// Seen and touched.
    Builder solid(const Shape& shape, const Material& material) const;
    /// Seen, and touched as the box around it.
    Builder prop(const Shape& shape, const Material& material) const;

    template <class T, class... Args>
    T& add(Args&&... args) const {
        return object_->add<T>(std::forward<Args>(args)...);
    }
    /// The one that draws this object's shapes.
    MeshRenderer& renderer() const;

    /// A trigger volume on this object. Unless that is on the event layer, it moves to the one that sight
    /// passes through, so it wants an object without solid parts.
    Collider& triggerBox(Vec3 size, Vec3 center = {}) const;
    Collider& triggerSphere(float radius, Vec3 center = {}) const;

    /// A fixed lamp, on a child; the lightmaps take it over.
    Light& lamp(Vec3 position, Color color, float range, float intensity = 1) const;
    /// A source that waits to be played.
    SoundSource& sound(Sound clip, const Voicing& voicing = {}) const;
    /// A source that plays for as long as this object is active.
    SoundSource& soundLoop(Sound clip, const Voicing& voicing = {}) const;

    /// An event, on a child of its own, that starts these actions in order.
    template <class... W>
    Event& event(W... wires) const {
        return event(Wires{std::move(wires)...});
    }
    Event& event(const Wires& wires) const;
    /// Adds to an event's list, wherever that event is.
    void extend(Event& event, const Wires& wires) const;
    /// Makes the actions on this object.
    ActionList actions(const Wires& wires) const;

    /// What a player can look at and use: an `Event`, or a `WaitEvent`, on this object with a translated
    /// prompt. An object without solid parts needs a `handle`.
    template <class Kind = Event>
    Kind& usable(const std::string& prompt, const Wires& wires) const {
        Kind& event = add<Kind>();
        setPrompt(event, prompt);
        extend(event, wires);
        return event;
    }
    /// A box that the look ray hits and nothing bumps into.
    Builder handle(Vec3 size, Vec3 center = {}) const;

private:
    Builder(Object& object, MeshWorkshop& workshop) : object_(&object), workshop_(&workshop) {}

    Collider& asVolume(Collider& collider) const;
    void setPrompt(Event& event, const std::string& prompt) const;

    Object* object_;
    MeshWorkshop* workshop_;
};

/// `inline constexpr Template mine = templateOf<buildMine>("mine");`
/// One that the host spawns has an `Identity` on its root, and is listed in `catalog.cpp`.
template <void (*Build)(Builder&)>
constexpr Template templateOf(std::string_view name) {
    return {name, [](Object& root) { Builder::run(root, Build); }};
}

namespace surfaces {
inline constexpr std::string_view metal = "metal", concrete = "concrete", gravel = "gravel", grass = "grass";
}

} // namespace content
