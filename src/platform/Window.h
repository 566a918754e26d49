#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Platform {

struct PixelSize {
    int Width = 540;
    int Height = 960;

    // Reads "540x960"; nothing for other text and for a size that no window could have.
    static std::optional<PixelSize> Parse(std::string_view text);

    bool operator==(const PixelSize&) const = default;
};

// Positions are pixels from the top left. The mouse's left button is pointer 0, and touches count from 1.
struct WindowEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, FocusGained, FocusLost, NeedsDrawing, Quit };

    Kind What = Kind::Quit;
    int Pointer = 0;
    float X = 0;
    float Y = 0;
    float Notches = 0;
};

// No display, or no driver to draw with. The message is one line for the player.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A surface with a current OpenGL ES 3 context. Its framebuffer 0 has colour only.
// There is one at a time, and it must outlive whatever holds GL objects.
class Window {
public:
    enum class Mode {
        OnScreen,  // resizable; SIGINT and SIGTERM arrive as Quit
        Offscreen, // needs no display and has no events
    };

    // Throws a WindowError.
    Window(Mode mode, PixelSize size, const std::string& title = {});
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    PixelSize Size() const;
    bool IsVisible() const;

    // All that happened since the last call. When nothing has, it waits that long for something.
    std::vector<WindowEvent> TakeEvents(double waitSeconds = 0);

    // Show or store what was drawn to framebuffer 0. A file that cannot be written throws.
    void Present();
    void SavePng(const std::filesystem::path& file) const;

private:
    struct Native;

    std::unique_ptr<Native> m_Native;
};

} // namespace Platform
