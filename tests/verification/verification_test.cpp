/*
 * Checks identity verification from the bare number up to the decision whether someone may play.
 * The first tests call the number check and the play-time rule directly. The fixture then submits
 * names and numbers through one IdentityCheck, whose answers come by callback and are gathered
 * after a few steps. The stored verification state links a submission to the step found
 * afterwards.
 */
#include "core/vals.h"
#include "platform/base/clock.h"
#include "support/fake_server.h"
#include "support/server_test.h"
#include "verification/id_card_validation.h"
#include "verification/identity_check.h"
#include "verification/veify.h"

namespace doorstep {
namespace {

using IDCardValidation::CheckIDCard;
using testing::ElementsAre;

// Made-up numbers, of someone born in 1990 and someone born in 2015.
constexpr char kAdult[] = "11990019900307005X";
constexpr char kChild[] = "119900201506010016";

TEST(IdCardValidationTest, AcceptsOnlyWellFormedNumbers) {
  // The 15-digit form has a two-digit year and no check character. 29 February of year 00 must
  // pass.
  for (const char* good :
       {kAdult, kChild, "11990019900307005x", "110101900307001", "110101000229001"}) {
    EXPECT_TRUE(CheckIDCard(good)) << good;
  }
  // Two of the 18-character numbers carry a correct check character, so they fail only for their
  // first digits, 10, and for 30 February. The others have a wrong length, a bad region or date, a
  // sign, or an x in the short form.
  for (const char* bad :
       {"", "1101019003070011", "109900199003070015", "11990019900230001X", "110101900230001",
        "900101900307001", "+10101900307001", "11010190030700x"}) {
    EXPECT_FALSE(CheckIDCard(bad)) << bad;
  }
  // Changes one digit at a time, to 1 or, where it is 1 already, to 2, leaving the check character
  // alone. The check must catch each of them.
  for (int i = 0; i < 17; ++i) {
    std::string mistyped = kAdult;
    mistyped[i] = mistyped[i] == '1' ? '2' : '1';
    EXPECT_FALSE(CheckIDCard(mistyped)) << mistyped;
  }
}

// 20:59 counts and 21:00 does not, so the end of the hour is exclusive.
TEST(MinorsPlayTimeTest, IsOneEveningHourFromFridayToSunday) {
  for (int day = 4; day <= 10; ++day) {  // From a Monday.
    EXPECT_EQ(Veify::IsMinorsPlayTime(DateTime(2027, 1, day, 20, 59)), day >= 8) << day;
    EXPECT_FALSE(Veify::IsMinorsPlayTime(DateTime(2027, 1, day, 19, 59)));
    EXPECT_FALSE(Veify::IsMinorsPlayTime(DateTime(2027, 1, day, 21)));
  }
}

class VerificationTest : public ServerTest {
 protected:
  // All taps are made before any step runs, so with more than one the later ones arrive while the
  // first is still waiting. The result holds a line for each callback that came.
  std::vector<std::string> Submit(std::string_view name, std::string_view number, int taps = 1) {
    std::vector<std::string> lines;
    for (int i = 0; i < taps; ++i) {
      check_.Submit(name, number,
                    [&](IdentityResult r) { lines.push_back(DescribeIdentityResult(r)); });
    }
    Step(3);
    return lines;
  }

  // Stays empty if no step is reported within three steps.
  std::optional<VerifyStep> FindStep() {
    std::optional<VerifyStep> found;
    FindVerifyStep(&check_, [&](VerifyStep step) { found = step; });
    Step(3);
    return found;
  }

  IdentityCheck check_;
};

TEST_F(VerificationTest, AMinorMayTryAgainAndAnAdultIsDone) {
  StartServer();
  EXPECT_THAT(Submit("  ", kAdult), ElementsAre("请输入姓名"));
  EXPECT_THAT(Submit("安", " "), ElementsAre("请输入身份证号"));
  EXPECT_THAT(Submit("安", "123"), ElementsAre("请输入正确的身份证号"));
  // Two taps give one line: the second is dropped while the first is pending.
  EXPECT_THAT(Submit("安", kChild, 2), ElementsAre("未成年人，请按照国家规定健康游戏!"));
  EXPECT_EQ(Prefs::GetInt("isVerified"), 2);
  EXPECT_EQ(FindStep(), VerifyStep::kSwitchedOff);

  // Spaces around the number are ignored. Once an adult is stored, a further submission gets no
  // callback, so a child's number cannot replace that state.
  EXPECT_THAT(Submit("安", fmt::format(" {} ", kAdult)), ElementsAre("认证成功"));
  EXPECT_THAT(Submit("安", kChild), ElementsAre());
  EXPECT_EQ(FindStep(), VerifyStep::kVerifiedAdult);
}

TEST_F(VerificationTest, AnEmptyOrUnreadableAnswerVerifiesNobody) {
  FakeServer server;
  ConnectToServer(server.Url(), {});
  Vals::Instance().cur_android_channel_type = AndroidChannelType::douyin;
  // Code 0 alone is not enough: its message must also be readable. The state stays unverified, so
  // each round can submit again.
  for (const auto& [code, message] : {std::pair(101, ""), {0, ""}, {0, "garbage"}, {0, "null"}}) {
    server.Reply(code, message);
    EXPECT_THAT(Submit("安", kAdult), ElementsAre("认证失败!")) << message;
  }
  EXPECT_EQ(Veify::IsVerified(), VerifyState::kUnverified);
  EXPECT_EQ(server.Requests().front().url, "/idverify/newCheck");
}

TEST_F(VerificationTest, WithNoAnswerFromTheServerTheGateIsShut) {
  EXPECT_EQ(FindStep(), VerifyStep::kAskForIdentity);
  Veify::IsVerified.Set(VerifyState::kMinor);
  EXPECT_EQ(FindStep(), VerifyStep::kMinorOutOfPlayTime);
  // Five days and 11.5 hours lead to Saturday 20:30, so the clock starts on Monday at 09:00,
  // outside the play hour.
  Clock::SkipWallClock((5 * 24 + 11.5) * 3600);  // To Saturday, 20:30.
  EXPECT_EQ(FindStep(), VerifyStep::kMinorInPlayTime);
}

}  // namespace
}  // namespace doorstep
