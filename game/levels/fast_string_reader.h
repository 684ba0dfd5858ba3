#pragma once

#include <optional>
#include <string>

namespace levels {

// A forward-only line reader over a string. ReadLine hands out just the line's
// text; line ends are LF, CR or CR LF, freely mixed. Every read after Close()
// throws ObjectDisposedError("MyStringReader").
class FastStringReader {
 public:
  // Throws ArgumentNullError("s") for a null string.
  explicit FastStringReader(std::optional<std::string> s);
  ~FastStringReader();
  FastStringReader(const FastStringReader&) = delete;
  FastStringReader& operator=(const FastStringReader&) = delete;

  // The next line without its end, or nullopt at the end of the text.
  std::optional<std::string> ReadLine();
  // The rest of the text.
  std::string ReadToEnd();
  // The next character (0..255), or -1 at the end.
  int Peek();
  int Read();
  // Copies min(count, characters left) characters into buffer[index...] and
  // returns how many. bufferLength is the length of the buffer array.
  int Read(char* buffer, int bufferLength, int index, int count);
  void Close();
  void Dispose() { Close(); }

  bool isClosed() const { return !source.has_value(); }

 private:
  void throwIfClosed() const;

  std::optional<std::string> source;  // nullopt once closed
  int nextChar = 0;
  int sourceLength = 0;

  static constexpr char cr_lf[2] = {'\n', '\r'};
};

}  // namespace levels
