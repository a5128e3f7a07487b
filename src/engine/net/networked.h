#pragma once

#include "engine/net/member.h"
#include "engine/net/network.h"
#include "engine/net/well_formed.h"

namespace engine {

/// A component with commands, client calls or synchronized variables, at or below an `Identity`.
/// The start callbacks reach it even while it is disabled or its object is inactive.
class Networked : public Component {
public:
    Network& network() const { return shared<Network>(); }
    Identity& identity() const { return *identity_; }
    NetId netId() const { return identity_ ? identity_->id() : 0; }
    /// This phone is the host.
    bool isServer() const { return network().isServer(); }
    bool isOwned() const { return identity_ && identity_->isOwned(); }
    bool isLocalPlayer() const { return identity_ && identity_->isLocalPlayer(); }
    const std::vector<Member*>& members() const { return members_; }

    /// On the host, as it is spawned; what this writes travels with the object.
    virtual void onStartServer() {}
    /// On every peer, the host too, with the variables in place and before `onStart`.
    virtual void onStartClient() {}
    /// Right after that, on the phone whose player object this is.
    virtual void onStartLocalPlayer() {}
    virtual void onStopClient() {}
    virtual void onStopServer() {}

private:
    friend class Identity;
    friend class Member;
    friend struct WireHandle;

    Ref<Identity> identity_;
    std::uint32_t place_ = 0;
    std::vector<Member*> members_;
};

/// What the three kinds of remote call share. The handler is a method of the component; a command's may take
/// the sender's `Connection&` before its arguments, or be a `ClientCall` member, which relays it as it is.
template <class... Args>
class RemoteCall : public Member {
protected:
    template <class Part, class Handler>
    RemoteCall(Part* part, MessageKind kind, Sender sender, Handler handler)
        : Member(part, kind, sender),
          handler_([part, handler]([[maybe_unused]] Connection* from, Args&... args) {
              if constexpr (requires { (part->*handler)(args...); })
                  (part->*handler)(args...);
              else
                  (part->*handler)(*from, args...);
          }) {}

private:
    Bytes wellFormedArguments(ByteView anything) const override {
        return WellFormed(anything).write<Args...>();
    }
    const std::type_info& readType() const override { return typeid(std::tuple<Args...>); }
    void receive(Reader& in, Connection* from) override {
        auto values = in.readWhole<Args...>();
        part().guarded([&] { std::apply([&](Args&... args) { handler_(from, args...); }, values); });
    }

    std::function<void(Connection*, Args&...)> handler_;
};

/// From a client, the host's own too, to the host.
template <class... Args>
class Command final : public RemoteCall<Args...> {
public:
    template <class Part, class Handler>
    Command(Part* part, Sender sender, Handler handler)
        : RemoteCall<Args...>(part, MessageKind::Command, sender, handler) {}

    void operator()(const Args&... args) const { this->sendCommand(this->header().write(args...)); }
};

/// From the host to every client, its own too.
template <class... Args>
class ClientCall final : public RemoteCall<Args...> {
public:
    template <class Part, class Handler>
    ClientCall(Part* part, Handler handler)
        : RemoteCall<Args...>(part, MessageKind::Call, Sender::Host, handler) {}

    void operator()(const Args&... args) const { this->sendCall(nullptr, this->header().write(args...)); }
};

/// From the host to one client.
template <class... Args>
class TargetCall final : public RemoteCall<Args...> {
public:
    template <class Part, class Handler>
    TargetCall(Part* part, Handler handler)
        : RemoteCall<Args...>(part, MessageKind::Call, Sender::Host, handler) {}

    void operator()(Connection& to, const Args&... args) const {
        this->sendCall(&to, this->header().write(args...));
    }
};

/// A value that the host writes and every peer reads, late joiners too. A client that writes it changes its
/// own copy only, unless the variable is declared with `Sender::Owner` and the client owns the object.
/// The hook, a method that takes the old and the new value, runs at the write and at each arrival that
/// changes the value.
template <class T>
class Synced final : public Member {
public:
    explicit Synced(Networked* part, T initial = {}, Sender writer = Sender::Host)
        : Member(part, MessageKind::Variable, writer), value_(std::move(initial)) {}

    template <class Part, class Hook>
        requires std::is_member_function_pointer_v<Hook>
    Synced(Part* part, T initial, Hook hook, Sender writer = Sender::Host)
        : Synced(part, std::move(initial), writer) {
        hook_ = [part, hook](const T& before, const T& after) { (part->*hook)(before, after); };
    }

    const T& get() const {
        if constexpr (kIsHandle)
            if (!value_ && awaited_.id) value_ = resolve(value_);
        return value_;
    }
    operator const T&() const { return get(); }
    const T& operator->() const { return get(); }

    Synced& operator=(T value) {
        // A handle whose target is gone equals none, but clearing it is still a change worth a hook.
        if (value == get() && !wasHandleSet()) return *this;
        const T before = std::exchange(value_, std::move(value));
        noteWritten();
        if (publish() && hook_) hook_(before, T(value_));
        return *this;
    }
    Synced& operator=(const Synced& other) { return *this = other.get(); }
    Synced& operator+=(const T& amount) { return *this = get() + amount; }
    Synced& operator-=(const T& amount) { return *this = get() - amount; }

private:
    static constexpr bool kIsHandle = requires(T handle) { Ref(handle.get()); };

    template <class Target>
    Ref<Target> resolve(const Ref<Target>&) const {
        return awaited_.resolve<Target>(&part().network());
    }
    bool wasHandleSet() const {
        if constexpr (kIsHandle) return awaited_.id && !value_;
        return false;
    }
    void noteWritten() {
        if constexpr (kIsHandle) awaited_ = WireHandle::to(value_.get());
    }

    void writeValue(Writer& out) const override { out.write(value_); }
    Bytes wellFormedArguments(ByteView anything) const override { return WellFormed(anything).write<T>(); }
    const std::type_info& readType() const override { return typeid(T); }

    void receive(Reader& in, Connection* from) override {
        const T before = get();
        bool changed;
        if constexpr (kIsHandle) {
            const WireHandle arrived = std::get<0>(in.readWhole<WireHandle>());
            changed = std::exchange(awaited_, arrived) != arrived;
            value_ = nullptr;
        } else {
            value_ = std::get<0>(in.readWhole<T>());
            changed = !(value_ == before);
        }
        if (!changed) return;
        unsettled_ = before;
        if (from) publish();
    }

    void settle() override {
        const auto before = std::exchange(unsettled_, std::nullopt);
        if (before && hook_) part().guarded([&] { hook_(*before, T(get())); });
    }

    mutable T value_;
    /// For a handle, what it names; its target may be spawned here later than the value arrives.
    WireHandle awaited_;
    std::optional<T> unsettled_;
    std::function<void(const T&, const T&)> hook_;
};

} // namespace engine
