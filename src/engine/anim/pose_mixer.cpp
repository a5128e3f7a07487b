/*
 * Mixes sampled clips into one value for each target, held in channels that are shared by the
 * clips bound to them. A pass has a fixed order: `begin` goes back to rest, `addToLayer` runs for
 * each clip of a layer, `finishLayer` folds that layer onto what lies below, and `write` hands the
 * outcome to the scene. Rotations travel through the channels as packed quaternions and the rest
 * as plain vectors, so the same storage holds both.
 */
#include "engine/anim/pose_mixer.h"

#include <algorithm>

namespace engine {
namespace {
using Property = Clip::Property;

Vec4 packed(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

Quat asRotation(Vec4 value) {
    return {value.w, value.x, value.y, value.z};
}

Vec4 readFrom(const Clip::Target& target) {
    if (target.dial) return Vec4(target.dial->rest);
    if (!target.object) return packed({});
    switch (target.property) {
    case Property::Position: return {target.object->localPosition(), 0};
    case Property::Rotation: return packed(target.object->localRotation());
    case Property::Scale: return {target.object->localScale(), 0};
    default: return Vec4(target.object->isActiveSelf());
    }
}

void writeTo(const Clip::Target& target, Vec4 value) {
    if (target.dial) return target.dial->set(value.x);
    if (!target.object) return;
    switch (target.property) {
    case Property::Position: return target.object->setLocalPosition(value);
    case Property::Rotation: return target.object->setLocalRotation(asRotation(value));
    case Property::Scale: return target.object->setLocalScale(value);
    // A blended flag turns on only past the halfway point; exactly 0.5 is still off.
    default: return target.object->setActive(value.x > 0.5f);
    }
}

Vec4 mixed(const Clip::Target& target, Vec4 from, Vec4 to, float weight) {
    if (weight >= 1 || from == to) return to;
    if (target.property != Property::Rotation) return blend(from, to, weight);
    return packed(blend(asRotation(from), asRotation(to), weight));
}

} // namespace

PoseMixer::Binding PoseMixer::bind(const Clip& clip) {
    Binding binding;
    for (const Clip::Track& track : clip.tracks()) {
        // For an unknown target the search ends at the size of the list, which is the very index
        // that the new channel gets. Clips with a common target thus share its channel and its
        // rest.
        binding.push_back(std::ranges::find(channels_, track.target, &Channel::target) - channels_.begin());
        if (binding.back() == channels_.size()) channels_.push_back({track.target, readFrom(track.target)});
    }
    return binding;
}

void PoseMixer::begin() {
    for (Channel& channel : channels_) {
        channel.sample = channel.layer = channel.below = channel.rest;
        // Passing the flag on lets `write` tell a channel released just now from one that has long
        // been idle.
        channel.wasDriven = std::exchange(channel.isDriven, false);
    }
}

void PoseMixer::addToLayer(const Clip& clip, const Binding& binding, float time, float weight) {
    for (std::size_t i = 0; i < binding.size(); ++i) {
        const Clip::Track& track = clip.tracks()[i];
        Channel& channel = channels_[binding[i]];
        const Vec3 value = clip.sample(track, time);
        if (track.target.property == Property::Rotation)
            channel.sample =
                packed(track.isRelative ? asRotation(channel.rest) * euler(value) : euler(value));
        else
            channel.sample = Vec4(track.isRelative ? Vec3(channel.rest) + value : value, 0);
        channel.isInLayer = channel.isDriven = true;
    }
    // This covers the whole layer, not just this clip's channels. One that only an earlier clip
    // keyed still has `below` as its sample, so it fades towards the layers beneath: from 10 over
    // a below of 0, a weight of 0.3 leaves 7.
    for (Channel& channel : channels_)
        if (channel.isInLayer)
            channel.layer =
                mixed(channel.target, channel.layer, std::exchange(channel.sample, channel.below), weight);
}

void PoseMixer::finishLayer(float weight) {
    // All three values take the result, because the next layer starts from it and its unkeyed
    // samples must fall back to it.
    for (Channel& channel : channels_)
        if (std::exchange(channel.isInLayer, false))
            channel.sample = channel.layer = channel.below =
                mixed(channel.target, channel.below, channel.layer, weight);
}

void PoseMixer::write() {
    for (const Channel& channel : channels_)
        if (channel.isDriven || channel.wasDriven) writeTo(channel.target, channel.below);
}

} // namespace engine
