#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace contactsheet {

struct SheetOptions {
  std::filesystem::path imagesDir;
  std::filesystem::path output;
  double scale = 2.0;  // pixels per picture unit
  int maxSide = 560;   // larger pictures are rasterised smaller, never resampled
  int sheetWidth = 2400;
  bool grey = false;  // also write a greyscale copy next to the output
  std::string only;   // keep pictures whose relative path contains this
  std::string fontFile;
};

struct SheetReport {
  int pictures = 0;
  std::vector<std::string> failed;     // did not decode, or decoded to zero size
  std::vector<std::string> edgeTouch;  // opaque pixels on the border: maybe clipped
  std::vector<std::string> written;    // sheet files
};

// Renders every SVG and PNG under imagesDir (frame-sequence folders included) onto one
// labelled sheet. Returns false when the sheet itself could not be made or written.
bool renderSheet(const SheetOptions& options, SheetReport& report, std::string& error);

}  // namespace contactsheet
