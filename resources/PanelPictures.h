#pragma once

#include <QCursor>
#include <QImage>
#include <QString>

namespace mondaro {

// The pictures of the logo / on-screen keyboard panel, by resource number.
inline constexpr int kPictureBlankKeyboard = 130;  // 240 x 80, any other language
inline constexpr int kPictureEnglishLower = 135;
inline constexpr int kPictureEnglishUpper = 136;
inline constexpr int kPictureGreekLower = 162;
inline constexpr int kPictureGreekUpper = 163;
inline constexpr int kPictureGreekAccentLower = 164;
inline constexpr int kPictureGreekAccentUpper = 165;
inline constexpr int kPictureLogo = 155;  // 240 x 64
inline constexpr int kCursorHand = 101;

// A keyboard picture, black on white, drawn from the panel's key table with the labels of its
// layer; the logo in the current system colours. A null image for another number. `ratio` is
// the device pixel ratio of the screen it is shown on: the picture is drawn at that resolution
// and keeps its size on the screen (deviceIndependentSize()).
QImage PanelPicture(int id, qreal ratio = 1);

// The label a keyboard picture shows on the key (row, column); empty for the space bar, a
// key without a character in the picture's layer, or another number.
QString PanelKeyLabel(int pictureId, int row, int column);

// The cursor with that number; the arrow for another number.
QCursor ResourceCursor(int id);

}  // namespace mondaro
