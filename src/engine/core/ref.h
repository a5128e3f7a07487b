#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

/// Tells whether a `Tracked` still exists. It belongs to the game thread, so it counts without atomics.
class LifeToken {
public:
    LifeToken() = default;
    LifeToken(const LifeToken& other) : state_(other.state_) {
        if (state_) ++state_->holders;
    }
    LifeToken& operator=(LifeToken other) {
        std::swap(state_, other.state_);
        return *this;
    }
    ~LifeToken() {
        if (state_) release();
    }

    bool isAlive() const { return state_ && state_->alive; }
    bool operator==(const LifeToken&) const = default;

private:
    friend class Tracked;
    struct State {
        int holders = 1;
        bool alive = true;
    };
    void release();

    State* state_ = nullptr;
};

/// The base of everything that a `Ref` can point at.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    const LifeToken& life() const { return life_; }

protected:
    /// Empties every `Ref` to this ahead of the destructor.
    void expire() { life_.state_->alive = false; }

private:
    LifeToken life_;
};

[[noreturn]] void throwEmptyRef();

/// A weak handle that reads as empty once its target is destroyed. Using an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* target) : target_(target), life_(target ? target->life() : LifeToken{}) {}
    template <std::derived_from<T> U>
    Ref(U& target) : Ref(&target) {}
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return life_.isAlive() ? target_ : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!life_.isAlive()) throwEmptyRef();
        return *target_;
    }
    explicit operator bool() const { return life_.isAlive(); }

    /// All empty handles are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* target_ = nullptr;
    LifeToken life_;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Tracked> T>
Ref(T&) -> Ref<T>;

} // namespace engine
