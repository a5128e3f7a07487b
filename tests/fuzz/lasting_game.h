#pragma once

#include "rig/intruder.h"

#include <optional>

/// A crew and one intruder that outlast many inputs, since starting a game costs far more than an input.
struct LastingGame {
    explicit LastingGame(int phones) : crew(phones) {}
    ~LastingGame() { forgetLog(); }

    rig::Crew crew;
    int inputs = 0;

    /// The intruder, or a new one when the host has dropped it for what it sent.
    rig::Intruder& intruder() {
        if (!intruder_ || !intruder_->isConnected()) intruder_.emplace(crew);
        return *intruder_;
    }
    /// Refused and failed commands are logged; only a crash or a hang counts here.
    void forgetLog() {
        for (rig::Phone* phone : crew.phones()) phone->logged.take("");
    }

private:
    std::optional<rig::Intruder> intruder_;
};
