/*
 * Runs numbered jobs in forked copies of this process and collects their text through pipes. The
 * parent keeps up to `parallel` children going, polls their pipes and appends what arrives; at end
 * of file it reaps the child, which frees a place for the next job. Results are stored by job
 * number, whatever order the children finish in.
 */
#include "tools/autoplay/job_pool.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <exception>

namespace autoplay {

namespace {

// A child not yet reaped; `fd` is the parent's read end of its pipe.
struct Running {
  int job;
  pid_t pid;
  int fd;
  std::string text;
};

void writeAll(int fd, const std::string& text) {
  std::size_t at = 0;
  while (at < text.size()) {
    // write may take only part of the text, so the loop carries on from where it stopped.
    const ssize_t n = write(fd, text.data() + at, text.size() - at);
    if (n <= 0) return;
    at += static_cast<std::size_t>(n);
  }
}

class ProgressBar {
 public:
  ProgressBar(int total, bool shown) : total_(total), shown_(shown), start_(std::chrono::steady_clock::now()) {}
  void update(int done) {
    if (!shown_ || total_ == 0) return;
    // A few times a second is enough to watch; a line per game would flood a log.
    const auto now = std::chrono::steady_clock::now();
    if (done != total_ && done != 0 && now - lastDrawn_ < std::chrono::milliseconds(250)) return;
    lastDrawn_ = now;
    constexpr int kWidth = 40;
    // At 30 of 120 jobs after 60 s, 10 of the 40 marks are filled and 60 / 30 * 90 = 180 s are
    // left.
    const int filled = done * kWidth / total_;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    const double left = done > 0 ? seconds / done * (total_ - done) : 0;
    std::fprintf(stderr, "\r[%.*s%*s] %d/%d  %.0f s, about %.0f s to go ", filled,
                 "########################################", kWidth - filled, "", done, total_, seconds, left);
    if (done == total_) std::fputc('\n', stderr);
    std::fflush(stderr);
  }

 private:
  int total_;
  bool shown_;
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point lastDrawn_;
};

}  // namespace

std::vector<std::string> runJobs(int count, int parallel, const std::function<std::string(int)>& work, bool progress) {
  std::vector<std::string> out(static_cast<std::size_t>(count));
  std::vector<Running> running;
  ProgressBar bar(count, progress);
  int next = 0;
  int done = 0;
  bar.update(0);
  while (done < count) {
    while (next < count && static_cast<int>(running.size()) < parallel) {
      int fds[2];
      if (pipe(fds) != 0) break;
      // Text still buffered at the fork would be copied into the child and could be printed twice.
      std::fflush(nullptr);
      const pid_t pid = fork();
      if (pid == 0) {
        close(fds[0]);
        int code = 0;
        try {
          writeAll(fds[1], work(next));
        } catch (const std::exception& e) {
          std::fprintf(stderr, "job %d failed: %s\n", next, e.what());
          code = 1;
        }
        // _exit skips the exit handlers and static destructors the child inherited from the
        // parent.
        _exit(code);
      }
      // While the parent held this write end open, read would never report end of file.
      close(fds[1]);
      if (pid < 0) {
        close(fds[0]);
        break;
      }
      // `next` moves on only after a fork that worked, so a job that could not start is tried
      // again later.
      running.push_back({next++, pid, fds[0], {}});
    }
    if (running.empty()) break;  // could not start a single copy
    std::vector<pollfd> polls;
    for (const Running& r : running) polls.push_back({r.fd, POLLIN, 0});
    if (poll(polls.data(), polls.size(), -1) < 0) continue;
    // Going backwards keeps polls[i] matched to running[i] while entries are erased.
    for (std::size_t i = running.size(); i-- > 0;) {
      if (polls[i].revents == 0) continue;
      Running& r = running[i];
      char buffer[8192];
      const ssize_t n = read(r.fd, buffer, sizeof buffer);
      if (n > 0) {
        r.text.append(buffer, static_cast<std::size_t>(n));
        continue;
      }
      close(r.fd);
      int status = 0;
      waitpid(r.pid, &status, 0);
      // Text from a child that failed partway is dropped.
      if (WIFEXITED(status) && WEXITSTATUS(status) == 0) out[static_cast<std::size_t>(r.job)] = std::move(r.text);
      running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
      bar.update(++done);
    }
  }
  return out;
}

}  // namespace autoplay
