/*
 * Creates one new reader per supported application and hands them all to the caller, who owns
 * them; a reader's place here sets its turn.
 */
#include "cli/call_logs/all_call_logs.h"

#include "cli/call_logs/gnome_calls.h"
#include "cli/call_logs/linphone.h"
#include "cli/call_logs/plasma_dialer.h"
#include "cli/call_logs/twinkle.h"

namespace zelvo::cli {

std::vector<std::unique_ptr<CallLog>> AllCallLogs() {
  std::vector<std::unique_ptr<CallLog>> logs;
  logs.push_back(std::make_unique<GnomeCalls>());
  logs.push_back(std::make_unique<Linphone>());
  logs.push_back(std::make_unique<PlasmaDialer>());
  logs.push_back(std::make_unique<Twinkle>());
  return logs;
}

}  // namespace zelvo::cli
