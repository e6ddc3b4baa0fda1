#pragma once

#include <QPixmap>

namespace controls {

/// The grid's 16 x 16 images (the shared image list `ImageListBPL`).
enum class GridImage {
    SortAscending = 0,
    SortDescending = 1,
    CheckedBox = 2,
    EmptyBox = 3,
    RadioOn = 4,
    RadioOff = 5,
};

/// One of the images, drawn once with the application's style.
QPixmap gridImage(GridImage image);

} // namespace controls
