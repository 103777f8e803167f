/*
 * Words a failed read or write of the diary as one line with the path and a reason. Both overloads
 * choose the sentence and leave the rest to WithReason, which takes the system's error code first,
 * then the error's own detail, then a fixed phrase.
 */
#include "cli/diary_reason.h"

#include <cerrno>

#include "cli/cli_text.h"

namespace zelvo::cli {
namespace {

std::string WithReason(const QString& text, const DiaryError& error) {
  // An error code tests true when its value is not zero, so an error without a code falls through
  // to its detail.
  if (error.Reason()) return Fill(text, {error.Path(), ReasonText(error.Reason())});
  if (!error.Detail().empty()) return Fill(text, {error.Path(), error.Detail()});
  return Fill(text, {error.Path(), Fill(CliText::tr("no reason given"))});
}

}  // namespace

std::string ReasonText(std::error_code reason) {
  // The cases below are errno values, which mean something else in another category, so a code
  // from elsewhere keeps its own message.
  if (reason.category() != std::generic_category() && reason.category() != std::system_category()) {
    return reason.message();
  }
  switch (reason.value()) {
    case EACCES:
    case EPERM:
      return Fill(CliText::tr("permission denied"));
    case ENOENT:
      return Fill(CliText::tr("no such folder"));
    case ENOTDIR:
      return Fill(CliText::tr("a part of the path is not a folder"));
    case EISDIR:
      return Fill(CliText::tr("it is a folder"));
    case ENOSPC:
      return Fill(CliText::tr("no space left on the device"));
    case EDQUOT:
      return Fill(CliText::tr("disk quota exceeded"));
    case EROFS:
      return Fill(CliText::tr("read-only file system"));
    case EFBIG:
      return Fill(CliText::tr("larger than the 64 MiB a diary may have"));
    case ETIMEDOUT:  // the only wait there is: for another save's lock
      return Fill(CliText::tr("busy: held by another save"));
    case ELOOP:
      return Fill(CliText::tr("too many symbolic links"));
    default:
      return reason.message();
  }
}

std::string DiaryErrorText(const DiaryReadError& error) {
  return WithReason(CliText::tr("cannot read %1: %2"), error);
}

std::string DiaryErrorText(const DiaryWriteError& error) {
  return WithReason(CliText::tr("cannot write %1: %2"), error);
}

}  // namespace zelvo::cli
