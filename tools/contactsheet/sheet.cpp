/*
 * Collects the pictures of a folder tree, rasterises them at display size and lays them out in
 * rows on one PNG. renderSheet drives the work: collect loads, checks and sorts, a first pass
 * computes positions, and only then is the sheet created, because its size follows from the
 * layout. Decoded surfaces are brought to ARGB8888, which the pixel code relies on, and are held
 * by owning pointers. The report is filled along the way, so it is useful even when rendering
 * fails.
 */
#include "tools/contactsheet/sheet.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

namespace contactsheet {
namespace {

namespace fs = std::filesystem;

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct FontDeleter {
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using Font = std::unique_ptr<TTF_Font, FontDeleter>;

// Owns its decoded image, so it can be moved but not copied.
struct Picture {
  std::string relative;  // "shoot_begin/00.svg"
  std::string group;     // "shoot_begin", empty for the top folder
  std::string label;     // "00" inside a group, the file stem at the top
  Surface image;
  bool scaledDown = false;
};

bool isPicture(const fs::path& p) {
  std::string ext = p.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".svg" || ext == ".png";
}

// A file that cannot be opened gives an empty string, which rasterise treats as a failed picture.
std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream data;
  data << in.rdbuf();
  return data.str();
}

// Takes ownership of raw and frees it whether or not the conversion works. Null passes through, so
// a loader's result can be handed in directly.
Surface toArgb(SDL_Surface* raw) {
  if (raw == nullptr) return nullptr;
  Surface converted(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0));
  SDL_FreeSurface(raw);
  return converted;
}

// SVGs are rasterised straight at the size shown, so nothing on the sheet is resampled.
Surface rasterise(const fs::path& file, const SheetOptions& options, bool& scaledDown) {
  std::string data = readFile(file);
  if (data.empty()) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
  // Loaded once at its own size to learn the dimensions; the 1 makes SDL_image close the stream.
  Surface natural = toArgb(IMG_Load_RW(rw, 1));
  if (!natural || natural->w <= 0 || natural->h <= 0) return nullptr;
  double scale = options.scale;
  int longest = std::max(natural->w, natural->h);
  // Lowers the scale when the longer side would pass the limit. A 400 x 300 picture at scale 2
  // would be 800 wide, so with a limit of 560 the scale drops to 1.4 and the result is 560 x 420.
  if (longest * scale > options.maxSide) {
    scale = static_cast<double>(options.maxSide) / longest;
    scaledDown = true;
  }
  if (file.extension() != ".svg") {
    if (scale == 1.0) return natural;
    int w = std::max(1, static_cast<int>(std::lround(natural->w * scale)));
    int h = std::max(1, static_cast<int>(std::lround(natural->h * scale)));
    Surface scaled(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    // Copies colour and alpha as they are; blending onto the empty surface would darken
    // half-transparent pixels.
    SDL_SetSurfaceBlendMode(natural.get(), SDL_BLENDMODE_NONE);
    SDL_BlitScaled(natural.get(), nullptr, scaled.get(), nullptr);
    return scaled;
  }
  int w = std::max(1, static_cast<int>(std::lround(natural->w * scale)));
  // The first stream is used up, so the same bytes are opened again. Height 0 lets SDL_image
  // derive it from the width and keep the proportions.
  rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
  return toArgb(IMG_LoadSizedSVG_RW(rw, w, 0));
}

// Looks for a border pixel with alpha above 48 of 255, so faint edge smoothing does not count.
// Expects a locked, non-empty ARGB8888 surface; rows are found through pitch, which may be wider
// than the pixels.
bool touchesEdge(SDL_Surface* s) {
  const auto* pixels = static_cast<const Uint8*>(s->pixels);
  auto alphaAt = [&](int x, int y) {
    Uint32 v = *reinterpret_cast<const Uint32*>(pixels + y * s->pitch + x * 4);
    return static_cast<int>(v >> 24);
  };
  const int threshold = 48;
  for (int x = 0; x < s->w; ++x) {
    if (alphaAt(x, 0) > threshold || alphaAt(x, s->h - 1) > threshold) return true;
  }
  for (int y = 0; y < s->h; ++y) {
    if (alphaAt(0, y) > threshold || alphaAt(s->w - 1, y) > threshold) return true;
  }
  return false;
}

std::vector<Picture> collect(const SheetOptions& options, SheetReport& report) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(options.imagesDir)) {
    if (entry.is_regular_file() && isPicture(entry.path())) files.push_back(entry.path());
  }
  std::vector<Picture> pictures;
  for (const auto& file : files) {
    Picture pic;
    pic.relative = fs::relative(file, options.imagesDir).generic_string();
    // Filtered by relative path before decoding, so skipped pictures cost no rasterising and are
    // not counted.
    if (!options.only.empty() && pic.relative.find(options.only) == std::string::npos) continue;
    pic.group = fs::relative(file.parent_path(), options.imagesDir).generic_string();
    if (pic.group == ".") pic.group.clear();
    pic.label = file.stem().string();
    pic.image = rasterise(file, options, pic.scaledDown);
    // Counts failed pictures too, so the total can exceed the number shown on the sheet.
    ++report.pictures;
    if (!pic.image) {
      report.failed.push_back(pic.relative);
      continue;
    }
    SDL_LockSurface(pic.image.get());
    if (touchesEdge(pic.image.get())) report.edgeTouch.push_back(pic.relative);
    SDL_UnlockSurface(pic.image.get());
    pictures.push_back(std::move(pic));
  }
  // The top folder first, then each sequence in name order, frames in order.
  std::sort(pictures.begin(), pictures.end(), [](const Picture& a, const Picture& b) {
    // Directory iteration has no fixed order, so sorting keeps the sheet stable. The top folder's
    // empty name sorts first; names compare as text, so "10" comes before "2" but after "02".
    if (a.group != b.group) return a.group < b.group;
    return a.relative < b.relative;
  });
  std::sort(report.failed.begin(), report.failed.end());
  std::sort(report.edgeTouch.begin(), report.edgeTouch.end());
  return pictures;
}

// Returns null without a font or text, and callers then reserve no label space or a default
// heading height.
Surface renderText(TTF_Font* font, const std::string& text, SDL_Color colour) {
  if (font == nullptr || text.empty()) return nullptr;
  return toArgb(TTF_RenderUTF8_Blended(font, text.c_str(), colour));
}

void fillChecker(SDL_Surface* sheet, SDL_Rect area, int square) {
  Uint32 light = SDL_MapRGB(sheet->format, 0xd2, 0xd2, 0xd2);
  Uint32 dark = SDL_MapRGB(sheet->format, 0xa6, 0xa6, 0xa6);
  for (int y = 0; y < area.h; y += square) {
    for (int x = 0; x < area.w; x += square) {
      // Squares at the right and bottom are cut to the area: with 8-pixel squares, a width of 50
      // ends in a strip of 2.
      SDL_Rect r{area.x + x, area.y + y, std::min(square, area.w - x), std::min(square, area.h - y)};
      SDL_FillRect(sheet, &r, ((x / square + y / square) % 2 == 0) ? light : dark);
    }
  }
}

// Points into the vector returned by collect, which must not change or go away while the layout is
// in use.
struct Placed {
  const Picture* picture;
  Surface label;
  SDL_Rect cell;
};

struct Header {
  Surface text;
  SDL_Point at;
};

// Works in place and keeps alpha. The weights add up to 1, so white stays 255, and pure red
// becomes 76.
void makeGrey(SDL_Surface* s) {
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      Uint32 v = row[x];
      double r = (v >> 16) & 0xff, g = (v >> 8) & 0xff, b = v & 0xff;
      auto l = static_cast<Uint32>(std::lround(0.299 * r + 0.587 * g + 0.114 * b));
      row[x] = (v & 0xff000000u) | (l << 16) | (l << 8) | l;
    }
  }
  SDL_UnlockSurface(s);
}

// Keeps folder and extension: "out/sheet.png" gives "out/sheet-grey.png".
fs::path greyPath(const fs::path& out) {
  fs::path p = out;
  p.replace_filename(out.stem().string() + "-grey" + out.extension().string());
  return p;
}

}  // namespace

bool renderSheet(const SheetOptions& options, SheetReport& report, std::string& error) {
  if (!fs::is_directory(options.imagesDir)) {
    error = "no picture folder at " + options.imagesDir.string();
    return false;
  }
  std::vector<Picture> pictures = collect(options, report);

  const int pad = static_cast<int>(std::lround(6 * options.scale));
  Font labelFont, headerFont;
  if (!options.fontFile.empty()) {
    labelFont.reset(TTF_OpenFont(options.fontFile.c_str(), static_cast<int>(std::lround(7 * options.scale))));
    headerFont.reset(TTF_OpenFont(options.fontFile.c_str(), static_cast<int>(std::lround(10 * options.scale))));
  }
  const SDL_Color ink{0x20, 0x20, 0x28, 0xff};
  const SDL_Color headerInk{0xff, 0xff, 0xff, 0xff};

  // Shelf layout: each group starts on a new shelf under its own heading.
  std::vector<Placed> placed;
  std::vector<Header> headers;
  int x = pad, y = pad, shelf = 0, right = 0;
  // Matches no real group, not even the top folder's empty name, so the first picture also gets a
  // heading.
  std::string group = "\x01";
  std::map<std::string, int> counts;
  // Counted beforehand because a heading shows its group's total before the pictures are placed.
  for (const auto& p : pictures) ++counts[p.group];
  for (const auto& p : pictures) {
    if (p.group != group) {
      group = p.group;
      if (shelf > 0 || x > pad) y += shelf + pad;
      x = pad;
      shelf = 0;
      std::string title = (group.empty() ? std::string("(top folder)") : group) + "  -  " +
                          std::to_string(counts[group]) + (group.empty() ? " pictures" : " frames");
      Surface text = renderText(headerFont.get(), title, headerInk);
      int h = text ? text->h : static_cast<int>(12 * options.scale);
      headers.push_back({std::move(text), {x, y}});
      y += h + pad / 2;
    }
    std::string labelText = p.label + (p.scaledDown ? " (smaller)" : "");
    Surface label = renderText(labelFont.get(), labelText, ink);
    int w = std::max(p.image->w, label ? label->w : 0);
    int h = p.image->h + (label ? label->h : 0) + 2;
    // Wraps when the cell and its margin do not fit, except at the start of a shelf, where an
    // over-wide picture stays put. With width 2400, padding 12 and cells 560 wide, the fourth ends
    // exactly at x = 2300 with its margin and the fifth wraps.
    if (x + w + pad > options.sheetWidth && x > pad) {
      x = pad;
      y += shelf + pad;
      shelf = 0;
    }
    placed.push_back({&p, std::move(label), SDL_Rect{x, y, w, h}});
    x += w + pad;
    right = std::max(right, x);
    shelf = std::max(shelf, h);
  }
  int height = y + shelf + pad;
  for (const auto& h : headers) right = std::max(right, h.at.x + (h.text ? h.text->w : 0) + pad);
  // The sheet is as wide as its content, at least 1 pixel; sheetWidth only decides where shelves
  // wrap, so a long heading or wide picture can exceed it.
  int width = std::clamp(right, 1, std::max(options.sheetWidth, right));

  Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, width, std::max(height, 1), 32, SDL_PIXELFORMAT_ARGB8888));
  if (!sheet) {
    error = std::string("cannot make a sheet of ") + std::to_string(width) + "x" + std::to_string(height) + ": " +
            SDL_GetError();
    return false;
  }
  SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, 0x3a, 0x3f, 0x4a));
  for (auto& h : headers) {
    if (!h.text) continue;
    SDL_Rect at{h.at.x, h.at.y, h.text->w, h.text->h};
    SDL_BlitSurface(h.text.get(), nullptr, sheet.get(), &at);
  }
  // The minimum also matters to fillChecker, whose loops would never end with a step of 0.
  const int square = std::max(4, static_cast<int>(std::lround(4 * options.scale)));
  for (auto& pl : placed) {
    SDL_Rect imageArea{pl.cell.x, pl.cell.y, pl.picture->image->w, pl.picture->image->h};
    fillChecker(sheet.get(), imageArea, square);
    SDL_SetSurfaceBlendMode(pl.picture->image.get(), SDL_BLENDMODE_BLEND);
    // SDL writes the clipped rectangle back into the one it is given, so a copy keeps imageArea
    // intact for the label band.
    SDL_Rect dst = imageArea;
    SDL_BlitSurface(pl.picture->image.get(), nullptr, sheet.get(), &dst);
    if (pl.label) {
      // Spans the whole cell, which is as wide as the broader of picture and label; the extra 2
      // pixels match those added to the cell height in the layout.
      SDL_Rect band{pl.cell.x, pl.cell.y + imageArea.h, pl.cell.w, pl.label->h + 2};
      SDL_FillRect(sheet.get(), &band, SDL_MapRGB(sheet->format, 0xf4, 0xf1, 0xe8));
      SDL_Rect at{pl.cell.x + 1, band.y + 1, pl.label->w, pl.label->h};
      SDL_BlitSurface(pl.label.get(), nullptr, sheet.get(), &at);
    }
  }
  if (IMG_SavePNG(sheet.get(), options.output.string().c_str()) != 0) {
    error = "cannot write " + options.output.string() + ": " + IMG_GetError();
    return false;
  }
  report.written.push_back(options.output.string());
  if (options.grey) {
    // Overwrites the sheet's colours, so it has to follow the saving of the colour version.
    makeGrey(sheet.get());
    fs::path grey = greyPath(options.output);
    if (IMG_SavePNG(sheet.get(), grey.string().c_str()) != 0) {
      error = "cannot write " + grey.string() + ": " + IMG_GetError();
      return false;
    }
    report.written.push_back(grey.string());
  }
  return true;
}

}  // namespace contactsheet
