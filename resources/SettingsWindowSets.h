/*
 * Lays out the settings window as inline constexpr sets in four bands: three option groups in a
 * row at Top 265, the dial group above them, the sync check box under the frequency group, and a
 * status line beside the OK button at the bottom. Two names, RadioHZbutton and OvalIndicator,
 * repeat with an Index, so each forms one indexed control whose elements are told apart by that
 * number. Children give Left and Top in window coordinates: the frequency buttons at Left 217, 100
 * wide, lie inside GroupBox2 (197, 157 wide) only when read that way.
 */
#pragma once

// The settings window's design-time property sets: the window's own, then its 24 controls in
// creation order, one control a line. The control sets are written with their keys in
// ascending order (SortedSetOf). Values that all controls of a class share are the
// description's defaults; a line gives only what differs.

#include "framework/PropertySetWriter.h"

namespace settings_window_sets {

// The OK button spans 479 to 559, a 20-pixel right margin that matches GroupBox1's left edge at
// 20.
inline constexpr WindowSet kWindow{.Width = 579,
                                   .Height = 489,
                                   .Type = 8,
                                   .Title = "Settings",
                                   .HasCloseButton = false,
                                   .HasMaximizeButton = false,
                                   .HasMinimizeButton = false,
                                   .DefaultLocation = 0};

// clang-format off
inline constexpr PushButtonSet kPushButton1{.Name = "PushButton1", .Left = 479, .Top = 447, .Width = 80, .Height = 20, .TabIndex = 0, .MacButtonStyle = 0, .Cancel = false, .Caption = "OK", .Default = true, .Transparent = true};
// The three groups step by 177: 20, then 197 = 20 + 157 + 20, then 374. GroupBox11 ends at 374 +
// 185 = 559, flush with the OK button.
inline constexpr GroupBoxSet kGroupBox1{.Name = "GroupBox1", .Left = 20, .Top = 265, .Width = 157, .Height = 170, .TabIndex = 1, .Caption = "Voltage instability", .Transparent = true};
// Rows sit 32 apart, from 301 to 397; the last ends at 417, 18 above the group's bottom at 265 +
// 170 = 435.
inline constexpr RadioButtonSet kVoltButton1{.Name = "VoltButton1", .Left = 40, .Top = 301, .Width = 100, .Height = 20, .TabIndex = 0, .Caption = "None (Easy)", .Transparent = true, .InitialParent = "GroupBox1"};
inline constexpr RadioButtonSet kVoltButton2{.Name = "VoltButton2", .Left = 40, .Top = 333, .Width = 100, .Height = 20, .TabIndex = 1, .Caption = "Light", .Transparent = true, .InitialParent = "GroupBox1"};
inline constexpr RadioButtonSet kVoltButton3{.Name = "VoltButton3", .Left = 40, .Top = 365, .Width = 100, .Height = 20, .TabIndex = 2, .Caption = "Medium", .Transparent = true, .InitialParent = "GroupBox1"};
// Wider than the others to fit its longer caption. Event_Open selects this button and FreqButton4
// from code, so Heavy is the level at open.
inline constexpr RadioButtonSet kVoltButton4{.Name = "VoltButton4", .Left = 40, .Top = 397, .Width = 126, .Height = 20, .TabIndex = 3, .Caption = "Heavy (Difficult)", .Transparent = true, .InitialParent = "GroupBox1"};
inline constexpr GroupBoxSet kGroupBox2{.Name = "GroupBox2", .Left = 197, .Top = 265, .Width = 157, .Height = 170, .TabIndex = 2, .Caption = "Frequency instability", .Transparent = true};
inline constexpr RadioButtonSet kFreqButton1{.Name = "FreqButton1", .Left = 217, .Top = 301, .Width = 100, .Height = 20, .TabIndex = 0, .Caption = "None (Easy)", .Transparent = true, .InitialParent = "GroupBox2"};
inline constexpr RadioButtonSet kFreqButton2{.Name = "FreqButton2", .Left = 217, .Top = 333, .Width = 100, .Height = 20, .TabIndex = 1, .Caption = "Light", .Transparent = true, .InitialParent = "GroupBox2"};
inline constexpr RadioButtonSet kFreqButton3{.Name = "FreqButton3", .Left = 217, .Top = 365, .Width = 100, .Height = 20, .TabIndex = 2, .Caption = "Medium", .Transparent = true, .InitialParent = "GroupBox2"};
inline constexpr RadioButtonSet kFreqButton4{.Name = "FreqButton4", .Left = 217, .Top = 397, .Width = 128, .Height = 20, .TabIndex = 3, .Caption = "Heavy (Difficult)", .Transparent = true, .InitialParent = "GroupBox2"};
// Ends at 265 + 113 = 378; CheckBoxSyncWin sits below it at 390 with the same Left and Width.
inline constexpr GroupBoxSet kGroupBox11{.Name = "GroupBox11", .Left = 374, .Top = 265, .Width = 185, .Height = 113, .TabIndex = 3, .Caption = "System Frequency (Hz)", .Transparent = false};
// Event_Open selects element 0, the 50 Hz choice, through RadioHZbutton(0).
inline constexpr RadioButtonSet kRadioHZbutton0{.Name = "RadioHZbutton", .Index = 0, .Left = 394, .Top = 301, .Width = 100, .Height = 20, .TabIndex = 0, .Caption = "50 Hz", .Transparent = false, .InitialParent = "GroupBox11"};
inline constexpr RadioButtonSet kRadioHZbutton1{.Name = "RadioHZbutton", .Index = 1, .Left = 394, .Top = 333, .Width = 100, .Height = 20, .TabIndex = 1, .Caption = "60 Hz", .Transparent = false, .InitialParent = "GroupBox11"};
// Holds three 100 by 100 canvases at Left 115, 226 and 338, an oval under each, and the segmented
// button below them.
inline constexpr GroupBoxSet kGroupBox12{.Name = "GroupBox12", .Left = 95, .Top = 20, .Width = 358, .Height = 233, .TabIndex = 11, .Caption = "Scope dial type", .Transparent = false};
// Oval Index follows the canvases left to right: the oval centres at 164, 276 and 386 sit under
// Canvas3, Canvas1 and Canvas2, whose centres are 165, 276 and 388.
inline constexpr OvalSet kOvalIndicator0{.Name = "OvalIndicator", .Index = 0, .Left = 154, .Top = 168, .Width = 20, .Height = 20, .TabIndex = 0, .BorderColor = propset::kBlack, .BorderThickness = 1.0, .FillColor = propset::kWhite, .Transparent = false, .InitialParent = "GroupBox12"};
inline constexpr OvalSet kOvalIndicator1{.Name = "OvalIndicator", .Index = 1, .Left = 266, .Top = 168, .Width = 20, .Height = 20, .TabIndex = 1, .BorderColor = propset::kBlack, .BorderThickness = 1.0, .FillColor = propset::kWhite, .Transparent = false, .InitialParent = "GroupBox12"};
inline constexpr OvalSet kOvalIndicator2{.Name = "OvalIndicator", .Index = 2, .Left = 376, .Top = 168, .Width = 20, .Height = 20, .TabIndex = 2, .BorderColor = propset::kBlack, .BorderThickness = 1.0, .FillColor = propset::kWhite, .Transparent = false, .InitialParent = "GroupBox12"};
// The canvases are created right to left, so Canvas2, Canvas1 and Canvas3 take TabIndex 3, 4 and
// 5.
inline constexpr CanvasSet kCanvas2{.Name = "Canvas2", .Left = 338, .Top = 56, .Width = 100, .Height = 100, .TabIndex = 3, .AllowFocusRing = true, .AllowFocus = false, .AllowTabs = false, .Transparent = true, .DoubleBuffer = false, .InitialParent = "GroupBox12"};
inline constexpr CanvasSet kCanvas1{.Name = "Canvas1", .Left = 226, .Top = 56, .Width = 100, .Height = 100, .TabIndex = 4, .AllowFocusRing = true, .AllowFocus = false, .AllowTabs = false, .Transparent = true, .DoubleBuffer = false, .InitialParent = "GroupBox12"};
inline constexpr CanvasSet kCanvas3{.Name = "Canvas3", .Left = 115, .Top = 56, .Width = 100, .Height = 100, .TabIndex = 5, .AllowFocusRing = true, .AllowFocus = false, .AllowTabs = false, .Transparent = true, .DoubleBuffer = false, .InitialParent = "GroupBox12"};
// Spans 163 to 385, under the canvas row, and ends at 233, which is 20 above the group's bottom at
// 253.
inline constexpr SegmentedButtonSet kSegmentedButtonDial{.Name = "SegmentedButtonDial", .Left = 163, .Top = 209, .Width = 222, .Height = 24, .TabIndex = 6, .TabStop = false, .MacButtonStyle = 0, .SelectionStyle = 0, .Transparent = false, .InitialParent = "GroupBox12"};
inline constexpr CheckBoxSet kCheckBoxSyncWin{.Name = "CheckBoxSyncWin", .Left = 374, .Top = 390, .Width = 185, .Height = 20, .TabIndex = 12, .Caption = "Sync Window ON", .DataField = "", .DataSource = "", .Transparent = false, .VisualState = 0};
// Spans 20 to 467, stopping 12 pixels short of the OK button at 479, with its Top two pixels below
// the button's.
inline constexpr LabelSet kUpdateLabel{.Name = "UpdateLabel", .Left = 20, .Top = 449, .Width = 447, .Height = 20, .TabIndex = 13, .Multiline = false, .Selectable = false, .TextAlignment = 2, .TextColor = propset::kBlack, .Transparent = false, .Text = "XX"};
// clang-format on

}  // namespace settings_window_sets
