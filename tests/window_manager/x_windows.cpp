/*
 * Asks the X server, on a connection of its own, where a top-level window and its window manager's
 * frame stand. The constructor connects and keeps the root window of the chosen screen; if that
 * fails, managed and place give their empty answers. place reads the client's map state, size and
 * position on the root, then climbs parents to the child of the root and takes that window's
 * geometry as the frame.
 */
#include "x_windows.h"

#include <cstdlib>
#include <cstring>

namespace tarvelo::test {

namespace {

// Frees an xcb reply when it leaves scope; a null reply, meaning the request failed, reads as
// false.
template <class T>
struct Freed {
    T* p;
    ~Freed() { std::free(p); }
    T* operator->() const { return p; }
    explicit operator bool() const { return p != nullptr; }
};

// only_if_exists is 1, so a name the server doesn't know gives NONE rather than a new atom.
xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    Freed<xcb_intern_atom_reply_t> r{
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, static_cast<uint16_t>(std::strlen(name)), name), nullptr)};
    return r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

}  // namespace

X_Display::X_Display(const char* name) {
    int screen_no = 0;
    xcb_connection_t* c = xcb_connect(name, &screen_no);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    // screen_no from xcb_connect picks the root; screen 1 means one step past screen 0.
    for (int i = 0; i < screen_no && it.rem; ++i) xcb_screen_next(&it);
    if (!it.rem) {
        xcb_disconnect(c);
        return;
    }
    c_ = c;
    root_ = it.data->root;
}

X_Display::~X_Display() {
    if (c_) xcb_disconnect(c_);
}

bool X_Display::managed() const {
    if (!c_) return false;
    const xcb_atom_t check = Atom(c_, "_NET_SUPPORTING_WM_CHECK");
    Freed<xcb_get_property_reply_t> r{xcb_get_property_reply(
        c_, xcb_get_property(c_, 0, root_, check, XCB_ATOM_WINDOW, 0, 1), nullptr)};
    // The property must hold at least one window id, which is 4 bytes.
    return r && r->type == XCB_ATOM_WINDOW && xcb_get_property_value_length(r.p) >= 4;
}

X_Place X_Display::place(xcb_window_t w) const {
    X_Place p;
    if (!c_ || !w) return p;
    Freed<xcb_get_window_attributes_reply_t> attr{
        xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, w), nullptr)};
    if (!attr) return p;
    p.mapped = attr->map_state == XCB_MAP_STATE_VIEWABLE;
    Freed<xcb_get_geometry_reply_t> size{xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr)};
    // Geometry is relative to the parent, so the root position comes from translating the origin.
    Freed<xcb_translate_coordinates_reply_t> at{
        xcb_translate_coordinates_reply(c_, xcb_translate_coordinates(c_, w, root_, 0, 0), nullptr)};
    if (!size || !at) return p;
    p.client = {at->dst_x, at->dst_y, size->width, size->height};
    // The frame is the ancestor that stands on the root window.
    xcb_window_t top = w;
    // Capped at 16 levels so a deep or odd tree still ends.
    for (int depth = 0; depth < 16; ++depth) {
        Freed<xcb_query_tree_reply_t> tree{xcb_query_tree_reply(c_, xcb_query_tree(c_, top), nullptr)};
        if (!tree || tree->parent == root_ || tree->parent == XCB_WINDOW_NONE) break;
        top = tree->parent;
    }
    p.framed = top != w;
    p.frame = p.client;
    if (p.framed) {
        Freed<xcb_get_geometry_reply_t> f{xcb_get_geometry_reply(c_, xcb_get_geometry(c_, top), nullptr)};
        if (f) {
            const int b = f->border_width;
            // X sizes leave out the border, so both sides are added: width 200 with border 2 gives
            // 204.
            p.frame = {f->x, f->y, f->width + 2 * b, f->height + 2 * b};
        }
    }
    return p;
}

}  // namespace tarvelo::test
