// SPDX-License-Identifier: MIT
// The driver protocol as outside tools see it: the real executable, commands on its standard
// input, one JSON reply per line on its standard output.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "DriverProcess.h"
#include "TestResources.h"
#include "debug/NodeTree.h"
#include "scene/Node.h"
#include "scene/Sprite.h"

namespace rex::test {
namespace {

using nlohmann::json;

// Checks the driver from outside: most tests start the real executable as a child process, send it
// command lines one by one and compare the JSON reply to each, along with its exit status and
// standard error. Tests about the end of input or bad options hand over the whole input at once
// through runRexclinic instead. Time in the child is virtual and counted in frames, so the
// replies' times can be predicted from the commands sent. Order matters throughout, since time
// accumulates over a run and reading the events empties them. One test runs in process, on
// describeNodeTree alone.
constexpr double kFrame = 1.0 / 60;

std::vector<std::string> driveArgs(const std::string& resources, const std::string& seed = "1") {
  return {"--headless", "--drive", "--resources", resources, "--seed", seed};
}

// Comparing whole key sets makes an extra field fail as surely as a missing one.
std::set<std::string> keysOf(const json& reply) {
  std::set<std::string> keys;
  for (auto& [k, v] : reply.items()) keys.insert(k);
  return keys;
}

std::vector<json> eventsOfKind(const json& events, const std::string& kind) {
  std::vector<json> out;
  for (const json& e : events)
    if (e.value("kind", "") == kind) out.push_back(e);
  return out;
}

// Matches on a subset: an event counts when it has each wanted field with an equal value, and its
// other fields, such as the time, are ignored. The test for contains must come before e[k],
// because reading an absent key of a const json is undefined.
bool containsEvent(const json& events, const json& wanted) {
  for (const json& e : events) {
    bool all = true;
    for (auto& [k, v] : wanted.items()) all = all && e.contains(k) && e[k] == v;
    if (all) return true;
  }
  return false;
}

TEST(DriverProtocol, EveryCommandAnswersWithItsFields) {
  TestResources res;
  DriverProcess p(driveArgs(res.path()));
  const std::set<std::string> none = {"ok"};
  const std::set<std::string> status = {"ok", "time", "scene", "transition"};
  struct Case {
    std::string line;
    std::set<std::string> keys;
    int frames;  // frames the command advances
  };
  // The rows are one continuous run, so their order matters. A tap takes two frames, and a drag
  // takes one more than its step count: 4 steps make 5 frames, 0 steps make 1. The row after
  // "pause" expects time to advance even then.
  const Case cases[] = {
      {"frames 3", status, 3},
      {"wait 0.1", status, 6},
      {"wait 0", status, 0},
      {"down 100 100", none, 0},
      {"move 110 100.5 0", none, 0},
      {"up 120 100", none, 0},
      {"cancel 1 1 3", none, 0},
      {"tap 10 10", status, 2},
      {"drag 0 0 100 50 4", status, 5},
      {"drag 0 0 1 1 0", status, 1},
      {"back", none, 0},
      {"accel 0.1 -0.2 -0.97", none, 0},
      {"pause", none, 0},
      {"frames 1", status, 1},
      {"resume", none, 0},
      {"  frames   2  ", status, 2},
      {"tree", {"ok", "tree"}, 0},
      {"events", {"ok", "events"}, 0},
  };
  // Running total of frames expected so far. The timed rows add up as 3 + 6 + 0 + 2 + 5 + 1 + 1 +
  // 2 = 20, so the last status should read 20/60 s.
  int frames = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    json reply = p.send(c.line);
    frames += c.frames;
    EXPECT_EQ(reply["ok"], true);
    EXPECT_EQ(keysOf(reply), c.keys);
    if (reply.contains("time")) {
      ASSERT_TRUE(reply["time"].is_number());
      EXPECT_NEAR(reply["time"].get<double>(), frames * kFrame, 1e-9);
      EXPECT_TRUE(reply["scene"].is_string() || reply["scene"].is_null());
      EXPECT_TRUE(reply["transition"].is_boolean());
    }
  }
  // The table compared only the keys of these two replies; their types are checked here.
  EXPECT_TRUE(p.send("tree")["tree"].is_object());
  EXPECT_TRUE(p.send("events")["events"].is_array());
  EXPECT_EQ(p.send("quit"), json({{"ok", true}}));
  EXPECT_EQ(p.finish(), 0);
  // Output can be judged complete only after finish(). Anything left over would mean that some
  // command printed more than its one line.
  EXPECT_EQ(p.unreadOutput(), "");
}

TEST(DriverProtocol, MalformedAndUnknownCommandsGetAnErrorAndTheRunGoesOn) {
  TestResources res;
  DriverProcess p(driveArgs(res.path()));
  // Each entry breaks one rule: an unknown or wrongly cased word, too few or too many arguments, a
  // fraction where an integer is due, a negative, hexadecimal or non-finite number, or a doubled
  // sign. 36001 frames and 600.1 s both lie just past ten minutes of play, as 36000 / 60 = 600.
  const char* bad[] = {
      "",
      "   ",
      "jump",
      "FRAMES 1",
      "frames",
      "frames -1",
      "frames 1.5",
      "frames x",
      "frames 1 2",
      "frames 99999999999",
      "wait",
      "wait -1",
      "wait abc",
      "wait 1e300",
      "wait nan",
      "down 1",
      "down 1 2 3 4",
      "down a b",
      "down 1 2 1.5",
      "up 1 inf",
      "tap 1",
      "tap 1 2 3",
      "drag 0 0 1 1",
      "drag 0 0 1 1 -2",
      "drag 0 0 1 1 2.5",
      "accel 1 2",
      "accel 1 2 3 4",
      "back now",
      "pause 1",
      "tree x",
      "events all",
      "screenshot",
      "quit now",
      "frames 0x10",
      "down 1,2 3",
      "frames +-1",
      "wait +-1",
      "down +-1 2",
      "tap 1 ++2",
      "accel +nan 0 1",
      "frames 36001",
      "wait 600.1",
      "drag 0 0 1 1 36001",
  };
  for (const char* line : bad) {
    SCOPED_TRACE(line);
    // Even the blank lines must be answered, or replies would fall out of step with commands.
    json reply = p.send(line);
    EXPECT_EQ(reply["ok"], false);
    EXPECT_EQ(keysOf(reply), std::set<std::string>({"ok", "error"}));
    ASSERT_TRUE(reply["error"].is_string());
    EXPECT_FALSE(reply["error"].get<std::string>().empty());
  }
  // Nothing above advanced time or ended the run.
  json reply = p.send("frames 1");
  EXPECT_EQ(reply["ok"], true);
  EXPECT_NEAR(reply["time"].get<double>(), kFrame, 1e-9);
  EXPECT_EQ(p.send("quit")["ok"], true);
  EXPECT_EQ(p.finish(), 0);
}

TEST(DriverProtocol, TheGameReportsScenesMusicSettingsHostCallsAndLogs) {
  TestResources res;  // empty: every image is missing, which the engine logs and survives
  DriverProcess p(driveArgs(res.path()));
  // Splash for 2 s, then a 1 s fade to the title screen.
  json after = p.send("wait 3.5");
  // The wait ends half a second after the fade does (2 + 1 = 3 s), so the title is already the
  // running scene and no transition is left.
  EXPECT_EQ(after["scene"], "HelloWorld");
  EXPECT_EQ(after["transition"], false);

  json events = p.send("events")["events"];
  ASSERT_TRUE(events.is_array());
  // Times may repeat, since several events can fall in one frame, but they must not go back.
  double last = 0;
  const std::set<std::string> kinds = {"scene", "music", "effect", "host", "userdefault", "log"};
  for (const json& e : events) {
    ASSERT_TRUE(e["t"].is_number()) << e;
    EXPECT_GE(e["t"].get<double>(), last) << "events out of order: " << e;
    last = e["t"].get<double>();
    EXPECT_TRUE(kinds.contains(e.value("kind", ""))) << e;
  }
  EXPECT_TRUE(containsEvent(
      events, {{"kind", "scene"}, {"to", "HelloWorld"}, {"transition", "Fade"}, {"duration", 1.0}}))
      << events;
  EXPECT_TRUE(containsEvent(
      events, {{"kind", "music"}, {"op", "play"}, {"path", "mp3/Begin_sound.mp3"}, {"loop", true}}))
      << events;
  // Only the key is fixed here; any value will do.
  EXPECT_TRUE(containsEvent(events, {{"kind", "userdefault"}, {"key", "blackGround"}}));
  // No music may sound during the splash, which lasts until 2 s.
  for (const json& e : eventsOfKind(events, "music")) EXPECT_GE(e["t"].get<double>(), 2.0) << e;
  EXPECT_FALSE(eventsOfKind(events, "log").empty()) << "the missing images were not logged";
  for (const json& e : eventsOfKind(events, "log")) EXPECT_TRUE(e["text"].is_string());

  // This also means that each later read in this test sees only what happened since the one
  // before.
  EXPECT_EQ(p.send("events")["events"], json::array()) << "events are handed out once";

  // The back key is delivered at the next frame, so a frame has to run before its host call can
  // show. Pause and resume below need none.
  p.send("back");
  p.send("frames 1");
  EXPECT_TRUE(containsEvent(p.send("events")["events"],
                            {{"kind", "host"}, {"call", "exitGame1"}, {"arg", nullptr}}));

  p.send("pause");
  json paused = p.send("events")["events"];
  EXPECT_TRUE(containsEvent(paused, {{"kind", "music"}, {"op", "pause"}}));
  EXPECT_TRUE(containsEvent(paused, {{"kind", "effect"}, {"op", "pauseAll"}}));
  p.send("resume");
  json resumed = p.send("events")["events"];
  // The resume event has to name the track and its loop flag again, not just the operation.
  EXPECT_TRUE(containsEvent(
      resumed,
      {{"kind", "music"}, {"op", "resume"}, {"path", "mp3/Begin_sound.mp3"}, {"loop", true}}))
      << resumed;
  EXPECT_TRUE(containsEvent(resumed, {{"kind", "effect"}, {"op", "resumeAll"}}));
}

// Every node carries every field, typed as tools expect.
void expectNodeShape(const json& node) {
  // The traces of the recursive calls pile up, so a failure deep in the tree prints the classes
  // from the root down to the node at fault.
  SCOPED_TRACE(node.value("class", "?"));
  // The complete list: a field added to the tree's nodes must be added here too, or every node
  // fails.
  const std::set<std::string> fields = {
      "class",   "tag",     "z",     "x",    "y",       "box",   "anchor", "scale",   "rotation",
      "opacity", "visible", "image", "text", "actions", "flipX", "flipY",  "children"};
  EXPECT_EQ(keysOf(node), fields);
  EXPECT_TRUE(node["class"].is_string());
  EXPECT_TRUE(node["tag"].is_null() || node["tag"].is_number_integer());
  EXPECT_TRUE(node["z"].is_number_integer());
  EXPECT_TRUE(node["x"].is_number() && node["y"].is_number());
  EXPECT_TRUE(node["box"].is_array() && node["box"].size() == 4);
  EXPECT_TRUE(node["anchor"].is_array() && node["anchor"].size() == 2);
  EXPECT_TRUE(node["scale"].is_array() && node["scale"].size() == 2);
  EXPECT_TRUE(node["rotation"].is_number());
  EXPECT_TRUE(node["opacity"].is_number_integer());
  EXPECT_TRUE(node["visible"].is_boolean());
  EXPECT_TRUE(node["image"].is_null() || node["image"].is_string());
  EXPECT_TRUE(node["text"].is_null() || node["text"].is_string());
  EXPECT_TRUE(node["actions"].is_number_integer());
  EXPECT_TRUE(node["flipX"].is_boolean() && node["flipY"].is_boolean());
  // On failure this leaves only the current call, before the loop below could walk something that
  // is not an array.
  ASSERT_TRUE(node["children"].is_array());
  for (const json& child : node["children"]) expectNodeShape(child);
}

// Searches depth first, a node before its children, and returns the first match or null. The
// pointer leads into the tree passed in, so that tree must outlive it. A null image never equals a
// string, so nodes without a picture are passed over.
const json* findImage(const json& node, const std::string& image) {
  if (node["image"] == image) return &node;
  for (const json& child : node["children"])
    if (const json* found = findImage(child, image)) return found;
  return nullptr;
}

TEST(DriverProtocol, TreeShowsTheRunningSceneWithEveryField) {
  TestResources res;
  res.addImage("Default-Landscape.png", 200, 100, 0x3366ccff);
  DriverProcess p(driveArgs(res.path()));
  json status = p.send("frames 1");
  json tree = p.send("tree")["tree"];
  expectNodeShape(tree);
  EXPECT_EQ(tree["class"], "Scene");
  EXPECT_EQ(tree["tag"], nullptr);
  ASSERT_FALSE(tree["children"].empty());
  EXPECT_EQ(tree["children"][0]["class"], "Intro");
  EXPECT_EQ(status["scene"], "Intro");

  // The splash picture sits at the centre of the 1136 x 640 visible area.
  const json* splash = findImage(tree, "Default-Landscape.png");
  ASSERT_NE(splash, nullptr) << tree;
  EXPECT_EQ((*splash)["class"], "Sprite");
  EXPECT_EQ((*splash)["x"], 568);
  EXPECT_EQ((*splash)["y"], 320);
  // The box is x, y, width and height. A 200 x 100 picture centred on (568, 320) starts at 568 -
  // 100 = 468 and 320 - 50 = 270.
  EXPECT_EQ((*splash)["box"], json({468, 270, 200, 100}));
  EXPECT_EQ((*splash)["anchor"], json({0.5, 0.5}));
  EXPECT_EQ((*splash)["scale"], json({1, 1}));
  EXPECT_EQ((*splash)["visible"], true);
  EXPECT_EQ((*splash)["opacity"], 255);
  EXPECT_EQ((*splash)["text"], nullptr);
  EXPECT_EQ((*splash)["flipX"], false);
  EXPECT_EQ((*splash)["flipY"], false);
}

// A mirrored sprite says which way it is mirrored; a node that is no sprite never is.
TEST(DriverProtocol, TreeTellsAMirroredSprite) {
  struct Case {
    bool x, y;
  };
  // Flipping one axis alone in two of the cases would expose the two flags being swapped.
  for (Case c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
    auto parent = rex::Node::create();
    auto sprite = rex::Sprite::create();
    sprite->setFlippedX(c.x);
    sprite->setFlippedY(c.y);
    parent->addChild(sprite);
    json tree = rex::describeNodeTree(*parent);
    EXPECT_EQ(tree["flipX"], false);
    EXPECT_EQ(tree["flipY"], false);
    EXPECT_EQ(tree["children"][0]["flipX"], c.x);
    EXPECT_EQ(tree["children"][0]["flipY"], c.y);
  }
}

TEST(DriverProtocol, SameSeedAndCommandsGiveTheSameReplies) {
  TestResources res;
  res.addImage("Default-Landscape.png", 64, 64, 0xffffffff);
  const std::vector<std::string> script = {
      "frames 10",
      "tap 568 320",
      "wait 2.5",
      "tree",
      "events",
      "down 100 500",
      "move 200 400",
      "up 300 300",
      "frames 3",
      "accel 0.3 0 -0.9",
      "drag 900 100 100 600 7",
      "back",
      "frames 2",
      "pause",
      "resume",
      "wait 1",
      "tree",
      "events",
  };
  // Each call starts a new process with the same seed and resource folder, and ends it before
  // returning, so the runs share no state in memory. Replies are kept as text, which makes the
  // comparison exact to the last digit printed.
  auto run = [&] {
    DriverProcess p(driveArgs(res.path(), "42"));
    std::vector<std::string> replies;
    for (const json& r : p.sendAll(script)) replies.push_back(r.dump());
    return replies;
  };
  std::vector<std::string> first = run();
  std::vector<std::string> second = run();
  // Must stop the test on a mismatch, because the loop below indexes both lists by the size of the
  // first.
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << script[i];
}

TEST(DriverProtocol, StandardOutputHoldsOnlyRepliesAndTheEndOfInputEndsTheRun) {
  TestResources res;  // empty, so the engine logs missing images
  // Six lines without a quit: the end of input alone has to end the run with status 0. The unknown
  // command and the impossible screenshot each still count for one reply.
  RunResult r =
      runRexclinic(driveArgs(res.path()),
                   "frames 5\nbogus\ntree\nwait 3\nevents\nscreenshot /nonexistent/x.png\n");
  EXPECT_EQ(r.status, 0);
  std::istringstream lines(r.out);
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) {
    ++count;
    // With exceptions off, a line that is not JSON becomes a discarded value, which is no object,
    // so a stray log line fails the check below instead of throwing.
    json reply = json::parse(line, nullptr, false);
    EXPECT_TRUE(reply.is_object() && reply.contains("ok")) << line;
  }
  EXPECT_EQ(count, 6);
  EXPECT_NE(r.err.find("TEXTURE: cannot load"), std::string::npos) << "logs belong on stderr";
}

// --game starts the run straight in a built mini-game, as its department's button would.
TEST(DriverProtocol, ARunMayStartStraightInAGame) {
  TestResources res;
  RunResult r =
      runRexclinic({"--headless", "--drive", "--game", "NEK_MazeLayer", "--resources", res.path()},
                   "frames 1\nquit\n");
  EXPECT_EQ(r.status, 0) << r.err;
  // Cuts out the first line, the reply to "frames 1"; the reply to quit follows it, and parsing
  // both as one document would throw.
  EXPECT_EQ(json::parse(r.out.substr(0, r.out.find('\n')))["scene"], "NEK_MazeLayer") << r.out;
}

TEST(DriverProtocol, BadCommandLinesExitWithAMessage) {
  // Covers a missing mode, unknown options, options whose value is missing at the end of the line,
  // and values that are malformed or out of range. "nan" and "inf" are listed because common
  // number parsers accept them.
  const std::vector<std::vector<std::string>> cases = {
      {"--headless"},
      {"--headless", "--fly"},
      {"--headless", "--drive", "--bogus"},
      {"--headless", "--drive", "--size", "0x640"},
      {"--headless", "--drive", "--size", "wide"},
      {"--headless", "--drive", "--seed", "-3"},
      {"--headless", "--drive", "--lang", "1"},
      {"--headless", "--drive", "--resources"},
      {"--headless", "--monkey", "10", "--hang-seconds", "nan"},
      {"--headless", "--monkey", "10", "--hang-seconds", "inf"},
      {"--headless", "--monkey", "10", "--hang-seconds", "+-1"},
      {"--headless", "--autoplay", "--time-limit", "inf"},
      {"--headless", "--autoplay", "--time-limit", "nan"},
      {"--headless", "--drive", "--game"},
      {"--headless", "--drive", "--game", "NoSuchLayer"},
      {"--headless", "--drive", "--game", "HelloWorld"},  // a screen, not a mini-game
      {"--headless", "--drive", "--profile"},
      {"--profile", "/tmp/x.json"},  // the window has no profiler
  };
  for (const auto& args : cases) {
    std::string joined;
    for (const auto& a : args) joined += a + " ";
    SCOPED_TRACE(joined);
    // A valid command is waiting on the input, so the empty output checked below shows that it was
    // never answered.
    RunResult r = runRexclinic(args, "frames 1\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("rexclinic:"), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace rex::test
