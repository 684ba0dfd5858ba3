/*
 * Hands out a string it owns piece by piece, moving one shared position, nextChar, forward through
 * it. Line, block and single-character reads can therefore be mixed, each going on where the last
 * stopped; Peek() looks without moving. An engaged source means the reader is open; Close()
 * empties it, and the reads then throw.
 */
#include "game/levels/fast_string_reader.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string_view>

#include "game/levels/reader_errors.h"

namespace levels {

FastStringReader::FastStringReader(std::optional<std::string> s) {
  if (!s) throw ArgumentNullError("s");
  // Positions are ints like the reader contract's; a text beyond that is not a level file.
  if (s->size() > static_cast<std::size_t>(INT_MAX)) throw ArgumentOutOfRangeError("s", "Text too long.");
  source = std::move(s);
  sourceLength = static_cast<int>(source->size());
}

FastStringReader::~FastStringReader() { Close(); }

void FastStringReader::throwIfClosed() const {
  if (!source) throw ObjectDisposedError("MyStringReader", "Cannot read from a closed MyStringReader");
}

std::optional<std::string> FastStringReader::ReadLine() {
  throwIfClosed();
  // A line end that closes the text opens no further line: "a\n" gives "a" and then nullopt.
  if (nextChar >= static_cast<int>(source->size())) return std::nullopt;
  const std::string_view text(*source);
  std::size_t end = static_cast<std::size_t>(nextChar);
  while (end < text.size() && text[end] != cr_lf[0] && text[end] != cr_lf[1]) ++end;
  if (end == text.size()) return ReadToEnd();
  std::string line(text.substr(static_cast<std::size_t>(nextChar), end - static_cast<std::size_t>(nextChar)));
  std::size_t lineEnd = 1;
  // CR LF counts as one end, but LF CR as two: "a\n\rb" gives "a", "" and "b".
  if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') lineEnd = 2;
  nextChar = static_cast<int>(end + lineEnd);
  return line;
}

std::string FastStringReader::ReadToEnd() {
  throwIfClosed();
  std::string rest = nextChar < sourceLength ? source->substr(static_cast<std::size_t>(nextChar)) : std::string();
  nextChar = sourceLength;
  return rest;
}

int FastStringReader::Peek() {
  throwIfClosed();
  if (nextChar >= sourceLength) return -1;
  // The cast keeps bytes from 0x80 up positive, so none of them can be taken for the -1 of the
  // end.
  return static_cast<unsigned char>((*source)[static_cast<std::size_t>(nextChar)]);
}

int FastStringReader::Read() {
  const int c = Peek();
  if (c >= 0) ++nextChar;
  return c;
}

int FastStringReader::Read(char* buffer, int bufferLength, int index, int count) {
  throwIfClosed();
  if (buffer == nullptr) throw ArgumentNullError("buffer");
  // Widened so that no combination of arguments can overflow the check itself.
  if (static_cast<long long>(bufferLength) - index < count)
    throw ArgumentError("Offset and length were out of bounds for the array.");
  if (index < 0) throw ArgumentOutOfRangeError("index", "Non-negative number required.");
  if (count < 0) throw ArgumentOutOfRangeError("count", "Non-negative number required.");
  // nextChar never passes sourceLength, so n is not negative; at the end of the text it is 0, not
  // -1.
  const int n = std::min(count, sourceLength - nextChar);
  if (n > 0) {
    std::memcpy(buffer + index, source->data() + nextChar, static_cast<std::size_t>(n));
    nextChar += n;
  }
  return n;
}

void FastStringReader::Close() { source.reset(); }

}  // namespace levels
