#pragma once

#include <string>
#include <vector>

namespace levels {

// The board table of one level: rows x cols cell tokens, "-" for an empty cell
// or a decimal kind number (see numberToType). Row r is line r + 1 of the board file.
class LevelData {
 public:
  LevelData(int rows, int cols);  // every cell "-"

  int rows() const { return rows_; }
  int cols() const { return cols_; }
  // Throws std::out_of_range outside the table.
  const std::string& data(int row, int col) const;
  std::string& data(int row, int col);

 private:
  int rows_;
  int cols_;
  std::vector<std::string> data_;  // row-major
};

}  // namespace levels
