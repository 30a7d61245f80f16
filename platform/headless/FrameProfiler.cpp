// SPDX-License-Identifier: MIT
#include "headless/FrameProfiler.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "headless/JsonFile.h"

namespace rex {

namespace {

// The value below which a share p of the values lies (nearest rank).
double percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  // The rank counts from 1. Of ten values, p = 0.5 gives rank 5, the fifth smallest, and p = 0.99
  // gives 9.9, rounded up to 10, the largest; with few frames p99 therefore equals the maximum.
  size_t rank = size_t(std::ceil(p * double(values.size())));
  // The clamp makes p = 0 pick the smallest value and keeps the index inside the vector.
  size_t index = std::clamp<size_t>(rank, 1, values.size()) - 1;
  // Puts just the wanted value in its sorted place, which is cheaper than a full sort. It reorders
  // the vector, hence the parameter by value: the sections keep their frames in order.
  std::nth_element(values.begin(), values.begin() + ptrdiff_t(index), values.end());
  return values[index];
}

double largest(const std::vector<double>& values) {
  return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

// Milliseconds rounded to microseconds, so the files stay readable.
double ms(double v) {
  return std::round(v * 1000) / 1000;
}

nlohmann::json spread(const std::vector<double>& values) {
  return {{"p50", ms(percentile(values, 0.5))},
          {"p99", ms(percentile(values, 0.99))},
          {"max", ms(largest(values))}};
}

double megabytes(size_t bytes) {
  return double(bytes) / double(1 << 20);
}

}  // namespace

// Consecutive frames mostly share a place, so the last section is tried before the search. Coming
// back to an earlier place continues its old section: A, B, A makes two sections, not three. The
// reference holds until the next section is appended, which may move them all.
FrameProfiler::Section& FrameProfiler::sectionFor(const std::string& where) {
  if (current_ < sections_.size() && sections_[current_].where == where) return sections_[current_];
  auto it = std::find_if(sections_.begin(), sections_.end(),
                         [&](const Section& s) { return s.where == where; });
  // With no match this is the old size, which is exactly the index the section appended below
  // receives.
  current_ = size_t(it - sections_.begin());
  if (it == sections_.end()) {
    sections_.push_back({});
    sections_.back().where = where;
  }
  return sections_[current_];
}

void FrameProfiler::add(FrameSample sample) {
  Section& s = sectionFor(sample.where);
  // The times are kept frame by frame because percentiles need every value; the other figures are
  // reduced at once to a sum, a count or a maximum.
  s.total.push_back(sample.totalMs());
  s.logic.push_back(sample.logicMs);
  s.drawList.push_back(sample.drawListMs);
  s.gl.push_back(sample.glMs);
  s.finish.push_back(sample.finishMs);
  s.decodeMs += sample.decodeMs;
  s.held += sample.held ? 1 : 0;
  s.drawCallsMax = std::max(s.drawCallsMax, sample.drawCalls);
  s.texturesMax = std::max(s.texturesMax, sample.textures);
  s.textureBytesMax = std::max(s.textureBytesMax, sample.textureBytes);
  textureBytesPeak_ = std::max(textureBytesPeak_, sample.textureBytes);
  // The first frame is taken even if it cost 0 ms, and among equals the earliest stays. The sample
  // is moved from here, so anything that reads it must come before.
  if (frames_ == 0 || sample.totalMs() > worst_.totalMs()) worst_ = std::move(sample);
  ++frames_;
}

// The time goes to the section of the frame added last, so call this after add() for that frame.
// Before the first frame there is no section and the time is dropped.
void FrameProfiler::addWorkerDecode(double decodeMs) {
  if (current_ < sections_.size()) sections_[current_].workerDecodeMs += decodeMs;
}

std::string FrameProfiler::worstFrameWhere() const {
  // Without this the default sample would read as a real frame at 0.00 s.
  if (frames_ == 0) return "";
  char at[32];
  std::snprintf(at, sizeof at, " at %.2f s", worst_.time);
  return worst_.where + at;
}

nlohmann::json FrameProfiler::toJson() const {
  nlohmann::json sections = nlohmann::json::array();
  // Each part gets its own percentiles, possibly from different frames, so the p99 values of the
  // parts need not add up to the p99 of the whole frame.
  for (const Section& s : sections_) {
    sections.push_back({{"where", s.where},
                        {"frames", s.total.size()},
                        {"frames_held", s.held},
                        {"frame_ms", spread(s.total)},
                        {"logic_ms", spread(s.logic)},
                        {"draw_list_ms", spread(s.drawList)},
                        {"gl_ms", spread(s.gl)},
                        {"finish_ms", spread(s.finish)},
                        {"draw_calls_max", s.drawCallsMax},
                        {"textures_alive_max", s.texturesMax},
                        {"texture_bytes_max", s.textureBytesMax},
                        {"decode_ms_frame_thread", ms(s.decodeMs)},
                        {"decode_ms_worker", ms(s.workerDecodeMs)}});
  }
  return {{"worst_frame_ms", ms(worstFrameMs())},
          {"worst_frame_where", worstFrameWhere()},
          {"texture_bytes_peak", textureBytesPeak_},
          {"frames", frames_},
          {"sections", sections}};
}

std::string FrameProfiler::table() const {
  std::string out;
  char line[512];
  // The column widths here and in the row format below must change together.
  std::snprintf(line, sizeof line, "%-52s %6s %4s %7s %7s %7s %6s %6s %6s %6s %5s %4s %6s %8s\n",
                "where", "frames", "held", "p50", "p99", "max", "logic", "list", "gl", "finish",
                "calls", "tex", "MB", "decode");
  out += line;
  for (const Section& s : sections_) {
    // "%-52.52s" both pads and cuts the name to 52 characters, so a long transition label cannot
    // push the columns out of line.
    std::snprintf(
        line, sizeof line,
        "%-52.52s %6zu %4zu %7.2f %7.2f %7.2f %6.2f %6.2f %6.2f %6.2f %5zu %4zu %6.1f %8.1f\n",
        s.where.c_str(), s.total.size(), s.held, percentile(s.total, 0.5),
        percentile(s.total, 0.99), largest(s.total), percentile(s.logic, 0.99),
        percentile(s.drawList, 0.99), percentile(s.gl, 0.99), percentile(s.finish, 0.99),
        s.drawCallsMax, s.texturesMax, megabytes(s.textureBytesMax), s.decodeMs);
    out += line;
  }
  // The percentage is measured against 1000 / 60 ms: a worst frame of 33.3 ms shows as 200 %.
  std::snprintf(line, sizeof line,
                "worst frame %.2f ms (%.0f %% of a 16.7 ms frame), %s; texture memory at peak "
                "%.1f MB; %zu frames\n",
                worstFrameMs(), worstFrameMs() / (1000.0 / 60) * 100, worstFrameWhere().c_str(),
                megabytes(textureBytesPeak_), frames_);
  out += line;
  out +=
      "(held: frames that kept the last one, a picture not being ready; p50/p99/max: whole frame; "
      "logic, list, gl, finish: p99; MB: texture memory at most; "
      "decode: ms spent decoding images on the frame thread)\n";
  return out;
}

bool FrameProfiler::write(const std::string& path, std::string* error) const {
  return writeJsonFile(path, toJson(), error);
}

}  // namespace rex
