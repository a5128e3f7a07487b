/*
 * Plays the song that the synced index names and stops it some time after a drop, unless a pick-up
 * cancels the wait.
 */
#include "game/items/boom_box.h"

namespace game {

void BoomBox::ChangeSong() {
    if (object().require<InventoryItem>().isInLocalSlot())
        CmdChangeSong(isSong(songIndex + 1) ? songIndex + 1 : STOP_INDEX);
}

void BoomBox::onStartClient() {
    if (!isServer()) OnIndexChange(songIndex, songIndex);
}

void BoomBox::OnIndexChange(int, int index) {
    audioSource->stop();
    if (soundBaitTrigger) soundBaitTrigger->setActive(isSong(index));
    if (!isSong(index)) return;
    audioSource->clip = songs[index];
    audioSource->play();
}

Routine BoomBox::stopLater() {
    constexpr float kPlaysOnFor = 44;
    co_await seconds(kPlaysOnFor);
    if (isServer()) setSong(STOP_INDEX);
}

} // namespace game
