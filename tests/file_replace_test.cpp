// Saves on the in-memory disk, with a fault or a power cut at every call a save makes:
// after the next lock's recovery the diary is always the complete old or new file.
#include "platform/file_replace.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/day_total.h"
#include "platform/mem_env.h"
#include "platform/profile_ini_file.h"
#include "platform/rollback_copy.h"
#include "support/fault_env.h"

namespace zelvo {
namespace {

using testing::FaultEnv;
using NameList = std::vector<std::string>;

constexpr char kDir[] = "/home/user/zelvo";
constexpr char kPath[] = "/home/user/zelvo/Zelvo.ini";
constexpr char kLink[] = "/home/user/zelvo/Second.ini";
const std::string kOld = "[2026/09/01]\r\n01=5\r\n[2026/12/01]\r\n18=20\r\n";
// With September, which the save erases, kept in the history.
const std::string kNew = "[2026/12/01]\r\n18=35\r\n[Zelvo history 2026]\r\n2026-09-01=5\r\n";

constexpr TDate kToday{2026, 12, 18};
const SectionFormatRules kJapanese{"", {"yyyy/MM/dd", "/"}, {}};

// The window's OK on 18 December 2026 after 15 minutes were entered.
void Save(Env& env) {
  ProfileIniFile diary(env, kPath);
  // kOld's 18=20 reaches the callback as 20 and leaves it as 35, the 18=35 of kNew.
  SaveDayTotal(diary, kJapanese, kToday, kToday, [](int32_t stored) { return stored + 15; });
}

// The next start-up's read, which recovers what an interrupted save left.
void Recover(Env& env) { ProfileIniFile(env, kPath).ReadInteger("2026/12/01", "18", 0); }

// A state of the disk that decides how a save replaces the diary; nothing tells the save which way
// to go. in_place says whether the diary must keep its inode, and names lists, in sorted order,
// the files that may exist afterwards.
struct Route {
  const char* name;
  std::function<void(MemEnv&)> prepare;
  bool in_place;
  NameList names;  // when the save is done
};

// The first disk is left plain, so a new file can be renamed over the diary. On the others a
// rename would not do: it would part the diary from its second name, needs a folder that can be
// written, or would leave the diary with a different owner.
const Route kRoutes[] = {
    {"rename", [](MemEnv&) {}, false, {kPath}},
    {"in place: a second name", [](MemEnv& env) { env.Link(kPath, kLink); }, true, {kLink, kPath}},
    {"in place: a folder the user cannot write",
     [](MemEnv& env) { env.SetReadOnlyDirectory(kDir); },
     true,
     {kPath}},
    {"in place: an owner a new file cannot have",
     [](MemEnv& env) { env.SetIdentityFixed(true); },
     true,
     {kPath}},
};

std::unique_ptr<MemEnv> Disk(const Route& route) {
  auto env = std::make_unique<MemEnv>();
  env->PutFile(kPath, kOld);
  // Comes after PutFile because Link needs an existing file to give a second name to.
  route.prepare(*env);
  return env;
}

// Counts the environment calls of one undisturbed save, on a disk of its own that is then thrown
// away. The fault tests take their loop bounds from it, so a step added to the save is covered
// without a change here. It relies on a save making the same calls each time it starts from the
// same disk.
int CallsOfASave(const Route& route) {
  const auto disk = Disk(route);
  FaultEnv counting(*disk);
  Save(counting);
  return counting.calls();
}

// The diary, and its second name if it has one, hold one of the two files entire.
void ExpectWhole(MemEnv& env, const Route& route, const std::string& expected) {
  EXPECT_EQ(env.ReadFile(kPath), expected);
  // Only the route with a hard link has this name. Both names must show the same bytes, since a
  // save that replaced just one of them would split the diary in two.
  if (env.Stat(kLink)) {
    EXPECT_EQ(env.ReadFile(kLink), expected);
  }
  // The whole list is compared, so a forgotten temporary or rollback copy fails here as surely as
  // a missing diary.
  EXPECT_EQ(env.FileNames(), route.names) << "leftovers";
}

TEST(FileReplaceTest, EachRouteSavesTheNewFileAndKeepsWhatItMust) {
  for (const Route& route : kRoutes) {
    SCOPED_TRACE(route.name);
    const auto env = Disk(route);
    const uint64_t inode = env->Stat(kPath)->inode;
    Save(*env);
    ExpectWhole(*env, route, kNew);
    // A rename puts a new file, with a new inode, under the diary's name; a rewrite in place keeps
    // the inode.
    EXPECT_EQ(env->Stat(kPath)->inode == inode, route.in_place);
    EXPECT_TRUE(env->warnings().empty());
  }
}

TEST(FileReplaceTest, APowerCutAtAnyCallLeavesTheOldOrTheNewFile) {
  using Names = MemEnv::Names;
  using Writes = MemEnv::Writes;
  // Names and writes are lost independently of each other, so all four pairings are tried.
  const struct {
    Names names;
    Writes writes;
  } losses[] = {{Names::kLost, Writes::kLost},
                {Names::kLost, Writes::kTorn},
                {Names::kKept, Writes::kLost},
                {Names::kKept, Writes::kTorn}};
  for (const Route& route : kRoutes) {
    const int calls = CallsOfASave(route);
    for (const auto& loss : losses) {
      // The bound is inclusive on purpose. If a save makes 9 calls, 0 to 8 cut it at one of them,
      // while 9 is never reached: the save returns and the power goes just afterwards.
      for (int call = 0; call <= calls; ++call) {
        SCOPED_TRACE(std::string(route.name) + ", power off at call " + std::to_string(call) +
                     (loss.names == Names::kLost ? ", names lost" : ", names kept") +
                     (loss.writes == Writes::kLost ? ", writes lost" : ", writes torn"));
        const auto disk = Disk(route);
        FaultEnv env(*disk);
        env.Arm(call, FaultEnv::Fault::kPowerOff);
        bool saved = false;
        try {
          Save(env);
          saved = true;
        } catch (const testing::PowerOff&) {
        }
        disk->CutPower(loss.names, loss.writes, static_cast<uint32_t>(call));
        // Uses the disk directly, as a new start of the program would; env is still the one whose
        // power went.
        Recover(*disk);
        // A diary that has vanished becomes a text equal to neither file, so the next assertion
        // fails with a readable message.
        const std::string now = disk->ReadFile(kPath).value_or("(none)");
        ASSERT_TRUE(now == kOld || now == kNew) << now;
        ExpectWhole(*disk, route, now);
        // A cut during the save may leave either file, but once Save has returned the new one must
        // survive even when unsynced names and writes are lost.
        if (saved) {
          EXPECT_EQ(now, kNew);
        }
      }
    }
  }
}

TEST(FileReplaceTest, AFailureAtAnyCallIsReportedOrLeavesTheNewFile) {
  for (const Route& route : kRoutes) {
    const int calls = CallsOfASave(route);
    // Exclusive here, unlike in the power cut test: a fault armed past the last call would never
    // happen.
    for (int call = 0; call < calls; ++call) {
      SCOPED_TRACE(std::string(route.name) + ", fails at call " + std::to_string(call));
      const auto disk = Disk(route);
      FaultEnv env(*disk);
      env.Arm(call, FaultEnv::Fault::kFail);
      bool reported = false;
      try {
        Save(env);
      } catch (const DiaryWriteError&) {
        reported = true;
      }
      // Never the old month erased without today's key, nor the new key on the old month.
      EXPECT_EQ(disk->ReadFile(kPath), reported ? kOld : kNew);
      // The diary was right before this line, so a failed save has to restore the old bytes
      // itself. Recovery may then clear leftovers but must not change the contents.
      Recover(*disk);
      ExpectWhole(*disk, route, reported ? kOld : kNew);
    }
  }
}

TEST(FileReplaceTest, AFolderThatWillNotSyncAfterTheChangeIsOnlyWarnedOf) {
  for (const Route& route : kRoutes) {
    SCOPED_TRACE(route.name);
    const auto disk = Disk(route);
    const int calls = CallsOfASave(route);
    FaultEnv env(*disk);
    env.Arm(calls - 1, FaultEnv::Fault::kFail, 2);  // the last call, the sync, and its retry
    // By the last call the new contents are already in place, so an exception would tell the user
    // that a finished save had failed.
    EXPECT_NO_THROW(Save(env));
    ExpectWhole(*disk, route, kNew);
    ASSERT_EQ(disk->warnings().size(), 1u);
    EXPECT_NE(disk->warnings()[0].find(std::string(kPath) + " is saved"), std::string::npos);
  }
}

const std::string kCopy = std::string(kPath) + ".rollback";
// What a rewrite shorter than kOld writes.
const std::string kShorter = "[2026/12/01]\r\n18=35\r\n";

// A rollback copy of the rewrite from kOld to next, as an in-place save through kPath
// leaves it when it is cut short.
std::string CopyOf(MemEnv& env, const std::string& next = kShorter) {
  // The diary must already be on the disk, because the copy carries its device and inode and is
  // tied to that one file. The diary's present bytes are not looked at: the copy claims a rewrite
  // from kOld whatever the diary holds.
  const FileInfo info = *env.Stat(kPath);
  return EncodeRollback({kPath, info.device, info.inode, kOld, next});
}

// Each case is a diary found beside the same copy, of a rewrite from kOld to the shorter kNew
// declared here, which hides the outer one. Bytes that the interrupted rewrite can account for are
// put back to kOld or, when complete, left; bytes that it cannot account for belong to a later
// save and must stay.
TEST(FileReplaceTest, ARollbackCopyPutsTheOldBytesBackOnlyOverItsOwnTornRewrite) {
  // A rewrite into fewer bytes, cut before its truncation, leaves kOld's tail.
  const std::string kNew = kShorter;
  // kNew is 21 bytes long and kOld 41, so this is all of kNew followed by kOld's last 20 bytes,
  // and equals neither file.
  const std::string cut = kNew + kOld.substr(kNew.size());
  // As long as kNew and different only in its two last digits. Its first 18 bytes, used below, end
  // in a 7 where kNew has a 3 and kOld a 5, so that single byte shows that another save wrote
  // them.
  const std::string newer = "[2026/12/01]\r\n18=77\r\n";  // saved by one who missed the copy
  const struct {
    const char* name;
    std::string diary;
    std::string after;
    const char* aside;  // the name the copy is kept under, if kept
  } cases[] = {
      {"the rewrite never began", kOld, kOld, nullptr},
      {"the rewrite ended", kNew, kNew, nullptr},
      {"cut before its truncation", cut, kOld, nullptr},
      {"torn by a power cut", kNew.substr(0, 9) + kOld.substr(9), kOld, nullptr},
      {"cut short", kOld.substr(0, 10), kOld, nullptr},
      {"saved since", newer, newer, ".rollback.superseded"},
      {"saved since by a save that was itself cut short", newer.substr(0, 18), newer.substr(0, 18),
       ".rollback.superseded"},
      {"saved since and grown", newer + kOld, newer + kOld, ".rollback.superseded"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MemEnv env;
    // The diary goes first, since CopyOf reads its inode from the disk.
    env.PutFile(kPath, c.diary);
    env.PutFile(kCopy, CopyOf(env));
    Recover(env);
    EXPECT_EQ(env.ReadFile(kPath), c.after);
    if (c.aside) {
      const std::string aside = std::string(kPath) + c.aside;
      // An unused copy is renamed and not deleted, because it may hold the last trace of the old
      // bytes, and the user is told where it went.
      EXPECT_EQ(env.FileNames(), (NameList{kPath, aside}));
      ASSERT_EQ(env.warnings().size(), 1u);
      EXPECT_NE(env.warnings()[0].find("kept as " + aside), std::string::npos);
    } else {
      // A copy that has served its purpose goes without a warning, whether or not it was needed to
      // restore the diary.
      EXPECT_EQ(env.FileNames(), NameList{kPath});
      EXPECT_EQ(env.warnings(), NameList{});
    }
  }
}

// The diary's owner saved it in place from a folder neither may write, their copy in
// their own state folder; another user who can read that folder finds it there.
TEST(FileReplaceTest, ACopyInTheDiaryOwnersStateFolderIsFoundByAnotherUser) {
  MemEnv env;
  env.SetUser(2000, "/state/owner");
  env.SetReadOnlyDirectory(kDir);
  env.PutFile(kPath, kOld);
  FaultEnv cut(env);
  cut.ArmOn("write", FaultEnv::Fault::kPowerOffMidWrite, 2);  // the diary's, after the copy's
  EXPECT_THROW(Save(cut), testing::PowerOff);
  // Makes sure that the cut really damaged the diary; otherwise the recovery below would pass by
  // doing nothing.
  ASSERT_NE(env.ReadFile(kPath), kOld);
  env.SetUser(1000, std::nullopt);
  // User 1000 was given no state folder, so the copy can be reached only through that of user
  // 2000, who made the diary.
  env.SetStateDirectoryOf(2000, "/state/owner");
  Recover(env);
  EXPECT_EQ(env.ReadFile(kPath), kOld);
  EXPECT_EQ(env.FileNames(), NameList{kPath});
}

TEST(FileReplaceTest, ACopyThatIsDamagedOrOfAnotherFileIsKeptAsideAndTheDiaryLeftAlone) {
  const struct {
    const char* name;
    std::function<std::string(std::string whole)> damage;
    const char* aside;
  } cases[] = {
      {"cut short", [](std::string whole) { return whole.substr(0, whole.size() - 1); },
       ".rollback.damaged"},
      {"a changed byte",
       [](std::string whole) {
         // Flips one bit in the middle. The length stays the same, so a check of the length alone
         // would miss it.
         whole[whole.size() / 2] ^= 1;
         return whole;
       },
       ".rollback.damaged"},
      {"no copy at all", [](std::string) { return std::string("[2026/12/01]\r\n18=1\r\n"); },
       ".rollback.damaged"},
      {"another file's",
       [](std::string) {
         // Well formed, so it decodes; only the device and inode show that it is not about this
         // diary. That is why it is set aside as superseded and not as damaged.
         return EncodeRollback({kPath, 1, 999, kOld, kNew});
       },
       ".rollback.superseded"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MemEnv env;
    // Neither kOld nor kShorter, so a recovery that acted on the copy would show in the contents.
    env.PutFile(kPath, kShorter + "tail");
    env.PutFile(kCopy, c.damage(CopyOf(env)));
    env.PutFile(std::string(kPath) + c.aside, "the user's, from before");
    Recover(env);
    EXPECT_EQ(env.ReadFile(kPath), kShorter + "tail");
    const std::string aside = std::string(kPath) + c.aside + "-2";  // the first is taken
    EXPECT_TRUE(env.Stat(aside));
    // Left under its own name, the copy would be met again, and warned of again, at the next
    // start.
    EXPECT_FALSE(env.Stat(kCopy));
    ASSERT_EQ(env.warnings().size(), 1u);
    EXPECT_NE(env.warnings()[0].find("kept as " + aside), std::string::npos);
  }
}

TEST(FileReplaceTest, OnlyThisProgramsOwnLeftoversAreRemovedAndOthersDoNotStopASave) {
  const std::string tmp = std::string(kPath) + ".tmp";
  const struct {
    const char* name;
    std::function<void(MemEnv&)> leave;
    NameList kept;  // besides the diary
  } cases[] = {
      {"a temporary", [&](MemEnv& env) { env.PutFile(tmp, "half"); }, {}},
      {"a temporary of this user's own name",
       [&](MemEnv& env) { env.PutFile(tmp + "-1000", "half"); },
       {}},
      {"a user's file that begins alike",
       [&](MemEnv& env) { env.PutFile(tmp + "_notes.txt", "notes"); },
       {tmp + "_notes.txt"}},
      {"a folder of that name", [&](MemEnv& env) { env.PutDirectory(tmp); }, {}},
      {"another user's temporary",
       [&](MemEnv& env) {
         env.PutFile(tmp, "half", 0644, 2000);
         // The name stays taken, so a save that needs a temporary must find another name for it
         // instead of failing.
         env.SetUnremovable(tmp);
       },
       {tmp}},
      {"another user's rollback copy of the diary as it is",
       [&](MemEnv& env) {
         // The diary still holds kOld, the copy's old bytes, so there is nothing to put back. That
         // the copy cannot be removed must neither stop the save nor cause a warning.
         env.PutFile(kCopy, CopyOf(env), 0644, 2000);
         env.SetUnremovable(kCopy);
       },
       {kCopy}},
  };
  for (const Route& route : kRoutes) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(route.name) + ": " + c.name);
      const auto env = Disk(route);
      c.leave(*env);
      // Reading runs the recovery too, so the leftover must already be harmless before the save
      // begins.
      EXPECT_EQ(ProfileIniFile(*env, kPath).ReadInteger("2026/12/01", "18", 0), 20);
      Save(*env);
      NameList names = route.names;
      names.insert(names.end(), c.kept.begin(), c.kept.end());
      std::sort(names.begin(), names.end());
      EXPECT_EQ(env->FileNames(), names);
      EXPECT_EQ(env->ReadFile(kPath), kNew);
      EXPECT_EQ(env->warnings(), NameList{});
    }
  }
}

// Whenever a save may be cut short, what it wrote so far of a 0600 diary is 0600 too.
TEST(FileReplaceTest, NothingASaveWritesHasWiderAccessThanTheDiary) {
  for (const Route& route : kRoutes) {
    for (int call = 0; call < CallsOfASave(route); ++call) {
      SCOPED_TRACE(std::string(route.name) + ", cut at call " + std::to_string(call));
      const auto disk = Disk(route);
      // Disk wrote the diary without naming a mode; this sets 0600 before the save starts.
      disk->PutFile(kPath, kOld, 0600);
      FaultEnv env(*disk);
      env.Arm(call, FaultEnv::Fault::kPowerOff);
      try {
        Save(env);
      } catch (const testing::PowerOff&) {
      }
      // Neither CutPower nor Recover has run, so the disk is just as the save had it at the cut,
      // with its temporary or rollback copy still there to be checked.
      for (const std::string& name : disk->FileNames()) {
        EXPECT_EQ(disk->Stat(name)->mode, 0600u) << name;
      }
    }
  }
}

TEST(FileReplaceTest, ADiaryTooLargeToBeReadAgainIsNeverWritten) {
  const struct {
    const char* name;
    size_t size;
    bool written;
  } cases[] = {
      {"at the largest size that can be read", static_cast<size_t>(Env::kMaxFileSize), true},
      {"a byte over", static_cast<size_t>(Env::kMaxFileSize) + 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MemEnv env;
    env.PutFile(kPath, kOld);
    const std::string bytes(c.size, ';');
    const auto replace = [&] {
      // Held in a named variable so that the lock lasts until the replacement is over.
      const auto lock = LockAndRecover(env, kPath);
      ReplaceContents(env, kPath, bytes);
    };
    if (c.written) {
      replace();
    } else {
      EXPECT_THROW(replace(), std::system_error);
    }
    EXPECT_EQ(env.ReadFileUpTo(kPath, c.size)->size(), c.written ? c.size : kOld.size());
    // No write at all may be counted for the file that is too large: it has to be refused
    // beforehand, not written and then undone.
    EXPECT_EQ(env.writes(), c.written ? 1 : 0);
  }
}

TEST(RollbackCopyTest, RoundTripsAndRefusesEveryCutOrChange) {
  // The line breaks and the percent sign are there to upset an encoding that confuses a field's
  // contents with its own separators or escapes.
  const RollbackCopy copy{"/odd\n%path/Zelvo.ini", 2049, 1234567, "old\r\nbytes", "new"};
  const std::string encoded = EncodeRollback(copy);
  const std::optional<RollbackCopy> decoded = DecodeRollback(encoded);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->path, copy.path);
  EXPECT_EQ(decoded->device, copy.device);
  EXPECT_EQ(decoded->inode, copy.inode);
  EXPECT_EQ(decoded->old_bytes, copy.old_bytes);
  EXPECT_EQ(decoded->new_bytes, copy.new_bytes);
  // Starts with the empty string and stops one byte short of the whole, the only length that may
  // decode.
  for (size_t n = 0; n < encoded.size(); ++n) {
    EXPECT_FALSE(DecodeRollback(encoded.substr(0, n))) << "cut at " << n;
    std::string changed = encoded;
    // Flipping the lowest bit turns a digit into another digit, 0 into 1 for instance, so the
    // result can still look well formed and must be refused all the same.
    changed[n] = static_cast<char>(changed[n] ^ 1);
    EXPECT_FALSE(DecodeRollback(changed)) << "byte " << n << " changed";
  }
}

}  // namespace
}  // namespace zelvo
