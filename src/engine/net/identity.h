#pragma once

#include "engine/net/connection.h"
#include "engine/scene/component.h"

namespace engine {

class Member;
class Networked;

/// The number of a spawned object, the same on every peer; 0 is nobody's.
using NetId = std::uint32_t;

/// Makes an object one that the host can spawn. It goes on a template's root, or anywhere in a scene.
/// The `Networked` components below it belong to it, and go on doing so wherever they are moved.
class Identity : public Component {
public:
    /// 0 until it is spawned, and again once the host has destroyed it.
    NetId id() const { return id_; }
    /// This phone's client owns it.
    bool isOwned() const { return owned_; }
    bool isLocalPlayer() const { return localPlayer_; }
    /// On the host, the connection that owns it, if any.
    Connection* owner() const { return owner_.get(); }

    /// In the same order on every peer. A peer may have removed some.
    const std::vector<Ref<Networked>>& parts() const { return parts_; }

private:
    friend class Client;
    friend class Network;
    friend class Server;

    void onCreate() override { bind(); }
    void onDestroy() override;

    void bind();
    void bindBelow(Object& object);
    void tellParts(void (Networked::*callback)());
    void forEachVariable(const std::function<void(Member&)>& visit) const;

    std::vector<Ref<Networked>> parts_;
    Ref<Connection> owner_;
    NetId id_ = 0;
    /// For an object of the active scene its place in build order, from 1; else 0 and a template's name.
    std::uint32_t sceneSlot_ = 0;
    std::string templateName_;
    bool activeInScene_ = true;
    bool bound_ = false;
    bool owned_ = false;
    bool localPlayer_ = false;
    bool startedOnClient_ = false;
};

} // namespace engine
