/*
 * Turns the errors of the diary and of call logs into one stderr line and false, while a
 * UsageError passes through to RunZelvoCli, which answers it with the usage and another status.
 */
#include "cli/failure_lines.h"

#include "cli/call_logs/call_log.h"
#include "cli/command_line.h"
#include "cli/diary_reason.h"

namespace zelvo::cli {

bool RunSayingFailure(const CliServices& services, const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const DiaryReadError& error) {
    services.Err << kProgram << ": " << DiaryErrorText(error) << "\n";
  } catch (const DiaryWriteError& error) {
    services.Err << kProgram << ": " << DiaryErrorText(error) << "\n";
  } catch (const CallLogError& error) {
    services.Err << kProgram << ": " << CallLogErrorText(error) << "\n";
  }
  return false;
}

}  // namespace zelvo::cli
