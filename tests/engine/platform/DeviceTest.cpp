/*
 * Checks the facts the engine reports about the device: model, language, identifier, screen area
 * and network state. Detected values come from files and environment variables the tests supply,
 * and a setter can override model and language. The identifier is different, as it is created once
 * and stored in the data folder. Settings are static, so the tests change them back before they
 * end.
 */
#include "engine/platform/Device.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/LogCapture.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DeviceId.h"
#include "engine/platform/Screen.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace engine {
namespace {

using testing_support::ScopedEnv;

TEST(DeviceTest, ModelPrefersTheProductNameThenTheOsName) {
  testing_support::TempDir folder;
  std::ofstream(folder / "product") << "  ThinkPad X1 Carbon \n";
  std::ofstream(folder / "blank") << "\n";
  std::ofstream(folder / "os-release") << "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n";
  std::ofstream(folder / "os-name-only") << "ID=debian\nNAME='Debian'\n";
  struct Case {
    const char* product;
    const char* osRelease;
    const char* expected;
  };
  // Walks down the fallbacks: the trimmed product name, then PRETTY_NAME, then NAME, then "PC". A
  // product file with only whitespace counts as missing, and both quote styles are stripped.
  for (const Case& c : {Case{"product", "os-release", "ThinkPad X1 Carbon"},
                        Case{"blank", "os-release", "Debian GNU/Linux 12 (bookworm)"},
                        Case{"missing", "os-name-only", "Debian"}, Case{"missing", "missing", "PC"}}) {
    EXPECT_EQ(Device::ModelFrom(folder / c.product, folder / c.osRelease), c.expected) << c.product;
  }
  Device::SetModel("iPad Pro");
  EXPECT_EQ(Device::Model(), "iPad Pro");
  Device::SetModel("");
  // The detected model depends on the machine running the test, so only its presence can be
  // checked.
  EXPECT_FALSE(Device::Model().empty());
}

TEST(DeviceTest, LanguageComesFromTheLocale) {
  const std::pair<const char*, const char*> cases[] = {
      {"ja_JP.UTF-8", "ja"}, {"zh_CN.GB2312", "zh"}, {"en_US", "en"}, {"de_DE@euro", "de"}, {"FR", "fr"},
      {"C.UTF-8", "en"},     {"POSIX", "en"},        {"", "en"},      {"1234", "en"},
  };
  // The language is the part before "_", "." or "@", in lower case. "C", "POSIX" and text that
  // does not begin with a language code give "en".
  for (const auto& [locale, language] : cases) EXPECT_EQ(Device::LanguageOfLocale(locale), language) << locale;
}

TEST(DeviceTest, LanguageFollowsLocalePrecedenceAndTheSetting) {
  ScopedEnv all("LC_ALL", "ja_JP.UTF-8");
  ScopedEnv messages("LC_MESSAGES", nullptr);
  ScopedEnv lang("LANG", "zh_CN.UTF-8");
  EXPECT_EQ(Device::Language(), "ja");
  {
    // Takes LC_ALL out of play. LC_MESSAGES is unset, so LANG decides and the answer changes to
    // "zh".
    ScopedEnv noAll("LC_ALL", "");
    EXPECT_EQ(Device::Language(), "zh");
  }
  Device::SetLanguage("en");
  EXPECT_EQ(Device::Language(), "en");
  Device::SetLanguage("");
}

TEST(DeviceTest, UniqueIdentifierIsMadeOnceAndKept) {
  testing_support::TempDir folder;
  // The test does not create this folder, so making the identifier has to work without one already
  // there.
  DataFolder::Set(folder / "profile");
  const std::string id = Device::UniqueIdentifier();
  EXPECT_TRUE(DeviceId::IsUuid(id)) << id;
  // Groups of 8 and 4 digits with their dashes fill indexes 0 to 13, so 14 is the first digit of
  // the third group. In the same way 19 starts the fourth.
  EXPECT_EQ(id[14], '4') << "version 4";
  EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << "RFC 4122 variant";
  EXPECT_EQ(Device::UniqueIdentifier(), id);
  EXPECT_EQ(DeviceId::LoadOrCreate(folder / "profile"), id) << "a fresh process reads the same one";

  DataFolder::Set(folder / "other");
  // A new data folder must give a new identifier, so a remembered one may not outlive a change of
  // folder.
  EXPECT_NE(Device::UniqueIdentifier(), id);
  DataFolder::Set("");
}

TEST(DeviceTest, DamagedIdentifierFileIsReplaced) {
  testing_support::TempDir folder;
  std::ofstream(folder / DeviceId::kFileName) << "not-an-id";
  LogCapture log;
  const std::string id = DeviceId::LoadOrCreate(folder.Path());
  EXPECT_TRUE(DeviceId::IsUuid(id));
  EXPECT_EQ(log.CountAt(LogLevel::Warning), 1);
  // Reading the same value again shows that the replacement was written to the file and not just
  // returned.
  EXPECT_EQ(DeviceId::LoadOrCreate(folder.Path()), id);
}

TEST(DeviceTest, SafeAreaIsTheWholeScreenAndReachabilityIsASetting) {
  Screen::SetSize(1080, 2340);
  EXPECT_EQ(Device::SafeArea(), (ScreenRect{0, 0, 1080, 2340}));
  // The size is shared by the whole process, so it is not left at this test's value.
  Screen::SetSize(540, 960);
  EXPECT_EQ(Device::InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  Device::SetInternetReachability(NetworkReachability::NotReachable);
  EXPECT_EQ(Device::InternetReachability(), NetworkReachability::NotReachable);
  Device::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
}

}  // namespace
}  // namespace engine
