/*
 * Builds cards, coin amounts, purchase pop-ups and reward blocks out of UiBuilder calls and
 * returns plain structs of pointers into the widget tree. Nothing here knows a price or the
 * player's progress: amounts start at "0", state marks start inactive and pop-ups start at alpha
 * 0, and the caller fills, shows and wires them through the returned pointers. Card and the
 * pop-ups share the helpers CoinAmount and FaceButton. Positions are centres measured from an
 * anchor on the parent, with y growing upwards, so sizes and offsets have to be changed together.
 */
#include "content/menu/board_widgets.h"

#include <cstdio>

#include "content/widgets/ui_style.h"

namespace content::boards {
namespace {

using engine::Vec4;
using engine::ui::HorizontalAlign;
using engine::ui::Icon;
using engine::ui::Sprite;

constexpr Vec4 kCardFace{0.11f, 0.14f, 0.2f, 0.94f};
// The questions' plates let nothing of the board under them read through.
constexpr Vec4 kQuestionFace{0.11f, 0.14f, 0.2f, 1.0f};
// Alpha 1 hides the card's texts and badges beneath, so a locked card shows its lock and lock text
// instead.
constexpr Vec4 kVeil{0.06f, 0.075f, 0.11f, 1.0f};
constexpr Vec4 kDone{0.3f, 0.85f, 0.45f, 1.0f};
constexpr Vec4 kInk{0.1f, 0.08f, 0.05f, 1.0f};

// A plate reduced to a bare icon: shadow and rounding are switched off, and the aspect is kept so
// that a size that isn't square can't stretch it.
Sprite& Shape(ui::UiBuilder& ui, const std::string& name, GameObject& parent, Vec2 anchor, Vec2 at,
              Vec2 size, Icon icon, Vec4 colour) {
  auto& s = ui.Plate(name, parent, anchor, at, size, colour);
  s.icon = icon;
  s.shadow.enabled = false;
  s.cornerRadius = 0.0f;
  s.preserveAspect = true;
  return s;
}

// A button in a colour of the caller's choice. It has no caption, so callers add their own text as
// a child of the returned button's object.
engine::ui::Button& FaceButton(ui::UiBuilder& ui, const std::string& name, GameObject& parent,
                               Vec2 anchor, Vec2 at, Vec2 size, Vec4 face) {
  engine::ui::Widget& w = ui.Node(name, parent, anchor, at, size);
  w.raycastTarget = true;
  auto& s = w.gameObject().AddComponent<Sprite>();
  s.color = face;
  s.cornerRadius = style::kCorner;
  s.shadow.enabled = true;
  return w.gameObject().AddComponent<engine::ui::Button>();
}

}  // namespace

std::string TwoDigits(int n) {
  // Sixteen bytes hold any 32-bit int with its sign and terminator. The width is a minimum: 7
  // gives "07", 30 gives "30" and 123 stays "123".
  char text[16];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

engine::ui::Label& CoinAmount(ui::UiBuilder& ui, const std::string& name, GameObject& parent,
                              Vec2 anchor, Vec2 at, bool gold, float fontSize) {
  Vec4 colour = gold ? style::kGold : style::kSilver;
  Shape(ui, name + "Icon", parent, anchor, at, {fontSize, fontSize}, Icon::Coin, colour);
  // The label is 120 wide and placed by its centre, so adding 60 puts its left edge at 0.75 of the
  // font size from the icon's centre. At size 26 the icon ends at 13 and the text starts at 19.5.
  // Changing the width means changing the 60 to half of it.
  auto& l = ui.Text(name, parent, anchor, {at.x + fontSize * 0.75f + 60.0f, at.y},
                    {120.0f, fontSize + 8.0f}, "0", fontSize, "display");
  l.horizontalAlign = HorizontalAlign::Left;
  l.color = colour;
  return l;
}

CardWidgets Card(ui::UiBuilder& ui, const std::string& name, GameObject& parent, Vec2 at, Vec2 size,
                 const CardLook& look) {
  CardWidgets c;
  // The highlight is a frame just outside the card, behind it.
  auto& glow = ui.Plate(name + "Highlight", parent, {0.5f, 0.5f}, at, size + Vec2(12.0f, 12.0f),
                        style::kAccent);
  // The frame is 12 larger in all, 6 on each side, so a radius larger by the same 6 keeps its
  // curve parallel to the card's corner.
  glow.cornerRadius = style::kCorner + 6.0f;
  glow.shadow.enabled = false;
  // The highlight hangs on `parent`, not on the card, so hiding or moving `root` does not take it
  // along.
  c.highlight = &glow.gameObject();
  c.highlight->SetActive(false);

  c.button = &FaceButton(ui, name, parent, {0.5f, 0.5f}, at, size, kCardFace);
  c.root = &c.button->gameObject();
  GameObject& card = *c.root;
  // Children anchored at the card's centre are placed from these edges. A 96 by 78 card has left
  // -48 and top 39, which puts the badge's centre at (-12, 3).
  float left = -size.x * 0.5f;
  float top = size.y * 0.5f;

  // The number or icon in the top corner, on an amber disc.
  auto& disc = ui.Plate(name + "Badge", card, {0.5f, 0.5f}, {left + 36.0f, top - 36.0f},
                        {52.0f, 52.0f}, style::kAccent);
  disc.cornerRadius = 26.0f;
  disc.shadow.enabled = false;
  // This is the disc itself, so switching it off also hides the number or icon it carries.
  c.number = &disc.gameObject();
  // An icon wins over numberText, which is then not used at all.
  if (look.icon != Icon::None) {
    Shape(ui, name + "BadgeIcon", disc.gameObject(), {0.5f, 0.5f}, {0, 0}, {32, 32}, look.icon,
          kInk);
  } else {
    auto& n = ui.Text(name + "Number", disc.gameObject(), {0.5f, 0.5f}, {0, -1}, {52, 44},
                      look.numberText, 30.0f, "display");
    n.color = kInk;
    n.effect = engine::ui::TextEffect::None;
  }

  // The title's left edge lies 73 from the card's left, clear of the badge, which ends at 62.
  c.title = &ui.Text(name + "Title", card, {0.5f, 0.5f}, {18.0f, top - 36.0f},
                     {size.x - 110.0f, 40.0f}, look.title, 32.0f, "display");
  c.title->horizontalAlign = HorizontalAlign::Left;
  // The 130 is 76 for the badge and title above and 54 for the coin row below. On a card 250 high
  // the goal gets 120 and ends 54 above the bottom, while the coin row reaches up to 48. A card of
  // 130 or less leaves the goal no room, which is why the challenge board, with cards 78 high,
  // hides it.
  float goalHeight = size.y - 130.0f;
  c.goal = &ui.Text(name + "Goal", card, {0.5f, 0.5f}, {0.0f, top - 76.0f - goalHeight * 0.5f},
                    {size.x - 36.0f, goalHeight}, look.goal, style::kSmall);
  c.goal->horizontalAlign = HorizontalAlign::Left;
  c.goal->verticalAlign = engine::ui::VerticalAlign::Top;
  c.goal->wrap = true;
  c.goal->color = style::kTextDim;

  // The price or reward along the bottom.
  if (look.coins) {
    engine::ui::Widget& row =
        ui.Node(name + "Coins", card, {0.5f, 0.0f}, {0.0f, 30.0f}, {size.x - 36.0f, 36.0f});
    c.coins = &row.gameObject();
    // Gold starts from the row's left edge and silver from its middle, so each has half the row
    // whatever the card's width.
    c.gold =
        &CoinAmount(ui, name + "Gold", row.gameObject(), {0.0f, 0.5f}, {14.0f, 0.0f}, true, 26.0f);
    c.silver = &CoinAmount(ui, name + "Silver", row.gameObject(), {0.5f, 0.5f}, {14.0f, 0.0f},
                           false, 26.0f);
  }

  // Completed: a green tick badge in the top right corner.
  auto& tick = ui.Plate(name + "Done", card, {1.0f, 1.0f}, {-30.0f, -30.0f}, {40.0f, 40.0f}, kDone);
  tick.cornerRadius = 20.0f;
  tick.shadow.enabled = false;
  auto& tickMark = ui.Text(name + "DoneMark", tick.gameObject(), {0.5f, 0.5f}, {0, 0}, {40, 40},
                           "\xE2\x9C\x94", 26.0f, "body");
  tickMark.color = kInk;
  tickMark.effect = engine::ui::TextEffect::None;
  c.tick = &tick.gameObject();
  c.tick->SetActive(false);

  // A notice: something can be done here now.
  auto& notice =
      ui.Plate(name + "Notice", card, {1.0f, 1.0f}, {-6.0f, -6.0f}, {30.0f, 30.0f}, style::kDanger);
  notice.cornerRadius = 15.0f;
  auto& bang = ui.Text(name + "NoticeMark", notice.gameObject(), {0.5f, 0.5f}, {0, 0}, {30, 30},
                       "!", 24.0f, "display");
  bang.effect = engine::ui::TextEffect::None;
  c.notice = &notice.gameObject();
  c.notice->SetActive(false);

  // Locked: a veil with the lock and what lifts it; the card stays pressable, so the player can
  // read what it is and what it takes.
  auto& veil = ui.Fill(name + "Lock", card);
  auto& veilFace = veil.gameObject().AddComponent<Sprite>();
  veilFace.color = kVeil;
  veilFace.cornerRadius = style::kCorner;
  Shape(ui, name + "LockIcon", veil.gameObject(), {0.5f, 0.5f}, {0.0f, 16.0f}, {54, 54}, Icon::Lock,
        style::kText);
  // Empty until the caller writes the unlock condition.
  c.lockText = &ui.Text(name + "LockText", veil.gameObject(), {0.5f, 0.5f}, {0.0f, -32.0f},
                        {size.x - 30.0f, 30.0f}, "", style::kSmall, "bold");
  c.lock = &veil.gameObject();
  c.lock->SetActive(false);
  return c;
}

ConfirmPopup Confirm(ui::UiBuilder& ui, const std::string& name, GameObject& parent,
                     const std::string& question) {
  ConfirmPopup p;
  // A modal cover: while the question is open nothing behind it takes a touch, under its shade.
  auto& cover = ui.Fill(name, parent);
  ui.ModalCover(cover, style::kModalShade);
  // The pop-up is hidden by its alpha and not by SetActive, so the caller gets the Widget and
  // raises alpha to open it.
  cover.alpha = 0.0f;
  cover.depth = 50;
  p.panel = &cover;
  auto& plate =
      ui.Plate(name + "Plate", cover.gameObject(), {0.5f, 0.5f}, {0, 0}, {560, 300}, kQuestionFace);
  GameObject& box = plate.gameObject();
  ui.Text(name + "Question", box, {0.5f, 1.0f}, {0, -50}, {520, 50}, question, style::kTitle,
          "display");
  p.gold = &CoinAmount(ui, name + "Gold", box, {0.5f, 0.5f}, {-150, 10}, true, 36.0f);
  p.silver = &CoinAmount(ui, name + "Silver", box, {0.5f, 0.5f}, {70, 10}, false, 36.0f);
  // The way on to the right, cancel to the left, as in every question of the menu.
  p.confirm = &ui.Button(name + "Confirm", box, {0.5f, 0.0f}, {110, 56}, {190, 64}, "BUY");
  // The two buttons are 190 wide with centres 220 apart, leaving a gap of 30. Neither has a
  // handler yet: the caller connects both, including the closing of the pop-up.
  p.cancel = &FaceButton(ui, name + "Cancel", box, {0.5f, 0.0f}, {-110, 56}, {190, 64},
                         style::kPlateLight);
  ui.Text(name + "CancelLabel", p.cancel->gameObject(), {0.5f, 0.5f}, {0, 0}, {190, 64}, "CANCEL",
          32.0f, "display");
  return p;
}

ResourcesPopup NotEnoughCoins(ui::UiBuilder& ui, const std::string& name, GameObject& parent) {
  ResourcesPopup p;
  auto& cover = ui.Fill(name, parent);
  ui.ModalCover(cover, style::kModalShade);
  cover.alpha = 0.0f;
  // Above Confirm's 50, so this notice comes out on top if both are open under the same parent.
  cover.depth = 60;
  p.panel = &cover;
  auto& plate =
      ui.Plate(name + "Plate", cover.gameObject(), {0.5f, 0.5f}, {0, 0}, {560, 280}, kQuestionFace);
  GameObject& box = plate.gameObject();
  ui.Text(name + "Heading", box, {0.5f, 1.0f}, {0, -50}, {520, 50}, "NOT ENOUGH COINS",
          style::kTitle, "display")
      .color = style::kDanger;
  ui.Text(name + "Text", box, {0.5f, 0.5f}, {0, 8}, {500, 40}, "Get more coins in the shop.",
          style::kBody);
  // Despite its name, `ok` is the button captioned SHOP, so the caller has to connect it to the
  // way into the shop.
  p.ok = &ui.Button(name + "Ok", box, {0.5f, 0.0f}, {110, 56}, {190, 64}, "SHOP");
  p.cancel = &FaceButton(ui, name + "Cancel", box, {0.5f, 0.0f}, {-110, 56}, {190, 64},
                         style::kPlateLight);
  ui.Text(name + "CancelLabel", p.cancel->gameObject(), {0.5f, 0.5f}, {0, 0}, {190, 64}, "CANCEL",
          32.0f, "display");
  return p;
}

// Since y grows upwards from the top anchor, `y` is negative for a place inside the parent. The
// challenge board passes -166: the caption sits at -166, the amounts at -206 and the stamp at
// -162.
RewardDetails Rewards(ui::UiBuilder& ui, const std::string& name, GameObject& parent, float y) {
  RewardDetails r;
  ui.Text(name + "RewardCaption", parent, {0.0f, 1.0f}, {100, y}, {160, 32}, "REWARD", style::kBody,
          "bold")
      .color = style::kTextDim;
  r.gold = &CoinAmount(ui, name + "RewardGold", parent, {0.0f, 1.0f}, {40, y - 40}, true, 32.0f);
  r.silver =
      &CoinAmount(ui, name + "RewardSilver", parent, {0.0f, 1.0f}, {230, y - 40}, false, 32.0f);
  // Paid already: a stamp on the caption's row, beside "REWARD", so both amounts stay readable.
  auto& stamp =
      ui.Plate(name + "RecievedStamp", parent, {1.0f, 1.0f}, {-86, y + 4}, {140, 40}, kDone);
  stamp.cornerRadius = 8.0f;
  // The text below is a child of the stamp, so it tilts by the same 6 degrees.
  stamp.gameObject().transform().SetLocalEulerAngles({0.0f, 0.0f, 6.0f});
  auto& text = ui.Text(name + "RecievedText", stamp.gameObject(), {0.5f, 0.5f}, {0, 0}, {140, 40},
                       "RECEIVED", 28.0f, "display");
  text.color = {0.05f, 0.2f, 0.1f, 1.0f};
  text.effect = engine::ui::TextEffect::None;
  r.stamp = &stamp.gameObject();
  r.stamp->SetActive(false);
  return r;
}

}  // namespace content::boards
