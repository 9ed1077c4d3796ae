/*
 * On X11, replaces both title properties of a window with empty text so its title bar shows none;
 * atom() resolves property names with a blocking round trip to the server, and builds without XCB
 * get a function that does nothing.
 */
#include "toolkit/windowtitle.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#ifdef STUPENI_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#endif

namespace toolkit {

#ifdef STUPENI_HAVE_XCB

namespace {

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, false, std::uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    // No reply gives XCB_ATOM_NONE; free on a null reply does nothing.
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

} // namespace

void showEmptyTitle(QWidget *window)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    // Without a native window there is no id to change, so nothing happens until one exists.
    if (!connection || QGuiApplication::platformName() != QLatin1String("xcb") || !window->windowHandle())
        return;
    const auto id = xcb_window_t(window->windowHandle()->winId());
    // Both names the window managers read, the EWMH one and the ICCCM one, left empty.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom(connection, "_NET_WM_NAME"),
                        atom(connection, "UTF8_STRING"), 8, 0, nullptr);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(connection);
}

#else

void showEmptyTitle(QWidget *)
{
}

#endif

} // namespace toolkit
