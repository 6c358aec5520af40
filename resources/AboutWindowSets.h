#pragma once

// The about window's design-time property sets: the window's own, then its 8 controls in
// creation order (the InfoLabel members in the order 0, 1, 3, 4, 2). The control sets are
// written with their keys in ascending order (SortedSetOf).

#include "framework/PropertySetWriter.h"
#include "windows/UpdateCheck.h"

namespace about_window_sets {

inline constexpr WindowSet kWindow{.Width = 600,
                                   .Height = 290,
                                   .Type = 2,
                                   .Title = "About Quorvel",
                                   .HasCloseButton = false,
                                   .HasMaximizeButton = false,
                                   .HasMinimizeButton = false,
                                   .DefaultLocation = 0};

// clang-format off
inline constexpr PushButtonSet kPushButton1{.Name = "PushButton1", .Left = 500, .Top = 250, .Width = 80, .Height = 20, .TabIndex = 2, .MacButtonStyle = 0, .Cancel = false, .Caption = "OK", .Default = true, .Transparent = true};
inline constexpr CanvasSet kCanvas1{.Name = "Canvas1", .Left = 46, .Top = 44, .Width = 205, .Height = 194, .TabIndex = 4, .AllowFocusRing = true, .AllowFocus = false, .AllowTabs = false, .Transparent = true, .DoubleBuffer = false};
inline constexpr LabelSet kInfoLabel0{.Name = "InfoLabel", .Index = 0, .Left = 300, .Top = 44, .Width = 251, .Height = 20, .TabIndex = 5, .Text = "Generator Quorvel"};
inline constexpr LabelSet kInfoLabel1{.Name = "InfoLabel", .Index = 1, .Left = 300, .Top = 76, .Width = 234, .Height = 20, .TabIndex = 6, .Text = "Untitled"};
inline constexpr LabelSet kInfoLabel3{.Name = "InfoLabel", .Index = 3, .Left = 300, .Top = 140, .Width = 234, .Height = 20, .TabIndex = 8, .Text = "Untitled"};
// The link to the maker's site: the default host; a site setting may name another (UpdateCheck.h).
inline constexpr LabelSet kInfoLabel4{.Name = "InfoLabel", .Index = 4, .Left = 300, .Top = 172, .Width = 234, .Height = 20, .TabIndex = 9, .TextColor = Color(0x000433FF), .Text = kDefaultMakerHost, .Underline = true};
inline constexpr LabelSet kInfoLabel2{.Name = "InfoLabel", .Index = 2, .Left = 300, .Top = 108, .Width = 234, .Height = 20, .TabIndex = 11, .Text = "Untitled"};
inline constexpr LabelSet kUpdateLabel{.Name = "UpdateLabel", .Left = 41, .Top = 250, .Width = 447, .Height = 20, .TabIndex = 12, .TextAlignment = 2, .Text = "XX"};
// clang-format on

}  // namespace about_window_sets
