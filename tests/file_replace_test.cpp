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
const std::string kNew = "[2026/12/01]\r\n18=35\r\n";

// The window's OK on 18 December 2026 after 15 minutes were entered.
void Save(Env& env) {
  ProfileIniFile diary(env, kPath);
  SaveDayTotal(
      diary, "2026/12/01", "18", [](int32_t stored) { return stored + 15; }, "2026/09/01");
}

// The next start-up's read, which recovers what an interrupted save left.
void Recover(Env& env) { ProfileIniFile(env, kPath).ReadInteger("2026/12/01", "18", 0); }

struct Route {
  const char* name;
  std::function<void(MemEnv&)> prepare;
  bool in_place;
  NameList names;  // when the save is done
};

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
  route.prepare(*env);
  return env;
}

int CallsOfASave(const Route& route) {
  const auto disk = Disk(route);
  FaultEnv counting(*disk);
  Save(counting);
  return counting.calls();
}

// The diary, and its second name if it has one, hold one of the two files entire.
void ExpectWhole(MemEnv& env, const Route& route, const std::string& expected) {
  EXPECT_EQ(env.ReadFile(kPath), expected);
  if (env.Stat(kLink)) {
    EXPECT_EQ(env.ReadFile(kLink), expected);
  }
  EXPECT_EQ(env.FileNames(), route.names) << "leftovers";
}

TEST(FileReplaceTest, EachRouteSavesTheNewFileAndKeepsWhatItMust) {
  for (const Route& route : kRoutes) {
    SCOPED_TRACE(route.name);
    const auto env = Disk(route);
    const uint64_t inode = env->Stat(kPath)->inode;
    Save(*env);
    ExpectWhole(*env, route, kNew);
    EXPECT_EQ(env->Stat(kPath)->inode == inode, route.in_place);
    EXPECT_TRUE(env->warnings().empty());
  }
}

TEST(FileReplaceTest, APowerCutAtAnyCallLeavesTheOldOrTheNewFile) {
  using Names = MemEnv::Names;
  using Writes = MemEnv::Writes;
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
        Recover(*disk);
        const std::string now = disk->ReadFile(kPath).value_or("(none)");
        ASSERT_TRUE(now == kOld || now == kNew) << now;
        ExpectWhole(*disk, route, now);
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
    EXPECT_NO_THROW(Save(env));
    ExpectWhole(*disk, route, kNew);
    ASSERT_EQ(disk->warnings().size(), 1u);
    EXPECT_NE(disk->warnings()[0].find(std::string(kPath) + " is saved"), std::string::npos);
  }
}

TEST(FileReplaceTest, RollbackCopiesOfOtherFilesOrCutShortAreDropped) {
  const RollbackCopy other{kPath, 1, 999, kNew.size(), Checksum(kNew), "[x]\r\nk=1\r\n"};
  const std::string whole = EncodeRollback(other);
  const struct {
    const char* name;
    std::string copy;
    size_t warnings;
  } cases[] = {
      {"cut short", whole.substr(0, whole.size() - 1), 0},
      {"another file's", whole, 1},
      {"no copy at all", "[2026/12/01]\r\n18=1\r\n", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MemEnv env;
    env.PutFile(kPath, kOld);
    env.PutFile(std::string(kPath) + ".rollback", c.copy);
    Recover(env);
    EXPECT_EQ(env.ReadFile(kPath), kOld);
    EXPECT_EQ(env.FileNames(), NameList{kPath});
    EXPECT_EQ(env.warnings().size(), c.warnings);
  }
}

TEST(RollbackCopyTest, RoundTripsAndRefusesEveryCutOrChange) {
  const RollbackCopy copy{"/odd\n%path/Zelvo.ini", 2049, 1234567, 42, 0xfeedULL, "old\r\nbytes"};
  const std::string encoded = EncodeRollback(copy);
  const std::optional<RollbackCopy> decoded = DecodeRollback(encoded);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->path, copy.path);
  EXPECT_EQ(decoded->inode, copy.inode);
  EXPECT_EQ(decoded->new_checksum, copy.new_checksum);
  EXPECT_EQ(decoded->old_bytes, copy.old_bytes);
  for (size_t n = 0; n < encoded.size(); ++n) {
    EXPECT_FALSE(DecodeRollback(encoded.substr(0, n))) << "cut at " << n;
    std::string changed = encoded;
    changed[n] = static_cast<char>(changed[n] ^ 1);
    EXPECT_FALSE(DecodeRollback(changed)) << "byte " << n << " changed";
  }
}

}  // namespace
}  // namespace zelvo
