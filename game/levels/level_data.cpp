/*
 * Keeps a level's table in one flat vector whose size is fixed at construction, with negative
 * dimensions taken as 0.
 */
#include "game/levels/level_data.h"

#include <stdexcept>

namespace levels {

LevelData::LevelData(int rows, int cols)
    : rows_(rows < 0 ? 0 : rows),
      cols_(cols < 0 ? 0 : cols),
      data_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_), "-") {}

const std::string& LevelData::data(int row, int col) const {
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
    throw std::out_of_range("LevelData cell (" + std::to_string(row) + ", " + std::to_string(col) + ") outside " +
                            std::to_string(rows_) + " x " + std::to_string(cols_));
  // With 11 columns, row 2, column 3 is element 2 * 11 + 3 = 25.
  return data_[static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col)];
}

std::string& LevelData::data(int row, int col) {
  // Shares the range check above; the cast is valid because this object is not const.
  return const_cast<std::string&>(static_cast<const LevelData&>(*this).data(row, col));
}

}  // namespace levels
