// TranscriptBuffer: the driver's transcript, written to standard output line by line as it grows.
#pragma once

#include <filesystem>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace qorm::script {

// Holds what is written until pass_through(), so that the start-up can still be dropped, then
// writes whole lines to `sink` as they come, with the run's directory and its parents written as
// relative paths. A consultation of a large base writes tens of megabytes of transcript: written
// as it comes, it is never held twice. finish() writes the last, unfinished line.
class TranscriptBuffer : public std::streambuf {
 public:
  TranscriptBuffer(std::ostream& sink, const std::filesystem::path& dir);

  void drop_held();
  void pass_through();
  void finish();

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;

 private:
  void append(std::string_view text);
  std::size_t last_line_end();
  // Writes what is pending up to `end` (a line's end, or the end of all).
  void write_out(std::size_t end);

  std::ostream& sink_;
  std::filesystem::path dir_;
  std::string top_;  // the first directory of dir_'s path, as "/top/"
  std::string pending_;
  std::size_t lines_end_ = 0;  // the end of the last whole line pending, as last searched
  std::size_t searched_ = 0;   // how much of pending_ has been searched for line ends
  bool passing_ = false;
};

}  // namespace qorm::script
