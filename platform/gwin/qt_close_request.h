#pragma once
// Closing a top-level window as its user does with the close box: the scripted window run's close.
class QWidget;

namespace gwin {

// Asks the window system to close `window`: on X11 the window manager's request (WM_DELETE_WINDOW) is
// sent to the window, so the close comes back through the window system and Qt treats it as a user's
// (a window that a modal one blocks refuses it). Elsewhere the window is closed directly.
void request_close(QWidget* window);

} // namespace gwin
