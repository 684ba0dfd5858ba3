// contactsheet OUT.png [--grey] [--scale S] [--only TEXT] [--max PX] [--width PX] [--dir FOLDER]
// Draws every picture of the game on one labelled sheet, to look at the art in one place.
#include "tools/contactsheet/font_lookup.h"
#include "tools/contactsheet/sheet.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void usage() {
  std::fprintf(stderr,
               "usage: contactsheet OUT.png [--grey] [--scale S] [--only TEXT] [--max PX] "
               "[--width PX] [--dir FOLDER]\n"
               "  --grey   also write OUT-grey.png, a greyscale copy\n"
               "  --scale  pixels per picture unit (default 2)\n"
               "  --only   keep pictures whose path contains TEXT\n"
               "  --max    longest side of one picture on the sheet (default 560)\n"
               "  --width  sheet width in pixels (default 2400)\n"
               "  --dir    picture folder (default the source tree's assets/images)\n");
}

// Accepts a number only when it fills the whole argument, so "2x" and an empty string fail, as do
// zero, negatives and NaN. The output is overwritten even on failure.
bool parseNumber(const char* text, double& out) {
  char* end = nullptr;
  out = std::strtod(text, &end);
  return end != text && *end == '\0' && out > 0;
}

}  // namespace

// Reads the options, starts the SDL libraries, renders the sheet and prints the report. Returns 2
// for a bad command line and 1 when SDL fails to start, the sheet fails or a picture does not
// decode; pictures touching their edge are listed but do not change the result.
int main(int argc, char** argv) {
  contactsheet::SheetOptions options;
  options.imagesDir = std::string(GLIMMERPOP_SOURCE_ASSETS) + "/images";
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Takes the next argument whatever it looks like and moves i past it, so "--only --grey"
    // searches for the text "--grey". A missing value ends the program at once, before SDL is
    // started.
    auto value = [&](const char* name) -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "contactsheet: %s needs a value\n", name);
        std::exit(2);
      }
      return argv[++i];
    };
    double number = 0;
    if (arg == "--grey") {
      options.grey = true;
    } else if (arg == "--scale" || arg == "--max" || arg == "--width") {
      const char* text = value(arg.c_str());
      if (!parseNumber(text, number)) {
        std::fprintf(stderr, "contactsheet: %s wants a positive number, not '%s'\n", arg.c_str(), text);
        return 2;
      }
      if (arg == "--scale") options.scale = number;
      if (arg == "--max") options.maxSide = static_cast<int>(number);
      if (arg == "--width") options.sheetWidth = static_cast<int>(number);
    } else if (arg == "--only") {
      options.only = value("--only");
    } else if (arg == "--dir") {
      options.imagesDir = value("--dir");
    } else if (arg == "--help" || arg == "-h") {
      usage();
      return 0;
    } else if (!arg.empty() && arg[0] == '-') {
      std::fprintf(stderr, "contactsheet: unknown option '%s'\n", arg.c_str());
      usage();
      return 2;
    } else if (options.output.empty()) {
      options.output = arg;
    } else {
      std::fprintf(stderr, "contactsheet: one output file only ('%s')\n", arg.c_str());
      return 2;
    }
  }
  if (options.output.empty()) {
    usage();
    return 2;
  }

  // No subsystem is requested, since surfaces need neither a window nor a display. SDL_ttf reports
  // through SDL's own error text, so one message serves both calls.
  if (SDL_Init(0) != 0 || TTF_Init() != 0) {
    std::fprintf(stderr, "contactsheet: SDL start failed: %s\n", SDL_GetError());
    return 1;
  }
  IMG_Init(IMG_INIT_PNG);
  options.fontFile = contactsheet::findFontFile("DejaVu Sans:bold");
  // A missing font is only a warning: the empty path makes renderSheet leave out headings and
  // labels.
  if (options.fontFile.empty()) std::fprintf(stderr, "contactsheet: no font found, the sheet has no labels\n");

  contactsheet::SheetReport report;
  std::string error;
  bool ok = contactsheet::renderSheet(options, report, error);
  // Printed before ok is looked at, because the report can hold results even after a failure, for
  // instance a colour sheet written before its grey copy failed.
  for (const auto& name : report.failed) std::printf("does not decode: %s\n", name.c_str());
  for (const auto& name : report.edgeTouch) std::printf("touches its edge: %s\n", name.c_str());
  for (const auto& file : report.written) std::printf("wrote %s\n", file.c_str());
  std::printf("%d pictures\n", report.pictures);
  if (!ok) std::fprintf(stderr, "contactsheet: %s\n", error.c_str());

  // The fonts and surfaces are owned inside renderSheet and gone by now; fonts must be closed
  // before TTF_Quit.
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
  return ok && report.failed.empty() ? 0 : 1;
}
