#include "content/kit/builder.h"

#include "content/kit/mesh_workshop.h"
#include "game/common/localization.h"

namespace content {

void Builder::run(Object& root, const std::function<void(Builder&)>& build) {
    MeshWorkshop workshop;
    Builder builder(root, workshop);
    build(builder);
    workshop.finish();
}

Builder Builder::child(std::string name, Vec3 position, Vec3 angles) const {
    Object& made = object_->addChild(std::move(name));
    made.setLocalPosition(position);
    made.setLocalRotation(euler(angles));
    return on(made);
}

void Builder::whenFinished(std::function<void()> call) const {
    workshop_->afterwards(std::move(call));
}

Builder Builder::onLayer(Layer layer) const {
    object_->setLayer(layer);
    return *this;
}

Builder Builder::hidden() const {
    object_->setActive(false);
    return *this;
}

Builder Builder::surface(std::string_view tag) const {
    object_->tag = tag;
    return *this;
}

Builder Builder::shape(const Shape& shape, const Material& material) const {
    workshop_->draw(renderer(), shape, material.tinted(kWhite), material.tint);
    return *this;
}

Builder Builder::swappableShape(const Shape& shape, const Material& material) const {
    workshop_->draw(renderer(), shape, material, kWhite);
    return *this;
}

Builder Builder::blocker(const Shape& shape) const {
    workshop_->block(*object_, shape);
    return *this;
}

Builder Builder::solid(const Shape& form, const Material& material) const {
    return shape(form, material).blocker(form);
}

Builder Builder::prop(const Shape& form, const Material& material) const {
    const Bounds bounds = form.bounds();
    return shape(form, material).blocker(slab(bounds.min, bounds.max));
}

MeshRenderer& Builder::renderer() const {
    if (auto* existing = object_->get<MeshRenderer>()) return *existing;
    auto& made = add<MeshRenderer>();
    made.probeMode = ProbeMode::Blend;
    return made;
}

Collider& Builder::triggerBox(Vec3 size, Vec3 center) const {
    return asVolume(add<BoxCollider>(size, center));
}

Collider& Builder::triggerSphere(float radius, Vec3 center) const {
    return asVolume(add<SphereCollider>(radius, center));
}

Collider& Builder::asVolume(Collider& collider) const {
    if (object_->layer() != layers::kEvent) onLayer(layers::kVolume);
    return collider.setTrigger();
}

Builder Builder::handle(Vec3 size, Vec3 center) const {
    onLayer(layers::kEvent).triggerBox(size, center);
    return *this;
}

Light& Builder::lamp(Vec3 position, Color color, float range, float intensity) const {
    auto& light = child("lamp", position).add<Light>();
    light.color = color;
    light.range = range;
    light.intensity = intensity;
    light.baked = true;
    return light;
}

SoundSource& Builder::sound(Sound clip, const Voicing& voicing) const {
    auto& source = add<SoundSource>();
    source.clip = clip;
    source.volume = voicing.volume;
    source.pitch = voicing.pitch;
    if (voicing.range > 0) {
        source.spatialBlend = 1;
        source.maxDistance = voicing.range;
        source.minDistance = std::max(1.0f, voicing.range / 10);
    }
    return source;
}

SoundSource& Builder::soundLoop(Sound clip, const Voicing& voicing) const {
    SoundSource& source = sound(clip, voicing);
    source.loop = source.playOnEnable = true;
    return source;
}

Event& Builder::event(const Wires& wires) const {
    auto& made = child("event").add<Event>();
    extend(made, wires);
    return made;
}

void Builder::extend(Event& event, const Wires& wires) const {
    for (const Ref<Component>& action : on(event.object()).actions(wires))
        event.actionsToPerform.push_back(action);
}

ActionList Builder::actions(const Wires& wires) const {
    ActionList made;
    Builder self = *this;
    for (const Wire& wire : wires) made.emplace_back(wire(self));
    return made;
}

void Builder::setPrompt(Event& event, const std::string& prompt) const {
    event.Discription = prompt;
    if (prompt.empty()) return;
    auto& translation = add<LocalizedText>();
    translation.eventToLocalize = event;
    translation.localizationKey = prompt;
    translation.subscribeToUpdate = true;
}

} // namespace content
