/*
 * Defines the result window's control accessors with one macro.
 */
#include "framework/Application.h"
#include "windows/ResultWindow.h"

// Every accessor looks its control up anew and converts it with a test of class.

#define QUORVEL_ACCESSOR(Class, Name)                \
  std::shared_ptr<Class> ResultWindow::Name() {      \
    return RuntimeCast<Class>(ControlByName(#Name)); \
  }

// #Name makes the accessor's own name the lookup string. Renaming an accessor therefore changes
// which control it finds, and a name with no control gets whatever ControlByName yields.
QUORVEL_ACCESSOR(PushButton, OKButton)
QUORVEL_ACCESSOR(Label, ScoreLabel)
QUORVEL_ACCESSOR(Label, Label10)
QUORVEL_ACCESSOR(Label, BannerLabel)
QUORVEL_ACCESSOR(Canvas, Canvas1)
QUORVEL_ACCESSOR(PagePanel, PagePanel1)
QUORVEL_ACCESSOR(Label, Label11)
QUORVEL_ACCESSOR(Label, Label12)
QUORVEL_ACCESSOR(Label, Label8)
QUORVEL_ACCESSOR(Label, Label9)
QUORVEL_ACCESSOR(Label, Label7)
QUORVEL_ACCESSOR(Label, Label2)
QUORVEL_ACCESSOR(Label, Label3)
QUORVEL_ACCESSOR(Label, Label1)
QUORVEL_ACCESSOR(Label, Label5)
QUORVEL_ACCESSOR(Label, Label6)
QUORVEL_ACCESSOR(Label, Label4)
QUORVEL_ACCESSOR(Label, Label13)

#undef QUORVEL_ACCESSOR
