// The player's UI scale on every screen, headless: at 80, 100 and 150 % on a 1280x720 and a
// 2400x1080 screen every drawn widget of every panel stays on the screen, the blocks that must
// not cover each other do not, what stands around the showroom's car stays off it, groups keep
// their spacing in proportion, and 150 % draws larger than 100 %.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/meta/accessibility_options.h"
#include "game/results/gui_pause_menu.h"
#include "tests/support/game_scene_test.h"

using engine::Vec2;
using engine::ui::Canvas;
using engine::ui::Rect;
using engine::ui::Widget;
using game::ProfileStore;

namespace {

struct Drawn {
  std::string name;
  Rect rect;
};

bool Draws(engine::GameObject& object) {
  for (engine::ui::Graphic* g : object.GetComponents<engine::ui::Graphic>()) {
    if (!g->enabled()) continue;
    if (auto* l = dynamic_cast<engine::ui::Label*>(g)) {
      if (!l->text.empty() && l->color.a > 0.0f) return true;
    } else if (auto* s = dynamic_cast<engine::ui::Sprite*>(g)) {
      if (s->color.a > 0.0f) return true;
    } else {
      return true;
    }
  }
  return false;
}

// What the screen shows now: every widget that draws something, where it lands (the part a
// clipping parent lets through).
std::vector<Drawn> DrawnWidgets() {
  std::vector<Drawn> out;
  for (Canvas* c : Canvas::Roots()) {
    for (const engine::ui::ResolvedWidget& n : c->Collect()) {
      if (!n.widget || n.frame.alpha < 0.02f || !Draws(*n.object)) continue;
      Rect r = n.frame.ScreenBounds();
      if (n.frame.clipped) r = Rect::Intersect(r, n.frame.clip);
      if (r.width <= 0.5f || r.height <= 0.5f) continue;
      out.push_back({n.object->name(), r});
    }
  }
  return out;
}

std::string Describe(const Rect& r) {
  std::ostringstream s;
  s << "(" << r.x << ", " << r.y << ") " << r.width << "x" << r.height;
  return s.str();
}

struct Setting {
  Vec2 screen;
  int percent;
};

std::string Name(const Setting& s) {
  std::ostringstream o;
  o << s.screen.x << "x" << s.screen.y << " at " << s.percent << " %";
  return o.str();
}

const Vec2 kScreens[] = {{1280, 720}, {2400, 1080}};
// 100 % first: what it shows is what the other scales must keep on the screen.
const int kPercents[] = {100, 80, 150};

class UiScaleTest : public testing_support::GameSceneTest {
 protected:
  void Use(const Setting& s) {
    Canvas::SetScreenSize(s.screen);
    game::AccessibilityOptions::SetUiScale(s.percent);
  }
  // Every drawn widget that reaches the screen lies wholly on it (a pixel of rounding allowed);
  // one wholly off it is parked there for a slide-in, unless it was on the screen at 100 %.
  // Returns the names of those on the screen.
  std::set<std::string> ExpectOnScreen(const std::string& where,
                                       const std::set<std::string>& shownAt100 = {}) {
    Vec2 screen = Canvas::ScreenSize();
    std::set<std::string> shown;
    for (const Drawn& d : DrawnWidgets()) {
      bool inside = d.rect.x >= -1.0f && d.rect.y >= -1.0f && d.rect.xMax() <= screen.x + 1.0f &&
                    d.rect.yMax() <= screen.y + 1.0f;
      bool away = d.rect.xMax() <= 0.0f || d.rect.yMax() <= 0.0f || d.rect.x >= screen.x ||
                  d.rect.y >= screen.y;
      if (away && !shownAt100.count(d.name)) continue;
      shown.insert(d.name);
      EXPECT_TRUE(inside) << where << ": " << d.name << " at " << Describe(d.rect);
    }
    return shown;
  }
  Rect ScreenRect(const char* name) {
    Widget* w = h.FindComponent<Widget>(name);
    EXPECT_NE(w, nullptr) << name;
    return w ? w->screenRect() : Rect{};
  }
  // Where a widget draws: a caption by the text it lays out in its box (a name is far narrower
  // than the box it may take), anything else by its rectangle.
  Rect Extent(const char* name) {
    Rect r = ScreenRect(name);
    auto* l = h.FindComponent<engine::ui::Label>(name);
    if (!l || l->text.empty() || r.width <= 0.0f || r.height <= 0.0f) return r;
    Vec2 box = l->GetComponent<Widget>()->size();
    Vec2 text = glm::min(l->Measure(), box) * (r.size() / box);
    float x = r.x + (r.width - text.x) * 0.5f;
    if (l->horizontalAlign == engine::ui::HorizontalAlign::Left) x = r.x;
    if (l->horizontalAlign == engine::ui::HorizontalAlign::Right) x = r.xMax() - text.x;
    return {x, r.y + (r.height - text.y) * 0.5f, text.x, text.y};
  }
  // No two of these blocks cover each other.
  void ExpectApart(const std::string& where, const std::vector<const char*>& names) {
    for (size_t i = 0; i < names.size(); ++i) {
      for (size_t j = i + 1; j < names.size(); ++j) {
        Rect a = Extent(names[i]), b = Extent(names[j]);
        Rect both = Rect::Intersect(a, b);
        EXPECT_TRUE(both.width < 1.0f || both.height < 1.0f)
            << where << ": " << names[i] << " " << Describe(a) << " covers " << names[j] << " "
            << Describe(b);
      }
    }
  }
  // The distances between these widgets' centres scale alike, by what the first pair's does
  // against `at100` (the centres at 100 %): a group drawn larger or smaller keeps its shape.
  void ExpectInProportion(const std::string& where, const std::vector<const char*>& names,
                          std::map<std::string, Vec2>& at100, bool reference) {
    std::map<std::string, Vec2> now;
    for (const char* n : names) now[n] = ScreenRect(n).center();
    if (reference) {
      at100 = now;
      return;
    }
    auto ratio = [&](const char* a, const char* b) {
      float was = glm::length(at100[a] - at100[b]);
      return was > 0.0f ? glm::length(now[a] - now[b]) / was : 1.0f;
    };
    const float scale = ratio(names[0], names[1]);
    for (size_t i = 0; i < names.size(); ++i) {
      for (size_t j = i + 1; j < names.size(); ++j) {
        EXPECT_NEAR(ratio(names[i], names[j]), scale, 0.05f * scale)
            << where << ": " << names[i] << " to " << names[j] << " against " << names[0] << " to "
            << names[1];
      }
    }
  }
  void ShowOnly(const std::vector<std::string>& panels, const std::string& shown) {
    for (const std::string& p : panels) {
      if (Widget* w = h.FindComponent<Widget>(p)) w->alpha = p == shown ? 1.0f : 0.0f;
    }
  }
};

// The showroom's camera frames the car between about 35 % and 60 % of the screen's height from
// its top, at every screen size and UI scale.
constexpr float kStageTop = 0.35f, kStageFoot = 0.6f;

const std::vector<std::string> kMenuPanels = {
    "MainMenu",          "CarSelectionPanel", "ModeSelection",     "EnvSelection",
    "RacingMode",        "Challenges",        "AwardsPanel",       "DailyBonus",
    "SettingsPanel",     "Credits",           "InformationPanel",  "RateUsPanel",
    "SelectLeaderBoard", "PurchasePanel",     "QuitGamePanel",     "NotificationPanel",
    "ConfirmPanel",      "ConfirmPanelCar",   "ResourcesPanelCar", "ResourcesPanel"};

// The boards, each with its first card.
const std::map<std::string, const char*> kBoardCards = {{"ModeSelection", "SelectEndless"},
                                                        {"EnvSelection", "SelectEnv01"},
                                                        {"RacingMode", "SelectRace01"},
                                                        {"Challenges", "SelectChallenge01"}};

// Drawn larger at 150 % than at 100 %: the screen-anchored parts and the dialogs.
const char* const kMenuGrowing[] = {"TopBar",        "SettingsButton",   "PlayButton",
                                    "GarageButton",  "RateUsCard",       "NotificationPanel",
                                    "QuitGamePanel", "SelectLeaderBoard"};

TEST_F(UiScaleTest, EveryMenuPanelStaysOnTheScreenAtEveryScale) {
  for (Vec2 screen : kScreens) {
    std::map<std::string, std::set<std::string>> at100;
    std::map<std::string, Rect> sizes;
    for (int percent : kPercents) {
      Setting s{screen, percent};
      Use(s);
      h.engine().LoadSceneNow(1);
      h.Step(2);
      for (const std::string& panel : kMenuPanels) {
        if (!h.Find(panel)) {
          ADD_FAILURE() << "no panel " << panel;
          continue;
        }
        if (panel == "CarSelectionPanel") {
          // The garage slides its buttons in as it opens.
          ASSERT_TRUE(engine::ui::EventSystem::Tap("GarageButton"));
          h.StepSeconds(1.0);
        }
        ShowOnly(kMenuPanels, panel);
        auto shown = ExpectOnScreen(Name(s) + ", " + panel, at100[panel]);
        if (percent == 100) at100[panel] = shown;
        if (panel == "MainMenu") {
          ExpectApart(Name(s), {"HubDestinations", "HubExtras", "PlayButton", "SelectedCarName",
                                "TopBar", "CrossPromoMini"});
          ExpectApart(Name(s), {"TopBarLeft", "TopBarRight"});
          // The car's name stands under the car, not over it.
          EXPECT_GE(Extent("SelectedCarName").y, kStageFoot * screen.y)
              << Name(s) << ": the car's name at " << Describe(Extent("SelectedCarName"));
        }
        if (panel == "CarSelectionPanel") {
          // The name plate, the side panel, the tabs, the arrows and SELECT each keep to their
          // own part of the screen, clear of the bar; the name and year stay above the car.
          ExpectApart(Name(s) + ", garage",
                      {"CarDetailsName", "CarDetailsYear", "SpecsPanel", "UpgradesButton",
                       "PaintButton", "RimSelectionButton", "ModificationsButton", "SpecsButton",
                       "PreviousCarButton", "NextCarButton", "SelectButton", "TopBar"});
          EXPECT_LE(Extent("CarDetailsYear").yMax(), kStageTop * screen.y)
              << Name(s) << ": the year at " << Describe(Extent("CarDetailsYear"));
        }
        if (kBoardCards.count(panel)) {
          // The cards hang under the title as at 100 %, the gap between them in proportion.
          Rect title = Extent((panel + "Title").c_str());
          Rect card = ScreenRect(kBoardCards.at(panel));
          if (percent == 100) {
            sizes[panel + "Gap"] = Rect{0, 0, 0, card.y - title.yMax()};
            sizes[panel + "Card"] = card;
          } else {
            float scale = card.height / sizes[panel + "Card"].height;
            float gap = sizes[panel + "Gap"].height * scale;
            EXPECT_NEAR(card.y - title.yMax(), gap, 0.1f * std::abs(gap) + 2.0f)
                << Name(s) << ", " << panel << ": the title ends at " << title.yMax()
                << ", the cards start at " << card.y;
          }
        }
      }
      for (const char* dialog : {"NotificationPanel", "QuitGamePanel", "SelectLeaderBoard"})
        ExpectApart(Name(s), {dialog, "TopBar"});
      for (const char* name : kMenuGrowing) {
        Rect r = ScreenRect(name);
        if (percent == 100) sizes[name] = r;
        if (percent == 150) {
          EXPECT_GT(r.height, sizes[name].height * 1.1f) << Name(s) << ": " << name;
          if (std::string(name) != "TopBar")  // it spans the screen at any scale
            EXPECT_GT(r.width, sizes[name].width * 1.1f) << Name(s) << ": " << name;
        }
      }
    }
  }
}

// The run: the read-outs and driving controls while driving, the pause menu, the results.
TEST_F(UiScaleTest, TheRunsHudPauseAndResultsStayOnTheScreenAtEveryScale) {
  for (Vec2 screen : kScreens) {
    std::set<std::string> at100[3];
    std::map<std::string, Rect> sizes;
    std::map<std::string, Vec2> cluster;
    for (int percent : kPercents) {
      Setting s{screen, percent};
      Use(s);
      ProfileStore::WriteInt("GameMode", 1);
      ProfileStore::WriteInt("GameplayTutorial", 1);
      h.engine().LoadSceneNow(3);
      h.StepSeconds(5.0);  // handed over: controls and read-outs on screen
      auto hud = ExpectOnScreen(Name(s) + ", driving", at100[0]);
      ExpectApart(Name(s), {"ScorePlate", "SpeedPlate", "OvertakesPlate", "cameraButton",
                            "pauseButton", "gasButton", "brakeButton", "leftButton", "rightButton",
                            "slowmoButton", "hornButton", "nosButton"});
      // The thumb's cluster grows or shrinks as one: no button drifts from its neighbours.
      ExpectInProportion(Name(s),
                         {"gasButton", "brakeButton", "slowmoButton", "hornButton", "nosButton"},
                         cluster, percent == 100);
      for (const char* name : {"ScorePlate", "pauseButton", "gasButton"}) {
        Rect r = ScreenRect(name);
        if (percent == 100) sizes[name] = r;
        // The top row needs the reference width: the read-outs grow where the screen is wider.
        if (percent == 150 && screen.x > 2000)
          EXPECT_GT(r.height, sizes[name].height * 1.1f) << Name(s) << name;
        if (percent == 150) EXPECT_GE(r.height, sizes[name].height * 0.99f) << Name(s) << name;
      }
      h.FindComponent<game::GUI_PauseMenu>("PauseMenu")->PauseGameButton();
      h.StepSeconds(1.0);
      auto pause = ExpectOnScreen(Name(s) + ", paused", at100[1]);
      h.FindComponent<game::GUI_PauseMenu>("PauseMenu")->ResumeGameButton();
      h.StepSeconds(1.5);
      game::TheRun().gameplay.gameOver = true;
      h.StepSeconds(8.0);
      auto results = ExpectOnScreen(Name(s) + ", results", at100[2]);
      if (percent == 100) {
        at100[0] = hud;
        at100[1] = pause;
        at100[2] = results;
      }
    }
  }
}

}  // namespace
