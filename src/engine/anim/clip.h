#pragma once

#include "engine/scene/object.h"

#include <functional>

namespace engine {

/// How a track gets from one key to the next.
enum class Ease {
    /// A curve through the keys that never overshoots them. It starts and ends at rest, unless the clip
    /// loops.
    Smooth,
    Linear,
    /// Keeps each value until the next key.
    Hold,
};

template <class T>
struct Keyframe {
    float time;
    T value;
};

/// In rising order of time. A track is level before its first key and after its last.
template <class T>
using Keys = std::vector<Keyframe<T>>;

/// A number that clips can animate, such as a lamp's brightness. Clips that share one blend it.
struct Dial {
    float rest;
    std::function<void(float)> set;
};
using SharedDial = std::shared_ptr<const Dial>;

inline SharedDial makeDial(float rest, std::function<void(float)> set) {
    return std::make_shared<Dial>(Dial{rest, std::move(set)});
}

/// Keyframed motion of particular objects, for an `Animator` to play:
///
///     Clip(0.8f).looping()
///         .turn(leg, {{0, {30, 0, 0}}, {0.4f, {-30, 0, 0}}, {0.8f, {30, 0, 0}}})
///         .event(0.4f, playFootstep)
class Clip {
public:
    enum class Property { Position, Rotation, Scale, Activity, Dial };

    /// What a track writes to.
    struct Target {
        Property property;
        Ref<Object> object;
        SharedDial dial;

        bool operator==(const Target&) const = default;
    };

    struct Track {
        Target target;
        Keys<Vec3> keys;
        Ease ease;
        /// The keys count from the rest pose.
        bool isRelative = false;
    };

    struct Event {
        float time;
        std::function<void()> call;
    };

    /// It lasts `length` seconds, or until its last key or event if that is later.
    explicit Clip(float length = 0) : length_(length) {}

    Clip& looping();

    // In the parent's space. Rotations are Euler angles, so a key of 720 turns twice.
    Clip& position(Ref<Object> object, Keys<Vec3> keys, Ease ease = Ease::Smooth);
    Clip& rotation(Ref<Object> object, Keys<Vec3> keys, Ease ease = Ease::Smooth);
    Clip& scale(Ref<Object> object, Keys<Vec3> keys, Ease ease = Ease::Smooth);
    /// Like `position`, counted from where the object rests.
    Clip& offset(Ref<Object> object, Keys<Vec3> keys, Ease ease = Ease::Smooth);
    /// Like `rotation`, about the object's own axes at rest.
    Clip& turn(Ref<Object> object, Keys<Vec3> keys, Ease ease = Ease::Smooth);
    Clip& activity(Ref<Object> object, const Keys<bool>& keys);
    Clip& value(SharedDial dial, const Keys<float>& keys, Ease ease = Ease::Smooth);
    /// Called whenever playback passes `time`, in either direction.
    Clip& event(float time, std::function<void()> call);

    float length() const { return length_; }
    bool loops() const { return loops_; }
    const std::vector<Track>& tracks() const { return tracks_; }
    const std::vector<Event>& events() const { return events_; }
    Vec3 sample(const Track& track, float time) const;

private:
    Clip& add(Track track);
    Vec3 slopeAt(const Keys<Vec3>& keys, std::size_t index) const;

    std::vector<Track> tracks_;
    std::vector<Event> events_;
    float length_;
    bool loops_ = false;
};

} // namespace engine
