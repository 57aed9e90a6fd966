// Element grid: row 0 = separating element (column 0) and its two lining slots (columns 1, 2);
// rows 1..4 = flank i with its room-1 element/slot in column 1 and room-2 element/slot in column 2.
// Cells (1..4, 0) carry no meaning.
#pragma once

#include <array>

namespace phonikon {

template <class T>
using Raster = std::array<std::array<T, 3>, 5>;

}  // namespace phonikon
