/*
 * Writes a window's Motif hints straight to the X server over Qt's own xcb connection.
 * MarkAsToolWindow gets the property's atom from Atom, which waits for the server's reply, then
 * replaces the property whole. On another platform, or without a connection interface or atom, it
 * returns before writing.
 */
#include "ui/x11_tool_window.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace zelvo::ui {
namespace {

// The Motif window manager hints: flags, functions, decorations, input mode, status.
enum MotifFlags : uint32_t { kMotifFunctions = 1U << 0, kMotifDecorations = 1U << 1 };
enum MotifFunctions : uint32_t { kMotifMove = 1U << 2, kMotifClose = 1U << 5 };
enum MotifDecorations : uint32_t { kMotifBorder = 1U << 1, kMotifTitle = 1U << 3 };

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  // The caller owns an xcb reply and must free it; free also accepts the null of a failed request.
  std::free(reply);
  return atom;
}

}  // namespace

void MarkAsToolWindow(QWidget& window) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr) return;
  xcb_connection_t* connection = x11->connection();
  const auto id = static_cast<xcb_window_t>(window.winId());  // makes the X window now
  const xcb_atom_t hints_atom = Atom(connection, "_MOTIF_WM_HINTS");
  if (hints_atom == XCB_ATOM_NONE) return;
  // The flags word, 1 | 2 = 3, marks the functions (4 | 32 = 36) and decorations (2 | 8 = 10) as
  // set.
  const std::array<uint32_t, 5> hints = {kMotifFunctions | kMotifDecorations,
                                         kMotifMove | kMotifClose, kMotifBorder | kMotifTitle, 0,
                                         0};
  // With format 32 the length counts 32-bit items, so it is 5, not 20 bytes.
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, hints_atom, hints_atom, 32,
                      static_cast<uint32_t>(hints.size()), hints.data());
  // xcb buffers requests; the flush sends this one now.
  xcb_flush(connection);
}

}  // namespace zelvo::ui
