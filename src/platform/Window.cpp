/*
 * Opens a window or an offscreen surface through SDL, gives it an OpenGL ES 3 context, and turns
 * SDL's events into the game's own. Construction runs in a fixed order: hints, video subsystem,
 * context attributes, window, context; each step depends on those before it, and any failure
 * throws a WindowError. Native owns the three resources and releases them in reverse. Drawing goes
 * to framebuffer 0, from which Present shows it and SavePng reads it back.
 */
#include "platform/Window.h"

#include "platform/QuietConsole.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>
#include <stb_image_write.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <fstream>

namespace Platform {

namespace {

constexpr int k_ShortestSide = 64;
constexpr int k_LongestSide = 8192;

// The number must fill the text and lie within 64 to 8192. Spaces, a plus sign, an empty text and
// an overflowing number all give nothing.
std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    const bool isSound = error == std::errc() && end == text.end() && side >= k_ShortestSide && side <= k_LongestSide;
    return isSound ? std::optional(side) : std::nullopt;
}

// Holds SDL's video subsystem open.
class Video {
public:
    // SDL reads the driver and signal hints while it starts, so they are set before
    // SDL_InitSubSystem.
    explicit Video(Window::Mode mode) {
        const bool isOffscreen = mode == Window::Mode::Offscreen;
        if (isOffscreen) {
            // The override priority wins even over an SDL_VIDEODRIVER set in the environment.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            // Without SDL's handlers, SIGINT and SIGTERM keep their usual effect rather than
            // turning into quit events.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        } else {
            RequireDisplay();
        }
        // Otherwise one finger would be reported twice, as a touch and as a made-up mouse, and a
        // mouse likewise.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // The click that brings the window to the front also arrives as a press, not just as a
        // change of focus.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // GLX ends the process when there is no driver; EGL reports it.
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw WindowError(fmt::format("cannot open the display: {}", SDL_GetError()));
        if (!isOffscreen && HasFallenBackToNoScreen()) {
            // The destructor does not run when a constructor throws, so the subsystem is closed by
            // hand.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw WindowError("cannot open the display named by DISPLAY or WAYLAND_DISPLAY");
        }
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

private:
    static bool IsSet(const char* variable) {
        const char* value = SDL_getenv(variable);
        return value && *value;
    }

    static void RequireDisplay() {
        if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY") && !IsSet("SDL_VIDEODRIVER"))
            throw WindowError("there is no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }

    // When no display answers, SDL quietly picks a driver that shows nothing.
    static bool HasFallenBackToNoScreen() {
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        // A driver named in SDL_VIDEODRIVER was chosen on purpose, so even one that shows nothing
        // is accepted then.
        return !IsSet("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy");
    }
};

// SDL uses these attributes when it creates the window and the context, so they must be set before
// both.
void AskForContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

[[noreturn]] void ThrowNoDriver() {
    throw WindowError(fmt::format("no OpenGL ES 3 driver was found (install libgl1-mesa-dri): {}", SDL_GetError()));
}

} // namespace

// Splits at the first 'x'. In "540x960x2" the second part is "960x2", which ParseSide refuses.
std::optional<PixelSize> PixelSize::Parse(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> width = ParseSide(text.substr(0, cross));
    const std::optional<int> height = ParseSide(text.substr(cross + 1));
    return width && height ? std::optional(PixelSize{*width, *height}) : std::nullopt;
}

struct Window::Native {
    using Kind = WindowEvent::Kind;

    explicit Native(Mode mode) : Subsystem(mode) {}

    PixelSize Size() const {
        PixelSize size;
        SDL_GL_GetDrawableSize(Handle.get(), &size.Width, &size.Height);
        return size;
    }

    // The mouse reports points, which are larger than pixels on a dense screen.
    WindowEvent Mouse(Kind kind, int x, int y, float notches = 0) const {
        int width = 1;
        SDL_GetWindowSize(Handle.get(), &width, nullptr);
        // A window 400 points wide with 800 pixels has density 2, so the point (10, 20) becomes
        // the pixel (20, 40). The lower bound of 1 keeps a width of zero from dividing.
        const float density = static_cast<float>(Size().Width) / static_cast<float>(std::max(width, 1));
        return {kind, 0, static_cast<float>(x) * density, static_cast<float>(y) * density, notches};
    }

    WindowEvent Touch(Kind kind, const SDL_TouchFingerEvent& touch) const {
        const PixelSize size = Size();
        // Keeping the low 24 bits makes the id fit an int and never negative. Adding 1 keeps
        // touches off pointer 0, the mouse: finger 0 becomes pointer 1.
        const int pointer = 1 + static_cast<int>(touch.fingerId & 0xffffff);
        // SDL gives touches as fractions of the window, so they scale by the pixel size directly,
        // without the density.
        return {kind, pointer, touch.x * static_cast<float>(size.Width), touch.y * static_cast<float>(size.Height)};
    }

    // Gives nothing for events the game has no use for, among them the other mouse buttons.
    std::optional<WindowEvent> Translate(const SDL_Event& event) const {
        switch (event.type) {
        case SDL_QUIT: return WindowEvent{Kind::Quit};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT)
                return std::nullopt;
            return Mouse(event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp, event.button.x,
                         event.button.y);
        case SDL_MOUSEMOTION: return Mouse(Kind::PointerMove, event.motion.x, event.motion.y);
        case SDL_MOUSEWHEEL: return Mouse(Kind::Wheel, event.wheel.mouseX, event.wheel.mouseY, event.wheel.preciseY);
        case SDL_FINGERDOWN: return Touch(Kind::PointerDown, event.tfinger);
        case SDL_FINGERMOTION: return Touch(Kind::PointerMove, event.tfinger);
        case SDL_FINGERUP: return Touch(Kind::PointerUp, event.tfinger);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                return WindowEvent{Kind::FocusGained};
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                return WindowEvent{Kind::FocusLost};
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                return WindowEvent{Kind::NeedsDrawing};
            return std::nullopt;
        default: return std::nullopt;
        }
    }

    // Members are destroyed from the last to the first: the context, then its window, then the
    // subsystem. Reordering these declarations would close SDL under a live window.
    Video Subsystem;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> Handle{nullptr, &SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> Context{nullptr, &SDL_GL_DeleteContext};
};

Window::Window(Mode mode, PixelSize size, const std::string& title) {
    const QuietConsole quiet;
    m_Native = std::make_unique<Native>(mode);
    AskForContext();
    const Uint32 flags = mode == Mode::OnScreen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0;
    m_Native->Handle.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.Width,
                                            size.Height, SDL_WINDOW_OPENGL | flags));
    if (!m_Native->Handle)
        ThrowNoDriver();
    // Creating the context also makes it current on this thread, so GL calls work once the
    // constructor returns.
    m_Native->Context.reset(SDL_GL_CreateContext(m_Native->Handle.get()));
    if (!m_Native->Context)
        ThrowNoDriver();

    if (mode == Mode::OnScreen) {
        SDL_SetWindowMinimumSize(m_Native->Handle.get(), k_ShortestSide, k_ShortestSide);
        // Present then waits for the screen's refresh, where the driver allows it. An offscreen
        // surface has no such request made for it.
        SDL_GL_SetSwapInterval(1);
        SDL_StopTextInput();
    }
}

Window::~Window() = default;

PixelSize Window::Size() const {
    return m_Native->Size();
}

bool Window::IsVisible() const {
    return (SDL_GetWindowFlags(m_Native->Handle.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

std::vector<WindowEvent> Window::TakeEvents(double waitSeconds) {
    // Passing null leaves the event in the queue for the loop below. The wait is capped at 60
    // seconds, which also keeps the milliseconds within an int; below one millisecond it rounds
    // down to no wait.
    if (waitSeconds > 0)
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min(waitSeconds, 60.0) * 1000));

    std::vector<WindowEvent> events;
    // Events that do not translate are dropped, so the result can be empty even though something
    // ended the wait early.
    for (SDL_Event event; SDL_PollEvent(&event);)
        if (const std::optional<WindowEvent> translated = m_Native->Translate(event))
            events.push_back(*translated);
    return events;
}

void Window::Present() {
    SDL_GL_SwapWindow(m_Native->Handle.get());
}

// Call this after drawing and before Present, since a swap may leave the back buffer's contents
// undefined. It leaves framebuffer 0 bound.
void Window::SavePng(const std::filesystem::path& file) const {
    const auto [width, height] = Size();
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<unsigned char> bottomUp(rowBytes * static_cast<std::size_t>(height));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());

    // Blending leaves stray values in the alpha channel, which a window ignores and a picture must too.
    std::vector<unsigned char> opaque;
    opaque.reserve(bottomUp.size());
    // GL stores the bottom row first and PNG the top one, so rows are copied from the end. At
    // 540x960 a row is 2160 bytes, and the first row copied starts at byte 2,071,440 of 2,073,600.
    for (std::size_t rowEnd = bottomUp.size(); rowEnd > 0; rowEnd -= rowBytes)
        for (std::size_t pixel = rowEnd - rowBytes; pixel < rowEnd; pixel += 4)
            opaque.insert(opaque.end(), &bottomUp[pixel], &bottomUp[pixel + 3]);

    std::ofstream stream(file, std::ios::binary);
    const auto write = [](void* target, void* bytes, int count) {
        static_cast<std::ofstream*>(target)->write(static_cast<const char*>(bytes), count);
    };
    // The encoder does not see failed writes; they stay in the stream's state. Flushing pushes out
    // what is still buffered, so a full disk shows here and not silently when the stream closes.
    if (!stream || !stbi_write_png_to_func(write, &stream, width, height, 3, opaque.data(), 0) || !stream.flush())
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), std::strerror(errno)));
}

} // namespace Platform
