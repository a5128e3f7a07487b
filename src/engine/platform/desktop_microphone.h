#pragma once

#include "engine/voice/microphone.h"

#include <cstdint>

namespace engine {

/// The system's default recording device. Nothing is touched until it is opened.
class DesktopMicrophone : public Microphone {
public:
    DesktopMicrophone() = default;
    DesktopMicrophone(const DesktopMicrophone&) = delete;
    ~DesktopMicrophone() override;

    bool open() override;
    void close() override;
    std::vector<float> read() override;

private:
    std::uint32_t device_ = 0;
    bool hasSubsystem_ = false;
};

} // namespace engine
