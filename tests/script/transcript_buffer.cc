// TranscriptBuffer: the driver's transcript, written to standard output line by line as it grows.
#include "transcript_buffer.h"

#include <string.h>

#include <string_view>

namespace qorm::script {
namespace {

// What is pending is written once this much has gathered.
constexpr std::size_t kChunk = 1 << 16;

// Paths inside the transcript are written relative to the script's directory, so that golden
// files do not depend on where the tree is checked out.
std::string relative_paths(std::string text, const std::filesystem::path& dir) {
  std::string up;
  for (std::filesystem::path p = dir; p.has_relative_path(); p = p.parent_path(), up += "../") {
    const std::string prefix = p.string() + "/";
    for (std::size_t at = text.find(prefix); at != std::string::npos;
         at = text.find(prefix, at + up.size()))
      text.replace(at, prefix.size(), up);
  }
  return text;
}

}  // namespace

TranscriptBuffer::TranscriptBuffer(std::ostream& sink, const std::filesystem::path& dir)
    : sink_(sink), dir_(dir) {
  for (std::filesystem::path p = dir; p.has_relative_path(); p = p.parent_path())
    top_ = p.string() + "/";
}

void TranscriptBuffer::drop_held() {
  pending_.clear();
  lines_end_ = 0;
  searched_ = 0;
}

void TranscriptBuffer::pass_through() {
  passing_ = true;
  write_out(last_line_end());
}

void TranscriptBuffer::finish() {
  write_out(pending_.size());
  sink_.flush();
}

TranscriptBuffer::int_type TranscriptBuffer::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  const char ch = traits_type::to_char_type(c);
  append(std::string_view(&ch, 1));
  return c;
}

std::streamsize TranscriptBuffer::xsputn(const char* s, std::streamsize n) {
  append(std::string_view(s, static_cast<std::size_t>(n)));
  return n;
}

void TranscriptBuffer::append(std::string_view text) {
  pending_ += text;
  if (passing_ && pending_.size() >= kChunk) write_out(last_line_end());
}

// Only the text not yet searched is searched for a line end, once a chunk has gathered, so that
// neither many short pieces nor a line of megabytes written in many small pieces is searched
// twice.
std::size_t TranscriptBuffer::last_line_end() {
  const void* lf = memrchr(pending_.data() + searched_, '\n', pending_.size() - searched_);
  if (lf != nullptr)
    lines_end_ = static_cast<std::size_t>(static_cast<const char*>(lf) - pending_.data()) + 1;
  searched_ = pending_.size();
  return lines_end_;
}

// A path never spans a line feed, so whole lines are rewritten as the whole text would be. Every
// path under the directory starts with its first component, so text without that is written as
// it stands.
void TranscriptBuffer::write_out(std::size_t end) {
  if (end == 0) return;
  const std::string_view lines(pending_.data(), end);
  if (lines.find(top_) == std::string_view::npos)
    sink_ << lines;
  else
    sink_ << relative_paths(std::string(lines), dir_);
  pending_.erase(0, end);
  lines_end_ = 0;
  searched_ = pending_.size();
}

}  // namespace qorm::script
