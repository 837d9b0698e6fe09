/*
 * Checks link opening, text sharing and device facts with the platform services in Recording mode,
 * where accepted requests end up in lists that the tests read back. Mode and lists are static, so
 * the fixture sets them up anew before each test.
 */
#include "engine/platform/platform_services.h"

#include <gtest/gtest.h>

using engine::PlatformServices;

namespace {

class PlatformServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlatformServices::SetMode(PlatformServices::Mode::Recording);
    PlatformServices::ClearRecords();
  }
};

TEST_F(PlatformServicesTest, OpensOnlyWebAndStoreAddresses) {
  struct Case {
    const char* url;
    bool opens;
  } cases[] = {
      {"https://example.org/overtake", true},
      {"HTTP://example.org", true},
      {"market://details?id=com.overtake.highway", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"/usr/bin/xterm", false},
      {"--help", false},
      {"https://", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--new-window", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(PlatformServices::OpenUrl(c.url), c.opens) << c.url;
  // Refused addresses leave no record, so only the three accepted rows are counted. The scheme is
  // matched without regard to case. The assertion also guards the index 2 below.
  ASSERT_EQ(PlatformServices::openedUrls().size(), 3u);
  EXPECT_EQ(PlatformServices::openedUrls()[2], "market://details?id=com.overtake.highway");
}

TEST_F(PlatformServicesTest, SharingIsRecordedAndTheDeviceReportsItsMemory) {
  PlatformServices::ShareText("Beat my score!");
  ASSERT_EQ(PlatformServices::sharedTexts().size(), 1u);
  EXPECT_GT(PlatformServices::DeviceMemoryMB(), 256);
  EXPECT_FALSE(PlatformServices::PackageIdentifier().empty());
}

}  // namespace
