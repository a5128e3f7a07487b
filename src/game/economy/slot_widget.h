#pragma once

#include "engine/core/signal.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"
#include "game/common/event.h"

namespace game {

enum class FilesIndexs { File1, File2, File3 };

/// One save slot in the menu.
class FilePopUp : public Component {
public:
    /// Gives the slot that is selected.
    Signal<int> OnFileSelect;
    bool IsSelected = false;
    Ref<Event> select, deselect, fileIsEmpty;
    FilesIndexs fileIndex = FilesIndexs::File1;
    Ref<Text> date, quota, deadline;
    /// The menu's one button that clears the selected slot: it reacts only while that slot holds a game.
    Ref<PointerEvents> clearButton;

    void SelectFile();
    /// Whichever of the widgets is selected.
    void ClearSelectedFile();

private:
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void markSelection(int selectedSlot);
    int slot() const { return int(fileIndex); }
    void showWhetherClearable();

    std::vector<Ref<FilePopUp>> filePopUps;
    bool holdsGame = false;
};

} // namespace game
