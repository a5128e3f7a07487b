#include "engine/formats/nrbf.h"
#include "fuzz/fuzz.h"
#include "game/shell/layout.h"

/// The format of the save slots and the layout files.
void fuzz(engine::ByteView input) {
    engine::nrbf::read(textOf(input));
    if (const auto layout = game::ControllUIData::decode(textOf(input)))
        require(game::ControllUIData::decode(layout->encode()).has_value());
}
