/*
 * Fills the texts of a scan mark, either from the item it belongs to or from localization keys.
 */
#include "game/items/scan_mark.h"

#include "game/common/localization.h"
#include "game/items/item.h"

namespace game {

void ScanMarkInfoHolder::onStart() {
    // When both start in the same frame, the wait lets LocalizedScanMark write first, so an item's
    // own texts replace the translated ones.
    after(0, [this] { describeItem(); });
}

void ScanMarkInfoHolder::describeItem() {
    const auto* item = object().getInParents<InventoryItem>();
    if (!item) return;
    IsItem = true;
    Value = item->Value;
    Tittle = item->object().require<Event>().Discription;
    MainText = fmt::format("{} {}", Localize(runtime(), "weight:"), item->Weight);
    BottomText = fmt::format("{} {}", Localize(runtime(), "value:"), Value);
}

void LocalizedScanMark::onStart() {
    // The order must match that of localizationKeys.
    const std::array texts{&scanMark->Tittle, &scanMark->MainText, &scanMark->BottomText};
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (!localizationKeys[i].empty()) *texts[i] = Localize(runtime(), localizationKeys[i]);
}

} // namespace game
