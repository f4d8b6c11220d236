// Tests of the one save routine: links, modes, refusals, read-only folders and writes that fail.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "testing/forked_child.h"
#include "testing/temp_dir.h"

namespace qorm::platform {
namespace {
namespace fs = std::filesystem;

std::size_t entries(const fs::path& dir) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++n;
  return n;
}

mode_t mode_of(const fs::path& path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  return status.st_mode & 07777;
}

// System calls whose writes take `allowed` bytes and then fail as on a full disk: once, when the
// disk `recovers` (the space freed by a failed save comes back), or from then on.
SaveCalls disk_full_after(std::size_t allowed, bool recovers) {
  SaveCalls calls;
  calls.write = [allowed, recovers, failed = false](int fd, const char* data, std::size_t size,
                                                    off_t at) mutable -> long {
    if (allowed == 0 && !(failed && recovers)) {
      failed = true;
      errno = ENOSPC;
      return -1;
    }
    if (failed) return ::pwrite(fd, data, size, at);
    const std::size_t n = std::min(size, allowed);
    allowed -= n;
    return ::pwrite(fd, data, n, at);
  };
  return calls;
}

// System calls that count the calls of each kind and make the `nth` call of kind `failing` fail
// with `number`, the others doing what the system's own do.
struct FailingCalls {
  std::map<std::string, int> made;
  std::string failing;
  int nth = 0;
  int number = 0;

  bool fails(const std::string& kind) {
    if (++made[kind] != nth || kind != failing) return false;
    errno = number;
    return true;
  }
  // The system's `call`, unless it is the one to fail.
  template <class R, class... Args>
  static std::function<R(Args...)> or_fail(const std::shared_ptr<FailingCalls>& c, const char* kind,
                                           std::function<R(Args...)> call) {
    return [c, kind, call](Args... args) { return c->fails(kind) ? R(-1) : call(args...); };
  }
  static SaveCalls of(const std::shared_ptr<FailingCalls>& c) {
    const SaveCalls system;
    SaveCalls calls;
    calls.open = or_fail(c, "open", system.open);
    calls.read = or_fail(c, "read", system.read);
    calls.write = or_fail(c, "write", system.write);
    calls.truncate = or_fail(c, "truncate", system.truncate);
    calls.sync = or_fail(c, "sync", system.sync);
    calls.chmod = or_fail(c, "chmod", system.chmod);
    // A close that fails has closed the file all the same, as the system's does.
    calls.close = [c, system](int fd) {
      const int closed = system.close(fd);
      return c->fails("close") ? -1 : closed;
    };
    calls.rename = or_fail(c, "rename", system.rename);
    return calls;
  }
};

// The temporary folder, where a save written in place keeps the old text meanwhile, is `folder`
// while this lives.
struct TemporaryFolderAt {
  explicit TemporaryFolderAt(const fs::path& folder) {
    if (const char* now = std::getenv("TMPDIR")) saved = now;
    fs::create_directories(folder);
    ::setenv("TMPDIR", folder.c_str(), 1);
  }
  ~TemporaryFolderAt() {
    if (saved)
      ::setenv("TMPDIR", saved->c_str(), 1);
    else
      ::unsetenv("TMPDIR");
  }
  std::optional<std::string> saved;
};

// Runs `check` as the ordinary user "nobody", in a child process when this one is the
// superuser; `check` returns "" when all is well, else what went wrong.
std::string as_ordinary_user(const std::function<std::string()>& check) {
  if (::geteuid() != 0) return check();
  const passwd* nobody = ::getpwnam("nobody");
  if (nobody == nullptr) return "skip";
  return testing::in_child([&]() -> std::string {
    if (::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 ||
        ::setuid(nobody->pw_uid) != 0)
      return "could not become nobody";
    return check();
  });
}

// A folder that the ordinary user "nobody" owns, inside a test directory.
struct NobodysFolder {
  NobodysFolder() {
    fs::permissions(dir.path(), fs::perms::all);
    fs::create_directories(folder);
    if (const passwd* nobody = ::getpwnam("nobody"); nobody != nullptr && ::geteuid() == 0)
      ok = ::chown(folder.c_str(), nobody->pw_uid, nobody->pw_gid) == 0;
  }
  // A file of `bytes` in the folder, owned by nobody as the folder is.
  std::string file(const std::string& name, const std::string& bytes) const {
    const fs::path p = dir.write("own/" + name, bytes);
    struct stat status {};
    ::stat(folder.c_str(), &status);
    if (::chown(p.c_str(), status.st_uid, status.st_gid) != 0) return "";
    return p.string();
  }
  testing::TempDir dir;
  fs::path folder = dir.path() / "own";
  bool ok = true;
};

TEST(Saving, ANewFileIsCreatedWithAPlainFilesModeAndNothingBesideIt) {
  testing::TempDir dir;
  const fs::path path = dir.path() / "RUnew.AUB";
  ASSERT_EQ(write_file(path.string(), "rule\r\n"), std::nullopt);
  EXPECT_EQ(dir.read("RUnew.AUB"), "rule\r\n");
  const mode_t umask_now = ::umask(0);
  ::umask(umask_now);
  EXPECT_EQ(mode_of(path), 0666 & ~umask_now);
  EXPECT_EQ(entries(dir.path()), 1u);
}

TEST(Saving, AnExistingFileKeepsItsModeAndEveryHardLink) {
  testing::TempDir dir;
  const fs::path path = dir.write("RUcar.AUB", "old");
  fs::permissions(path, static_cast<fs::perms>(0640));
  fs::create_hard_link(path, dir.path() / "shared.AUB");
  ASSERT_EQ(write_file(path.string(), "new"), std::nullopt);
  EXPECT_EQ(dir.read("RUcar.AUB"), "new");
  EXPECT_EQ(dir.read("shared.AUB"), "new");
  EXPECT_EQ(fs::hard_link_count(path), 2u);
  EXPECT_EQ(mode_of(path), 0640u);
  EXPECT_EQ(entries(dir.path()), 2u);

  fs::remove(dir.path() / "shared.AUB");
  ASSERT_EQ(write_file(path.string(), "newer"), std::nullopt);  // replaced, not written in place
  EXPECT_EQ(dir.read("RUcar.AUB"), "newer");
  EXPECT_EQ(mode_of(path), 0640u);
}

TEST(Saving, ASymbolicLinkIsFollowedToTheFileItPointsAt) {
  testing::TempDir dir;
  dir.write("shared/RUcar.AUB", "old");
  fs::create_directories(dir.path() / "mine");
  fs::create_symlink("../shared/RUcar.AUB", dir.path() / "mine" / "RUcar.AUB");
  fs::create_symlink("RUcar.AUB", dir.path() / "mine" / "second.AUB");           // a link to a link
  fs::create_symlink("../shared/RUnew.AUB", dir.path() / "mine" / "RUnew.AUB");  // dangling
  ASSERT_EQ(write_file((dir.path() / "mine" / "second.AUB").string(), "new"), std::nullopt);
  ASSERT_EQ(write_file((dir.path() / "mine" / "RUnew.AUB").string(), "made"), std::nullopt);
  EXPECT_EQ(dir.read("shared/RUcar.AUB"), "new");
  EXPECT_EQ(dir.read("shared/RUnew.AUB"), "made");
  EXPECT_TRUE(fs::is_symlink(dir.path() / "mine" / "RUcar.AUB"));
  EXPECT_TRUE(fs::is_symlink(dir.path() / "mine" / "second.AUB"));
  EXPECT_TRUE(fs::is_symlink(dir.path() / "mine" / "RUnew.AUB"));

  fs::create_symlink("loop", dir.path() / "loop");
  const std::optional<FileError> error = write_file((dir.path() / "loop").string(), "x");
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->number, ELOOP);
}

TEST(Saving, WhatIsNoRegularFileOrIsReadOnlyIsRefusedAndStaysAsItWas) {
  testing::TempDir dir;
  fs::create_directories(dir.path() / "folder");
  const fs::path fifo = dir.path() / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
  const fs::path read_only = dir.write("RUro.AUB", "kept");
  fs::permissions(read_only, static_cast<fs::perms>(0444));
  struct Case {
    std::string path;
    int number;
  };
  const Case cases[] = {
      {(dir.path() / "folder").string(), EISDIR},
      {fifo.string(), ENODEV},
      {read_only.string(), EACCES},  // refused even for the superuser
      {"/dev/full", ENODEV},
      {(dir.path() / "no" / "such.AUB").string(), ENOENT},
  };
  for (const Case& c : cases) {
    const std::optional<FileError> error = write_file(c.path, "x");
    ASSERT_TRUE(error.has_value()) << c.path;
    EXPECT_EQ(error->number, c.number) << c.path;
    EXPECT_FALSE(error->text.empty());
  }
  EXPECT_TRUE(fs::is_directory(dir.path() / "folder"));
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
  EXPECT_EQ(dir.read("RUro.AUB"), "kept");
  EXPECT_EQ(mode_of(read_only), 0444u);
  EXPECT_EQ(entries(dir.path()), 3u);
}

// The disk fills after five bytes of the new text: in the file written beside a file alone, and,
// for a file with other links, in the file itself once its old text is copied elsewhere; the
// space then comes back, and the old text is written into the file again.
TEST(Saving, AWriteThatFailsHalfWayLeavesTheOldFileWhole) {
  const std::string old_text = "the old text";
  const std::string new_text = "a much longer new text";
  for (const bool linked : {false, true}) {
    testing::TempDir dir;
    const TemporaryFolderAt temporary(dir.path() / "tmp");
    const fs::path path = dir.write("RUcar.AUB", old_text);
    if (linked) fs::create_hard_link(path, dir.path() / "link.AUB");
    // Each write of the save: the file it went to and the bytes it wrote.
    const auto writes = std::make_shared<std::vector<std::pair<fs::path, std::string>>>();
    SaveCalls calls = disk_full_after((linked ? old_text.size() : 0) + 5, true);
    calls.write = [writes, full = calls.write](int fd, const char* data, std::size_t size,
                                               off_t at) -> long {
      const long n = full(fd, data, size, at);
      if (n > 0)
        writes->emplace_back(fs::read_symlink("/proc/self/fd/" + std::to_string(fd)),
                             std::string(data, static_cast<std::size_t>(n)));
      return n;
    };
    const std::optional<FileError> error = write_file(path.string(), new_text, calls);
    ASSERT_TRUE(error.has_value()) << linked;
    EXPECT_EQ(error->number, ENOSPC);
    EXPECT_EQ(dir.read("RUcar.AUB"), old_text) << linked;
    EXPECT_EQ(entries(dir.path()), linked ? 3u : 2u);
    EXPECT_TRUE(fs::is_empty(dir.path() / "tmp"));
    // The folder each write went to, or the file itself: the copy of the old text in the
    // temporary folder, the new text until the disk is full, and the old text put back.
    const std::vector<std::pair<fs::path, std::string>> expected =
        linked ? std::vector<std::pair<fs::path, std::string>>{{dir.path() / "tmp", old_text},
                                                               {path, new_text.substr(0, 5)},
                                                               {path, old_text}}
               : std::vector<std::pair<fs::path, std::string>>{{dir.path(), new_text.substr(0, 5)}};
    std::vector<std::pair<fs::path, std::string>> made;
    for (const auto& [to, bytes] : *writes)
      made.emplace_back(to == path ? to : to.parent_path(), bytes);
    EXPECT_EQ(made, expected) << (linked ? "written in place" : "written beside");
  }
}

TEST(Saving, AFailedRestoreKeepsTheOldTextInACopyAndSaysWhere) {
  testing::TempDir dir;
  const fs::path path = dir.write("RUtwo.AUB", "the old text");
  fs::create_hard_link(path, dir.path() / "link.AUB");
  // The 12 bytes of the copy go to the disk; 3 of the new text, and then nothing more.
  const std::optional<FileError> error =
      write_file(path.string(), "a much longer new text", disk_full_after(12 + 3, false));
  ASSERT_TRUE(error.has_value());
  const std::string marker = "the old text of the file is kept in ";
  const std::size_t at = error->text.find(marker);
  ASSERT_NE(at, std::string::npos) << error->text;
  const std::string copy = error->text.substr(at + marker.size());
  EXPECT_TRUE(fs::exists(copy));
  std::error_code ec;
  EXPECT_EQ(fs::file_size(copy, ec), 12u);
  fs::remove(copy);
}

TEST(Saving, AnOrdinaryUserIsRefusedFilesNotTheirsAndSavesInReadOnlyFolders) {
  NobodysFolder f;
  ASSERT_TRUE(f.ok);
  const std::string writable = f.file("RUcar.AUB", "old");
  const std::string other = f.dir.write("own/RUroot.AUB", "root's").string();  // not nobody's
  if (::geteuid() != 0) ::chmod(other.c_str(), 0444);
  ::chmod(writable.c_str(), 0640);
  const std::string result = as_ordinary_user([&]() -> std::string {
    if (const std::optional<FileError> e = write_file(other, "x"); !e || e->number != EACCES)
      return "a file the user may not write was saved";
    if (::chmod(f.folder.c_str(), 0555) != 0) return "no read-only folder";
    if (const std::optional<FileError> e = write_file(writable, "new"))
      return "a writable file in a read-only folder was not saved: " + e->text;
    if (const std::optional<FileError> e = write_file((f.folder / "RUnew.AUB").string(), "x");
        !e || e->number != EACCES)
      return "a new file was made in a read-only folder";
    ::chmod(f.folder.c_str(), 0755);
    return "";
  });
  if (result == "skip") GTEST_SKIP() << "there is no user \"nobody\" to run as";
  EXPECT_EQ(result, "");
  EXPECT_EQ(f.dir.read("own/RUcar.AUB"), "new");
  EXPECT_EQ(f.dir.read("own/RUroot.AUB"), "root's");
  EXPECT_EQ(mode_of(writable), 0640u);
  EXPECT_EQ(entries(f.folder), 2u);
}

// Each system call of a save fails in turn, on each road a save takes: a new file, a file replaced
// by one written beside it, and a file with other links, written in place once its old text is
// copied elsewhere. The error is the call's own, the old file stays byte for byte and mode for
// mode as it was, and nothing is left beside it or in the temporary folder.
TEST(Saving, EachSystemCallThatFailsLeavesTheOldFileWhole) {
  const std::map<std::string, int> numbers{{"open", EMFILE},  {"read", EIO},    {"write", ENOSPC},
                                           {"truncate", EIO}, {"sync", EIO},    {"chmod", EPERM},
                                           {"close", EDQUOT}, {"rename", EBUSY}};
  const struct {
    const char* road;
    bool exists;
    bool linked;
    std::vector<std::string> kinds;  // the calls the road makes
  } roads[] = {
      {"new file", false, false, {"open", "chmod", "write", "truncate", "sync", "close", "rename"}},
      {"replaced", true, false, {"open", "chmod", "write", "truncate", "sync", "close", "rename"}},
      {"in place", true, true, {"open", "read", "write", "truncate", "sync"}},
  };
  const std::string old_text = "the old text, kept whole";
  for (const auto& road : roads) {
    // Sets the road's files up in a fresh folder, saves with `calls` and says what went wrong.
    const auto save = [&](const SaveCalls& calls, std::optional<FileError>& error) {
      testing::TempDir dir;
      const TemporaryFolderAt temporary(dir.path() / "tmp");
      const fs::path path = dir.path() / "RUcar.AUB";
      if (road.exists) {
        dir.write("RUcar.AUB", old_text);
        fs::permissions(path, static_cast<fs::perms>(0640));
      }
      if (road.linked) fs::create_hard_link(path, dir.path() / "link.AUB");
      const std::size_t before = entries(dir.path());
      error = write_file(path.string(), "a new text", calls);
      std::string wrong;
      const std::size_t made = !error && !road.exists ? 1 : 0;
      if (entries(dir.path()) != before + made) wrong += " a file was left beside it;";
      if (!fs::is_empty(dir.path() / "tmp")) wrong += " a file was left in the temporary folder;";
      if (error && road.exists && (dir.read("RUcar.AUB") != old_text || mode_of(path) != 0640))
        wrong += " the old file changed;";
      if (error && road.linked && fs::hard_link_count(path) != 2) wrong += " a link was lost;";
      if (error && !road.exists && fs::exists(path)) wrong += " a file was made;";
      if (!error && dir.read("RUcar.AUB") != "a new text") wrong += " the new text is not saved;";
      return wrong;
    };
    const auto counter = std::make_shared<FailingCalls>();
    std::optional<FileError> error;
    ASSERT_EQ(save(FailingCalls::of(counter), error), "") << road.road;
    ASSERT_FALSE(error.has_value()) << road.road << ": " << error->text;
    const std::map<std::string, int> made = counter->made;
    for (const std::string& kind : road.kinds) {
      ASSERT_GT(made.count(kind), 0u) << road.road << " makes no call " << kind;
      for (int nth = 1; nth <= made.at(kind); ++nth) {
        const auto failing = std::make_shared<FailingCalls>();
        failing->failing = kind;
        failing->nth = nth;
        failing->number = numbers.at(kind);
        const std::string wrong = save(FailingCalls::of(failing), error);
        const std::string where = std::string(road.road) + ", " + kind + " " + std::to_string(nth);
        EXPECT_EQ(wrong, "") << where;
        ASSERT_TRUE(error.has_value()) << where << ": saved though the call failed";
        EXPECT_EQ(error->number, failing->number) << where;
        EXPECT_EQ(error->text, std::strerror(failing->number)) << where;
      }
    }
  }
}

// Every name the file system takes can be saved, new or over an old file: the file written
// beside the target has a short name of its own.
TEST(Saving, EveryNameTheFileSystemTakesCanBeSaved) {
  testing::TempDir dir;
  const long longest = ::pathconf(dir.path().c_str(), _PC_NAME_MAX);
  ASSERT_GT(longest, 16);
  for (long length = longest - 8; length <= longest; ++length) {
    const std::string name = "RU" + std::string(static_cast<std::size_t>(length - 6), 'n') + ".AUB";
    const fs::path path = dir.path() / name;
    for (const char* text : {"new", "newer"}) {  // a new file, then over the old one
      const std::optional<FileError> error = write_file(path.string(), text);
      ASSERT_FALSE(error.has_value()) << length << " bytes: " << error->text;
    }
    EXPECT_EQ(dir.read(name), "newer") << length;
    fs::remove(path);
  }
  EXPECT_EQ(entries(dir.path()), 0u);
}

// A folder inside `dir` whose path is `length` bytes long, made of names of 200 bytes and one
// shorter name last.
fs::path folder_of_length(const fs::path& dir, std::size_t length) {
  fs::path folder = dir;
  std::size_t left = length - dir.string().size();
  for (; left > 256; left -= 201) folder /= std::string(200, 'd');
  return folder / std::string(left - 1, 'e');
}

// Every path the system reads can be saved, up to the longest, however short the file's own
// name: new, over the old file, in place beside another link, and through a symbolic link. The
// file written beside the target is named within its folder, whose path is shorter than the
// target's. A byte more, and the path is refused for saving as for reading, so that the advice to
// choose a shorter name is right.
TEST(Saving, EveryPathTheSystemReadsCanBeSaved) {
  testing::TempDir dir;
  // The longest path text, less the zero byte that ends it.
  const std::size_t longest = static_cast<std::size_t>(::pathconf("/", _PC_PATH_MAX)) - 1;
  for (const std::string& name : {std::string("a"), std::string("RUa.AUB"), std::string(40, 'n')}) {
    for (std::size_t length = longest - 4; length <= longest + 1; ++length) {
      const fs::path folder = folder_of_length(dir.path(), length - 1 - name.size());
      fs::create_directories(folder);
      const std::string path = (folder / name).string();
      ASSERT_EQ(path.size(), length);
      const std::string where = std::to_string(length) + " bytes named " + name;
      if (length > longest) {
        const std::optional<FileError> error = write_file(path, "new");
        ASSERT_TRUE(error.has_value()) << where;
        EXPECT_EQ(error->number, ENAMETOOLONG) << where;
        EXPECT_EQ(read_text_file(path), std::nullopt) << where;
        continue;
      }
      for (const char* text : {"new", "newer"}) {  // a new file, then over the old one
        const std::optional<FileError> error = write_file(path, text);
        ASSERT_FALSE(error.has_value()) << where << ": " << error->text;
      }
      EXPECT_EQ(read_text_file(path), "newer") << where;
      fs::create_hard_link(path, dir.path() / "link");
      const std::optional<FileError> error = write_file(path, "newest");
      ASSERT_FALSE(error.has_value()) << where << ", in place: " << error->text;
      EXPECT_EQ(dir.read("link"), "newest") << where;
      fs::remove(dir.path() / "link");
      fs::remove(path);
      // A symbolic link to a file of a folder beside its own, which the system follows from the
      // link's folder, however long the two paths are end to end.
      fs::create_directories(folder.parent_path() / "x");
      fs::create_symlink("../x/" + name, path);
      const std::optional<FileError> linked = write_file(path, "linked");
      ASSERT_FALSE(linked.has_value()) << where << ", through a link: " << linked->text;
      EXPECT_EQ(read_text_file(path), "linked") << where;
      EXPECT_TRUE(fs::is_symlink(path)) << where;
      fs::remove(path);
      fs::remove_all(folder.parent_path() / "x");
      EXPECT_TRUE(fs::is_empty(folder)) << where;
    }
  }
}

// The advice after a failed save fits its cause: only a full disk is to be freed.
TEST(Saving, TheAdviceFitsTheCause) {
  const struct {
    FileError why;
    const char* advice;
  } cases[] = {
      {os_error(ENOSPC), "The disk is full: free some space on it"},
      {os_error(EDQUOT), "The disk is full: free some space on it"},
      {os_error(EACCES), "You may not write to this file or to its folder"},
      {os_error(EROFS), "You may not write to this file or to its folder"},
      {FileError{ENODEV, "It is not a regular file"}, "The name is taken by a folder or"},
      {os_error(EISDIR), "The name is taken by a folder or"},
      {os_error(ENOENT), "Its folder does not exist"},
      {os_error(ENAMETOOLONG), "The name is too long"},
      {os_error(EIO), "Try again"},
  };
  for (const auto& c : cases) {
    const std::string advice = save_advice(c.why);
    EXPECT_EQ(advice.rfind(c.advice, 0), 0u) << c.why.text << ": " << advice;
    if (c.why.number != ENOSPC && c.why.number != EDQUOT) {
      EXPECT_EQ(advice.find("free"), std::string::npos) << c.why.text << ": " << advice;
    }
  }
}

}  // namespace
}  // namespace qorm::platform
