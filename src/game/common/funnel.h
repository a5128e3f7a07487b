#pragma once

#include "game/common/event.h"

namespace game {

/// Marks in the stored settings, once for each installation, that the player reached a step. Nothing is sent.
class FunnelMarkManager : public Component {
public:
    /// The last one that was created, if it still exists.
    static FunnelMarkManager* instance(Runtime& runtime);

    void FunnelFinished(int stepNumer, std::string_view stepName);

private:
    void onCreate() override;
};

class ActionTrackFunnel : public PlainAction {
public:
    bool trigerOnEnable = false;
    bool trigerOnDisable = false;
    int step = 0;
    std::string eventName;

    void StartAction() override;

private:
    void onEnable() override;
    void onDisable() override;
};

} // namespace game
