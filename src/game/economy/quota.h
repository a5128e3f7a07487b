#pragma once

#include "engine/net/networked.h"
#include "engine/ui/text.h"
#include "game/common/event.h"

#include <array>

namespace game {

class TerminalShop;

/// On the ship: what the crew owes, and the days that are left. The host runs the cycle.
class quota : public Networked {
public:
    /// On the host.
    Signal<> OnNewQuota;
    /// Days left; -1 once the crew is fired.
    Synced<int> deadline{this, 0, &quota::updateView};
    /// 0 while there is no quota yet.
    Synced<int> quotaAmount{this, 0, &quota::updateView};
    Synced<int> totalCollected{this, 0, &quota::updateView};
    /// The percentage of a sale's value that the counter pays.
    Synced<int> takeRate{this, 0, &quota::updateView};

    Ref<WorldText> deadlineTMP;
    Ref<WorldText> quotaTMP;
    Ref<Text> daysLeftReminderText;
    /// These run on the host.
    Ref<Event> lastDay, firedDay, regularDay, quotaDone, firstDay;
    Ref<TerminalShop> terminalShop;
    float totalDaysGiven = 3;

    /// From `firedDay` to the `firstDay` of the next crew.
    static constexpr float kSecondsToReset = 18;

    void setNewQuota();
    void runQuotaEvents();
    /// With a `targetQuota` of 0 it starts the first quota.
    void LoadQuota(int collectedQuota, int targetQuota, int daysRemaining);
    /// In the order of `LoadQuota`.
    std::array<int, 3> GetQuotaData() const { return {totalCollected, quotaAmount, deadline}; }
    void AddToTotal(int amount);
    int GetTakeRate() const { return takeRate; }

private:
    void onEnable() override;
    void onDisable() override;
    void onStart() override;

    void watchScene();
    bool isMet() const { return totalCollected >= quotaAmount; }
    Routine waitClientToBeReady();
    Routine waitForFiredEvent();
    Routine waitToGameLoad();
    void saveGame() const;
    void showAds();
    void showAdUnlessHostingOthers();
    void updateView(int oldValue, int newValue);

    std::string lastSceneName;
    float startTime = 0;
    ClientCall<> RpcShowAds{this, &quota::showAdUnlessHostingOthers};
};

/// Pulls the items that it finds when it is enabled straight towards itself.
class ItemMagnet : public Component {
public:
    /// In metres a second.
    float attractionStrength = 5;
    int maxItemsAmountToAttract = 12;

private:
    void onEnable() override;
    void onStep() override;

    std::vector<Ref<Object>> objectsToAttract;
};

/// Runs the event that opens the ship's door.
class ActionCallOpenDoorEvent : public PlainAction {
public:
    void StartAction() override;
};

} // namespace game
