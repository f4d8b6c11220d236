// Every way a user's file is read refuses what is no regular file, unopened, and what is larger
// than the memory left. A read that waits would hang: ctest's timeout ends such a run.
#include "platform/file_opening.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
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
#include "testing/address_space.h"
#include "testing/forked_child.h"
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

constexpr const char* kLargerThanMemory = "It is larger than the memory the program may still take";

// A child whose address space leaves 64 MiB finds a sparse file of 1 GiB too large to read and
// says so, rather than running out of memory; a small file it still reads.
TEST(Reading, AFileLargerThanTheMemoryLeftIsRefused) {
  testing::TempDir dir;
  const fs::path large = dir.path() / "RUlarge.AUB";
  std::ofstream(large).close();
  fs::resize_file(large, std::uint64_t{1} << 30);
  const std::string small = dir.write("RUsmall.AUB", "rule\r\n").string();
  EXPECT_EQ(testing::in_child([&]() -> std::string {
              if (!testing::leave_to_map(64u << 20)) return "no address-space limit";
              std::string wrong;
              for (const Reader& reader : readers())
                if (reader.refusal(large.string()) != expected(reader, kLargerThanMemory))
                  wrong += std::string(reader.name) + " read it; ";
              if (read_text_file(small) != "rule\n") wrong += "the small file was not read";
              return wrong;
            }),
            "");
}

// A file that says it is empty but gives bytes without end, as the page map of a process does
// (eight bytes for each page of its address space), is read only as far as the memory left
// allows and then refused as larger than that, by every reader; the short files of /proc and
// /sys that say they are empty or of one page are read whole as before. Not under the address
// sanitizer: it keeps records of its own for each allocation, which need memory the read may
// already have taken, so the child may end in the sanitizer whatever the reader does.
TEST(Reading, AFileThatNeverEndsIsReadOnlyAsFarAsTheMemoryLeft) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's own records need memory the read may take";
#endif
  const struct {
    const char* path;
    const char* begins;
  } short_files[] = {
      {"/proc/self/status", "Name:"},
      {"/proc/self/limits", "Limit"},
      {"/sys/kernel/mm/transparent_hugepage/enabled", ""},
  };
  EXPECT_EQ(testing::in_child([&]() -> std::string {
              if (!testing::leave_to_map(64u << 20)) return "no address-space limit";
              std::string wrong;
              for (const Reader& reader : readers()) {
                if (std::string(reader.name) == "unreadable") continue;  // reads nothing
                const std::string refusal = reader.refusal("/proc/self/pagemap");
                if (refusal != expected(reader, kLargerThanMemory))
                  wrong += std::string(reader.name) + " of the page map: \"" + refusal + "\"; ";
              }
              for (const auto& f : short_files) {
                if (!fs::exists(f.path)) continue;
                // Read twice, each time whole: a line of the status may change in between.
                const std::optional<std::string> text = read_text_file(f.path);
                const std::optional<FileBytes> bytes = read_file_bytes(f.path);
                for (const std::string_view read :
                     {text ? std::string_view(*text) : "", bytes ? bytes->view() : ""})
                  if (!read.starts_with(f.begins) || !read.ends_with("\n"))
                    wrong += std::string(f.path) + " was not read whole; ";
              }
              return wrong;
            }),
            "");
}

// With memory to spare, the page map is read no further than a bounded stretch past the size it
// said, and refused for giving bytes without end, at once rather than once the memory is gone.
TEST(Reading, AFileThatNeverEndsIsRefusedWellBeforeTheMemoryRunsOut) {
  if (!fs::exists("/proc/self/pagemap")) GTEST_SKIP() << "no page map here";
  for (const Reader& reader : readers()) {
    if (std::string(reader.name) == "unreadable") continue;  // reads nothing
    EXPECT_EQ(reader.refusal("/proc/self/pagemap"),
              expected(reader, "It gives more than its size said and does not end"))
        << reader.name;
  }
}

// A regular file larger than the stretch an endless file is read past its size, such as a large
// abstract, is read whole: the stretch counts from the size the file said. Sparse, so it takes no
// disk; a few marked bytes show that every part of it came back in its place.
TEST(Reading, AFileLargerThanTheStretchPastItsSizeIsReadWhole) {
  testing::TempDir dir;
  const fs::path large = dir.path() / "ABlarge.ABS";
  const std::size_t size = kPastItsSize + (std::size_t{1} << 20) + 3;
  const struct {
    std::size_t at;
    char byte;
  } marks[] = {{0, 'a'}, {kPastItsSize - 1, 'b'}, {kPastItsSize, 'c'}, {size - 1, 'z'}};
  std::ofstream(large).close();
  fs::resize_file(large, size);
  {
    std::fstream file(large, std::ios::in | std::ios::out | std::ios::binary);
    for (const auto& m : marks) file.seekp(static_cast<std::streamoff>(m.at)).put(m.byte);
  }
  FileError why;
  const std::optional<std::string> text = read_text_file(large.string(), &why);
  ASSERT_TRUE(text.has_value()) << why.text;
  EXPECT_EQ(text->size(), size);
  for (const auto& m : marks) EXPECT_EQ((*text)[m.at], m.byte) << m.at;
}

}  // namespace
}  // namespace qorm::platform
