#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/lib/game_app.h"

namespace {

// A fresh profile opened straight into a scene never passes the first-start screen that fills
// the tank, and once started with none: it gets the first launch's ten units all the same. A
// returning player's tank, and a tank a preset sets, are left as they are.
TEST(FirstLaunchFuelTest, AFreshProfileOpenedAtASceneGetsTheFirstLaunchFuel) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int fuel;  // -1: no FUEL key at all
  };
  const Case cases[] = {
      {"menu", {"--scene", "1"}, 10},
      {"menu by name", {"--scene", "MainMenu"}, 10},
      {"straight into a run", {"--scene", "3", "--mode", "1"}, 10},
      {"a preset says otherwise", {"--scene", "1", "--set", "FUEL=int:2"}, 2},
      {"a returning player's empty tank", {"--scene", "1", "--set", "FirstTime=int:1"}, -1},
      {"the splash, which leads to the first-start screen", {}, -1},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--headless", "--frames", "3", "--dump-profile", "-"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    std::ostringstream out, err;
    ASSERT_EQ(overtake::RunGame(args, out, err), 0) << c.name << ": " << err.str();
    const std::string text = out.str();
    auto profile = nlohmann::json::parse(text.substr(text.find('\n') + 1), nullptr, false);
    ASSERT_FALSE(profile.is_discarded()) << c.name;
    if (c.fuel < 0) {
      EXPECT_FALSE(profile.contains("FUEL")) << c.name;
    } else {
      ASSERT_TRUE(profile.contains("FUEL")) << c.name;
      EXPECT_EQ(profile["FUEL"]["value"].get<int>(), c.fuel) << c.name;
    }
  }
}

}  // namespace
