/*
 * Drives the console with text commands on a headless engine without the game's scenes, and checks
 * both the JSON answer and the engine state behind it. Single commands go through the fixture's
 * run, ok and errorOf, while the last test feeds a whole stream. Touches and keys wait for the
 * next frame, so a frames command must come before the input is read, whereas a click acts within
 * its own command. The screenshot tests work in temporary folders of their own, and one forks a
 * child so that a file size limit stays out of the test process.
 */
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/game_object.h"
#include "engine/store/store_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/e2e/console_fixture.h"

namespace automation {
namespace {

using testing::ConsoleFixture;
using ConsoleTest = ConsoleFixture;

// The messages are compared whole, so a changed wording fails here. In the last check each of the
// two bytes is invalid UTF-8 and comes back as the replacement character, EF BF BD, which keeps
// the answer valid JSON.
TEST_F(ConsoleTest, BadLinesNameWhatWasWrong) {
  struct Case {
    const char* line;
    const char* error;
  };
  // The number of arguments is judged before their values, as 'touch began 1' shows. A number too
  // large for 64 bits is reported as out of range, not as malformed, and 1e40 is refused because
  // it exceeds what a float can hold.
  const Case cases[] = {
      {"fier", "unknown command 'fier'"},
      {"frames", "'frames' needs 1 argument, got 0"},
      {"frames 2 3", "'frames' takes at most 1 argument, got 2"},
      {"frames ten", "frame count 'ten' is not a whole number"},
      {"frames 5x", "frame count '5x' is not a whole number"},
      {"frames -1", "frame count '-1' is out of range 0 to 216000"},
      {"frames 99999999999999999999", "frame count '99999999999999999999' is out of range 0 to 216000"},
      {"seed -3", "seed '-3' is not a whole number of 0 or more"},
      {"touch sideways 1 2", "unknown touch phase 'sideways' (began, moved or ended)"},
      {"touch began 1", "'touch' needs 3 arguments, got 2"},
      {"touch began 1 nan", "y 'nan' is not a number"},
      {"touch began 1e40 0", "x '1e40' is out of range"},
      {"key hyper", "unknown key 'hyper'"},
      {"scene Nowhere", "unknown scene 'Nowhere'"},
      {"click Canvas/Nothing", "unknown path 'Canvas/Nothing' (no active object there)"},
      {"screenshot", "'screenshot' is missing its file path"},
      {"quit now", "'quit' takes at most 0 arguments, got 1"},
  };
  for (const Case& c : cases) EXPECT_EQ(errorOf(c.line), c.error) << c.line;
  // Odd bytes still get a JSON answer.
  EXPECT_EQ(errorOf("\xff\xfe"), "unknown command '\xef\xbf\xbd\xef\xbf\xbd'");
}

TEST_F(ConsoleTest, FramesRunOnTheVirtualClock) {
  Json a = ok("frames 60");
  EXPECT_EQ(a["frames"], 60);
  // Sixty frames make one second, so a frame lasts 1/60 s whatever the real time taken; the
  // tolerance covers rounding in the answer.
  EXPECT_NEAR(a["time"].get<double>(), 1.0, 0.001);
  EXPECT_EQ(engine.time().frameCount(), 60u);
  // Zero is a valid count, and the answer gives the frames run by this command, not the 60 run so
  // far.
  EXPECT_EQ(ok("frames 0")["frames"], 0);
}

TEST_F(ConsoleTest, SeedReplaysTheRandomService) {
  EXPECT_EQ(ok("seed 7")["seed"], 7);
  // The range is wide enough that two unrelated draws would hardly ever agree, so the equality
  // below shows a true replay.
  const int first = engine.random().range(0, 1 << 30);
  ok("seed 7");
  EXPECT_EQ(engine.random().range(0, 1 << 30), first);
  // This is 2^64 - 1, which a signed 64-bit parse would reject.
  ok("seed 18446744073709551615");  // the largest seed
}

TEST_F(ConsoleTest, SceneLoadsAndButtonsPressByPath) {
  int clicks = 0;
  // The button's handler keeps a reference to the local counter, so it may be pressed only while
  // this test body runs.
  engine.scenes().registerScene("Tiny", [&clicks](engine::Scene& scene) {
    engine::GameObject& canvas = scene.createObject("Canvas");
    canvas.addBehaviour<engine::Canvas>();
    engine::GameObject& button = scene.createObject("Button_ok", &canvas.transform());
    button.addBehaviour<engine::RectTransform>().sizeDelta = {100, 40};
    button.addBehaviour<engine::Image>();
    button.addBehaviour<engine::Button>().addOnClick([&clicks] { ++clicks; });
    scene.createObject("Label_only", &canvas.transform());
  });
  EXPECT_EQ(ok("scene Tiny")["scene"], "Tiny");
  EXPECT_EQ(engine.scenes().active().name(), "Tiny");

  // No frames are run before the counter is read: the handler has to be called during the command
  // itself.
  ok("click Canvas/Button_ok");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(errorOf("click Canvas/Label_only"), "'Canvas/Label_only' is not a button");
  // The object is still active and still a button, so this reaches the last of the refusals: no
  // such path, not a button, not pressable now.
  engine.scenes().find("Canvas/Button_ok")->getBehaviour<engine::Button>()->interactable = false;
  EXPECT_EQ(errorOf("click Canvas/Button_ok"), "button 'Canvas/Button_ok' cannot be pressed now");
  EXPECT_EQ(clicks, 1);
}

TEST_F(ConsoleTest, TouchesAndKeysReachTheGameNextFrame) {
  ok("touch began 100 200");
  EXPECT_EQ(render->input().touchCount(), 0) << "applied at the start of the next frame";
  ok("frames 1");
  // Fatal, because getTouch(0) below needs a touch to be there.
  ASSERT_EQ(render->input().touchCount(), 1);
  EXPECT_EQ(render->input().getTouch(0).phase, engine::TouchPhase::Began);
  EXPECT_FLOAT_EQ(render->input().getTouch(0).position.x, 100);
  ok("touch moved 120 260.5");
  ok("frames 1");
  EXPECT_EQ(render->input().getTouch(0).phase, engine::TouchPhase::Moved);
  EXPECT_FLOAT_EQ(render->input().getTouch(0).position.y, 260.5f);
  ok("touch ended 120 260.5");
  ok("frames 1");
  // An ended touch stays readable for the frame that applies it, so the game can see the release.
  EXPECT_EQ(render->input().getTouch(0).phase, engine::TouchPhase::Ended);

  ok("key back");
  ok("frames 1");
  // One key command is a whole press: down for one frame, then released by itself, with no second
  // command needed.
  EXPECT_TRUE(render->input().backKeyDown());
  ok("frames 1");
  EXPECT_FALSE(render->input().backKey());
}

TEST_F(ConsoleTest, GetReadsSavedIntsAndStrings) {
  engine::SettingsStore& store = engine::StoreSystem::of(engine).settings();
  store.setInt("Zodaza_count_heart_number", 4);
  store.setInt("lowest", INT_MIN);  // the same as a probe's default
  store.setString("Zodaza_heart_time", "2026-12-23 05:00:00");
  store.setString("digits", "12");

  // The whole object is compared here, so an extra or missing field would fail; the checks after
  // it look at the value alone.
  EXPECT_EQ(run("get Zodaza_count_heart_number"),
            Json::parse(R"({"ok":true,"key":"Zodaza_count_heart_number","value":4})"));
  EXPECT_EQ(ok("get lowest")["value"], INT_MIN);
  EXPECT_EQ(ok("get Zodaza_heart_time")["value"], "2026-12-23 05:00:00");
  EXPECT_EQ(ok("get digits")["value"], "12") << "a string stays a string";
  // A key that was never saved is a successful answer with null, which keeps it apart from a saved
  // 0 or an empty string.
  EXPECT_TRUE(ok("get never_saved")["value"].is_null());
}

TEST_F(ConsoleTest, ScreenshotWritesAPng) {
  // The process id keeps runs at the same time apart, and remove_all clears what an earlier run
  // with the same id may have left.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("glimmerpop_console_shot_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / "frame one.png";  // blanks in a path are kept
  ok("frames 1");
  EXPECT_EQ(ok("screenshot " + file.string())["path"], file.string());
  std::ifstream in(file, std::ios::binary);
  char magic[4] = {};
  in.read(magic, 4);
  // A PNG file starts with the byte 0x89 and then the letters PNG, so the comparison skips the
  // first byte read.
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");

  // Under a plain file no folder can be made.
  std::ofstream(dir / "plain").put('x');
  // Only the start of the message is fixed, since the reason after it may vary. rfind with
  // position 0 can match at index 0 alone, which makes it a prefix test.
  const std::string error = errorOf("screenshot " + (dir / "plain" / "x.png").string());
  EXPECT_EQ(error.rfind("screenshot '" + (dir / "plain" / "x.png").string() + "' failed: ", 0), 0u) << error;
  std::filesystem::remove_all(dir);
}

TEST_F(ConsoleTest, ScreenshotThatCannotBeWrittenSaysSoAndLeavesNothingBehind) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("glimmerpop_console_badshot_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  // The folder is itself named taken.png, so the screenshot path below is already occupied by a
  // directory.
  std::filesystem::create_directories(dir / "taken.png");
  ok("frames 1");

  // A missing folder is not made.
  EXPECT_NE(errorOf("screenshot " + (dir / "new" / "x.png").string()).find("there is no folder"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir / "new"));
  // A folder in the way of the picture stays as it was.
  EXPECT_NE(errorOf("screenshot " + (dir / "taken.png").string()).find("cannot write"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory(dir / "taken.png"));

  // A full disk: the old picture is kept whole and no part-written file is left.
  const std::filesystem::path file = dir / "shot.png";
  // The temporary stream closes at the end of this statement, so the old content is in the file
  // before the fork.
  std::ofstream(file) << "the older picture";
  // A file size limit holds for a whole process. The child lowers its own and works on its copy of
  // the console, leaving the parent free to write as before.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // By default this signal kills a process that writes past the limit; ignored, the write fails
    // with an error that the console can report.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 256;  // far less than a frame's PNG
    setrlimit(RLIMIT_FSIZE, &limit);
    const Json answer = Json::parse(console->execute("screenshot " + file.string()));
    // The verdict travels as the exit code because a failed expectation in the child would not
    // reach the parent's results. _exit also leaves without running the copied fixture's
    // destructors.
    _exit(answer["ok"] == false && answer["error"].get<std::string>().find("cannot write") != std::string::npos ? 0
                                                                                                                : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // WIFEXITED comes first since the exit code has meaning only after a normal exit; a child killed
  // by a signal fails here as well.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  std::stringstream kept;
  kept << std::ifstream(file).rdbuf();
  // Compared inside EXPECT_TRUE so that a failure prints a size and not the bytes of a picture.
  EXPECT_TRUE(kept.str() == "the older picture") << kept.str().size() << " bytes";
  // Counting the entries catches a part-written file under any name.
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir)) ++entries;
  EXPECT_EQ(entries, 2) << "only taken.png and shot.png";
  std::filesystem::remove_all(dir);
}

TEST_F(ConsoleTest, RunAnswersEachCommandOnItsOwnLineUntilQuit) {
  // Of these seven lines, the empty one, the note and the blanks get no answer, the unknown
  // command gets an error without ending the run, and the line after quit is never run. That
  // leaves three answers; the time is 2/60 s, given as 0.03.
  std::istringstream in("frames 2\n\n# a note\n  \nfier\nquit\nframes 5\n");
  std::ostringstream out;
  console->run(in, out);
  EXPECT_EQ(out.str(),
            "{\"ok\":true,\"frames\":2,\"time\":0.03}\n"
            "{\"ok\":false,\"error\":\"unknown command 'fier'\"}\n"
            "{\"ok\":true}\n");
  EXPECT_EQ(engine.time().frameCount(), 2u) << "nothing runs after quit";
  EXPECT_TRUE(console->quitRequested());
}

}  // namespace
}  // namespace automation
