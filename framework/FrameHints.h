#pragma once

class QWidget;

// Asked for a title bar without boxes, Qt writes the Motif hints' functions alone (move and
// resize); a window manager that reads the decorations then draws every box. Say the same in
// the decorations: border, resize handle and title. Creates the X window if need be, so that
// the hints are there before it is mapped. Does nothing for a window with a box, or off X11.
void MatchFrameDecorations(QWidget* top);
