/*
 * Places headings and captions on a column's grid, and keeps the list of pages that the tabs
 * switch between. Pages must be added before BuildTabs, which makes its tabs from the captions
 * gathered so far.
 */
#include "content/meta/settings_pages.h"

#include "content/widgets/menu_controls.h"
#include "content/widgets/ui_style.h"

namespace content {

void SettingsColumn::Heading(const std::string& name, const std::string& text) {
  // The 400 wide box is centred 200 right of the caption edge, so its left-aligned text starts on
  // that edge.
  auto& l = ui.Text(name, page, {0.5f, 0.5f}, {kCaptionX + offset + 200.0f, Row(0) + 62.0f},
                    {400, 40}, text, style::kSmall, "display");
  l.horizontalAlign = engine::ui::HorizontalAlign::Left;
  l.color = style::kAccent;
}

void SettingsColumn::Caption(const std::string& name, int row, const std::string& text) {
  ui::RowCaption(ui, name + "Caption", page, {0.5f, 0.5f}, {kCaptionX + offset, Row(row)}, text);
}

GameObject& SettingsPages::AddPage(const std::string& name, const std::string& caption) {
  auto& page = ui_.Fill(name, panel_);
  page.raycastTarget = false;
  // Asked before the push below, so the list is empty for the first page alone and later pages
  // start hidden.
  page.gameObject().SetActive(pages_->empty());
  pages_->push_back(&page.gameObject());
  captions_.push_back(caption);
  return page.gameObject();
}

void SettingsPages::BuildTabs() {
  if (pages_->size() < 2) return;  // one page needs no tabs
  std::vector<ui::Choice> tabs;
  for (std::size_t i = 0; i < captions_.size(); ++i) {
    // Shares ownership of the page list, because the tabs can outlive the SettingsPages object
    // that built them.
    tabs.push_back({captions_[i], [pages = pages_, i] {
                      for (std::size_t p = 0; p < pages->size(); ++p)
                        (*pages)[p]->SetActive(p == i);
                    }});
  }
  // Taken before `tabs` is moved away; three tabs give 600.
  const float width = 200.0f * static_cast<float>(tabs.size());
  auto chips = ui::SegmentedChoice(ui_, "SettingsTabs", panel_, {0.5f, 0.5f},
                                   {0.0f, SettingsColumn::Row(0) + 128.0f}, width, std::move(tabs));
  // The first page is already active, so its tab is marked without running the switch.
  chips.front()->SetIsOnWithoutNotify(true);
}

}  // namespace content
