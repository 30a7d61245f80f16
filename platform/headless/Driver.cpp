// SPDX-License-Identifier: MIT
#include "headless/Driver.h"

#include <istream>
#include <ostream>

#include "headless/DriverCommand.h"
#include "headless/HeadlessHost.h"

namespace rex {

namespace {
// Turns text lines into calls on the host and the outcome into JSON. run() takes one line at a
// time, hands it to execute() unless it was too long, and writes the reply before reading the
// next. Every reply carries "ok", and a failed command adds "error" without ending the loop.
nlohmann::json ok() {
  return {{"ok", true}};
}

nlohmann::json okWith(nlohmann::json fields) {
  fields["ok"] = true;
  return fields;
}

nlohmann::json failure(const std::string& error) {
  return {{"ok", false}, {"error", error}};
}

// End means that no byte was left. After TooLong, the line still holds the start that was kept,
// for the error reply.
enum class LineRead { Line, TooLong, End };

// One line without its end, at most kMaxDriverLineBytes of it kept; the rest of a longer line is
// read and dropped, so that no line costs more memory than that.
LineRead readLine(std::istream& in, std::string& line) {
  line.clear();
  // Reading the buffer directly leaves the stream's own state flags alone, so callers must go by
  // the returned LineRead.
  std::streambuf* buf = in.rdbuf();
  bool any = false, tooLong = false;
  for (int c; (c = buf->sbumpc()) != std::char_traits<char>::eof();) {
    any = true;
    if (c == '\n') break;
    // A line of exactly kMaxDriverLineBytes still passes; one byte more makes it TooLong.
    if (line.size() < kMaxDriverLineBytes)
      line.push_back(char(c));
    else
      tooLong = true;
  }
  // An empty line has set `any` through its newline and counts as a Line, as does a last line
  // without a newline.
  if (!any) return LineRead::End;
  return tooLong ? LineRead::TooLong : LineRead::Line;
}

nlohmann::json tooLong(const std::string& start) {
  constexpr size_t kShown = 32;
  return failure("line longer than " + std::to_string(kMaxDriverLineBytes) + " bytes: \"" +
                 start.substr(0, kShown) + "...\"");
}

// `first` is the index of x, with y right after it: a drag starts at args 0 and 1 and ends at args
// 2 and 3.
Vec2 point(const DriverCommand& c, int first = 0) {
  return {static_cast<float>(c.args[first]), static_cast<float>(c.args[first + 1])};
}
}  // namespace

nlohmann::json Driver::execute(const std::string& line) {
  auto parsed = parseDriverCommand(line);
  if (auto* error = std::get_if<std::string>(&parsed)) return failure(*error);
  const DriverCommand& c = std::get<DriverCommand>(parsed);
  using Kind = DriverCommand::Kind;
  switch (c.kind) {
    case Kind::Frames:
      host_.frames(c.count);
      return okWith(host_.status());
    case Kind::Wait:
      host_.wait(c.args[0]);
      return okWith(host_.status());
    case Kind::Down:
      host_.touchDown(point(c), c.count);
      return ok();
    case Kind::Move:
      host_.touchMove(point(c), c.count);
      return ok();
    case Kind::Up:
      host_.touchUp(point(c), c.count);
      return ok();
    case Kind::Cancel:
      host_.touchCancel(point(c), c.count);
      return ok();
    case Kind::Tap:
      host_.tap(point(c));
      return okWith(host_.status());
    case Kind::Drag:
      host_.drag(point(c), point(c, 2), c.count);
      return okWith(host_.status());
    case Kind::Back:
      host_.back();
      return ok();
    case Kind::Accel:
      host_.accel(static_cast<float>(c.args[0]), static_cast<float>(c.args[1]),
                  static_cast<float>(c.args[2]));
      return ok();
    case Kind::Pause:
      host_.pause();
      return ok();
    case Kind::Resume:
      host_.resume();
      return ok();
    case Kind::Tree:
      return okWith({{"tree", host_.tree()}});
    case Kind::Events:
      return okWith({{"events", host_.events()}});
    case Kind::Screenshot: {
      std::string error;
      if (!host_.screenshot(c.path, &error)) return failure(error);
      return okWith({{"path", c.path}});
    }
    case Kind::SelfPlay: {
      // Stands as the reason when no starter was given; a starter that fails can replace it with
      // its own.
      std::string error = "self-play is not available in this runner";
      if (!selfPlay_ || !selfPlay_(error)) return failure(error);
      return ok();
    }
    case Kind::Quit:
      quit_ = true;
      return ok();
  }
  return failure("unhandled command");
}

void Driver::run(std::istream& in, std::ostream& out) {
  std::string line;
  // quit_ is tested before the read, since another read could block on input after "quit" was
  // answered.
  for (LineRead r; !quit_ && (r = readLine(in, line)) != LineRead::End;) {
    out << serialize(r == LineRead::TooLong ? tooLong(line) : execute(line)) << '\n';
    // A caller that waits for each reply before sending its next command would hang on a buffered
    // one.
    out.flush();
  }
}

std::string Driver::serialize(const nlohmann::json& reply) {
  // An indent of -1 keeps the reply on one line, and newlines inside strings are escaped. The
  // replace handler matters because errors can quote raw input, and tooLong() may cut a character
  // in half at byte 32.
  return reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace rex
