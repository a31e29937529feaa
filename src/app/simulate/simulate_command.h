#pragma once

#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace quillop::app {

// `quillop simulate` (the balancing lab) and `quillop simulate merge`, registered on the
// command line; Run plays or merges and returns the exit code. Bad input throws
// UsageError or DataError (exit 2 at the top).
class SimulateCommand {
 public:
  explicit SimulateCommand(CLI::App& cli);
  SimulateCommand(const SimulateCommand&) = delete;
  SimulateCommand& operator=(const SimulateCommand&) = delete;

  bool Chosen() const;
  int Run(const char* argv0) const;

 private:
  int Simulate(const char* argv0) const;
  int Merge() const;

  CLI::App* command_ = nullptr;
  CLI::App* merge_ = nullptr;
  int players_ = 0;
  int levels_ = 0;
  std::string skill_;
  std::string bot_;
  std::string scene_ = "stage";
  unsigned long long seed_ = 0;
  int workers_ = 0;
  std::string shard_;
  std::vector<std::string> compare_;
  std::string remoteConfig_;
  std::string assets_;
  std::string out_ = "simulation";
  bool keepGoing_ = false;
  std::vector<std::string> mergeDirs_;
  std::string mergeOut_;
};

}  // namespace quillop::app
