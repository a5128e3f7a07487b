#include "fuzz/fuzz.h"
#include "game/economy/game_data.h"
#include "game/shell/layout.h"

/// The format of the save slots and the layout files.
void fuzz(engine::ByteView input) {
    if (const auto slot = game::GameData::decode(textOf(input))) {
        slot->wholeItemRows();
        require(game::GameData::decode(slot->encode()).has_value());
    }
    if (const auto layout = game::ControllUIData::decode(textOf(input)))
        require(game::ControllUIData::decode(layout->encode()).has_value());
}
