// A check in a forked child, its answer sent back through a pipe.
#include "testing/forked_child.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <exception>

namespace qorm::testing {
namespace {

// What the child says, whatever `check` does; nothing in it may reach the caller's frames.
std::string answer_of(const std::function<std::string()>& check) {
  try {
    return check();
  } catch (const std::exception& e) {
    return std::string("threw: ") + e.what();
  } catch (...) {
    return "threw something that is no exception";
  }
}

void send(int fd, const std::string& text) {
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace

std::string in_child(const std::function<std::string()>& check) {
  int ends[2];
  if (::pipe(ends) != 0) return "no pipe to a child";
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(ends[0]);
    ::close(ends[1]);
    return "no child";
  }
  if (child == 0) {
    ::close(ends[0]);
    try {
      send(ends[1], answer_of(check));
    } catch (...) {
      ::_exit(1);  // not even its answer could be made, short of memory
    }
    ::_exit(0);
  }
  ::close(ends[1]);
  std::string answer;
  char buffer[256];
  for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    answer.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(ends[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFSIGNALED(status))
    return answer + "the child ended by signal " + std::to_string(WTERMSIG(status));
  if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
    return answer + "the child exited with status " + std::to_string(WEXITSTATUS(status));
  return answer;
}

}  // namespace qorm::testing
