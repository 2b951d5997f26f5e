#pragma once

#include <QPixmap>
#include <QSize>

namespace mondaro {

// Pictures of the tool bars and the corner button, by resource number. Where a button has
// three pictures they follow each other: normal, hot (lit), disabled (greyed).
inline constexpr int kPictureAbout = 200;           // 201 hot
inline constexpr int kPictureProperties = 202;      // 203 hot
inline constexpr int kPictureHelp = 204;            // 205 hot
inline constexpr int kPictureSearchDisabled = 208;  // 16 x 16
inline constexpr int kPictureSearch = 209;          // 16 x 16
inline constexpr int kPictureStop = 212;            // 16 x 16, 213 hot
inline constexpr int kPictureExit = 214;            // 215 hot
inline constexpr int kPictureSwap = 218;            // 219 hot
inline constexpr int kPictureKeyboard = 220;        // 221 hot
inline constexpr int kPictureEnglish = 300;         // 301 hot, 302 disabled
inline constexpr int kPictureGreek = 345;           // 346 hot, 347 disabled
inline constexpr int kPictureOpenPanel = 150;       // 12 x 12, 156 pressed
inline constexpr int kPictureClosePanel = 151;      // 12 x 12, 157 pressed
inline constexpr int kPictureOpenPanelPressed = 156;
inline constexpr int kPictureClosePanelPressed = 157;

// The size the picture is made for (32 x 32, 16 x 16 or 12 x 12); an empty size for an
// unknown number.
QSize ResourcePictureSize(int id);

// The picture drawn at its own size; a null pixmap for an unknown number.
QPixmap ResourcePicture(int id);

// The picture drawn at `size` (the drawings are vector, so any size stays crisp); a null
// pixmap for an unknown number or an empty size. `ratio` is the device pixel ratio of the
// screen it is shown on: the picture has `size` times `ratio` pixels, drawn at that
// resolution, and takes `size` on the screen.
QPixmap ResourcePicture(int id, QSize size, qreal ratio = 1);

}  // namespace mondaro
