#pragma once
// What the X server says of a top-level window, asked on a connection of our
// own rather than through Qt: where its client area is, and where the window
// manager's frame round it is.

#include <xcb/xcb.h>

#include <memory>
#include <string>

namespace tarvelo::test {

struct X_Rect {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const X_Rect&, const X_Rect&) = default;
    int right() const { return x + w; }
    int bottom() const { return y + h; }
};

struct X_Place {
    bool mapped = false;
    bool framed = false;  // a window manager put a frame round it
    X_Rect client;        // on the root window
    X_Rect frame;         // the frame's outer edge; the client's when unframed
    friend bool operator==(const X_Place&, const X_Place&) = default;
};

class X_Display {
public:
    // The display of $DISPLAY, or the one named.
    explicit X_Display(const char* name = nullptr);
    ~X_Display();
    X_Display(const X_Display&) = delete;
    X_Display& operator=(const X_Display&) = delete;

    bool connected() const { return c_ != nullptr; }
    // A window manager that follows the conventions runs on the display.
    bool managed() const;
    X_Place place(xcb_window_t w) const;

private:
    xcb_connection_t* c_ = nullptr;
    xcb_window_t root_ = 0;
};

}  // namespace tarvelo::test
