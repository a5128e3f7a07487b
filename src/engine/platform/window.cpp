/*
 * Opens an SDL window with an OpenGL ES 3 context and connects it to a runtime. `attach` offers
 * the window's services to the runtime, `poll` feeds it events, size and focus, and `show` draws a
 * frame. Offscreen windows take the same path, but keep the size they had when attached and are
 * never swapped. Failures while opening are thrown as exceptions.
 */
#include "engine/platform/window.h"

#include "engine/platform/desktop_handset.h"
#include "engine/platform/input_feed.h"
#include "engine/render/renderer.h"
#include "engine/scene/runtime.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <cstdlib>

namespace engine {
namespace {

constexpr int kSmallestWidth = 320, kSmallestHeight = 180;

// Call it right after the SDL call that failed, because SDL keeps only its latest error.
[[noreturn]] void fail(std::string_view missing) {
    throw std::runtime_error(fmt::format("{} ({})", missing, SDL_GetError()));
}

// A variable that is set but empty counts as not set.
bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// Holds SDL's video subsystem for its lifetime. The hints come before the start of the subsystem,
// since SDL chooses its driver there.
class Video {
public:
    explicit Video(bool offscreen) {
        if (offscreen) {
            // The override priority beats an SDL_VIDEODRIVER from the environment.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            // Otherwise SDL would turn an interrupt or termination signal into a quit event.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        } else if (!isSet("SDL_VIDEODRIVER")) {
            // Left to choose, SDL would settle for a window that nobody can see.
            if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY"))
                throw std::runtime_error("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
            // The drivers are tried in this order, so even a Wayland session gets X11 where that
            // works.
            SDL_SetHint(SDL_HINT_VIDEODRIVER, isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
        }
        // SDL would otherwise report a touch as a mouse event as well, and the other way round,
        // and `InputFeed` would make two touches of one press.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // The click that brings the window to the front also reaches the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot open the display");
    }
    Video(const Video&) = delete;
    ~Video() {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // Audio may still be in use by a microphone, so SDL shuts down only after its last
        // subsystem.
        if (!SDL_WasInit(0)) SDL_Quit();
    }
};

SDL_Window* openWindow(const Window::Options& options) {
    // The attributes must be set before the window is created, because SDL picks the window's
    // pixel format by them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) fail("cannot open a window with OpenGL ES 3");
    SDL_SetWindowMinimumSize(window, kSmallestWidth, kSmallestHeight);
    return window;
}

/// Closing the window would unload the graphics driver, and a leak checker would then report whatever the
/// driver keeps for the life of the process.
void keepLibrariesLoaded() {
    std::vector<std::string> paths;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* list) {
            static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
            return 0;
        },
        &paths);
    // RTLD_NOLOAD brings in nothing new, and RTLD_NODELETE keeps a library in place when it is
    // closed later.
    for (const std::string& path : paths) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

SDL_GLContext createContext(SDL_Window* window) {
    constexpr int kAdaptiveSync = -1;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) fail("the graphics driver does not offer OpenGL ES 3");
    // With adaptive sync a late frame is shown at once instead of waiting for the next refresh.
    // Drivers without it get plain vertical sync.
    if (SDL_GL_SetSwapInterval(kAdaptiveSync) != 0) SDL_GL_SetSwapInterval(1);
    // Comes after the context is created, when the graphics driver is among the loaded libraries.
    keepLibrariesLoaded();
    return context;
}

} // namespace

// The order of the members matters: each is built after those above it and destroyed before them.
// So the renderer goes while its context still exists, the context before the window, and the
// window before SDL's video.
struct Window::Parts {
    explicit Parts(const Options& options)
        : offscreen(options.offscreen), video(offscreen), window(openWindow(options), SDL_DestroyWindow) {}

    // Stands first because the initialiser of `video` reads it.
    bool offscreen;
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    // Creating the context also makes it current, before the renderer is constructed.
    std::unique_ptr<void, void (*)(SDL_GLContext)> context{createContext(window.get()), SDL_GL_DeleteContext};
    Renderer renderer;
    InputFeed feed{window.get()};
    DesktopHandset handset{window.get()};
};

Window::Window(const Options& options) : parts_(std::make_unique<Parts>(options)) {}
// Defaulted here, where `Parts` is complete, as its unique_ptr needs.
Window::~Window() = default;

void Window::attach(Runtime& runtime) {
    runtime.provide<Display>(*this);
    runtime.provide<Handset>(parts_->handset);
    runtime.shared<Graphics>();
    // For an offscreen window this is the only time the size is set, since `poll` leaves it alone.
    runtime.shared<Input>().screenSize = parts_->feed.screenSize();
}

void Window::poll(Runtime& runtime) {
    Input& input = runtime.shared<Input>();
    // Comes before the events, so that they are read in the mode the game last asked for.
    parts_->feed.follow(input);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) runtime.quit();
        parts_->feed.take(event, input);
    }
    if (!parts_->offscreen) input.screenSize = parts_->feed.screenSize();
    // Focus here means not minimised: a window behind another one still has it, and keeps its full
    // frame rate and drawing.
    runtime.setFocus(!(SDL_GetWindowFlags(parts_->window.get()) & SDL_WINDOW_MINIMIZED));
}

Bitmap Window::capture(Runtime& runtime) {
    return parts_->renderer.capture(runtime);
}

void Window::show(Runtime& runtime) {
    // Runs even when minimised, where no frame is drawn.
    parts_->renderer.collectTints();
    if (parts_->offscreen) {
        parts_->renderer.draw(runtime, Renderer::Surface::Offscreen);
    } else if (runtime.hasFocus()) {
        parts_->renderer.draw(runtime, Renderer::Surface::Window);
        SDL_GL_SwapWindow(parts_->window.get());
    }
}

void Window::begin(const TintJob& job) {
    parts_->renderer.begin(job);
}

} // namespace engine
