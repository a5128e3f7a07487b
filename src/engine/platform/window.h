#pragma once

#include "engine/render/graphics.h"

#include <memory>
#include <string>

namespace engine {

/// The program's window, with its keyboard, mouse and touch screen. A process has one at a time.
class Window : public Display {
public:
    struct Options {
        std::string title;
        int width = 1280;
        int height = 720;
        /// Needs no display, and draws each runtime at its own `Input::screenSize`.
        bool offscreen = false;
    };

    /// Throws, with one line that says what is missing, when there is no display or no OpenGL ES 3.
    explicit Window(const Options& options);
    ~Window() override;

    /// Provides the runtime, which the window must outlive, with its `Display` and `Handset`.
    void attach(Runtime& runtime);
    /// Hands the runtime what has happened since the last call.
    void poll(Runtime& runtime);
    /// Draws a frame of any runtime, attached or not, without showing it.
    Bitmap capture(Runtime& runtime);

    void show(Runtime& runtime) override;
    void begin(const TintJob& job) override;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace engine
