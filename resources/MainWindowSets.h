/*
 * Describes the main window as constexpr property aggregates, one per control, from which the
 * window and its controls are built. Each Name (and Index, for array members) is the key that the
 * accessors in MainWindowControls.cpp look up. InitialParent always names a container declared
 * earlier in the file. Coordinates are window-relative even for nested controls: StepLabel at Top
 * 33 lies inside Rectangle1, which spans 0 to 83, and StepLabel1 at Top 121 lies inside
 * Rectangle2, which spans 88 to 171. kGauge5 and kDigit1 also act as the templates for array
 * members that are added at run time.
 */
#pragma once

// The main window's design-time property sets: the window's own, then its controls in
// creation order, one control a line, each named k<Name> (k<Name><Index> for a member of a
// control array). Values that all controls of a class share are the description's defaults; a
// line gives only what differs.

#include "framework/PropertySetWriter.h"

namespace main_window_sets {

// The fixed layout fits this size. The lowest control, Rectangle9, ends at 528 + 83 = 611 of 614,
// and the widest, GroupBox6, ends at 511 + 712 = 1223 of 1236.
inline constexpr WindowSet kWindow{.Width = 1236,
                                   .Height = 614,
                                   .Type = 0,
                                   .Title = "Generator Quorvel",
                                   .HasCloseButton = true,
                                   .HasMaximizeButton = false,
                                   .HasMinimizeButton = true,
                                   .DefaultLocation = 2};

// clang-format off
inline constexpr TimerSet kUpdateTimer{.Period = 25};
// The step lamps Rectangle1 to Rectangle6 and Rectangle9 form one column of 174 by 83 rectangles
// at Left 0, stepping 88 down (0, 88, 176, 264, 352, 440, 528). Rectangle1 starts with a different
// fill from the others, which all share one fill.
inline constexpr RectangleSet kRectangle1{.Name = "Rectangle1", .Left = 0, .Top = 0, .Width = 174, .Height = 83, .TabIndex = 8, .FillColor = Color(0x00FF0000)};
// Each lamp label is 154 wide at Left 10, leaving 10 on either side of its 174-wide lamp. TabIndex
// restarts at 0 inside each parent.
inline constexpr LabelSet kStepLabel{.Name = "StepLabel", .Left = 10, .Top = 33, .Width = 154, .Height = 20, .TabIndex = 0, .TextAlignment = 2, .Text = "Turning gear ON", .InitialParent = "Rectangle1"};
inline constexpr RectangleSet kRectangle2{.Name = "Rectangle2", .Left = 0, .Top = 88, .Width = 174, .Height = 83, .TabIndex = 17, .FillColor = Color(0x0010FF69)};
inline constexpr LabelSet kStepLabel1{.Name = "StepLabel1", .Left = 10, .Top = 121, .Width = 154, .Height = 20, .TabIndex = 0, .TextAlignment = 2, .Text = "Run to Speed", .InitialParent = "Rectangle2"};
// Rectangle3's fill is the panel's only record of the excitation state: ExcitationOn compares it
// with kRed, so the fill given here decides that state when the window opens.
inline constexpr RectangleSet kRectangle3{.Name = "Rectangle3", .Left = 0, .Top = 176, .Width = 174, .Height = 83, .TabIndex = 18, .FillColor = Color(0x0010FF69)};
inline constexpr LabelSet kStepLabel2{.Name = "StepLabel2", .Left = 10, .Top = 205, .Width = 154, .Height = 20, .TabIndex = 0, .TextAlignment = 2, .Text = "Excitation ON", .InitialParent = "Rectangle3"};
// StepLabel7 shares Rectangle3 with StepLabel2 and sits 16 below it (205 to 221) in the smaller
// 8-point font.
inline constexpr LabelSet kStepLabel7{.Name = "StepLabel7", .Left = 10, .Top = 221, .Width = 154, .Height = 20, .TabIndex = 1, .TextAlignment = 2, .Text = "41E CLOSED", .FontSize = 8.0f, .InitialParent = "Rectangle3"};
inline constexpr RectangleSet kRectangle4{.Name = "Rectangle4", .Left = 0, .Top = 264, .Width = 174, .Height = 83, .TabIndex = 19, .FillColor = Color(0x0010FF69)};
inline constexpr LabelSet kStepLabel3{.Name = "StepLabel3", .Left = 10, .Top = 293, .Width = 154, .Height = 20, .TabIndex = 0, .TextAlignment = 2, .Text = "AUTO runup Comp", .InitialParent = "Rectangle4"};
inline constexpr RectangleSet kRectangle5{.Name = "Rectangle5", .Left = 0, .Top = 352, .Width = 174, .Height = 83, .TabIndex = 20, .FillColor = Color(0x0010FF69)};
inline constexpr LabelSet kStepLabel4{.Name = "StepLabel4", .Left = 10, .Top = 385, .Width = 154, .Height = 20, .TabIndex = 0, .TextAlignment = 2, .Text = "FSNL", .InitialParent = "Rectangle5"};
inline constexpr RectangleSet kRectangle6{.Name = "Rectangle6", .Left = 0, .Top = 440, .Width = 174, .Height = 83, .TabIndex = 21, .FillColor = Color(0x0010FF69)};
inline constexpr LabelSet kStepLabel5{.Name = "StepLabel5", .Left = 10, .Top = 473, .Width = 154, .Height = 20, .TabIndex = 0, .TextAlignment = 2, .Text = "CB CLOSED", .InitialParent = "Rectangle6"};
// The turbine controller group spans Top 10 to 576. Canvas2 fills most of it, from 104 down to
// 557.
inline constexpr GroupBoxSet kGroupBox3{.Name = "GroupBox3", .Left = 186, .Top = 10, .Width = 313, .Height = 566, .TabIndex = 25, .Caption = "Turbine Controller"};
inline constexpr PushButtonSet kTurbineRunUpButton{.Name = "TurbineRunUpButton", .Left = 206, .Top = 46, .Width = 94, .Height = 46, .TabIndex = 0, .MacButtonStyle = 6, .Caption = "START", .Transparent = false, .InitialParent = "GroupBox3"};
inline constexpr CanvasSet kCanvas2{.Name = "Canvas2", .Left = 206, .Top = 104, .Width = 272, .Height = 453, .TabIndex = 1, .InitialParent = "GroupBox3"};
// The synchroscope group holds every remaining control except the step lamps, DelayTimer and
// SettingButton. Its children are nested again in GroupBox4, GroupBox5, GroupBox7, GroupBox2,
// GroupBox1, CanvasGauge and PagePanelScope.
inline constexpr GroupBoxSet kGroupBox6{.Name = "GroupBox6", .Left = 511, .Top = 10, .Width = 712, .Height = 590, .TabIndex = 35, .Caption = "Synchroscope Panel"};
inline constexpr LabelSet kLabel12{.Name = "Label12", .Left = 554, .Top = 33, .Width = 51, .Height = 20, .TabIndex = 0, .TextAlignment = 2, .Text = "Untitled", .InitialParent = "GroupBox6"};
inline constexpr LabelSet kLabel13{.Name = "Label13", .Left = 620, .Top = 55, .Width = 42, .Height = 20, .TabIndex = 1, .TextAlignment = 2, .Text = "Gen", .InitialParent = "GroupBox6"};
inline constexpr LabelSet kLabel14{.Name = "Label14", .Left = 620, .Top = 33, .Width = 52, .Height = 20, .TabIndex = 2, .TextAlignment = 2, .Text = "Untitled", .InitialParent = "GroupBox6"};
inline constexpr LabelSet kLabel11{.Name = "Label11", .Left = 554, .Top = 55, .Width = 54, .Height = 20, .TabIndex = 3, .TextAlignment = 2, .Text = "Bus", .InitialParent = "GroupBox6"};
inline constexpr LabelSet kLabel20{.Name = "Label20", .Left = 592, .Top = 74, .Width = 43, .Height = 20, .TabIndex = 4, .TextAlignment = 2, .Text = "kV", .Bold = true, .FontSize = 18.0f, .InitialParent = "GroupBox6"};
// The tap-changer group holds the tap label, the INC and DEC buttons and Gauge member 5.
inline constexpr GroupBoxSet kGroupBox4{.Name = "GroupBox4", .Left = 531, .Top = 391, .Width = 171, .Height = 196, .TabIndex = 5, .Caption = "Gen Trans OLTC", .InitialParent = "GroupBox6"};
inline constexpr LabelSet kLabel15{.Name = "Label15", .Left = 622, .Top = 541, .Width = 19, .Height = 20, .TabIndex = 1, .TextAlignment = 0, .Text = "Untitled", .InitialParent = "GroupBox4"};
inline constexpr LabelSet kLabel18{.Name = "Label18", .Left = 540, .Top = 541, .Width = 70, .Height = 20, .TabIndex = 2, .TextAlignment = 3, .Text = "Tap Position:", .InitialParent = "GroupBox4"};
inline constexpr PushButtonSet kTapButtonDOWN{.Name = "TapButtonDOWN", .Left = 650, .Top = 553, .Width = 43, .Height = 20, .TabIndex = 3, .MacButtonStyle = 6, .Caption = "DEC", .InitialParent = "GroupBox4"};
inline constexpr PushButtonSet kTapButtonUP{.Name = "TapButtonUP", .Left = 650, .Top = 531, .Width = 43, .Height = 20, .TabIndex = 4, .MacButtonStyle = 6, .Caption = "INC", .InitialParent = "GroupBox4"};
// Only member 5 lives in GroupBox4; members 0 to 3 sit directly in GroupBox6. Gauge::Constructor
// uses this set as its template, so new members inherit this parent and this place.
inline constexpr CanvasSet kGauge5{.Name = "Gauge", .Index = 5, .Left = 551, .Top = 414, .Width = 125, .Height = 110, .TabIndex = 5, .InitialParent = "GroupBox4"};
inline constexpr LabelSet kLabel21{.Name = "Label21", .Left = 1097, .Top = 74, .Width = 43, .Height = 20, .TabIndex = 10, .TextAlignment = 2, .Text = "Hz", .Bold = true, .FontSize = 18.0f, .InitialParent = "GroupBox6"};
inline constexpr LabelSet kLabel19{.Name = "Label19", .Left = 1047, .Top = 33, .Width = 65, .Height = 20, .TabIndex = 11, .TextAlignment = 2, .Text = "Untitled", .InitialParent = "GroupBox6"};
inline constexpr LabelSet kLabel22{.Name = "Label22", .Left = 1125, .Top = 55, .Width = 42, .Height = 20, .TabIndex = 12, .TextAlignment = 2, .Text = "Gen", .InitialParent = "GroupBox6"};
inline constexpr LabelSet kLabel23{.Name = "Label23", .Left = 1059, .Top = 55, .Width = 54, .Height = 20, .TabIndex = 13, .TextAlignment = 2, .Text = "Bus", .InitialParent = "GroupBox6"};
inline constexpr LabelSet kLabel24{.Name = "Label24", .Left = 1117, .Top = 33, .Width = 65, .Height = 20, .TabIndex = 18, .TextAlignment = 2, .Text = "Untitled", .InitialParent = "GroupBox6"};
inline constexpr GroupBoxSet kGroupBox7{.Name = "GroupBox7", .Left = 1032, .Top = 262, .Width = 171, .Height = 80, .TabIndex = 19, .Caption = "Turbine Speed Control", .InitialParent = "GroupBox6"};
inline constexpr LabelSet kLabel9{.Name = "Label9", .Left = 1063, .Top = 300, .Width = 64, .Height = 20, .TabIndex = 3, .TextAlignment = 3, .Text = "Speed SP", .InitialParent = "GroupBox7"};
inline constexpr PushButtonSet kSpeedButtonDOWN{.Name = "SpeedButtonDOWN", .Left = 1139, .Top = 312, .Width = 44, .Height = 20, .TabIndex = 4, .MacButtonStyle = 6, .Caption = "DEC", .InitialParent = "GroupBox7"};
inline constexpr PushButtonSet kSpeedButtonUP{.Name = "SpeedButtonUP", .Left = 1139, .Top = 289, .Width = 44, .Height = 20, .TabIndex = 5, .MacButtonStyle = 6, .Caption = "INC", .InitialParent = "GroupBox7"};
inline constexpr GroupBoxSet kGroupBox2{.Name = "GroupBox2", .Left = 1032, .Top = 351, .Width = 171, .Height = 216, .TabIndex = 20, .Caption = "Gen CB (52G)", .InitialParent = "GroupBox6"};
inline constexpr PushButtonSet kCBCloseButtonNew{.Name = "CBCloseButtonNew", .Left = 1052, .Top = 387, .Width = 136, .Height = 105, .TabIndex = 5, .MacButtonStyle = 6, .Caption = "CLOSE", .Transparent = false, .InitialParent = "GroupBox2"};
inline constexpr PushButtonSet kCBOpenButton{.Name = "CBOpenButton", .Left = 1052, .Top = 504, .Width = 104, .Height = 44, .TabIndex = 6, .MacButtonStyle = 6, .Caption = "OPEN", .Transparent = false, .InitialParent = "GroupBox2"};
// Members 0 to 3 are 65 by 150 and stand in pairs: 0 and 1 at Left 548 and 625, 2 and 3 at Left
// 1052 and 1130. They are declared in the order 1, 0, 3, 2, but lookup goes by Index, not by this
// order.
inline constexpr CanvasSet kGauge1{.Name = "Gauge", .Index = 1, .Left = 625, .Top = 101, .Width = 65, .Height = 150, .TabIndex = 26, .InitialParent = "GroupBox6"};
inline constexpr CanvasSet kGauge0{.Name = "Gauge", .Index = 0, .Left = 548, .Top = 101, .Width = 65, .Height = 150, .TabIndex = 27, .InitialParent = "GroupBox6"};
inline constexpr CanvasSet kGauge3{.Name = "Gauge", .Index = 3, .Left = 1130, .Top = 101, .Width = 65, .Height = 150, .TabIndex = 28, .InitialParent = "GroupBox6"};
inline constexpr CanvasSet kGauge2{.Name = "Gauge", .Index = 2, .Left = 1052, .Top = 101, .Width = 65, .Height = 150, .TabIndex = 29, .InitialParent = "GroupBox6"};
// CanvasGauge is the parent of the five Digit members and Label27. Its span runs from 732 to 1002
// across and from 33 to 194 down.
inline constexpr CanvasSet kCanvasGauge{.Name = "CanvasGauge", .Left = 732, .Top = 33, .Width = 270, .Height = 161, .TabIndex = 30, .InitialParent = "GroupBox6"};
// The digits are 38 wide but step only 37 (774, 811, 848, 885, 922), so neighbours overlap by one
// column and the row runs from 774 to 960. kDigit1 is declared first and is the template used by
// Digit::Constructor.
inline constexpr CanvasSet kDigit1{.Name = "Digit", .Index = 1, .Left = 811, .Top = 79, .Width = 38, .Height = 62, .TabIndex = 0, .InitialParent = "CanvasGauge"};
inline constexpr CanvasSet kDigit0{.Name = "Digit", .Index = 0, .Left = 774, .Top = 79, .Width = 38, .Height = 62, .TabIndex = 1, .InitialParent = "CanvasGauge"};
inline constexpr CanvasSet kDigit2{.Name = "Digit", .Index = 2, .Left = 848, .Top = 79, .Width = 38, .Height = 62, .TabIndex = 2, .InitialParent = "CanvasGauge"};
inline constexpr CanvasSet kDigit3{.Name = "Digit", .Index = 3, .Left = 885, .Top = 79, .Width = 38, .Height = 62, .TabIndex = 3, .InitialParent = "CanvasGauge"};
inline constexpr CanvasSet kDigit4{.Name = "Digit", .Index = 4, .Left = 922, .Top = 79, .Width = 38, .Height = 62, .TabIndex = 4, .InitialParent = "CanvasGauge"};
// Label27 is transparent and carries its own TextColor because it is drawn over CanvasGauge, not
// over the group's background.
inline constexpr LabelSet kLabel27{.Name = "Label27", .Left = 801, .Top = 172, .Width = 131, .Height = 20, .TabIndex = 5, .TextAlignment = 2, .TextColor = Color(0x00FFFFFF), .Transparent = true, .Text = "Turbine Speed (rpm)", .InitialParent = "CanvasGauge"};
inline constexpr GroupBoxSet kGroupBox5{.Name = "GroupBox5", .Left = 531, .Top = 262, .Width = 171, .Height = 120, .TabIndex = 32, .Caption = "Excitation Raise/Lower", .InitialParent = "GroupBox6"};
// Rectangle7 and Rectangle8 are the excitation limit lamps: same size, 44 apart (287 and 331),
// each holding its own label. They are the only rectangles given a BorderThickness.
inline constexpr RectangleSet kRectangle7{.Name = "Rectangle7", .Left = 594, .Top = 287, .Width = 100, .Height = 39, .TabIndex = 2, .BorderThickness = 1.0, .FillColor = Color(0x00FFFFFF), .InitialParent = "GroupBox5"};
inline constexpr LabelSet kLabel16{.Name = "Label16", .Left = 603, .Top = 295, .Width = 85, .Height = 21, .TabIndex = 0, .TextAlignment = 2, .Text = "Upper LIMIT", .InitialParent = "Rectangle7"};
inline constexpr RectangleSet kRectangle8{.Name = "Rectangle8", .Left = 594, .Top = 331, .Width = 100, .Height = 39, .TabIndex = 3, .BorderThickness = 1.0, .FillColor = Color(0x00FFFFFF), .InitialParent = "GroupBox5"};
inline constexpr LabelSet kLabel17{.Name = "Label17", .Left = 603, .Top = 340, .Width = 84, .Height = 20, .TabIndex = 0, .TextAlignment = 2, .Text = "Lower LIMIT", .InitialParent = "Rectangle8"};
// The DEC and INC buttons sit beside the limit lamps, with DEC level with the lower lamp at Top
// 331.
inline constexpr PushButtonSet kExcitButtonDOWN{.Name = "ExcitButtonDOWN", .Left = 538, .Top = 331, .Width = 44, .Height = 20, .TabIndex = 4, .MacButtonStyle = 6, .Caption = "DEC", .InitialParent = "GroupBox5"};
inline constexpr PushButtonSet kExcitButtonUP{.Name = "ExcitButtonUP", .Left = 538, .Top = 308, .Width = 44, .Height = 20, .TabIndex = 5, .MacButtonStyle = 6, .Caption = "INC", .InitialParent = "GroupBox5"};
// The page panel has 3 pages and starts with SelectedPanelIndex 0. out, Canvas1 and Canvas3 below
// share one 210 by 210 rectangle at 763, 215 and differ only in TabPanelIndex (1, 2, 3).
inline constexpr PagePanelSet kPagePanelScope{.Name = "PagePanelScope", .Left = 755, .Top = 206, .Width = 223, .Height = 226, .TabIndex = 33, .TabStop = false, .PanelCount = 3, .Transparent = false, .SelectedPanelIndex = 0, .InitialParent = "GroupBox6"};
inline constexpr CanvasSet kout{.Name = "out", .Left = 763, .Top = 215, .Width = 210, .Height = 210, .TabIndex = 0, .TabPanelIndex = 1, .InitialParent = "PagePanelScope"};
inline constexpr CanvasSet kCanvas1{.Name = "Canvas1", .Left = 763, .Top = 215, .Width = 210, .Height = 210, .TabIndex = 0, .TabPanelIndex = 2, .InitialParent = "PagePanelScope"};
inline constexpr CanvasSet kCanvas3{.Name = "Canvas3", .Left = 763, .Top = 215, .Width = 210, .Height = 210, .TabIndex = 0, .TabPanelIndex = 3, .InitialParent = "PagePanelScope"};
// GroupBox1 holds only the synchroscope ON and OFF buttons, placed side by side at Top 477.
inline constexpr GroupBoxSet kGroupBox1{.Name = "GroupBox1", .Left = 800, .Top = 444, .Width = 133, .Height = 73, .TabIndex = 34, .Caption = "Synchroscope", .InitialParent = "GroupBox6"};
inline constexpr PushButtonSet kSyncOnButton{.Name = "SyncOnButton", .Left = 809, .Top = 477, .Width = 52, .Height = 20, .TabIndex = 0, .MacButtonStyle = 6, .Caption = "ON", .InitialParent = "GroupBox1"};
inline constexpr PushButtonSet kSyncOffButton{.Name = "SyncOffButton", .Left = 873, .Top = 477, .Width = 50, .Height = 20, .TabIndex = 1, .MacButtonStyle = 6, .Caption = "OFF", .InitialParent = "GroupBox1"};
// With Period 1000 against the update timer's 25, the update timer fires 40 times for each
// DelayTimer tick.
inline constexpr TimerSet kDelayTimer{.Period = 1000};
// The trip lamp continues the step column at 528 = 6 × 88. It is declared last of the lamps and
// carries TabIndex 62.
inline constexpr RectangleSet kRectangle9{.Name = "Rectangle9", .Left = 0, .Top = 528, .Width = 174, .Height = 83, .TabIndex = 62, .FillColor = Color(0x0010FF69)};
inline constexpr LabelSet kStepLabel6{.Name = "StepLabel6", .Left = 10, .Top = 561, .Width = 154, .Height = 20, .TabIndex = 0, .TextAlignment = 2, .Text = "Turbine TRIP", .InitialParent = "Rectangle9"};
// SettingButton has no InitialParent, so it sits directly on the window. At Top 584 it lies just
// below GroupBox3, which ends at 576.
inline constexpr PushButtonSet kSettingButton{.Name = "SettingButton", .Left = 300, .Top = 584, .Width = 80, .Height = 20, .TabIndex = 75, .MacButtonStyle = 0, .Caption = "Settings"};
// clang-format on

}  // namespace main_window_sets
