/*
 * Plays the plans in child processes on two levels. Run forks the workers and gives each a pipe
 * for commands and one for results; a worker forks one process per player, collects what it writes
 * and passes it on as a frame. Run's loop hands an idle worker the next plan index, polls the busy
 * ones and turns whole frames into records or failures. Signals only set a flag, which the loop
 * checks on each round. At the end the workers are told to quit, or are terminated after an
 * interruption, and are waited for.
 */
#include "app/simulate/worker_pool.h"

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "app/simulate/player_heap.h"

namespace quillop::app {

namespace {

// A handler may do little more than write a flag of this type.
volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) { stopRequested = 1; }

// Installs the stop handler for the run and puts the old ones back after it. Without
// SA_RESTART, so a signal wakes the wait for the workers.
class StopSignals {
 public:
  StopSignals() {
    // Clears a stop left over from an earlier run, which would end this one at once.
    stopRequested = 0;
    struct sigaction action {};
    action.sa_handler = RequestStop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &oldInt_);
    sigaction(SIGTERM, &action, &oldTerm_);
    // A worker that died must not take the run with it when it is told its next player.
    struct sigaction ignore {};
    // With the signal ignored, a write to a dead worker fails with an error, at which WriteAll
    // gives up.
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &oldPipe_);
  }
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;
  ~StopSignals() {
    sigaction(SIGINT, &oldInt_, nullptr);
    sigaction(SIGTERM, &oldTerm_, nullptr);
    sigaction(SIGPIPE, &oldPipe_, nullptr);
  }

 private:
  struct sigaction oldInt_ {};
  struct sigaction oldTerm_ {};
  struct sigaction oldPipe_ {};
};

// Goes on after partial writes and interruptions. Other errors end it silently; the reader then
// finds its data cut short or its pipe closed.
void WriteAll(int fd, const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    written += static_cast<std::size_t>(n);
  }
}

[[noreturn]] void RunPlayer(int fd, const PlayerPlan& plan, const Tunables& tunables) {
  // The process inherits the worker's handlers; StopWorker is not meant for a player, which should
  // just die.
  signal(SIGINT, SIG_DFL);
  signal(SIGTERM, SIG_DFL);
  KeepFreedMemoryForReuse();
  int code = 0;
  std::ostringstream out;
  try {
    WriteRecord(out, PlayPlayer(plan, tunables));
  } catch (const std::exception& e) {
    // Discards a half-written record, so the output is either one whole record or one X line,
    // which DescribeDeath recognises.
    out.str("");
    out << "X\t" << EscapeField(e.what()) << '\n';
    code = 1;
  }
  WriteAll(fd, out.str());
  ::close(fd);
  // No exit handlers: they belong to the parent's copy of the program.
  ::_exit(code);
}

// False at the end of the pipe or on an error, even if part of the value has arrived.
bool ReadFull(int fd, void* data, std::size_t size) {
  auto* bytes = static_cast<char*>(data);
  std::size_t got = 0;
  while (got < size) {
    const ssize_t n = ::read(fd, bytes + got, size - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    got += static_cast<std::size_t>(n);
  }
  return true;
}

// Ends when the last write end of the pipe is closed, so a reader must first close its own copy.
std::string ReadAll(int fd) {
  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return text;
    text.append(buffer, static_cast<std::size_t>(n));
  }
}

volatile pid_t playing = 0;

void StopWorker(int) {
  // The test matters: kill with 0 would hit the whole process group.
  if (playing > 0) ::kill(playing, SIGKILL);
  ::_exit(1);
}

// A worker: small, as it is forked before the run gathers its results, and it stays so, as
// it forks a fresh process for each player it is told to play and only passes on what that
// one wrote, framed: "<plan> <wait status> <max resident KB> <bytes>\n" and the bytes.
[[noreturn]] void RunWorker(int commands, int results, const std::vector<PlayerPlan>& plans,
                            const std::vector<Tunables>& tunables) {
  signal(SIGINT, SIG_DFL);
  signal(SIGTERM, StopWorker);
  std::int32_t index = 0;
  // A command is the raw bytes of a 32-bit plan index. A negative index or a closed pipe ends the
  // worker.
  while (ReadFull(commands, &index, sizeof index) && index >= 0 && static_cast<std::size_t>(index) < plans.size()) {
    int fds[2];
    if (::pipe(fds) != 0) ::_exit(1);
    const pid_t pid = ::fork();
    if (pid < 0) ::_exit(1);
    if (pid == 0) {
      ::close(fds[0]);
      ::close(commands);
      ::close(results);
      const PlayerPlan& plan = plans[static_cast<std::size_t>(index)];
      RunPlayer(fds[1], plan, tunables.at(static_cast<std::size_t>(plan.variant)));
    }
    playing = pid;
    ::close(fds[1]);
    // Reads before waiting: a player with more output than the pipe holds blocks until it is read,
    // so waiting first could hang both.
    const std::string payload = ReadAll(fds[0]);
    ::close(fds[0]);
    int status = 0;
    rusage usage{};
    // Unlike waitpid, wait4 also gives the memory use of this one child.
    while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    // Once reaped, the pid may be given to another process, which StopWorker must not kill.
    playing = 0;
    WriteAll(results, std::to_string(index) + '\t' + std::to_string(status) + '\t' + std::to_string(usage.ru_maxrss) +
                          '\t' + std::to_string(payload.size()) + '\n' + payload);
  }
  ::_exit(0);
}

// The parent's view of a worker: commands is the end it writes to, results the end it reads from.
// A worker without a plan is idle.
struct Worker {
  pid_t pid = 0;
  int commands = -1;
  int results = -1;
  // Bytes received that do not yet make up a whole frame.
  std::string buffer;
  std::optional<std::size_t> plan;  // the player it plays now
  bool alive = true;
};

// Prefers the player's own message, as it says more than the exit code 1 that comes with it. The
// last case is a clean exit whose record could not be read.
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

PoolOutcome WorkerPool::Run(const std::vector<PlayerPlan>& plans, const std::vector<Tunables>& tunables,
                            bool keepGoing, const std::function<void(PlayerRecord)>& take,
                            const std::function<void(int finished)>& onDone) const {
  StopSignals signals;
  PoolOutcome outcome;
  std::vector<Worker> workers;
  // No more workers than plans; with no plans none is started and the loop below ends at once.
  const int count = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(workers_), plans.size()));
  for (int w = 0; w < count; ++w) {
    int commands[2];
    int results[2];
    if (::pipe(commands) != 0 || ::pipe(results) != 0) {
      throw std::runtime_error(std::string("cannot make a pipe for a worker: ") + std::strerror(errno));
    }
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error(std::string("cannot start a worker: ") + std::strerror(errno));
    if (pid == 0) {
      ::close(commands[1]);
      ::close(results[0]);
      // The fork copied the parent's ends of the earlier workers' pipes. Kept open here, they
      // would stop those workers from seeing their command pipe close.
      for (const Worker& other : workers) {
        ::close(other.commands);
        ::close(other.results);
      }
      RunWorker(commands[0], results[1], plans, tunables);
    }
    ::close(commands[0]);
    ::close(results[1]);
    Worker& worker = workers.emplace_back();
    worker.pid = pid;
    worker.commands = commands[1];
    worker.results = results[0];
  }

  std::size_t next = 0;
  int finished = 0;
  bool failed = false;
  auto fail = [&](std::size_t plan, std::string what) {
    outcome.failures.push_back({plans[plan].variant, plans[plan].index, plans[plan].seed, std::move(what)});
    failed = true;
    // A failed player counts towards the number reported, too.
    if (onDone) onDone(++finished);
  };
  // Takes in every whole frame the worker has sent.
  auto takeFrames = [&](Worker& worker) {
    for (;;) {
      const auto end = worker.buffer.find('\n');
      if (end == std::string::npos) return;
      std::istringstream header(worker.buffer.substr(0, end));
      std::size_t plan = 0;
      int status = 0;
      long kilobytes = 0;
      std::size_t bytes = 0;
      header >> plan >> status >> kilobytes >> bytes;
      // The rest comes with a later read. For the header "7 0 51200 3" the line break is at 11, so
      // the frame is whole at 11 + 1 + 3 = 15 bytes.
      if (worker.buffer.size() < end + 1 + bytes) return;
      const std::string payload = worker.buffer.substr(end + 1, bytes);
      worker.buffer.erase(0, end + 1 + bytes);
      // Makes the worker idle, so the main loop can give it the next player.
      worker.plan.reset();
      outcome.maxWorkerKilobytes = std::max(outcome.maxWorkerKilobytes, kilobytes);
      PlayerRecord record;
      if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && ReadRecord(payload, record)) {
        take(std::move(record));
        if (onDone) onDone(++finished);
      } else {
        fail(plan, DescribeDeath(status, payload));
      }
    }
  };

  for (;;) {
    if (stopRequested) break;
    for (Worker& worker : workers) {
      // After a failure without keepGoing nothing new is handed out, but the players under way are
      // still waited for.
      if (!worker.alive || worker.plan || next >= plans.size() || (failed && !keepGoing)) continue;
      const auto index = static_cast<std::int32_t>(next);
      WriteAll(worker.commands, std::string(reinterpret_cast<const char*>(&index), sizeof index));
      worker.plan = next++;
    }
    std::vector<pollfd> polls;
    // Runs parallel to polls, so the same index finds the worker.
    std::vector<Worker*> polled;
    for (Worker& worker : workers) {
      if (!worker.alive || !worker.plan) continue;
      polls.push_back({worker.results, POLLIN, 0});
      polled.push_back(&worker);
    }
    // No worker is busy after the handing out, so there is nothing left to wait for.
    if (polls.empty()) break;
    if (::poll(polls.data(), polls.size(), -1) < 0) {
      // A signal interrupted the wait; the next round sees the flag.
      if (errno == EINTR) continue;
      throw std::runtime_error(std::string("waiting for the workers failed: ") + std::strerror(errno));
    }
    for (std::size_t i = 0; i < polls.size(); ++i) {
      if (!(polls[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      Worker& worker = *polled[i];
      char buffer[65536];
      // One read per round: poll promised that this one does not block, but a second might.
      const ssize_t n = ::read(worker.results, buffer, sizeof buffer);
      if (n > 0) {
        worker.buffer.append(buffer, static_cast<std::size_t>(n));
        takeFrames(worker);
      } else if (n == 0 || errno != EINTR) {
        // The worker itself died (a Ctrl-C reaches it too): its player is lost with it.
        worker.alive = false;
        // After a stop request the workers are expected to die, so that is not recorded as a
        // failure.
        if (worker.plan && !stopRequested) fail(*worker.plan, "its worker process died");
      }
    }
  }
  outcome.interrupted = stopRequested != 0;
  for (Worker& worker : workers) {
    if (outcome.interrupted) {
      ::kill(worker.pid, SIGTERM);
    } else {
      // Fails the worker's index test, so it leaves its loop and exits with 0.
      const std::int32_t quit = -1;
      WriteAll(worker.commands, std::string(reinterpret_cast<const char*>(&quit), sizeof quit));
    }
    ::close(worker.commands);
    ::close(worker.results);
    // Reaps the worker, so that none is left as a zombie.
    while (::waitpid(worker.pid, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  return outcome;
}

}  // namespace quillop::app
