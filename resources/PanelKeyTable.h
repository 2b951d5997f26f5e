#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "VirtualKeys.h"

namespace mondaro {

// The on-screen keyboard's keys: 5 rows of 16 pixels in a 240 x 80 picture. Each key has its
// left edge and width in the picture, its virtual key and its character in each layer (English
// in code page 1252, Greek in 1253; 0 = none).
struct PanelKey {
    int16_t left;
    int16_t width;
    int16_t virtualKey;
    uint8_t english[2];  // lower, upper
    uint8_t greek[2];
    uint8_t greekAccent[2];
};

inline constexpr int kPanelPictureWidth = 240;
inline constexpr int kPanelPictureHeight = 80;
inline constexpr int kPanelRowHeight = 16;
inline constexpr int kPanelRows = 5;

namespace panelkeys {

using K = PanelKey;
inline constexpr K kRow0[] = {
    {1, 18, vk::kEscape, {0, 0}, {0, 0}, {0, 0}},
    {20, 16, '1', {0x31, 0x21}, {0x31, 0x21}, {0, 0}},
    {37, 16, '2', {0x32, 0x40}, {0x32, 0x40}, {0xAB, 0xAB}},
    {54, 16, '3', {0x33, 0x23}, {0x33, 0x23}, {0xBB, 0xBB}},
    {71, 16, '4', {0x34, 0x24}, {0x34, 0x24}, {0xA4, 0xA4}},
    {88, 16, '5', {0x35, 0x25}, {0x35, 0x25}, {0xA3, 0xA3}},
    {105, 16, '6', {0x36, 0x5E}, {0x36, 0x5E}, {0xA5, 0xA5}},
    {122, 16, '7', {0x37, 0x26}, {0x37, 0x26}, {0xA7, 0xA7}},
    {139, 16, '8', {0x38, 0x2A}, {0x38, 0x2A}, {0xB0, 0xB0}},
    {156, 16, '9', {0x39, 0x28}, {0x39, 0x28}, {0xB1, 0xB1}},
    {173, 16, '0', {0x30, 0x29}, {0x30, 0x29}, {0, 0}},
    {190, 15, vk::kOemMinus, {0x2D, 0x5F}, {0x2D, 0x5F}, {0, 0}},
    {206, 15, vk::kOemPlus, {0x3D, 0x2B}, {0x3D, 0x2B}, {0, 0}},
    {222, 17, vk::kBack, {0, 0}, {0, 0}, {0, 0}},
};
inline constexpr K kRow1[] = {
    {1, 24, vk::kTab, {0, 0}, {0, 0}, {0, 0}},
    {26, 17, 'Q', {0x71, 0x51}, {0x3B, 0x3A}, {0xDC, 0xA2}},
    {44, 17, 'W', {0x77, 0x57}, {0xF2, 0xD3}, {0xDD, 0xB8}},
    {62, 17, 'E', {0x65, 0x45}, {0xE5, 0xC5}, {0xDE, 0xB9}},
    {80, 17, 'R', {0x72, 0x52}, {0xF1, 0xD1}, {0xDF, 0xBA}},
    {98, 17, 'T', {0x74, 0x54}, {0xF4, 0xD4}, {0xFC, 0xBC}},
    {116, 17, 'Y', {0x79, 0x59}, {0xF5, 0xD5}, {0xFD, 0xBE}},
    {134, 17, 'U', {0x75, 0x55}, {0xE8, 0xC8}, {0xFE, 0xBF}},
    {152, 17, 'I', {0x69, 0x49}, {0xE9, 0xC9}, {0xFA, 0xDA}},
    {170, 17, 'O', {0x6F, 0x4F}, {0xEF, 0xCF}, {0xFB, 0xDB}},
    {188, 17, 'P', {0x70, 0x50}, {0xF0, 0xD0}, {0xC0, 0}},
    {206, 16, vk::kOem4, {0x5B, 0x7B}, {0x5B, 0x7B}, {0xE0, 0}},
    {223, 16, vk::kOem6, {0x5D, 0x7D}, {0x5D, 0x7D}, {0, 0}},
};
inline constexpr K kRow2[] = {
    {1, 28, vk::kCapital, {0, 0}, {0, 0}, {0, 0}},
    {30, 17, 'A', {0x61, 0x41}, {0xE1, 0xC1}, {0, 0}},
    {48, 17, 'S', {0x73, 0x53}, {0xF3, 0xD3}, {0, 0}},
    {66, 17, 'D', {0x64, 0x44}, {0xE4, 0xC4}, {0, 0}},
    {84, 17, 'F', {0x66, 0x46}, {0xF6, 0xD6}, {0, 0}},
    {102, 17, 'G', {0x67, 0x47}, {0xE3, 0xC3}, {0, 0}},
    {120, 17, 'H', {0x68, 0x48}, {0xE7, 0xC7}, {0, 0}},
    {138, 17, 'J', {0x6A, 0x4A}, {0xEE, 0xCE}, {0, 0}},
    {156, 17, 'K', {0x6B, 0x4B}, {0xEA, 0xCA}, {0, 0}},
    {174, 17, 'L', {0x6C, 0x4C}, {0xEB, 0xCB}, {0, 0}},
    {192, 17, vk::kOem1, {0x3B, 0x3A}, {0xB4, 0xA8}, {0, 0}},
    {210, 17, vk::kOem7, {0x27, 0x22}, {0x27, 0x22}, {0, 0}},
    {228, 11, vk::kReturn, {0, 0}, {0, 0}, {0, 0}},
};
inline constexpr K kRow3[] = {
    {1, 32, vk::kShift, {0, 0}, {0, 0}, {0, 0}},
    {34, 17, 'Z', {0x7A, 0x5A}, {0xE6, 0xC6}, {0, 0}},
    {52, 17, 'X', {0x78, 0x58}, {0xF7, 0xD7}, {0, 0}},
    {70, 17, 'C', {0x63, 0x43}, {0xF8, 0xD8}, {0, 0}},
    {88, 17, 'V', {0x76, 0x56}, {0xF9, 0xD9}, {0, 0}},
    {106, 17, 'B', {0x62, 0x42}, {0xE2, 0xC2}, {0, 0}},
    {124, 17, 'N', {0x6E, 0x4E}, {0xED, 0xCD}, {0, 0}},
    {142, 17, 'M', {0x6D, 0x4D}, {0xEC, 0xCC}, {0, 0}},
    {160, 17, vk::kOemComma, {0x2C, 0x3C}, {0x2C, 0x3C}, {0, 0}},
    {178, 17, vk::kOemPeriod, {0x2E, 0x3E}, {0x2E, 0x3E}, {0, 0}},
    {196, 17, vk::kOem2, {0x2F, 0x3F}, {0x2F, 0x3F}, {0, 0}},
    {214, 25, vk::kReturn, {0, 0}, {0, 0}, {0, 0}},
};
inline constexpr K kRow4[] = {
    {1, 21, vk::kControl, {0, 0}, {0, 0}, {0, 0}},
    {23, 23, 0, {0, 0}, {0, 0}, {0, 0}},
    {48, 18, vk::kOem3, {0x60, 0x7E}, {0x60, 0x7E}, {0, 0}},
    {66, 17, vk::kOem5, {0x5C, 0x7C}, {0x5C, 0x2F}, {0, 0}},
    {84, 83, vk::kSpace, {0x20, 0x20}, {0x20, 0x20}, {0x20, 0x20}},
    {168, 17, vk::kDown, {0, 0}, {0, 0}, {0, 0}},
    {186, 17, vk::kUp, {0, 0}, {0, 0}, {0, 0}},
    {204, 17, vk::kLeft, {0, 0}, {0, 0}, {0, 0}},
    {222, 17, vk::kRight, {0, 0}, {0, 0}, {0, 0}},
};

}  // namespace panelkeys

// The keys of one row, left to right; empty for a row outside 0 to 4.
inline std::span<const PanelKey> PanelRow(int row) {
    switch (row) {
        case 0:
            return panelkeys::kRow0;
        case 1:
            return panelkeys::kRow1;
        case 2:
            return panelkeys::kRow2;
        case 3:
            return panelkeys::kRow3;
        case 4:
            return panelkeys::kRow4;
        default:
            return {};
    }
}

// The keys with a place of their own in the panel's behaviour.
struct PanelKeyPosition {
    int row;
    int column;
    bool operator==(const PanelKeyPosition&) const = default;
};
inline constexpr PanelKeyPosition kPanelEscape{0, 0};
inline constexpr PanelKeyPosition kPanelBackspace{0, 13};
inline constexpr PanelKeyPosition kPanelTab{1, 0};
inline constexpr PanelKeyPosition kPanelCapsLock{2, 0};
inline constexpr PanelKeyPosition kPanelEnterUpper{2, 12};
inline constexpr PanelKeyPosition kPanelShift{3, 0};
inline constexpr PanelKeyPosition kPanelEnterLower{3, 11};
inline constexpr PanelKeyPosition kPanelLanguage{4, 0};
inline constexpr PanelKeyPosition kPanelAccentLayer{4, 1};

// Enter has two parts, one in row 2 and one in row 3, that act as one key.
inline bool IsPanelEnter(PanelKeyPosition key) {
    return key == kPanelEnterUpper || key == kPanelEnterLower;
}

// The layers of characters the panel types.
enum class PanelLayer { None, English, Greek, GreekAccent };

// The key's character in a layer (0 = none).
inline int PanelCharacter(const PanelKey& key, PanelLayer layer, bool upper) {
    const int index = upper ? 1 : 0;
    switch (layer) {
        case PanelLayer::English:
            return key.english[index];
        case PanelLayer::Greek:
            return key.greek[index];
        case PanelLayer::GreekAccent:
            return key.greekAccent[index];
        case PanelLayer::None:
            return 0;
    }
    return 0;
}

}  // namespace mondaro
