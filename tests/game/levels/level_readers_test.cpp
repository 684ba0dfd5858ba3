/*
 * Tests level text from the smallest step up: squeezing spaces in a line, reading a token as an
 * integer, mapping that integer to a bubble kind, then reading whole shot files and board files.
 * For bad input the tests ask for more than a refusal: the error must carry the resource name, the
 * line counted from 1 and the offending token. The last test fixes how the message shows that
 * token.
 */
#include "game/levels/level_readers.h"

#include <gtest/gtest.h>

#include <string>

#include "game/board/bubble_type.h"
#include "game/levels/level_format_error.h"
#include "game/levels/level_text.h"

namespace levels {
namespace {

// "1", n spaces, "2" (built by appending: GCC 12 misreads "literal" + std::string at -O3).
std::string spaced(std::size_t n) {
  std::string s = "1";
  s.append(n, ' ');
  s += '2';
  return s;
}

TEST(LevelText, NormalisingSqueezesSpaceRunsAndTrims) {
  struct Case {
    std::string in, out;
  };
  // Tabs and carriage returns are trimmed at the ends of a line but kept inside it, so "1\t2"
  // stays a single token.
  const Case cases[] = {
      {"  9  17   -  1", "9 17 - 1"},
      {"1 2", "1 2"},
      {"\t1        2 \r", "1 2"},  // 8 spaces
      {spaced(13), "1 2"},         // 7 + 6: the 6-step finishes it
      {"1\t2", "1\t2"},            // tabs are not separators
      {"   ", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(levels::normaliseLine(c.in), c.out) << c.in;
  // Far longer runs than any aligned column survive the fixed steps; they then
  // show up as empty tokens, which the board reader rejects.
  EXPECT_EQ(levels::normaliseLine(spaced(1427)), "1  2");
}

TEST(LevelText, DecimalIntegers) {
  struct Case {
    const char* token;
    std::optional<int> value;
  };
  // Empty braces mean no value. A lone "-" has none, which is how an empty board cell differs from
  // a written 0. Both ends of the int range are accepted and one past the top is refused, not
  // wrapped.
  const Case cases[] = {
      {"3", 3},
      {"103", 103},
      {"+7", 7},
      {"-5", -5},
      {" 12\t", 12},
      {"0", 0},
      {"", {}},
      {"-", {}},
      {"x", {}},
      {"1x", {}},
      {"+-5", {}},
      {"- 5", {}},
      {"2147483647", 2147483647},
      {"2147483648", {}},
      {"-2147483648", -2147483647 - 1},
      {"1.5", {}},
      {"\xef\xbc\x91", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(levels::parseDecimalInt(c.token), c.value) << c.token;
}

TEST(LevelText, TokensToKinds) {
  struct Case {
    int token, kind;
  };
  // 100 is the boundary: it is left as it is, while 101 becomes 1. Reducing it as well would turn
  // it into 0.
  const Case cases[] = {{3, 3}, {103, 3}, {203, 3}, {100, 100}, {101, 1}, {154, 54}, {54, 54}, {0, 0}};
  for (const auto& c : cases) EXPECT_EQ(board::toInt(board::numberToType(c.token)), c.kind) << c.token;
  EXPECT_EQ(board::numberToType(203), board::BubbleType::Color3);
  EXPECT_TRUE(board::isOrdinaryColor(board::BubbleType::Color6));
  EXPECT_FALSE(board::isOrdinaryColor(board::BubbleType::None));
  EXPECT_FALSE(board::isOrdinaryColor(board::BubbleType::Color11));
}

TEST(ShootBullReader, ReadsCountTypeAndQuantity) {
  const auto data = levels::readShootBull("leveldatashoot3", "30\ntype 2\nquantity 5\n");
  EXPECT_EQ(data.current_bull_number, 30);
  EXPECT_EQ(data.current_game_type, 2);
  EXPECT_EQ(data.current_target_quliity, 5);
  // The time limit counts seconds: its files give no shots.
  EXPECT_EQ(levels::readShootBull("s", "0\ntype 1\nquantity 60").current_bull_number, 0);
}

TEST(ShootBullReader, AlignedKeysExtraTokensAndBlankTrailingLines) {
  // Words after a value are ignored, "Type" matches in spite of its capital, and blank lines at
  // the end are allowed. Leading spaces are accepted before a key but not before the count, as the
  // bad files below show.
  const auto data = levels::readShootBull("s", "25 shots here\r\n  Type    4  x\r\nquantity 3\r\n\r\n  \r\n");
  EXPECT_EQ(data.current_bull_number, 25);
  EXPECT_EQ(data.current_game_type, 4);
  EXPECT_EQ(data.current_target_quliity, 3);
}

TEST(ShootBullReader, BadFilesNameResourceLineAndToken) {
  struct Case {
    const char* text;
    int line;
    const char* token;
  };
  const Case cases[] = {
      {"", 1, ""},  // empty
      {"30", 2, ""},
      {"30\ntype 2", 3, ""},               // short
      {" 30\ntype 1\nquantity 5", 1, ""},  // a leading blank leaves token 0 empty
      {"thirty\ntype 1\nquantity 5", 1, "thirty"},
      {"30\n4\nquantity 5", 2, "4"},  // a line 2 without its key
      {"30\n\nquantity 5", 2, ""},
      {"30\ntype four\nquantity 5", 2, "four"},
      {"30\ntype 0\nquantity 5", 2, "0"},
      {"30\ntype 99\nquantity 5", 2, "99"},
      {"30\ntype 1\nquantity", 3, "quantity"},
      {"30\ntype 1\nquantity 99999999999", 3, "99999999999"},
      {"0\ntype 2\nquantity 5", 1, "0"},  // shots are counted here
      {"-3\ntype 1\nquantity 5", 1, "-3"},
      {"30\ntype 2\nquantity 0", 3, "0"},
      {"30\nquantity 5\ntype 2", 2, "quantity"},      // keys out of place
      {"30\ncolour 2\nquantity 5", 2, "colour"},      // unknown key
      {"30\ntype 2\nquantity 5\ntype 3", 4, "type"},  // duplicate key
      {"30\ntype 2\nquantity 5\nbonus 3", 4, "bonus"},
  };
  for (const auto& c : cases) {
    try {
      levels::readShootBull("leveldatashoot9", c.text);
      ADD_FAILURE() << "accepted " << c.text;
    } catch (const LevelFormatError& e) {
      EXPECT_EQ(e.resource(), "leveldatashoot9");
      EXPECT_EQ(e.line(), c.line) << c.text;
      EXPECT_EQ(e.token(), c.token) << c.text;
      EXPECT_NE(std::string(e.what()).find("leveldatashoot9 line " + std::to_string(c.line) + ":"), std::string::npos)
          << e.what();
    }
  }
}

TEST(LevelReader, AlignedColumnsAndUnsetCells) {
  // Row 0 has four tokens, so its other seven cells must read "-", as must row 2, which the text
  // never reaches. The table keeps its full 250 rows whatever the text fills.
  const auto file = levels::readLevel("leveldata1", "  9  17   -  1\n1 2 3 4 5 6 7 8 9 10 11\n", 250, 11);
  const char* row0[] = {"9", "17", "-", "1", "-", "-", "-", "-", "-", "-", "-"};
  for (int col = 0; col < 11; ++col) EXPECT_EQ(file.level.data(0, col), row0[col]) << col;
  EXPECT_EQ(file.level.data(1, 10), "11");
  EXPECT_EQ(file.level.data(2, 0), "-");
  EXPECT_EQ(file.level.rows(), 250);
  EXPECT_EQ(file.rowsInData, 1);
}

TEST(LevelReader, RowsInDataIsTheLastLinesRowWhateverTheLineEnds) {
  std::string lf, crlf, cr, mixed;
  const char* ends[] = {"\n", "\r\n", "\r"};
  for (int i = 0; i < 22; ++i) {
    lf += "1 2\n";
    crlf += "1 2\r\n";
    cr += "1 2\r";
    // Cycles through the three line ends. Text always follows a CR here, so it cannot pair with
    // the LF of a later line.
    mixed += std::string("1 2") + ends[i % 3];
  }
  for (const auto& text : {lf, crlf, cr, mixed}) {
    const auto file = levels::readLevel("leveldata2", text, 250, 11);
    // 22 lines make the last index 21. Counting CR and LF of one line end separately would give a
    // larger number.
    EXPECT_EQ(file.rowsInData, 21);
    EXPECT_EQ(file.level.data(21, 1), "2");
    EXPECT_EQ(file.level.data(22, 0), "-");
  }
  EXPECT_EQ(levels::readLevel("leveldata2", "1", 250, 11).rowsInData, 0);  // no final line end
}

TEST(LevelReader, TheRotatingBoardTableIsElevenRows) {
  std::string eleven;
  for (int i = 0; i < 11; ++i) eleven += "1\n";
  const auto file = levels::readLevel("leveldata4", eleven, levels::rowsForGameType(4), 11);
  EXPECT_EQ(file.level.rows(), 11);
  EXPECT_EQ(file.rowsInData, 10);
  // A twelfth line does not fit the wheel's table and is refused instead of being dropped.
  EXPECT_THROW(levels::readLevel("leveldata4", eleven + "1\n", levels::rowsForGameType(4), 11), LevelFormatError);
  EXPECT_EQ(levels::rowsForGameType(1), 250);
}

TEST(LevelReader, BadFilesNameResourceLineAndToken) {
  std::string tooLong;
  for (int i = 0; i < 250; ++i) tooLong += "-\n";
  tooLong += "7 1\n";
  struct Case {
    std::string text;
    int line;
    std::string token;
  };
  const Case cases[] = {
      {"1 2\n1 x 3\n", 2, "x"},
      {"1 2\n\n1 2\n", 2, ""},                    // a blank line
      {"1 2\n\n", 2, ""},                         // two final line ends
      {"1 2 3 4 5 6 7 8 9 10 11 12\n", 1, "12"},  // a twelfth token
      {"1 2\n1.5\n", 2, "1.5"},
      {spaced(1427) + "\n", 1, ""},  // a run too long to squeeze
      {tooLong, 251, "7"},
      {"", 1, ""},               // an empty board
      {"- -\n- - -\n", 1, "-"},  // nothing on it
  };
  for (const auto& c : cases) {
    try {
      levels::readLevel("leveldata8", c.text, 250, 11);
      ADD_FAILURE() << "accepted " << c.text.substr(0, 40);
    } catch (const LevelFormatError& e) {
      EXPECT_EQ(e.resource(), "leveldata8");
      EXPECT_EQ(e.line(), c.line) << e.what();
      EXPECT_EQ(e.token(), c.token) << e.what();
    }
  }
}

TEST(LevelFormatError, MessagesQuoteControlBytesAndCutLongTokens) {
  // Tabs, quote marks and control bytes turn into \x and two hex digits, so a quote inside the
  // token cannot be taken for the closing one.
  EXPECT_EQ(LevelFormatError::quote("a\tb\"\x01"), "\"a\\x09b\\x22\\x01\"");
  std::string cut = "\"";
  // 40 characters are kept: a token of 50 shows 40 and then three dots inside the quotes.
  cut.append(40, 'x');
  cut += "...\"";
  EXPECT_EQ(LevelFormatError::quote(std::string(50, 'x')), cut);
  // The message is expected to quote the token already; what() puts just the resource and line in
  // front of it.
  const LevelFormatError e("leveldata3", 4, "x", "token 2: \"x\" is not a number");
  EXPECT_STREQ(e.what(), "leveldata3 line 4: token 2: \"x\" is not a number");
}

}  // namespace
}  // namespace levels
