#include "app/simulate/worker_pool.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <map>
#include <sstream>
#include <stdexcept>

namespace quillop::app {

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) { stopRequested = 1; }

// Installs the stop handler for the run and puts the old ones back after it. Without
// SA_RESTART, so a signal wakes the wait for the workers.
class StopSignals {
 public:
  StopSignals() {
    stopRequested = 0;
    struct sigaction action {};
    action.sa_handler = RequestStop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &oldInt_);
    sigaction(SIGTERM, &action, &oldTerm_);
  }
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;
  ~StopSignals() {
    sigaction(SIGINT, &oldInt_, nullptr);
    sigaction(SIGTERM, &oldTerm_, nullptr);
  }

 private:
  struct sigaction oldInt_ {};
  struct sigaction oldTerm_ {};
};

void WriteAll(int fd, const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    written += static_cast<std::size_t>(n);
  }
}

[[noreturn]] void RunChild(int fd, const PlayerSpec& spec, const Tunables& tunables) {
  signal(SIGINT, SIG_DFL);
  signal(SIGTERM, SIG_DFL);
  int code = 0;
  std::ostringstream out;
  try {
    WriteRecord(out, PlayPlayer(spec, tunables));
  } catch (const std::exception& e) {
    out.str("");
    out << "X\t" << EscapeField(e.what()) << '\n';
    code = 1;
  }
  WriteAll(fd, out.str());
  ::close(fd);
  // No exit handlers: they belong to the parent's copy of the program.
  ::_exit(code);
}

struct Running {
  pid_t pid = 0;
  std::size_t spec = 0;
  std::string output;
};

std::string DescribeDeath(int status, const std::string& output) {
  if (output.rfind("X\t", 0) == 0) {
    std::string message = UnescapeField(output.substr(2));
    while (!message.empty() && message.back() == '\n') message.pop_back();
    return message;
  }
  if (WIFSIGNALED(status)) {
    return "killed by signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")";
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) != 0) return "exited with " + std::to_string(WEXITSTATUS(status));
  return "ended without a whole record";
}

}  // namespace

PoolOutcome WorkerPool::Run(const std::vector<PlayerSpec>& specs, const std::vector<Tunables>& tunables,
                            bool keepGoing, const std::function<void(int finished)>& onDone) const {
  StopSignals signals;
  PoolOutcome outcome;
  std::map<int, Running> running;  // by the read end of its pipe
  std::size_t next = 0;
  int finished = 0;
  bool failed = false;

  auto launch = [&](std::size_t index) {
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error(std::string("cannot make a pipe for a worker: ") + std::strerror(errno));
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error(std::string("cannot start a worker: ") + std::strerror(errno));
    if (pid == 0) {
      ::close(fds[0]);
      for (const auto& [fd, other] : running) ::close(fd);
      RunChild(fds[1], specs[index], tunables.at(static_cast<std::size_t>(specs[index].variant)));
    }
    ::close(fds[1]);
    running[fds[0]] = Running{pid, index, {}};
  };

  auto reap = [&](int fd) {
    Running child = std::move(running.at(fd));
    running.erase(fd);
    ::close(fd);
    int status = 0;
    while (::waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (stopRequested) return;  // a worker stopped by Ctrl-C has not failed
    const PlayerSpec& spec = specs[child.spec];
    PlayerRecord record;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && ReadRecord(child.output, record)) {
      outcome.records.push_back(std::move(record));
    } else {
      outcome.failures.push_back({spec.variant, spec.index, spec.seed, DescribeDeath(status, child.output)});
      failed = true;
    }
    if (onDone) onDone(++finished);
  };

  auto stopAll = [&] {
    for (const auto& [fd, child] : running) ::kill(child.pid, SIGTERM);
    while (!running.empty()) reap(running.begin()->first);
  };

  while (!stopRequested && (next < specs.size() || !running.empty())) {
    while (!stopRequested && !(failed && !keepGoing) && next < specs.size() &&
           static_cast<int>(running.size()) < workers_) {
      launch(next++);
    }
    if (running.empty()) break;
    std::vector<pollfd> polls;
    polls.reserve(running.size());
    for (const auto& [fd, child] : running) polls.push_back({fd, POLLIN, 0});
    if (::poll(polls.data(), polls.size(), -1) < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error(std::string("waiting for the workers failed: ") + std::strerror(errno));
    }
    for (const pollfd& p : polls) {
      if (!(p.revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buffer[65536];
      const ssize_t n = ::read(p.fd, buffer, sizeof buffer);
      if (n > 0) {
        running.at(p.fd).output.append(buffer, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        reap(p.fd);
      }
    }
  }
  if (stopRequested) {
    outcome.interrupted = true;
    stopAll();
  }
  return outcome;
}

}  // namespace quillop::app
