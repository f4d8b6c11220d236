// TranscriptBuffer: the driver's transcript, written to standard output line by line as it grows.
#include "transcript_buffer.h"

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
    : sink_(sink), dir_(dir) {}

void TranscriptBuffer::pass_through() {
  passing_ = true;
  write_out(false);
}

void TranscriptBuffer::finish() {
  write_out(true);
  sink_.flush();
}

TranscriptBuffer::int_type TranscriptBuffer::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  pending_ += traits_type::to_char_type(c);
  if (passing_ && pending_.size() >= kChunk) write_out(false);
  return c;
}

std::streamsize TranscriptBuffer::xsputn(const char* s, std::streamsize n) {
  pending_.append(s, static_cast<std::size_t>(n));
  if (passing_ && pending_.size() >= kChunk) write_out(false);
  return n;
}

// A path never spans a line feed, so whole lines are rewritten as the whole text would be.
void TranscriptBuffer::write_out(bool all) {
  const std::size_t end = all ? pending_.size() : pending_.rfind('\n') + 1;
  if (end == 0 || end > pending_.size()) return;
  sink_ << relative_paths(pending_.substr(0, end), dir_);
  pending_.erase(0, end);
}

}  // namespace qorm::script
