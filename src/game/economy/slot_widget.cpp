/*
 * Each widget listens to the selection signal of every widget it finds on enabling, so one
 * emission tells them all which slot is selected. onStart replays the stored choice and then loads
 * the slot's summary, and onDisable undoes the connections.
 */
#include "game/economy/slot_widget.h"

#include "game/common/constants.h"
#include "game/economy/game_data.h"

namespace game {

void FilePopUp::SelectFile() {
    OnFileSelect(slot());
    stored().setInteger(Constants::GameSaveFileKey, slot());
}

void FilePopUp::ClearSelectedFile() {
    for (const Ref<FilePopUp>& widget : filePopUps) {
        if (!widget->IsSelected) continue;
        GameSaveSystem::DeleteSaveFile(runtime(), GameSaveSystem::fileNameOf(widget->slot()));
        callIfSet(widget->fileIsEmpty);
        widget->holdsGame = false;
        widget->showWhetherClearable();
    }
}

void FilePopUp::onEnable() {
    for (FilePopUp* widget : findAll<FilePopUp>())
        filePopUps.emplace_back(widget)->OnFileSelect.connect(*this, &FilePopUp::markSelection);
}

void FilePopUp::onDisable() {
    for (const Ref<FilePopUp>& widget : std::exchange(filePopUps, {}))
        if (widget) widget->OnFileSelect.disconnect(*this);
}

void FilePopUp::onStart() {
    // At this point holdsGame is not loaded yet, so the button's state set through this signal is
    // provisional and is set again below.
    if (stored().integer(Constants::GameSaveFileKey) == slot()) OnFileSelect(slot());
    const auto saved = GameSaveSystem::LoadData(runtime(), GameSaveSystem::fileNameOf(slot()));
    holdsGame = saved.has_value();
    showWhetherClearable();
    if (!saved) return callIfSet(fileIsEmpty);
    date->text = saved->SaveDate.value_or("");
    quota->text = std::to_string(saved->TargetQuota);
    deadline->text = std::to_string(saved->RemainingDays);
}

void FilePopUp::markSelection(int selectedSlot) {
    IsSelected = selectedSlot == slot();
    callIfSet(IsSelected ? select : deselect);
    showWhetherClearable();
}

void FilePopUp::showWhetherClearable() {
    // The widgets share one button, so an unselected one must not overwrite what the selected one
    // has set.
    if (IsSelected && clearButton) clearButton->interactable = holdsGame;
}

} // namespace game
