// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "xclient.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// An xcb reply, freed as xcb asks.
template <class Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;
// A null reply gives an empty pointer, on which free is never called, so callers only test the
// pointer.
template <class Reply> Owned<Reply> own(Reply* reply)
{
    return Owned<Reply>(reply, &std::free);
}

// A window's property, its first `longs` 32-bit units.
Owned<xcb_get_property_reply_t> propertyReply(xcb_connection_t* connection, xcb_window_t window,
                                              xcb_atom_t property, std::uint32_t longs)
{
    // The request leaves the property in place and takes any type, so callers check the format
    // themselves. Passing no error pointer makes a failed request, such as one for a window
    // already destroyed, come back as a null reply.
    return own(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, longs),
        nullptr));
}

} // namespace

XClient::XClient()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    // xcb_connect hands back an object even when it fails, and that object still has to be
    // disconnected. The members are set only past this check.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    connection_ = connection;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
}

XClient::~XClient()
{
    if (connection_)
        xcb_disconnect(connection_);
}

xcb_atom_t XClient::atom(const char* name)
{
    // The 0 creates an atom the server doesn't know yet, so asking for a property nobody has set
    // still uses a valid atom and simply finds nothing.
    const auto reply = own(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QString XClient::atomName(xcb_atom_t atom)
{
    const auto reply =
        own(xcb_get_atom_name_reply(connection_, xcb_get_atom_name(connection_, atom), nullptr));
    if (!reply)
        return {};
    // The name in the reply has no terminating null, so its length must be passed.
    return QString::fromLatin1(xcb_get_atom_name_name(reply.get()),
                               xcb_get_atom_name_name_length(reply.get()));
}

QList<std::uint32_t> XClient::values(xcb_window_t window, const char* property)
{
    const auto reply = propertyReply(connection_, window, atom(property), 1024);
    // A missing property comes back with format 0 and so gives an empty list, as does one made of
    // bytes.
    if (!reply || reply->format != 32)
        return {};
    const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return QList<std::uint32_t>(data, data + reply->value_len);
}

QStringList XClient::atoms(xcb_window_t window, const char* property)
{
    QStringList names;
    for (const std::uint32_t value : values(window, property))
        names << atomName(value);
    return names;
}

QByteArray XClient::bytes(xcb_window_t window, const char* property)
{
    const auto reply = propertyReply(connection_, window, atom(property), 4096);
    if (!reply || reply->format != 8)
        return {};
    // The explicit length keeps embedded nulls: a WM_CLASS of two names, each ending with a null,
    // arrives whole and can be split.
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

bool XClient::has(xcb_window_t window, const char* property)
{
    // Asking for zero units still returns the type, which is None only when the property is
    // absent. A property that is set but empty therefore counts as present.
    const auto reply = propertyReply(connection_, window, atom(property), 0);
    return reply && reply->type != XCB_ATOM_NONE;
}

void XClient::removeProperty(xcb_window_t window, const char* property)
{
    xcb_delete_property(connection_, window, atom(property));
    // Nothing waits for a reply here, so without the flush the request could stay in the client's
    // buffer.
    xcb_flush(connection_);
}

bool XClient::viewable(xcb_window_t window)
{
    const auto reply = own(xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, window), nullptr));
    // Viewable means that the window and all its ancestors are mapped, so a window inside an
    // unmapped frame does not count.
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

QPoint XClient::position(xcb_window_t window)
{
    // Translating the window's own origin to the root works even when a window manager has put it
    // inside a frame. The result excludes that frame; callers add frameExtents.
    const auto reply = own(xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr));
    return reply ? QPoint(reply->dst_x, reply->dst_y) : QPoint();
}

QMargins XClient::frameExtents(xcb_window_t window)
{
    // Left, right, top, bottom.
    const QList<std::uint32_t> extents = values(window, "_NET_FRAME_EXTENTS");
    // QMargins takes left, top, right, bottom, hence the swap: 1, 2, 20, 5 becomes left 1, top 20,
    // right 2, bottom 5. Without the property the margins are zero.
    return extents.size() == 4 ? QMargins(extents[0], extents[2], extents[1], extents[3])
                               : QMargins();
}

QList<xcb_window_t> XClient::stacking()
{
    const auto reply =
        own(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr));
    if (!reply)
        return {};
    const xcb_window_t* children = xcb_query_tree_children(reply.get());
    // The server lists children bottom first, unmapped ones included. Under a window manager that
    // reparents, these are frames rather than the program's windows.
    return QList<xcb_window_t>(children, children + xcb_query_tree_children_length(reply.get()));
}

xcb_window_t XClient::focus()
{
    const auto reply =
        own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    return reply ? reply->focus : xcb_window_t(XCB_WINDOW_NONE);
}

void XClient::sendToRoot(xcb_window_t window, const char* message, std::uint32_t first,
                         std::uint32_t second)
{
    // Zeroing the event leaves the data words after the first two at 0.
    xcb_client_message_event_t event = {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom(message);
    event.data.data32[0] = first;
    event.data.data32[1] = second;
    // Window managers listen on the root for these two masks, so the message goes there while its
    // window field names the window it concerns.
    xcb_send_event(connection_, 0, root_,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection_);
}

xcb_window_t XClient::showProbe()
{
    const xcb_window_t window = xcb_generate_id(connection_);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    // Depth and visual both follow the root, as they must match. The call returns without waiting
    // for the window to appear, and the caller passes the id to destroy when done.
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, root_, 0, 0, 16, 16, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    xcb_map_window(connection_, window);
    xcb_flush(connection_);
    return window;
}

void XClient::destroy(xcb_window_t window)
{
    xcb_destroy_window(connection_, window);
    xcb_flush(connection_);
}
