/*
 * Runs the game in the showcase scene, has it save a screenshot, and judges the picture by the
 * colours in chosen regions instead of comparing it with a stored image. The fixture keeps the PNG
 * and the profile in a directory named after the process id, so parallel test processes do not
 * share files, and removes it afterwards.
 */
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <glm/glm.hpp>
#include <set>
#include <sstream>
#include <vector>

#include "app/lib/game_app.h"
#include "tests/support/gpu_leaks.h"

namespace {

struct Picture {
  int w = 0, h = 0;
  std::vector<unsigned char> rgba;
  // Rows run from the top, four bytes to a pixel, and alpha is left out. In a picture 1280 wide,
  // (640, 40) is pixel 51840 and starts at byte 207360. The caller must keep x and y inside the
  // picture.
  glm::vec3 At(int x, int y) const {
    const unsigned char* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
  }
};

// Draws the showcase in a real window (the test run's virtual display) and reads the PNG back.
class ShowcaseRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no display: run through ./test.sh, which starts one";
    testing_support::IgnoreLeaksOfTheGraphicsDriver();
    dir = std::filesystem::temp_directory_path() / ("overtake-shot-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  Picture Shoot(const std::vector<std::string>& extra) {
    std::string png = (dir / "shot.png").string();
    std::vector<std::string> args = {
        "--scene", "Showcase",  "--screenshot",         png, "--frames", "20", "--seed",
        "3",       "--profile", (dir / "p.db").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    std::ostringstream out, err;
    EXPECT_EQ(overtake::RunGame(args, out, err), 0) << err.str();
    Picture pic;
    int n = 0;
    // The final 4 asks for RGBA whatever the file holds, which At relies on; n only receives the
    // file's own channel count. If loading fails, the picture stays 0 by 0.
    unsigned char* data = stbi_load(png.c_str(), &pic.w, &pic.h, &n, 4);
    if (data) {
      pic.rgba.assign(data, data + static_cast<size_t>(pic.w) * pic.h * 4);
      stbi_image_free(data);
    }
    return pic;
  }
  std::filesystem::path dir;
};

TEST_F(ShowcaseRenderTest, SkyRoadAndTheRedCarAreWhereTheyShouldBe) {
  Picture pic = Shoot({});
  // These must be fatal checks: the fixed coordinates below would index past the pixels of a
  // smaller or empty picture.
  ASSERT_EQ(pic.w, 1280);
  ASSERT_EQ(pic.h, 720);
  glm::vec3 sky = pic.At(640, 40);
  EXPECT_GT(sky.b, sky.r + 0.15f) << "blue sky at the top";
  EXPECT_GT(sky.b, 0.6f);
  glm::vec3 road = pic.At(640, 690);
  EXPECT_NEAR(road.r, road.g, 0.06f) << "grey asphalt below the car";
  EXPECT_LT(road.r, 0.45f);
  // The followed car sits in the middle of the lower half, painted red.
  int red = 0;
  // The grid takes 30 rows of 40 samples, 1200 in all, so more than 150 red ones means over an
  // eighth of the area.
  for (int y = 420; y < 540; y += 4) {
    for (int x = 560; x < 720; x += 4) {
      glm::vec3 c = pic.At(x, y);
      red += c.r > 0.6f && c.g < 0.35f && c.b < 0.45f;
    }
  }
  EXPECT_GT(red, 150) << "the red car in front of the camera";
  // Not a blank frame: many distinct colours.
  std::set<int> colours;
  for (int i = 0; i < pic.w * pic.h; i += 97) {
    glm::vec3 c = pic.At(i % pic.w, i / pic.w);
    // Each channel is cut to 0..15 and packed into its own four bits, so nearly equal shades count
    // as one colour and slight noise cannot pass for variety.
    colours.insert(int(c.r * 15) * 256 + int(c.g * 15) * 16 + int(c.b * 15));
  }
  EXPECT_GT(colours.size(), 20u);
}

}  // namespace
