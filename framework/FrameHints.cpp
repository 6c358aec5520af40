/*
 * Writes the Motif hints property on a top-level widget's X window so that the drawn decorations
 * agree with the allowed functions. It returns early unless the widget has no close, minimise or
 * maximise box and an X11 connection exists. Otherwise it interns the atom, writes five 32-bit
 * words and flushes.
 */
#include "framework/FrameHints.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstdint>
#include <cstdlib>

#include <xcb/xcb.h>

void MatchFrameDecorations(QWidget* top) {
  constexpr Qt::WindowFlags kBoxes =
      Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
  if (!top || (top->windowFlags() & kBoxes)) return;
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection()) return;
  xcb_connection_t* connection = x11->connection();
  static constexpr char kName[] = "_MOTIF_WM_HINTS";
  // Passing 0 for only_if_exists creates the atom if the server lacks it. xcb allocates the reply,
  // so it is released with free.
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr);
  if (!reply) return;
  const xcb_atom_t atom = reply->atom;
  std::free(reply);
  enum : uint32_t { kFunctionsGiven = 1, kDecorationsGiven = 2 };
  enum : uint32_t { kResize = 2, kMove = 4 };
  enum : uint32_t { kBorder = 2, kResizeHandle = 4, kTitle = 8 };
  const uint32_t hints[5] = {kFunctionsGiven | kDecorationsGiven, kResize | kMove,
                             kBorder | kResizeHandle | kTitle, 0, 0};
  // The atom serves as both the property name and its type.
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(top->winId()), atom, atom, 32,
                      5, hints);
  xcb_flush(connection);
}
