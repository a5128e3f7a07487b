#pragma once

#include "engine/scene/pending.h"

#include <vector>

namespace engine {

/// Voice is captured, coded and played at this many samples a second.
inline constexpr int kVoiceRate = 48000;

/// `runtime.provide<Microphone>(microphone)`. A phone without one still hears the others.
class Microphone {
public:
    virtual ~Microphone() = default;

    virtual bool isPermitted() const { return true; }
    /// Succeeds with the user's answer: at once, where the system does not ask.
    virtual Pending<bool> requestPermission() {
        const Pending<bool> answer;
        answer.succeed(true);
        return answer;
    }

    /// False when there is nothing to record from.
    virtual bool open() = 0;
    virtual void close() = 0;
    /// The mono samples captured since the last call.
    virtual std::vector<float> read() = 0;
};

} // namespace engine
