#pragma once

#include "engine/net/identity.h"

#include <typeinfo>

namespace engine {

/// Who may send a command or write a variable.
enum class Sender { Host, Owner, AnyClient };

/// The base of a networked component's commands, calls and variables. Each finds its place on the wire by
/// the order in which it is declared.
class Member {
public:
    Member(const Member&) = delete;
    Member& operator=(const Member&) = delete;

    Networked& part() const { return part_; }
    MessageKind kind() const { return kind_; }
    Sender sender() const { return sender_; }
    /// On the host: this connection may send the command, or write the variable.
    bool mayBeSentBy(const Connection& connection) const;

    /// Reads the arguments and runs the handler, or reads the value. `from` is set on the host.
    virtual void receive(Reader& in, Connection* from) = 0;
    /// Runs a variable's hook for the value that it has received.
    virtual void settle() {}
    /// Arguments that this command or call reads as they are, or a value for this variable, made from any
    /// bytes: how the fuzz tests get past the reading of a message to what handles it. See `WellFormed`.
    virtual Bytes wellFormedArguments(ByteView) const { return {}; }
    /// What it reads: a tuple of the arguments, or the variable's type. With the part's type and the place,
    /// it tells tools such as the fuzz tests whether a member they named once is still the one they meant.
    virtual const std::type_info& readType() const = 0;
    /// The start of a message to this member.
    Writer header() const;
    Bytes valueMessage() const;
    /// Whether the variable has changed since this was last asked.
    bool takeChange() { return std::exchange(changed_, false); }

protected:
    Member(Networked* part, MessageKind kind, Sender sender);
    ~Member() = default;

    virtual void writeValue(Writer&) const {}
    void sendCommand(const Writer& message) const;
    void sendCall(Connection* to, const Writer& message) const;
    /// Passes a variable's new value on if this peer may. True when its hook is to run here.
    bool publish();

private:
    Networked& part_;
    MessageKind kind_;
    Sender sender_;
    std::uint32_t place_;
    bool changed_ = false;
};

/// A handle on the wire: its target's identity, or the nearest one above it. So an object arrives as that
/// identity's object, and one without an identity, or that is not spawned on the receiver, as none.
struct WireHandle {
    NetId id = 0;
    /// For a networked component, its place in the identity.
    std::uint32_t place = 0;

    static WireHandle to(const Object* object);
    static WireHandle to(const Component* component);
    Identity* identity(Network* network) const;
    Component* part(Network* network) const;

    template <class T>
    Ref<T> resolve(Network* network) const {
        Identity* found = identity(network);
        if (!found) return nullptr;
        if constexpr (std::is_same_v<T, Object>)
            return found->object();
        else if (T* exact = dynamic_cast<T*>(part(network)))
            return exact;
        else
            return found->object().getInChildren<T>(Inactive::Include);
    }

    bool operator==(const WireHandle&) const = default;
};

template <>
struct Codec<WireHandle> {
    static void write(Writer& out, WireHandle handle) { out.compact(handle.id).compact(handle.place); }
    static WireHandle read(Reader& in) { return {in.compact(), in.compact()}; }
};

template <class T>
struct Codec<Ref<T>> {
    static void write(Writer& out, const Ref<T>& target) { out.write(WireHandle::to(target.get())); }
    static Ref<T> read(Reader& in) { return in.read<WireHandle>().resolve<T>(in.network()); }
};

} // namespace engine
