/*
 * Starts a program with its standard streams redirected, waits for it, and returns its exit status
 * and what it wrote. The child's environment is this process's own with the given entries
 * replacing those of the same name. Output is collected in a temporary directory that lives until
 * the result has been read.
 */
#include "child_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <stdexcept>

#include "support/temp_dir.h"

extern char** environ;

namespace zelvo::testing {
namespace {

std::vector<std::string> Environment(const std::vector<std::string>& overrides) {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    // The name keeps its equals sign, so an override of LC_ALL=C replaces LC_ALL but leaves a
    // variable called LC alone.
    const std::string name = text.substr(0, text.find('=') + 1);
    bool overridden = false;
    for (const std::string& override : overrides) overridden |= override.rfind(name, 0) == 0;
    if (!overridden) entries.push_back(text);
  }
  entries.insert(entries.end(), overrides.begin(), overrides.end());
  return entries;
}

// The pointers lead into the strings, which must outlive them unchanged. posix_spawn finds the end
// of each list by the closing null.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environment, const std::string& out_file) {
  // The output goes to files, so no pipe can fill up while the child runs.
  const TempDir dir;
  const std::string out = out_file.empty() ? dir / "out" : out_file;
  const std::string err = dir / "err";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<std::string> argv{program};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<std::string> envp = Environment(environment);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, Pointers(argv).data(),
                                  Pointers(envp).data());
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns its error number directly, so zero means the child was started.
  if (spawned != 0) throw std::runtime_error("cannot start " + program);
  int status = 0;
  if (::waitpid(child, &status, 0) != child) throw std::runtime_error("waitpid");
  // A child ended by a signal has no exit status and yields -1. A given out_file isn't read back:
  // reading /dev/full would never end.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
          out_file.empty() ? ReadBytes(out).value_or("") : "", ReadBytes(err).value_or("")};
}

}  // namespace zelvo::testing
