// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the driver's command parser, as a tool or a person typing on its
// standard input would: every line is a command or an error, and an error message quotes the
// line only in short.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "headless/DriverCommand.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view line(reinterpret_cast<const char*>(data), size);
  auto parsed = rex::parseDriverCommand(line);
  if (auto* error = std::get_if<std::string>(&parsed)) {
    if (error->empty() || error->size() > 200) __builtin_trap();
    return 0;
  }
  const auto& command = std::get<rex::DriverCommand>(parsed);
  using Kind = rex::DriverCommand::Kind;
  bool counted = command.kind == Kind::Frames || command.kind == Kind::Drag;
  if (counted && (command.count < 0 || command.count > rex::kMaxFramesPerCommand)) __builtin_trap();
  if (command.kind == Kind::Wait &&
      rex::framesForSeconds(command.args[0]) > rex::kMaxFramesPerCommand)
    __builtin_trap();
  return 0;
}
