#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/date.h"
#include "core/diary_days.h"
#include "core/ini_file.h"
#include "core/section_format_choice.h"

// Calls imported from the logs that phones and softphones keep: the rules that turn
// them into day minutes, and the identities that keep any call from being counted
// twice, whoever imports it, from whichever copy of the log. The identities live in the
// diary's own section [Zelvo imports], one key a call.
namespace zelvo {

inline constexpr char kImportsSection[] = "Zelvo imports";

// One call as a log holds it.
struct Call {
  std::string Source;   // the log's kind, such as "gnome-calls": plain ASCII
  int64_t Start = 0;    // when it started (or was answered), in seconds since 1970, UTC
  int64_t Seconds = 0;  // how long it was connected; 0 for a missed or rejected call
};

// A call's minutes: its length rounded up to whole minutes, as carriers bill.
int64_t MinutesOf(const Call& call);
// The key that names the call among the imported: its source, start and length.
std::string IdentityOf(const Call& call);

struct ImportReport {
  int Calls = 0;                           // calls counted now
  int64_t Minutes = 0;                     // their minutes
  std::map<TDate, int64_t> Days;           // the minutes each day gains
  int AlreadyImported = 0;                 // calls counted before, here or on another machine
  int NotConnected = 0;                    // missed, rejected, or of no length
  std::vector<Call> AfterToday;            // a clock that was wrong: not counted
  std::vector<Call> BeforeTheWindow;       // older than the shown months, with history off
  std::vector<TDate> DaysThatHeldMinutes;  // of Days, those with minutes already stored
};

// Counts each connected call of calls on the local day it started (local_day gives it),
// into the shown months' sections or, older, into the history, and records its identity;
// inside the diary's update, as one replacement of the file with the minutes. A call
// already recorded counts nothing. With dry_run, the report says what would be done,
// and the diary is left as it is.
ImportReport ImportCalls(IniFile& diary, const std::vector<Call>& calls,
                         const SectionFormatChoice& choice, const TDate& today,
                         const std::function<TDate(int64_t seconds)>& local_day, bool dry_run);

// What an import of days, not calls, found and did.
struct DaysReport {
  std::map<TDate, int64_t> Added;      // the minutes each day now holds from the file
  std::vector<DiaryDay> AlreadyHeld;   // days left alone: the minutes the diary holds
  std::vector<TDate> AfterToday;       // not counted
  std::vector<TDate> BeforeTheWindow;  // older than the shown months, with history off
};

// Takes the days of a file that export wrote (kept, say, before the diary had a
// history), inside the diary's update: a day the diary holds minutes for is left as it
// is and reported, so that a day is never counted twice, however often the file is
// imported; the others get the file's minutes, in the shown months' sections or the
// history. A day of 0 minutes adds nothing. With dry_run, the diary is left as it is.
DaysReport ImportDays(IniFile& diary, const std::vector<DiaryDay>& days,
                      const SectionFormatChoice& choice, const TDate& today, bool dry_run);

}  // namespace zelvo
