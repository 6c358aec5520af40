/*
 * Lays out the result window as inline constexpr aggregates, so every file that includes the
 * header shares one compile-time definition of each set. Designated initialisers must name members
 * in the order the set type declares them, so a new property goes in at its declared position, not
 * at the end of the line. Children of PagePanel1 give Left and Top in window coordinates: their
 * Tops, 175 to 269, fall inside the panel's 162 to 314 only when read that way.
 */
#pragma once

// The result window's design-time property sets: the window's own, then its 18 controls in
// creation order, one control a line. Values that all controls of a class share are the
// description's defaults; a line gives only what differs. Controls on the pages of
// PagePanel1 carry the page as TabPanelIndex 1 (the difference table) or 2 (the failure text).

#include "framework/PropertySetWriter.h"

namespace result_window_sets {

// All title-bar buttons are off. The OK button's right edge, at 367 + 80 = 447, leaves 21 pixels
// of the 468 width.
inline constexpr WindowSet kWindow{.Width = 468,
                                   .Height = 410,
                                   .Type = 8,
                                   .Title = "Synchronisation Attempt Report",
                                   .HasCloseButton = false,
                                   .HasMaximizeButton = false,
                                   .HasMinimizeButton = false,
                                   .DefaultLocation = 0};

// clang-format off
inline constexpr PushButtonSet kOKButton{.Name = "OKButton", .Left = 367, .Top = 370, .Width = 80, .Height = 20, .TabIndex = 0, .MacButtonStyle = 0, .Caption = "OK", .Default = true};
inline constexpr LabelSet kScoreLabel{.Name = "ScoreLabel", .Left = 270, .Top = 328, .Width = 100, .Height = 20, .TabIndex = 7, .TextAlignment = 2, .Text = "Untitled", .Bold = true, .FontSize = 18.0f};
// The score caption ends at 172 + 67 = 239, 31 pixels before ScoreLabel at 270, and its Top is one
// pixel lower.
inline constexpr LabelSet kLabel10{.Name = "Label10", .Left = 172, .Top = 329, .Width = 67, .Height = 20, .TabIndex = 11, .TextAlignment = 3, .Text = "Score:"};
// Spans 20 to 448, leaving the same 20-pixel margin on both sides of the 468 width.
inline constexpr LabelSet kBannerLabel{.Name = "BannerLabel", .Left = 20, .Top = 27, .Width = 428, .Height = 20, .TabIndex = 12, .TextAlignment = 2, .Text = "Untitled", .Bold = true, .FontSize = 18.0f};
inline constexpr CanvasSet kCanvas1{.Name = "Canvas1", .Left = 190, .Top = 70, .Width = 91, .Height = 80, .TabIndex = 15};
// Two pages; TabIndex counts restart at 0 on each page, as Label11 and Label13 show.
inline constexpr PagePanelSet kPagePanel1{.Name = "PagePanel1", .Left = 72, .Top = 162, .Width = 340, .Height = 152, .TabIndex = 17, .TabStop = false, .PanelCount = 2, .Transparent = false, .SelectedPanelIndex = 0};
// Column headings: Difference sits over the 197 column of Label1 to Label3, and Penalty over the
// 309 column of Label7 to Label9.
inline constexpr LabelSet kLabel11{.Name = "Label11", .Left = 187, .Top = 175, .Width = 67, .Height = 20, .TabIndex = 0, .TabPanelIndex = 1, .TextAlignment = 3, .Text = "Difference", .Bold = true, .InitialParent = "PagePanel1"};
inline constexpr LabelSet kLabel12{.Name = "Label12", .Left = 295, .Top = 175, .Width = 82, .Height = 20, .TabIndex = 1, .TabPanelIndex = 1, .TextAlignment = 2, .Text = "Penalty (%)", .Bold = true, .InitialParent = "PagePanel1"};
// Rows pair by Top with the captions at Left 75: 204 for speed, 236 or 237 for phase, 268 or 269
// for voltage. Tab order runs from the bottom row up.
inline constexpr LabelSet kLabel8{.Name = "Label8", .Left = 309, .Top = 269, .Width = 100, .Height = 20, .TabIndex = 2, .TabPanelIndex = 1, .TextAlignment = 0, .Text = "Untitled", .InitialParent = "PagePanel1"};
inline constexpr LabelSet kLabel9{.Name = "Label9", .Left = 309, .Top = 237, .Width = 100, .Height = 20, .TabIndex = 3, .TabPanelIndex = 1, .TextAlignment = 0, .Text = "Untitled", .InitialParent = "PagePanel1"};
inline constexpr LabelSet kLabel7{.Name = "Label7", .Left = 309, .Top = 204, .Width = 100, .Height = 20, .TabIndex = 4, .TabPanelIndex = 1, .TextAlignment = 0, .Text = "Untitled", .InitialParent = "PagePanel1"};
inline constexpr LabelSet kLabel2{.Name = "Label2", .Left = 197, .Top = 268, .Width = 100, .Height = 20, .TabIndex = 5, .TabPanelIndex = 1, .TextAlignment = 0, .Text = "Untitled", .InitialParent = "PagePanel1"};
inline constexpr LabelSet kLabel3{.Name = "Label3", .Left = 197, .Top = 236, .Width = 100, .Height = 20, .TabIndex = 6, .TabPanelIndex = 1, .TextAlignment = 0, .Text = "Untitled", .InitialParent = "PagePanel1"};
inline constexpr LabelSet kLabel1{.Name = "Label1", .Left = 197, .Top = 204, .Width = 100, .Height = 20, .TabIndex = 7, .TabPanelIndex = 1, .TextAlignment = 0, .Text = "Untitled", .InitialParent = "PagePanel1"};
inline constexpr LabelSet kLabel5{.Name = "Label5", .Left = 75, .Top = 268, .Width = 100, .Height = 20, .TabIndex = 8, .TabPanelIndex = 1, .TextAlignment = 3, .Text = "Voltage (kV):", .InitialParent = "PagePanel1"};
inline constexpr LabelSet kLabel6{.Name = "Label6", .Left = 75, .Top = 236, .Width = 100, .Height = 20, .TabIndex = 9, .TabPanelIndex = 1, .TextAlignment = 3, .Text = "Phase (deg):", .InitialParent = "PagePanel1"};
inline constexpr LabelSet kLabel4{.Name = "Label4", .Left = 75, .Top = 204, .Width = 100, .Height = 20, .TabIndex = 10, .TabPanelIndex = 1, .TextAlignment = 3, .Text = "Speed (rpm):", .InitialParent = "PagePanel1"};
// Alone on page 2 and centred in the panel both ways: 92 + 300/2 = 242 = 72 + 340/2 across, and
// 223 + 32/2 = 239 down, against 162 + 152/2 = 238.
inline constexpr LabelSet kLabel13{.Name = "Label13", .Left = 92, .Top = 223, .Width = 300, .Height = 32, .TabIndex = 0, .TabPanelIndex = 2, .TextAlignment = 2, .Text = "Untitled", .FontSize = 18.0f, .InitialParent = "PagePanel1"};
// clang-format on

}  // namespace result_window_sets
