#pragma once

#include "PrivateMessage.h"

namespace mondaro {

// The main window's private messages. A message n is sent with wParam n.
inline constexpr int UM_TRAY_ICON = WM_USER + 1;
inline constexpr int UM_TOGGLE_PROPERTIES = WM_USER + 2;
inline constexpr int UM_SOURCE_BUTTON = WM_USER + 3;
inline constexpr int UM_TARGET_BUTTON = WM_USER + 4;
inline constexpr int UM_SWAP_BUTTON = WM_USER + 5;
inline constexpr int UM_START_QUERY = WM_USER + 6;
inline constexpr int UM_STOP_SEARCH = WM_USER + 7;
inline constexpr int UM_TOGGLE_PANEL = WM_USER + 8;
inline constexpr int UM_HELP = WM_USER + 9;
inline constexpr int UM_EXPAND_SOURCE_TEXT = WM_USER + 10;
inline constexpr int UM_COLLAPSE_SOURCE_TEXT = WM_USER + 11;
inline constexpr int UM_LOOKUP_TEXT = WM_USER + 12;
inline constexpr int UM_ABOUT = WM_USER + 13;
inline constexpr int UM_WORKER_DONE = WM_USER + 14;
inline constexpr int UM_SHOW_HIDE = WM_USER + 15;

// Command ids handled by the main window.
inline constexpr int kCommandStartQuery = 102;
inline constexpr int kCommandAbout = 130;

}  // namespace mondaro
