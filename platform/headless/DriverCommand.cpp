// SPDX-License-Identifier: MIT
#include "headless/DriverCommand.h"

#include "headless/NumberText.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <vector>

namespace rex {

namespace {

using Kind = DriverCommand::Kind;

// How a command's arguments read: `decimals` numbers, then an integer (required or optional),
// or the rest of the line as a path.
enum class Tail { None, Count, OptionalId, Path };

// One row of the command table: the word, how many decimals follow it, and what may come after
// them. `decimals` must stay at or below 4, the length of DriverCommand::args, because
// parseArguments stores each number by index without a bound check.
struct Syntax {
  std::string_view name;
  Kind kind;
  int decimals;
  Tail tail;
  std::string_view usage;
};

// Names are compared exactly and case matters, so "Quit" is unknown. A new command needs a Kind
// and a row here; parseArguments reads the rest from the row.
constexpr Syntax kSyntax[] = {
    {"frames", Kind::Frames, 0, Tail::Count, "frames N"},
    {"wait", Kind::Wait, 1, Tail::None, "wait S"},
    {"down", Kind::Down, 2, Tail::OptionalId, "down X Y [ID]"},
    {"move", Kind::Move, 2, Tail::OptionalId, "move X Y [ID]"},
    {"up", Kind::Up, 2, Tail::OptionalId, "up X Y [ID]"},
    {"cancel", Kind::Cancel, 2, Tail::OptionalId, "cancel X Y [ID]"},
    {"tap", Kind::Tap, 2, Tail::None, "tap X Y"},
    {"drag", Kind::Drag, 4, Tail::Count, "drag X1 Y1 X2 Y2 N"},
    {"back", Kind::Back, 0, Tail::None, "back"},
    {"accel", Kind::Accel, 3, Tail::None, "accel X Y Z"},
    {"pause", Kind::Pause, 0, Tail::None, "pause"},
    {"resume", Kind::Resume, 0, Tail::None, "resume"},
    {"tree", Kind::Tree, 0, Tail::None, "tree"},
    {"events", Kind::Events, 0, Tail::None, "events"},
    {"screenshot", Kind::Screenshot, 0, Tail::Path, "screenshot PATH"},
    {"selfplay", Kind::SelfPlay, 0, Tail::None, "selfplay"},
    {"quit", Kind::Quit, 0, Tail::None, "quit"},
};

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Splits off the first word; `rest` keeps what follows it, trimmed.
std::string_view firstWord(std::string_view s, std::string_view& rest) {
  size_t end = 0;
  while (end < s.size() && !isSpace(s[end])) ++end;
  // Trimming here lets words() loop: the remainder is either empty or starts with a word, so a run
  // of spaces yields no empty words.
  rest = trim(s.substr(end));
  return s.substr(0, end);
}

std::vector<std::string_view> words(std::string_view s) {
  // The pieces are views into the caller's line and must not outlive it.
  std::vector<std::string_view> out;
  std::string_view rest;
  while (!s.empty()) {
    out.push_back(firstWord(s, rest));
    s = rest;
  }
  return out;
}

// A word of the line, as an error message shows it: never more than a short prefix.
std::string quoted(std::string_view w) {
  constexpr size_t kShown = 32;
  if (w.size() <= kShown) return "\"" + std::string(w) + "\"";
  return "\"" + std::string(w.substr(0, kShown)) + "...\"";
}

std::string usageError(const Syntax& s, const std::string& why) {
  return why + " (usage: " + std::string(s.usage) + ")";
}

std::variant<DriverCommand, std::string> parseArguments(const Syntax& s, std::string_view rest) {
  DriverCommand cmd;
  cmd.kind = s.kind;
  if (s.tail == Tail::Path) {
    if (rest.empty()) return usageError(s, "missing path");
    // A C file call would stop at the NUL and use a shorter path than the one given.
    if (rest.find('\0') != std::string_view::npos) return usageError(s, "a NUL byte in the path");
    // The path is the rest of the line as it stands, so inner spaces survive: "screenshot my
    // shot.png" gives "my shot.png".
    cmd.path = std::string(rest);
    return cmd;
  }
  std::vector<std::string_view> w = words(rest);
  // The bounds on the word count follow from the row: "drag" needs exactly 4 + 1 = 5 words, "down"
  // takes 2 or 3, "back" none.
  size_t most = s.decimals + (s.tail == Tail::None ? 0 : 1);
  size_t least = s.decimals + (s.tail == Tail::Count ? 1 : 0);
  if (w.size() < least) return usageError(s, "missing argument");
  if (w.size() > most) return usageError(s, "too many arguments");
  for (int i = 0; i < s.decimals; ++i) {
    if (!parseNumberText(w[i], cmd.args[i])) return usageError(s, "not a number: " + quoted(w[i]));
  }
  // False when an optional id is left out; cmd.count then keeps its default, so the touch id is 0.
  if (w.size() > static_cast<size_t>(s.decimals)) {
    std::string_view last = w[s.decimals];
    if (!parseNumberText(last, cmd.count)) return usageError(s, "not an integer: " + quoted(last));
    // The limits hold for counts alone: a touch id may be negative or large, and a count of 0
    // passes.
    if (s.tail == Tail::Count && cmd.count < 0)
      return usageError(s, "negative count: " + std::to_string(cmd.count));
    if (s.tail == Tail::Count && cmd.count > kMaxFramesPerCommand)
      return usageError(s, "more than " + std::to_string(kMaxFramesPerCommand) + " frames");
  }
  if (s.kind == Kind::Wait) {
    if (cmd.args[0] < 0) return usageError(s, "negative time");
    // Checked as a double, before framesForSeconds casts to int, where a value out of range would
    // be undefined. 600 s gives 36000 frames and passes; 601 s does not.
    if (cmd.args[0] * 60 > kMaxFramesPerCommand)
      return usageError(s, "more than " + std::to_string(kMaxFramesPerCommand / 60) + " s");
  }
  return cmd;
}

}  // namespace

// A part of a frame counts as a whole one: 0.11 s is 6.6 frames and gives 7, while 0 s gives 0.
// The result must fit an int, which parseArguments ensures for parsed "wait" lines.
int framesForSeconds(double seconds) {
  // Seconds such as 0.1 are not exact in binary; a millionth of a frame is rounding, not time.
  return static_cast<int>(std::ceil(seconds * 60 - 1e-6));
}

std::variant<DriverCommand, std::string> parseDriverCommand(std::string_view line) {
  // This also drops the line ending, so "quit\r\n" reads as "quit" and a blank line counts as
  // empty.
  line = trim(line);
  if (line.empty()) return std::string("empty command");
  std::string_view rest;
  std::string_view name = firstWord(line, rest);
  for (const Syntax& s : kSyntax) {
    if (s.name == name) return parseArguments(s, rest);
  }
  return "unknown command: " + quoted(name);
}

}  // namespace rex
