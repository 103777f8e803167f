/*
 * Words a CallLogError for the user as one translated sentence, chosen by its reason and filled
 * with its path and, where the reason alone does not explain enough, its detail.
 */
#include "cli/call_logs/call_log.h"
#include "cli/cli_text.h"

namespace zelvo::cli {

std::string CallLogErrorText(const CallLogError& error) {
  switch (error.why()) {
    case CallLogError::Why::kMissing:
      return Fill(CliText::tr("cannot read the call log %1: there is no such file"),
                  {error.path()});
    case CallLogError::Why::kNoneFound:
      return Fill(CliText::tr("found no call log; looked for %1"), {error.path()});
    case CallLogError::Why::kUnreadable:
      return Fill(CliText::tr("cannot read the call log %1: %2"), {error.path(), error.detail()});
    case CallLogError::Why::kGarbled:
      return Fill(CliText::tr("cannot read the call log %1: it is damaged or of another kind (%2)"),
                  {error.path(), error.detail()});
    case CallLogError::Why::kUnknownLayout:
      return Fill(CliText::tr("cannot read the call log %1: it is not laid out as its "
                              "application writes it (%2)"),
                  {error.path(), error.detail()});
  }
  // The cases return for all named reasons, so this serves only a value outside them, with the
  // untranslated path and detail.
  return error.what();
}

}  // namespace zelvo::cli
