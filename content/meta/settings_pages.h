#pragma once
// The settings screen's pages: a row of tabs under the title, one page of rows per tab, the
// first page shown. Each page lays its rows out in two columns about the screen's centre.
#include <memory>
#include <string>
#include <vector>

#include "content/widgets/ui_builder.h"

namespace content {

using engine::GameObject;
using engine::Vec2;

// One column of a settings page: a heading, then rows of a caption and its control.
struct SettingsColumn {
  static constexpr float kColumn = 300.0f;
  static constexpr float kCaptionX = -kColumn - 270.0f;
  static constexpr float kControlX = -kColumn + 130.0f;
  static constexpr float kRowTop = 150.0f;
  static constexpr float kRowStep = 76.0f;

  ui::UiBuilder& ui;
  GameObject& page;
  float offset;  // 0 the left column, 2 × kColumn the right one

  static SettingsColumn Left(ui::UiBuilder& ui, GameObject& page) { return {ui, page, 0.0f}; }
  static SettingsColumn Right(ui::UiBuilder& ui, GameObject& page) {
    return {ui, page, 2.0f * kColumn};
  }
  static float Row(int i) { return kRowTop - kRowStep * static_cast<float>(i); }

  void Heading(const std::string& name, const std::string& text);
  void Caption(const std::string& name, int row, const std::string& text);
  Vec2 Control(int row) const { return {kControlX + offset, Row(row)}; }
};

class SettingsPages {
 public:
  SettingsPages(ui::UiBuilder& ui, GameObject& panel) : ui_(ui), panel_(panel) {}

  // A page named `name` filling the panel; its tab reads `caption`.
  GameObject& AddPage(const std::string& name, const std::string& caption);
  // The tab row over the pages, once every page is added; the first page shows.
  void BuildTabs();
  // The screen the pages are on: components that serve several pages live here, so they run
  // whichever page shows.
  GameObject& panel() { return panel_; }

 private:
  ui::UiBuilder& ui_;
  GameObject& panel_;
  std::shared_ptr<std::vector<GameObject*>> pages_ = std::make_shared<std::vector<GameObject*>>();
  std::vector<std::string> captions_;
};

}  // namespace content
