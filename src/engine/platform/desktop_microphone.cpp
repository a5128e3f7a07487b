/*
 * Records mono float samples from the default device through SDL's queue, which `read` empties
 * without waiting. The audio subsystem starts with the first `open` and stays until destruction,
 * while the device comes and goes.
 */
#include "engine/platform/desktop_microphone.h"

#include <SDL.h>

namespace engine {
namespace {

/// About 10 ms, so that little waits in the device.
constexpr Uint16 kDeviceSamples = 512;

} // namespace

DesktopMicrophone::~DesktopMicrophone() {
    DesktopMicrophone::close();
    if (!hasSubsystem_) return;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Other subsystems, such as the window's video, may still be running.
    if (!SDL_WasInit(0)) SDL_Quit();
}

bool DesktopMicrophone::open() {
    close();
    hasSubsystem_ = hasSubsystem_ || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!hasSubsystem_) return false;
    const SDL_AudioSpec format{
        .freq = kVoiceRate, .format = AUDIO_F32SYS, .channels = 1, .samples = kDeviceSamples};
    // No callback is given, so SDL queues the sound; allowing no changes makes it convert to this
    // format.
    device_ = SDL_OpenAudioDevice(nullptr, SDL_TRUE, &format, nullptr, 0);
    if (device_) SDL_PauseAudioDevice(device_, SDL_FALSE);
    return device_ != 0;
}

void DesktopMicrophone::close() {
    if (device_) SDL_CloseAudioDevice(std::exchange(device_, 0));
}

std::vector<float> DesktopMicrophone::read() {
    std::vector<float> heard(SDL_GetQueuedAudioSize(device_) / sizeof(float));
    heard.resize(SDL_DequeueAudio(device_, heard.data(), Uint32(heard.size() * sizeof(float))) /
                 sizeof(float));
    return heard;
}

} // namespace engine
