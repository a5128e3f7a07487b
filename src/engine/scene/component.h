#pragma once

#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/runtime.h"

namespace engine {

class Collider;
struct Collision;
struct ControllerHit;

/// One behaviour of an object. A constructor only sets defaults: the object is not there yet.
class Component : public Tracked {
public:
    Component();
    ~Component() override;

    Object& object() const { return *object_; }
    Runtime& runtime() const { return object_->runtime(); }
    Vec3 position() const { return object_->position(); }

    /// Its own switch, whatever its object's is.
    bool isEnabled() const { return enabled_; }
    /// Enabled, on an active object.
    bool isLive() const { return live_; }
    void setEnabled(bool enabled);
    /// Destroys this component alone, at the end of the frame.
    void remove();

    /// The first time that its object is active, with the whole template or scene built and wired.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, before its first step or frame.
    virtual void onStart() {}
    virtual void onDisable() {}
    /// Only when `onCreate` has run. Everything that goes with it can still be reached.
    virtual void onDestroy() {}

    // The defaults take the component off the list for that callback; an override must not call them.
    virtual void onStep() { idle_ |= kStepBit; }
    virtual void onFrame() { idle_ |= kFrameBit; }
    /// After animation.
    virtual void onLateFrame() { idle_ |= kLateFrameBit; }

    virtual void onFocus(bool /*hasFocus*/) {}

    // Contacts also reach a disabled component, as long as its object is active.
    virtual void onTriggerEnter(Collider& /*other*/) {}
    /// Like the step defaults, this one takes the component off the list of those told.
    virtual void onTriggerStay(Collider& /*other*/) { idle_ |= kTriggerStayBit; }
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onControllerHit(const ControllerHit&) {}

    /// Runs the routine up to its first wait. It ends when the object is deactivated, but not when only
    /// this component is disabled. On an inactive object it does not start.
    void run(Routine routine);
    /// Like `run`, but only the component's destruction ends it: for awaiting a service.
    void runDetached(Routine routine);
    /// A delayed call, in game time. It outlives a deactivation.
    void after(float delay, std::function<void()> call);
    /// Stops what `run` and the component's slots have started.
    void stopRoutines();

    /// Its `onTriggerStay` has turned out to be the default, which does nothing.
    bool ignoresTriggerStays() const { return idle_ & kTriggerStayBit; }

    /// An exception ends `call` with a log line that names this component.
    template <class Call>
    void guarded(Call&& call) {
        try {
            call();
        } catch (const std::exception& failure) {
            report(failure);
        }
    }

    /// Game time in seconds; within a physics step, the time of that step.
    float now() const { return float(runtime().clock().now()); }
    /// The length of this frame, or of this physics step.
    float deltaTime() const { return runtime().clock().delta(); }
    Random& random() const { return runtime().random(); }
    const Log& log() const { return runtime().log(); }
    StoredSettings& stored() const { return runtime().stored(); }

    template <class T>
    T& shared() const {
        return runtime().shared<T>();
    }
    /// The oldest `T` in the loaded scenes, or null.
    template <class T>
    T* find(Inactive inactive = Inactive::Skip) const {
        return runtime().find<T>(inactive);
    }
    template <class T>
    std::vector<T*> findAll(Inactive inactive = Inactive::Skip) const {
        return runtime().findAll<T>(inactive);
    }
    Object& instantiate(Template recipe, const Pose& pose = {}, Object* parent = nullptr) const {
        return runtime().world().instantiate(recipe, pose, parent);
    }

protected:
    /// Asks for `onMoved`.
    void watchMotion() { object_->hasMotionWatchers_ = true; }
    /// The world pose changed for the first time since anybody read it. Only take a note here.
    virtual void onMoved() {}
    virtual void onLayerChanged() {}

private:
    friend class Object;
    friend class RoutineSlot;
    friend class World;

    static constexpr std::uint8_t kStepBit = 1, kFrameBit = 2, kLateFrameBit = 4, kTriggerStayBit = 8;

    void refreshLife();
    void finishLife();
    void report(const std::exception& failure) const;
    std::shared_ptr<RoutineRun> adopt(Routine routine, bool outlivesDeactivation);

    Object* object_ = nullptr;
    std::vector<std::shared_ptr<RoutineRun>> routines_;
    bool enabled_ = true;
    bool live_ = false;
    bool created_ = false;
    bool awaitsStart_ = false;
    bool started_ = false;
    bool finished_ = false;
    std::uint8_t idle_ = 0;
};

/// A type's name as it is written in code.
std::string readableName(const std::type_info& type);

} // namespace engine
