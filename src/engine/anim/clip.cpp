/*
 * Builds clips out of keyframed tracks and timed events, and samples a track at a given time.
 * Tracks of all kinds go through `add`, which checks target and keys and stretches the clip's
 * length, so sampling can rely on at least one key and on rising times. Flags and numbers are
 * widened to vectors so that one sampler serves them too. Smooth tracks take their slopes from
 * `slopeAt`, which depends on the clip's length and looping, so a curve can still change while the
 * clip is being built.
 */
#include "engine/anim/clip.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

template <class T>
Keys<Vec3> widened(const Keys<T>& keys) {
    Keys<Vec3> wide;
    for (const auto& [time, value] : keys) wide.push_back({time, Vec3(float(value))});
    return wide;
}

} // namespace

Clip& Clip::looping() {
    loops_ = true;
    return *this;
}

Clip& Clip::position(Ref<Object> object, Keys<Vec3> keys, Ease ease) {
    return add({{Property::Position, object}, std::move(keys), ease});
}

Clip& Clip::rotation(Ref<Object> object, Keys<Vec3> keys, Ease ease) {
    return add({{Property::Rotation, object}, std::move(keys), ease});
}

Clip& Clip::scale(Ref<Object> object, Keys<Vec3> keys, Ease ease) {
    return add({{Property::Scale, object}, std::move(keys), ease});
}

Clip& Clip::offset(Ref<Object> object, Keys<Vec3> keys, Ease ease) {
    return add({{Property::Position, object}, std::move(keys), ease, true});
}

Clip& Clip::turn(Ref<Object> object, Keys<Vec3> keys, Ease ease) {
    return add({{Property::Rotation, object}, std::move(keys), ease, true});
}

Clip& Clip::activity(Ref<Object> object, const Keys<bool>& keys) {
    return add({{Property::Activity, object}, widened(keys), Ease::Hold});
}

Clip& Clip::value(SharedDial dial, const Keys<float>& keys, Ease ease) {
    return add({{Property::Dial, {}, std::move(dial)}, widened(keys), ease});
}

Clip& Clip::event(float time, std::function<void()> call) {
    // The upper bound keeps events sorted and puts one with an equal time after those already
    // there, so they stay in the order of adding.
    events_.insert(std::ranges::upper_bound(events_, time, {}, &Event::time), {time, std::move(call)});
    length_ = std::max(length_, time);
    return *this;
}

Clip& Clip::add(Track track) {
    if (!track.target.object && !track.target.dial) throw std::logic_error("a clip's track has no target");
    // Equal times are refused as well, since an interval of no length would have `slopeAt` divide
    // by zero.
    const auto isNotBefore = [](const auto& key, const auto& next) { return key.time >= next.time; };
    if (track.keys.empty() || std::ranges::adjacent_find(track.keys, isNotBefore) != track.keys.end())
        throw std::logic_error("a clip's track needs keys in rising order of time");
    length_ = std::max(length_, track.keys.back().time);
    tracks_.push_back(std::move(track));
    return *this;
}

Vec3 Clip::sample(const Track& track, float time) const {
    const Keys<Vec3>& keys = track.keys;
    // The first key later than `time`, so a key takes effect at its exact time. With keys at 0,
    // 0.4 and 0.8, a time of 0.4 gives 2.
    const std::size_t next = std::ranges::upper_bound(keys, time, {}, &Keyframe<Vec3>::time) - keys.begin();
    if (next == 0) return keys.front().value;
    const Keyframe<Vec3>& from = keys[next - 1];
    if (next == keys.size() || track.ease == Ease::Hold) return from.value;

    const Keyframe<Vec3>& to = keys[next];
    const float t = fractionBetween(from.time, to.time, time);
    if (track.ease == Ease::Linear) return blend(from.value, to.value, t);
    // Cubic Hermite form: the first blend is level at both keys, and the bow, which vanishes
    // there, adds their slopes. Slopes are per second, hence the factor of the interval's length.
    const Vec3 bow = slopeAt(keys, next - 1) * (1 - t) - slopeAt(keys, next) * t;
    return blend(from.value, to.value, t * t * (3 - 2 * t)) + bow * t * (1 - t) * (to.time - from.time);
}

Vec3 Clip::slopeAt(const Keys<Vec3>& keys, std::size_t index) const {
    const std::size_t last = keys.size() - 1;
    // A slope can carry on across the seam only if the track's keys span the whole clip.
    const bool wraps = loops_ && keys.front().time == 0 && keys.back().time == length_;
    if (!wraps && (index == 0 || index == last)) return {};
    const auto slopeAfter = [&](std::size_t i) {
        return (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    };
    // In a loop the first and last key stand for the same moment, so the intervals are counted
    // round. With four keys `last` is 3, and index 0 and index 3 both get interval 2 before and
    // interval 0 after.
    const Vec3 before = slopeAfter((index + last - 1) % last);
    const Vec3 after = slopeAfter(index % last);
    // The harmonic mean is small enough never to overshoot; a turning point is level.
    Vec3 slope;
    // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5.
    for (int axis = 0; axis < 3; ++axis)
        if (const float product = before[axis] * after[axis]; product > 0)
            slope[axis] = 2 * product / (before[axis] + after[axis]);
    return slope;
}

} // namespace engine
