// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Log.h"
#include "render/DrawList.h"
#include "render/Texture2D.h"

namespace rex {
namespace {

// A frame written as a string: 'a'/'b' a quad of texture a or b, '0' a solid quad, '(' begin
// offscreen, ')' end offscreen. Expected: the commands as the renderer will see them.
struct Case {
  const char* frame;
  const char* commands;  // Quads as texture letter + count, sections as ( and )
  size_t drawCalls;
};

std::string describe(const DrawList& list, Texture2D* a, Texture2D* b) {
  std::string s;
  for (auto& c : list.commands()) {
    switch (c.kind) {
      case DrawCommand::Kind::Quads:
        s += c.texture == a ? 'a' : c.texture == b ? 'b' : '0';
        s += std::to_string(c.count);
        break;
      case DrawCommand::Kind::BeginOffscreen:
        s += '(';
        break;
      case DrawCommand::Kind::EndOffscreen:
        s += ')';
        break;
    }
  }
  return s;
}

TEST(DrawList, JoinsSameTextureRunsAndBracketsSections) {
  auto a = Texture2D::createWithPixels(1, 1, {255, 0, 0, 255}, "a");
  auto b = Texture2D::createWithPixels(1, 1, {0, 255, 0, 255}, "b");
  const Case cases[] = {
      {"", "", 0},
      {"aaa", "a3", 1},
      {"aabba", "a2b2a1", 3},
      {"00a00", "02a102", 3},
      {"a(aa)a", "a1(a2)a1", 4},            // a section breaks a run and costs its composite
      {"a()a", "a2", 1},                    // an empty section is dropped
      {"a(b(a)(()))b", "a1(b1(a1))b1", 6},  // nested, with empty inner sections
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    DrawList list;
    size_t quads = 0;
    for (const char* p = c.frame; *p; ++p) {
      Quad q{};
      q.bl.x = float(quads);  // tells the quads apart
      switch (*p) {
        case 'a':
          list.addQuad(a.get(), q), ++quads;
          break;
        case 'b':
          list.addQuad(b.get(), q), ++quads;
          break;
        case '0':
          list.addQuad(nullptr, q), ++quads;
          break;
        case '(':
          list.beginOffscreen();
          break;
        case ')':
          list.endOffscreen(128);
          break;
      }
    }
    EXPECT_EQ(describe(list, a.get(), b.get()), c.commands);
    EXPECT_EQ(list.drawCallCount(), c.drawCalls);
    ASSERT_EQ(list.quadCount(), quads);
    // Quads stay in the order they were added, and each command covers its own slice of them.
    size_t next = 0;
    for (auto& cmd : list.commands()) {
      if (cmd.kind != DrawCommand::Kind::Quads) continue;
      EXPECT_EQ(cmd.first, next);
      next += cmd.count;
    }
    EXPECT_EQ(next, quads);
    for (size_t i = 0; i < quads; ++i) EXPECT_EQ(list.quads()[i].bl.x, float(i));
  }
}

TEST(DrawList, UnmatchedEndIsLoggedAndClearStartsAFreshFrame) {
  std::vector<std::string> lines;
  setLogSink([&](const std::string& l) { lines.push_back(l); });
  setLogToStderr(false);
  DrawList list;
  list.endOffscreen(255);
  EXPECT_EQ(lines.size(), 1u);
  EXPECT_TRUE(list.commands().empty());

  list.beginOffscreen();
  list.addQuad(nullptr, Quad{});
  EXPECT_EQ(list.openOffscreenSections(), 1);
  list.clear();
  EXPECT_EQ(list.openOffscreenSections(), 0);
  EXPECT_EQ(list.quadCount(), 0u);
  EXPECT_EQ(list.drawCallCount(), 0u);
  setLogSink(nullptr);
  setLogToStderr(true);
}

}  // namespace
}  // namespace rex
