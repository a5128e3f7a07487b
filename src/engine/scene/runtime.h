#pragma once

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/formats/stored_settings.h"
#include "engine/scene/clock.h"
#include "engine/scene/scenes.h"
#include "engine/scene/system.h"
#include "engine/scene/world.h"

namespace engine {

class Scheduler;

/// One phone: its scenes, clock, random source, stored settings and systems. Nothing in the engine is
/// global, so a test can run several in one process.
class Runtime {
public:
    struct Options {
        /// The folder of this phone's state. Empty: settings are not kept.
        std::string profile;
        std::string version;
        std::uint64_t seed = 0;
        Log::Sink logSink = Log::standardError();
    };

    explicit Runtime(Options options);
    Runtime(const Runtime&) = delete;
    ~Runtime();

    /// Runs one frame, `realSeconds` after the last.
    void tick(float realSeconds);

    /// False while the application is in the background.
    bool hasFocus() const { return hasFocus_; }
    void setFocus(bool hasFocus);
    void quit() { wantsToQuit_ = true; }
    bool wantsToQuit() const { return wantsToQuit_; }

    const std::string& version() const { return options_.version; }
    /// The persistent data folder, without a separator at its end.
    std::string dataFolder() const { return options_.profile + "/files"; }

    const Log& log() const { return log_; }
    Clock& clock() { return clock_; }
    Random& random() { return random_; }
    StoredSettings& stored() { return stored_; }
    World& world() { return world_; }
    Scenes& scenes() { return scenes_; }
    Scheduler& scheduler() { return *scheduler_; }

    /// This runtime's one `T`, made on first use from the runtime if it takes one.
    template <class T>
    T& shared() {
        if (void* known = lookUp(&kTypeKey<T>)) return *static_cast<T*>(known);
        T* made;
        if constexpr (std::is_constructible_v<T, Runtime&> && !std::is_aggregate_v<T>)
            made = new T(*this);
        else
            made = new T();
        keep(&kTypeKey<T>, {made, [](void* owned) { delete static_cast<T*>(owned); }});
        if constexpr (std::is_base_of_v<System, T>) systems_.push_back(made);
        return *made;
    }

    /// Hands in something from outside, such as the speakers or the sockets, under the interface `T`.
    /// It must outlive the runtime.
    template <class T>
    void provide(std::type_identity_t<T>& device) {
        shared<Provided<T>>().device = &device;
    }
    /// Null when this phone has none.
    template <class T>
    T* device() {
        return shared<Provided<T>>().device;
    }

    /// The oldest `T` in the loaded scenes, or null. Disabled components count.
    template <class T>
    T* find(Inactive inactive = Inactive::Skip) {
        for (const auto& entry : world_.index().entries<T>())
            if (inactive == Inactive::Include || entry.object->isActive())
                return static_cast<T*>(entry.typed);
        return nullptr;
    }

    /// In creation order.
    template <class T>
    std::vector<T*> findAll(Inactive inactive = Inactive::Skip) {
        std::vector<T*> found;
        for (const auto& entry : world_.index().entries<T>())
            if (inactive == Inactive::Include || entry.object->isActive())
                found.push_back(static_cast<T*>(entry.typed));
        return found;
    }

private:
    template <class T>
    struct Provided {
        T* device = nullptr;
    };
    using Owned = std::unique_ptr<void, void (*)(void*)>;
    struct Instances;

    void* lookUp(const void* key) const;
    void keep(const void* key, Owned instance);
    void advanceClock(float realSeconds);
    void runSteps();
    void callSystems(void (System::*hook)());

    Options options_;
    Log log_;
    Clock clock_;
    Random random_;
    StoredSettings stored_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Instances> instances_;
    std::vector<System*> systems_;
    World world_;
    Scenes scenes_;
    double nextSettingsSave_ = 0;
    bool hasFocus_ = true;
    bool wantsToQuit_ = false;
};

} // namespace engine
