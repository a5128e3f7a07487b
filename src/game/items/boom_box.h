#pragma once

#include "game/items/item.h"

namespace game {

/// Each use plays its next song on every peer, and the one after the last switches it off.
class BoomBox : public Networked {
public:
    std::vector<Sound> songs;
    Ref<SoundSource> audioSource;
    /// Active while a song plays; may be unset.
    Ref<Object> soundBaitTrigger;

    /// A use runs this on every peer, but only the holder's counts.
    void ChangeSong();
    void OnLocalPickUp() { CmdPickUp(); }
    void OnDrop() { waitToSongEndCoroutine.run(stopLater()); }

private:
    static constexpr int STOP_INDEX = -1;

    void onStartClient() override;
    void OnIndexChange(int before, int index);
    bool isSong(int index) const { return index >= 0 && index < std::ssize(songs); }
    void setSong(int newIndex) { songIndex = isSong(newIndex) ? newIndex : STOP_INDEX; }
    void keepPlaying() { waitToSongEndCoroutine.stop(); }
    Routine stopLater();

    RoutineSlot waitToSongEndCoroutine{this};
    Synced<int> songIndex{this, STOP_INDEX, &BoomBox::OnIndexChange};
    Command<int> CmdChangeSong{this, Sender::AnyClient, &BoomBox::setSong};
    ClientCall<> RpcPickUp{this, &BoomBox::keepPlaying};
    Command<> CmdPickUp{this, Sender::AnyClient, &BoomBox::RpcPickUp};
};

} // namespace game
