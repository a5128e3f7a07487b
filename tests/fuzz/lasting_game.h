#pragma once

#include "rig/intruder.h"
#include "rig/stages.h"

#include <optional>

/// A crew on a stage and one intruder, which outlast many inputs, since setting a stage costs far more than
/// an input.
struct LastingGame {
    LastingGame(const rig::Stage& stage, int phones) : crew(rig::crewOnStage(stage, phones)) { forgetLog(); }
    ~LastingGame() { forgetLog(); }

    std::unique_ptr<rig::Crew> crew;
    int inputs = 0;

    rig::Phone& host() { return (*crew)[0]; }
    /// The intruder, or a new one when the host has dropped it for what it sent.
    rig::Intruder& intruder() {
        if (!intruder_ || !intruder_->isConnected()) intruder_.emplace(*crew);
        return *intruder_;
    }
    /// Refused and failed commands are logged; only a crash or a hang counts here.
    void forgetLog() {
        for (rig::Phone* phone : crew->phones()) phone->logged.take("");
    }

private:
    std::optional<rig::Intruder> intruder_;
};

/// A lasting game on each stage, set afresh after that many inputs, since what the inputs do wears the world
/// down, or as soon as `isSpent` says so.
class StagedGames {
public:
    StagedGames(std::vector<rig::Stage> stages, int phones, int inputsPerGame,
                std::function<bool(LastingGame&)> isSpent = {})
        : stages_(std::move(stages)), phones_(phones), inputsPerGame_(inputsPerGame),
          isSpent_(std::move(isSpent)) {
        for (const rig::Stage& stage : stages_)
            games_.push_back(std::make_unique<LastingGame>(stage, phones));
    }

    int count() const { return int(games_.size()); }
    /// As it stands, to look at.
    LastingGame& operator[](int stage) { return *games_.at(std::size_t(stage)); }
    /// Fit for another input.
    LastingGame& on(int stage) {
        auto& game = games_.at(std::size_t(stage));
        if (game->inputs == inputsPerGame_ || (isSpent_ && isSpent_(*game)))
            game = std::make_unique<LastingGame>(stages_[std::size_t(stage)], phones_);
        return *game;
    }

private:
    std::vector<rig::Stage> stages_;
    int phones_;
    int inputsPerGame_;
    std::function<bool(LastingGame&)> isSpent_;
    std::vector<std::unique_ptr<LastingGame>> games_;
};
