#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "core/imports.h"
#include "platform/env.h"
#include "platform/user_folders.h"

namespace zelvo::cli {

// Raised when a call log cannot be imported from; nothing is written then.
class CallLogError : public std::runtime_error {
 public:
  enum class Why {
    kMissing,        // no file there
    kNoneFound,      // no log at any usual place: path lists them
    kUnreadable,     // the system refused to read it
    kGarbled,        // damaged, or not the kind of file it should be
    kUnknownLayout,  // a file of the right kind, but not laid out as its application does
  };
  CallLogError(Why why, std::string path, std::string detail)
      : std::runtime_error(path + ": " + detail),
        why_(why),
        path_(std::move(path)),
        detail_(std::move(detail)) {}
  Why why() const { return why_; }
  const std::string& path() const { return path_; }
  const std::string& detail() const { return detail_; }  // in English, or the system's words

 private:
  Why why_;
  std::string path_;
  std::string detail_;
};

// The line for a log that cannot be imported from, naming it and why.
std::string CallLogErrorText(const CallLogError& error);

// One application's call log: where it lies and how its calls are read. Each reader
// names, beside its code, the application's source file its layout was taken from.
class CallLog {
 public:
  virtual ~CallLog() = default;
  // The name on the command line, and in the identities of its calls.
  virtual std::string Source() const = 0;
  // Where the application keeps its log, most likely first: its own place and its
  // Flatpak's, under ~/.var/app/ID/data.
  virtual std::vector<std::string> UsualPlaces(const UserFolders& folders) const = 0;
  // Every ended call in the log: a connected one with its length, any other with 0. A
  // call still going on is left for a later import. Raises CallLogError.
  virtual std::vector<Call> Read(const std::string& path, Env& files) const = 0;
};

}  // namespace zelvo::cli
