// Every way a user's file is read refuses what is no regular file, unopened, and what is larger
// than the memory left. A read that waits would hang: ctest's timeout ends such a run.
#include "platform/file_opening.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/file_bytes.h"
#include "platform/files.h"
#include "platform/sound.h"
#include "testing/special_files.h"
#include "testing/temp_dir.h"

namespace qorm::platform {
namespace {
namespace fs = std::filesystem;

// One way of reading a file: the reason it gives when it refuses the file, "" when it reads it.
struct Reader {
  const char* name;
  std::function<std::string(const std::string& path)> refusal;
};

const std::vector<Reader>& readers() {
  static const std::vector<Reader> all{
      {"read_text_file",
       [](const std::string& path) {
         FileError why;
         return read_text_file(path, &why) ? std::string() : why.text;
       }},
      {"read_file_bytes",
       [](const std::string& path) {
         FileError why;
         return read_file_bytes(path, &why) ? std::string() : why.text;
       }},
      {"unreadable",
       [](const std::string& path) {
         const std::optional<FileError> why = unreadable(path);
         return why ? why->text : std::string();
       }},
      {"wave_file_fault",
       [](const std::string& path) { return wave_file_fault(path).value_or(""); }},
  };
  return all;
}

// What a reader says of a file it refuses for `reason`.
std::string expected(const Reader& reader, const std::string& reason) {
  return std::string(reader.name) == "wave_file_fault" ? "The file cannot be read: " + reason + "."
                                                       : reason;
}

void expect_every_reader_refuses(const std::string& path, const std::string& reason) {
  for (const Reader& reader : readers())
    EXPECT_EQ(reader.refusal(path), expected(reader, reason)) << reader.name << " of " << path;
}

TEST(Reading, WhatIsNoRegularFileIsRefusedUnopened) {
  testing::TempDir dir;
  const fs::path fifo = dir.path() / "RUpipe.AUB";
  ASSERT_TRUE(testing::make_named_pipe(fifo));
  ASSERT_TRUE(testing::make_socket(dir.path() / "sock.txt"));
  fs::create_directories(dir.path() / "folder.abs");
  const struct {
    std::string path;
    std::string reason;
  } cases[] = {
      {fifo.string(), "It is not a regular file"},
      {(dir.path() / "sock.txt").string(), "It is not a regular file"},
      {"/dev/zero", "It is not a regular file"},  // never ends
      {(dir.path() / "folder.abs").string(), std::strerror(EISDIR)},
      {(dir.path() / "missing.txt").string(), std::strerror(ENOENT)},
  };
  for (const auto& c : cases) expect_every_reader_refuses(c.path, c.reason);
  EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST(Reading, APrivateDeviceNodeIsRefusedUnopened) {
  testing::TempDir dir;
  // A node of the zero device, which never ends, in the test's own folder.
  const fs::path zero = dir.path() / "zero.wav";
  if (!testing::make_zero_device(zero))
    GTEST_SKIP() << "no device node can be made here: " << std::strerror(errno);
  expect_every_reader_refuses(zero.string(), "It is not a regular file");
}

// A child whose address space leaves 64 MiB finds a sparse file of 1 GiB too large to read and
// says so, rather than running out of memory; a small file it still reads.
TEST(Reading, AFileLargerThanTheMemoryLeftIsRefused) {
  testing::TempDir dir;
  const fs::path large = dir.path() / "RUlarge.AUB";
  std::ofstream(large).close();
  fs::resize_file(large, std::uint64_t{1} << 30);
  const std::string small = dir.write("RUsmall.AUB", "rule\r\n").string();
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::ifstream statm("/proc/self/statm");
    std::uint64_t pages = 0;
    statm >> pages;
    const rlimit limit{pages * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE)) + (64u << 20),
                       RLIM_INFINITY};
    if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(2);
    for (std::size_t i = 0; i < readers().size(); ++i) {
      const Reader& reader = readers()[i];
      if (reader.refusal(large.string()) !=
          expected(reader, "It is larger than the memory the program may still take"))
        _exit(10 + static_cast<int>(i));
    }
    _exit(read_text_file(small) == "rule\n" ? 0 : 3);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "10 and more: the reader of that number read it";
}

}  // namespace
}  // namespace qorm::platform
