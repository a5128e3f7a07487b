/*
 * Runs the cycle of quota and days on the host, while the boards are redrawn from the synced
 * values. An arrival in the space scene that takes a day lowers the deadline; runQuotaEvents then
 * picks one outcome, and the game is saved. A loaded game joins at runQuotaEvents, so loading
 * costs no day. The magnet and the door action at the end stand apart from this cycle.
 */
#include "game/economy/quota.h"

#include "game/common/ads.h"
#include "game/common/constants.h"
#include "game/common/localization.h"
#include "game/common/markers.h"
#include "game/economy/money.h"
#include "game/economy/save_game.h"
#include "game/economy/shop.h"
#include "game/items/registry.h"

namespace game {
namespace {

constexpr int kFirstQuota = 130, kLeastRaise = 65, kRaiseLimit = 120;
constexpr int kDays = 3, kFired = -1, kLowestRate = 20;
constexpr float kSettlingTime = 0.6f;

} // namespace

void quota::setNewQuota() {
    if (!isServer()) return;
    totalCollected = 0;
    takeRate = kLowestRate;
    // An amount of 0 marks a new crew, which is why the shop starts over too. Otherwise the quota
    // grows: a raise of 65 takes 130 to 195.
    if (quotaAmount == 0) {
        callIfSet(firstDay);
        quotaAmount = kFirstQuota;
        terminalShop->ShopReset();
    } else {
        quotaAmount = cappedSum(quotaAmount, random().integer(kLeastRaise, kRaiseLimit));
    }
    deadline = kDays;
    OnNewQuota();
}

void quota::runQuotaEvents() {
    if (!isServer()) return;
    // With 3 days given, deadlines of 3, 2, 1 and 0 come to 0, 33, 66 and 100; the 0 is then
    // lifted to 20. A fired crew keeps its last rate.
    if (deadline >= 0) takeRate = int((totalDaysGiven - float(deadline)) / totalDaysGiven * 100);
    if (takeRate == 0) takeRate = kLowestRate;
    // This is tested before the deadline, so a crew that has met its quota is not fired even at
    // -1.
    if (isMet()) {
        callIfSet(quotaDone);
        setNewQuota();
    } else if (deadline < 0) {
        callIfSet(firedDay);
        run(waitForFiredEvent());
    } else {
        callIfSet(deadline == 0 ? lastDay : regularDay);
        showAds();
    }
}

void quota::LoadQuota(int collectedQuota, int targetQuota, int daysRemaining) {
    if (!isServer()) return;
    startTime = now();
    if (targetQuota == 0) return setNewQuota();
    totalCollected = collectedQuota;
    quotaAmount = targetQuota;
    // A saved 7 becomes 3 and a saved -5 becomes -1, which fires the crew again after the load
    // unless its quota is met.
    deadline = std::clamp(daysRemaining, kFired, kDays);
    run(waitToGameLoad());
}

void quota::AddToTotal(int amount) {
    totalCollected = cappedSum(totalCollected, amount);
}

void quota::onEnable() {
    if (isServer()) runtime().scenes().loaded.connect(*this, [this](int) { watchScene(); });
}

void quota::onDisable() {
    runtime().scenes().loaded.disconnect(*this);
}

void quota::onStart() {
    if (AdService* ads = AdsManager::Manager(runtime())) ads->restartInterstitialInterval();
}

void quota::watchScene() {
    const std::string_view scene = runtime().scenes().activeName();
    if (scene == Constants::SpaceVoidSceneName) {
        // Coming back from the company with the quota unmet and days left is free, and just saves.
        // A met quota must go on to be settled, and a deadline of 0 must still fall to -1 for the
        // crew to be fired.
        const bool takesADay = lastSceneName != Constants::CompanySceneName || isMet() || deadline <= 0;
        takesADay ? run(waitClientToBeReady()) : saveGame();
    }
    lastSceneName = scene;
}

Routine quota::waitClientToBeReady() {
    co_await seconds(kSettlingTime);
    while (network().isChangingScene()) co_await nextStep();
    deadline -= 1;
    runQuotaEvents();
    saveGame();
}

Routine quota::waitForFiredEvent() {
    constexpr float kTimeForItemsToGo = 0.2f;
    co_await seconds(kSecondsToReset);
    // The 0 sends setNewQuota down its first-quota branch.
    quotaAmount = 0;
    setNewQuota();
    if (auto* registry = AllSpawnableItems::instance(runtime())) registry->CmdDestroyAllInventoryItems(true);
    // The save lists the items it finds, so it waits until the destroyed ones are gone.
    co_await seconds(kTimeForItemsToGo);
    saveGame();
}

Routine quota::waitToGameLoad() {
    co_await seconds(kSettlingTime);
    while (!network().isReady()) co_await nextStep();
    runQuotaEvents();
}

void quota::saveGame() const {
    if (auto* save = SaveLoadGameFile::instance(runtime())) save->SaveGame();
}

void quota::showAds() {
    constexpr float kQuietTime = 25;
    if (now() - startTime < kQuietTime) return;
    find<OnlineGameTag>() ? showAdUnlessHostingOthers() : RpcShowAds();
}

void quota::showAdUnlessHostingOthers() {
    if (!isServer() || network().connections().size() <= 1) AdsManager::ShowInterstisiualAd(runtime());
}

// One hook serves all four synced values, so it ignores its arguments and redraws everything from
// the current state.
void quota::updateView(int, int) {
    // A fired crew is a day past its deadline, which the boards do not count.
    const int left = std::max(deadline.get(), 0);
    const std::string days = std::to_string(left);
    const char* unit = left == 1 ? "Day" : "Days";
    deadlineTMP->text = days + " " + LanguageConstants::GetSuportedLocalization(runtime(), unit);
    quotaTMP->text = fmt::format("'{} / '{}", totalCollected.get(), quotaAmount.get());
    daysLeftReminderText->text = days;
}

void ItemMagnet::onEnable() {
    objectsToAttract.clear();
    for (const InventoryItem* item : findAll<InventoryItem>())
        if (std::ssize(objectsToAttract) < maxItemsAmountToAttract)
            objectsToAttract.emplace_back(item->object());
}

void ItemMagnet::onStep() {
    // The direction has length 1, so the pull is equally fast at any distance. An item may have
    // gone since the list was made.
    for (const Ref<Object>& item : objectsToAttract)
        if (item) item->translate(normalized(position() - item->position()) * (attractionStrength * kStep));
}

void ActionCallOpenDoorEvent::StartAction() {
    if (const auto* door = find<ShipDoorTag>()) callIfSet(door->object().get<Event>());
}

} // namespace game
