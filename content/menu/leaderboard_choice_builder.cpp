/*
 * Builds two leaderboard views for the menu: a small dialog asking which board to open, and a
 * full-screen table of local best runs with one tab per mode. The table's cells are created blank
 * and handed to the board component as label pointers, along with the tab markers and the text for
 * an empty board. Tabs, dialog buttons and the back-button router then act through handlers that
 * hold plain pointers. The top bar, hub menu and router must already be set in the context, since
 * they are copied or dereferenced during the build.
 */
#include <string>

#include "content/menu/board_settings.h"
#include "content/menu/menu_screens.h"
#include "content/widgets/ui_style.h"
#include "engine/ui/tween_alpha.h"
#include "game/core/leaderboard.h"
#include "game/frontend/gui_main_menu.h"
#include "game/meta/gui_back_button.h"
#include "game/meta/gui_leaderboard.h"

namespace content {
namespace {

using engine::GameObject;
using engine::ui::HorizontalAlign;

// The board's columns: where each sits across the table and how wide it is.
struct ColumnLayout {
  // Suffix of the object names, giving for example "LeaderboardHeadingScore" and
  // "LeaderboardRow1Score".
  const char* name;
  const char* heading;
  // x is the column's centre, measured from the table's middle: CAR at 450 and 260 wide runs from
  // 320 to 580, exactly the right edge of a 1160-wide row.
  float x, width;
  HorizontalAlign align;
};
// The order matters: BuildBoard assigns cells to the row's labels by index, so moving an entry
// here puts values under the wrong heading.
constexpr ColumnLayout kColumns[] = {
    {"Place", "#", -520, 60, HorizontalAlign::Center},
    {"Score", "SCORE", -360, 220, HorizontalAlign::Right},
    {"Distance", "DISTANCE", -150, 180, HorizontalAlign::Right},
    {"NearMisses", "NEAR MISSES", 40, 170, HorizontalAlign::Right},
    {"Date", "DATE", 230, 180, HorizontalAlign::Center},
    {"Car", "CAR", 450, 260, HorizontalAlign::Left},
};
// Ten rows and the headings fit between the mode tabs and the screen's BACK.
constexpr float kRowHeight = 29.0f;

// The local board of best runs, a full screen of its own ("LeaderboardPanel").
game::GUI_Leaderboard& BuildBoard(HubContext& hub) {
  MenuPanel screen = ScreenPanel(hub, "LeaderboardPanel");
  ScreenTitle(hub, screen, "BEST RUNS");
  ScreenBackButton(hub, screen);
  GameObject& root = screen.panel->gameObject();
  auto& board = root.AddComponent<game::GUI_Leaderboard>();
  board.thisPanel = screen.fade;
  board.topBarScript = hub.topBar;
  for (const BoardCard& m : BoardSettings::Instance().modes) board.modeTitles.push_back(m.title);

  // A tab for each mode, along the top.
  game::GUI_Leaderboard* b = &board;
  for (int mode = 1; mode <= game::Leaderboard::kModes; ++mode) {
    // Modes count from 1 and titles from 0. A mode without a configured title shows its number
    // instead.
    const std::string title = static_cast<size_t>(mode) <= board.modeTitles.size()
                                  ? board.modeTitles[static_cast<size_t>(mode - 1)]
                                  : std::to_string(mode);
    // Tab centres fall at -500, -300, -100 and so on; at 188 wide, neighbours keep a gap of 12.
    const float x = -500.0f + 200.0f * static_cast<float>(mode - 1);
    auto& tab = hub.ui.Button("LeaderboardMode" + std::to_string(mode), root, {0.5f, 1.0f},
                              {x, -112}, {188, 52}, "");
    tab.GetComponent<engine::ui::Sprite>()->color = style::kPlateLight;
    auto& selected =
        hub.ui.Plate("LeaderboardMode" + std::to_string(mode) + "Selected", tab.gameObject(),
                     {0.5f, 0.5f}, {0, 0}, {188, 52}, style::kAccent);
    selected.shadow.enabled = false;
    hub.ui.Text("LeaderboardMode" + std::to_string(mode) + "Caption", tab.gameObject(),
                {0.5f, 0.5f}, {0, 0}, {180, 44}, title, style::kSmall, "bold");
    // Pushed in mode order, so the marker of mode m sits at index m - 1.
    board.tabSelected.push_back(&selected.gameObject());
    tab.onClick.Add([b, mode] { b->ShowMode(mode); });
  }
  board.modeTitle = &hub.ui.Text("LeaderboardModeTitle", root, {1.0f, 1.0f}, {-260, -46}, {440, 64},
                                 "", style::kTitle, "display");
  board.modeTitle->horizontalAlign = HorizontalAlign::Right;
  board.modeTitle->color = style::kAccent;

  // At the reference size the screen is 604 high, so this plate spans 159.5 to 504.5 from its top.
  // The tabs end at 138 and BACK starts at 522, which leaves little room to grow.
  auto& table = hub.ui.Plate("LeaderboardTable", root, {0.5f, 0.5f}, {0, -30}, {1180, 345},
                             style::kPlateSolid);
  GameObject& t = table.gameObject();
  for (const ColumnLayout& c : kColumns) {
    auto& h = hub.ui.Text(std::string("LeaderboardHeading") + c.name, t, {0.5f, 1.0f}, {c.x, -24},
                          {c.width, 30}, c.heading, style::kSmall, "bold");
    h.horizontalAlign = c.align;
    h.color = style::kTextDim;
  }
  for (int i = 0; i < game::Leaderboard::kPlaces; ++i) {
    const std::string name = "LeaderboardRow" + std::to_string(i + 1);
    // The tenth row's centre lies at -54 - 9 * 29 = -315 and its lower edge at -329.5, just inside
    // the 345-high plate.
    auto& row = hub.ui.Node(name, t, {0.5f, 1.0f}, {0, -54.0f - kRowHeight * static_cast<float>(i)},
                            {1160, kRowHeight});
    game::GUI_Leaderboard::RowLabels labels;
    labels.row = &row.gameObject();
    // The size, the loop bound below and the label assignments all follow kColumns; a new column
    // needs all of them changed.
    engine::ui::Label* cells[6];
    for (size_t c = 0; c < 6; ++c) {
      const ColumnLayout& col = kColumns[c];
      cells[c] = &hub.ui.Text(name + col.name, row.gameObject(), {0.5f, 0.5f}, {col.x, 0},
                              {col.width, kRowHeight}, "", style::kSmall,
                              c == 0 || c == 1 ? "display" : "body");
      cells[c]->horizontalAlign = col.align;
    }
    cells[0]->color = style::kAccent;
    labels.place = cells[0];
    labels.score = cells[1];
    labels.distance = cells[2];
    labels.nearMisses = cells[3];
    labels.date = cells[4];
    labels.car = cells[5];
    board.rows.push_back(labels);
    // Rows start hidden, while the empty-board text below is left active.
    row.gameObject().SetActive(false);
  }
  auto& empty = hub.ui.Text("LeaderboardEmpty", t, {0.5f, 0.5f}, {0, 0}, {900, 60},
                            "No runs on this board yet. Drive one!", style::kBody);
  empty.color = style::kTextDim;
  board.emptyText = &empty.gameObject();

  // Captures the board, not the hub, because the context is gone once the scene is built.
  hub.backButton->closeLeaderboard = [b] { b->Close(); };
  hub.mainMenu->leaderboardScript = &board;
  return board;
}

}  // namespace

MenuPanel BuildLeaderboardChoice(HubContext& hub) {
  // A dialog over the hub: which leaderboard to open.
  MenuPanel dialog = DialogPlate(hub, "SelectLeaderBoard", {620, 360}, style::kPlateLight, 20);
  dialog.panel->shrinkToFit = true;  // grows with the UI scale as far as the screen holds it
  engine::GameObject& p = dialog.panel->gameObject();
  hub.ui.Text("LeaderboardTitle", p, {0.5f, 1.0f}, {0, -50}, {560, 60}, "LEADERBOARDS",
              style::kTitle, "display");
  auto& xp =
      hub.ui.Button("LeaderboardXpButton", p, {0.5f, 0.5f}, {0, 40}, {440, 70}, "MODE PLAYED LAST");
  auto& level =
      hub.ui.Button("LeaderboardLevelButton", p, {0.5f, 0.5f}, {0, -45}, {440, 70}, "ENDLESS");
  auto& cancel = hub.ui.Button("LeaderboardCancel", p, {0.5f, 0.0f}, {0, 55}, {220, 60}, "CANCEL");
  game::GUI_MainMenu* menu = hub.mainMenu;
  xp.onClick.Add([menu] { menu->ShowLeaderBoardExperiencePoints(); });
  level.onClick.Add([menu] { menu->ShowLeaderboardLevel(); });
  cancel.onClick.Add([menu] { menu->LeaderboardCancelButton(); });
  // The board's screen registers itself in ScreenPanel, so only the dialog is returned.
  BuildBoard(hub);
  return dialog;
}

}  // namespace content
