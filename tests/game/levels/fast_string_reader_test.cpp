/*
 * Fixes what a string reader gives back when one text is taken by character, by line, by block or
 * to its end, all moving one shared position. Each test builds its own reader, so no position
 * carries over. The early tests cover results, with the end of the text showing as -1, as no value
 * or as an empty string, depending on the call. The later ones cover which error wins when two
 * apply: closed before null buffer, bounds before sign.
 */
#include "game/levels/fast_string_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/reader_errors.h"

namespace levels {
namespace {

// Stops on the missing value, not on an empty string, so "a\n\n" yields "a" and "" before the loop
// ends.
std::vector<std::string> allLines(const std::string& text) {
  levels::FastStringReader reader(text);
  std::vector<std::string> lines;
  while (auto line = reader.ReadLine()) lines.push_back(*line);
  return lines;
}

TEST(FastStringReader, LineEndsMayBeLfCrOrCrLfAndMixed) {
  using Lines = std::vector<std::string>;
  struct Case {
    const char* text;
    Lines lines;
  };
  const Case cases[] = {
      {"a\nb\nc", {"a", "b", "c"}},
      {"a\rb\rc", {"a", "b", "c"}},
      {"a\r\nb\r\nc", {"a", "b", "c"}},
      {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
      {"a\n", {"a"}},              // a final line end gives no empty last line
      {"a\n\n", {"a", ""}},        // two line ends in a row give one empty line
      {"a\n\rb", {"a", "", "b"}},  // LF CR is two line ends, not one
      {"a\r\r\nb", {"a", "", "b"}},
      {"\n", {""}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(allLines(c.text), c.lines) << testing::PrintToString(std::string(c.text));
}

TEST(FastStringReader, PeekReadAndReadToEnd) {
  levels::FastStringReader reader(std::string("ab\ncd"));
  EXPECT_EQ(reader.Peek(), 'a');
  EXPECT_EQ(reader.Read(), 'a');
  // The line starts where Read left off, so only "b" remains of it; its LF is consumed too, and
  // ReadToEnd begins at "c".
  EXPECT_EQ(reader.ReadLine(), "b");
  EXPECT_EQ(reader.ReadToEnd(), "cd");
  EXPECT_EQ(reader.Peek(), -1);
  EXPECT_EQ(reader.Read(), -1);
  EXPECT_EQ(reader.ReadToEnd(), "");
  EXPECT_EQ(reader.ReadLine(), std::nullopt);
}

TEST(FastStringReader, HighBytesReadAsNonNegative) {
  levels::FastStringReader reader(std::string("\xff"));
  // As a signed char this byte would be -1, the same as the end mark.
  EXPECT_EQ(reader.Read(), 0xff);
}

TEST(FastStringReader, ReadIntoBufferCopiesWhatIsLeft) {
  levels::FastStringReader reader(std::string("hello"));
  char buffer[8] = {};
  EXPECT_EQ(reader.Read(buffer, 8, 1, 3), 3);
  EXPECT_EQ(std::string(buffer + 1, 3), "hel");
  // Eight are asked for but two are left, so the count returned is 2; the next call returns 0.
  EXPECT_EQ(reader.Read(buffer, 8, 0, 8), 2);
  EXPECT_EQ(std::string(buffer, 2), "lo");
  EXPECT_EQ(reader.Read(buffer, 8, 0, 8), 0);
}

TEST(FastStringReader, NullArgumentsNameTheParameter) {
  try {
    levels::FastStringReader reader(std::nullopt);
    FAIL();
  } catch (const ArgumentNullError& e) {
    EXPECT_EQ(e.paramName(), "s");
  }
  levels::FastStringReader reader(std::string("x"));
  try {
    reader.Read(nullptr, 4, 0, 1);
    FAIL();
  } catch (const ArgumentNullError& e) {
    EXPECT_EQ(e.paramName(), "buffer");
  }
}

TEST(FastStringReader, BufferChecksComeInOrder) {
  levels::FastStringReader reader(std::string("hello"));
  char buffer[4] = {};
  EXPECT_THROW(reader.Read(buffer, 4, 2, 3), ArgumentError);  // length - index < count
  // 4 - (-1) = 5 is not less than 2, so the bounds check passes and the sign check is reached.
  EXPECT_THROW(reader.Read(buffer, 4, -1, 2), ArgumentOutOfRangeError);
  EXPECT_THROW(reader.Read(buffer, 4, 0, -1), ArgumentOutOfRangeError);
  // A negative index that also overruns the buffer is the bounds error first.
  try {
    // Here 4 - (-1) = 5 is less than 6, so both checks would fail and their order decides the
    // error.
    reader.Read(buffer, 4, -1, 6);
    FAIL();
  } catch (const ArgumentOutOfRangeError&) {
    FAIL() << "bounds check must come before the sign check";
  } catch (const ArgumentError&) {
  }
  EXPECT_EQ(reader.Read(), 'h');  // nothing was consumed by the failed reads
}

TEST(FastStringReader, EveryReadOnAClosedReaderFails) {
  levels::FastStringReader reader(std::string("abc"));
  reader.Close();
  EXPECT_TRUE(reader.isClosed());
  // A missing error is recorded without leaving the test, so the calls after it are still tried.
  auto expectDisposed = [](auto&& call) {
    try {
      call();
      ADD_FAILURE() << "no error";
    } catch (const ObjectDisposedError& e) {
      EXPECT_EQ(e.objectName(), "MyStringReader");
      EXPECT_STREQ(e.what(), "Cannot read from a closed MyStringReader");
    }
  };
  expectDisposed([&] { reader.ReadLine(); });
  expectDisposed([&] { reader.ReadToEnd(); });
  expectDisposed([&] { reader.Peek(); });
  expectDisposed([&] { reader.Read(); });
  // The closed check comes before the null-buffer check.
  expectDisposed([&] { reader.Read(nullptr, 0, 0, 0); });
  reader.Dispose();  // closing twice is harmless
}

}  // namespace
}  // namespace levels
