/*
 * Finds an SVG's natural size by scanning the text of its root tag, without an XML parser. The tag
 * is cut out of the document, its attributes are looked up by name and their text is read as
 * numbers. An attribute that is absent or unreadable counts as missing.
 */
#include "engine/render/svg_size.h"

#include <cctype>
#include <charconv>
#include <string>

namespace engine {
namespace {

// Value of attribute `name` inside the tag text, or empty.
std::string_view attribute(std::string_view tag, std::string_view name) {
  std::size_t at = 0;
  while ((at = tag.find(name, at)) != std::string_view::npos) {
    // The name must start a word, or "width" would be found inside "stroke-width".
    const bool startsWord = at == 0 || std::isspace(static_cast<unsigned char>(tag[at - 1]));
    std::size_t i = at + name.size();
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (startsWord && i < tag.size() && tag[i] == '=') {
      ++i;
      while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
      if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
        const char quote = tag[i];
        const std::size_t end = tag.find(quote, i + 1);
        if (end == std::string_view::npos) return {};
        return tag.substr(i + 1, end - i - 1);
      }
    }
    at += name.size();
  }
  return {};
}

// A length in user units; "px" is allowed, percentages and other units are not.
std::optional<float> length(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  float value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Written as !(value > 0) so that NaN, which from_chars can read, is refused along with zero and
  // negatives.
  if (ec != std::errc{} || !(value > 0)) return std::nullopt;
  std::string_view unit(end, std::size_t(text.data() + text.size() - end));
  while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back()))) unit.remove_suffix(1);
  // "100%" leaves "%" here and is refused; "24px" leaves "px" and gives 24.
  if (!unit.empty() && unit != "px") return std::nullopt;
  return value;
}

// Reads four numbers split by spaces or commas and keeps the last two: "0 0 24 16" gives 24 x 16.
// Empty text fails at the first number.
std::optional<SvgSize> viewBoxSize(std::string_view box) {
  float v[4];
  const char* p = box.data();
  const char* end = box.data() + box.size();
  for (float& out : v) {
    while (p < end && (std::isspace(static_cast<unsigned char>(*p)) || *p == ',')) ++p;
    const auto [next, ec] = std::from_chars(p, end, out);
    if (ec != std::errc{}) return std::nullopt;
    p = next;
  }
  if (!(v[2] > 0) || !(v[3] > 0)) return std::nullopt;
  return SvgSize{v[2], v[3]};
}

}  // namespace

std::optional<SvgSize> svgNaturalSize(std::string_view document) {
  std::size_t at = 0;
  for (;;) {
    at = document.find("<svg", at);
    if (at == std::string_view::npos) return std::nullopt;
    // A longer tag name that merely begins with svg is passed over.
    const char next = at + 4 < document.size() ? document[at + 4] : '\0';
    if (std::isspace(static_cast<unsigned char>(next)) || next == '>') break;
    at += 4;
  }
  const std::size_t close = document.find('>', at);
  if (close == std::string_view::npos) return std::nullopt;
  const std::string_view tag = document.substr(at + 4, close - at - 4);
  // With viewBox "0 0 200 100", width "100%" and height "50", the result is 200 x 50.
  const auto box = viewBoxSize(attribute(tag, "viewBox"));
  const auto w = length(attribute(tag, "width"));
  const auto h = length(attribute(tag, "height"));
  if (w && h) return SvgSize{*w, *h};
  // A missing side takes the viewBox's, as nanosvg does.
  if (box) return SvgSize{w ? *w : box->width, h ? *h : box->height};
  return std::nullopt;
}

}  // namespace engine
