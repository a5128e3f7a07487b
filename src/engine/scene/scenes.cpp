/*
 * Keeps a table of scene templates by index and swaps their objects in and out of the world. A
 * normal load is only noted, and `loadRequested` carries it out in the next frame, while additive
 * loads happen at once. Both paths go through `bringIn`, which builds the scene and returns its
 * roots.
 */
#include "engine/scene/scenes.h"

#include "engine/scene/component.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

void Scenes::define(int index, Template scene) {
    // Defining index 3 first leaves empty templates at 0 to 2, which `isDefined` reports as false.
    if (index >= int(definitions_.size())) definitions_.resize(index + 1);
    definitions_.at(index) = scene;
}

bool Scenes::isDefined(int index) const {
    return index >= 0 && index < int(definitions_.size()) && definitions_[index];
}

int Scenes::indexOf(std::string_view name) const {
    const auto found = std::ranges::find(definitions_, name, &Template::name);
    return found == definitions_.end() || !*found ? -1 : int(found - definitions_.begin());
}

std::string_view Scenes::activeName() const {
    return activeIndex_ < 0 ? "" : definition(activeIndex_).name;
}

Template Scenes::definition(int index) const {
    if (!isDefined(index)) throw std::invalid_argument(fmt::format("there is no scene {}", index));
    return definitions_[index];
}

void Scenes::load(int index) {
    definition(index); // a wrong index is the caller's error, so it is thrown here
    // A second request before the next frame replaces the first.
    requested_ = index;
}

void Scenes::load(std::string_view name) {
    if (indexOf(name) < 0) throw std::invalid_argument(fmt::format("there is no scene \"{}\"", name));
    load(indexOf(name));
}

void Scenes::loadRequested() {
    if (requested_) loadNow(*requested_);
}

void Scenes::loadNow(int index) {
    // Cleared first, so that a load requested while this one runs stays noted for the next frame.
    requested_.reset();
    World& world = runtime_.world();
    for (Object* root : world.roots())
        if (!root->isKeptAcrossLoads()) root->destroy();
    world.destroyDoomed();
    // Set before building, so listeners of `built` already see the new scene as active.
    activeIndex_ = index;
    added_.clear();
    bringIn(definition(index));
    loaded(index);
}

void Scenes::loadAdditive(int index) {
    const Template scene = definition(index);
    // Listed only after `bringIn` returns, so `isLoaded` is still false during `built`.
    added_.push_back({scene.name, bringIn(scene)});
}

void Scenes::unloadAdditive(std::string_view name) {
    const auto scene = std::ranges::find(added_, name, &Added::name);
    if (scene == added_.end()) return;
    for (const Ref<Object>& root : scene->roots)
        if (root && !root->isKeptAcrossLoads()) root->destroy();
    added_.erase(scene);
}

bool Scenes::isLoaded(std::string_view name) const {
    return name == activeName() || std::ranges::count(added_, name, &Added::name) > 0;
}

std::vector<Ref<Object>> Scenes::bringIn(Template scene) {
    World& world = runtime_.world();
    Object& holder = world.construct(std::string(scene.name), scene.build);
    built(holder);
    // Copied before the holder gives up its children.
    std::vector<Ref<Object>> roots(holder.children().begin(), holder.children().end());
    world.releaseChildren(holder);
    return roots;
}

} // namespace engine
