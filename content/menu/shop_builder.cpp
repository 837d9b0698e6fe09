// The shop: a fuel tab (two units for gold, or for a video) and a free-coins tab (silver for a
// video, the static-ad offer with its cooldown ring, gold for a first visit of each social page,
// silver for installing each promoted app). The shop's notices live in the shared notification
// panel.
#include <array>

#include "content/ads/shop_settings.h"
#include "content/menu/board_widgets.h"
#include "content/menu/menu_screens.h"
#include "content/meta/credits_settings.h"
#include "content/widgets/ui_style.h"
#include "engine/platform/culture.h"
#include "engine/ui/tween_alpha.h"
#include "game/ads/gui_purchase_panel.h"
#include "game/frontend/gui_main_menu.h"
#include "game/frontend/gui_top_bar.h"
#include "game/meta/gui_back_button.h"
#include "game/meta/gui_credits.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec4;
using engine::ui::HorizontalAlign;
using engine::ui::Icon;
using game::GUI_PurchasePanel;

// Face colour of whichever tab is closed; markTabs swaps it with the accent colour.
constexpr Vec4 kTabIdle{0.2f, 0.24f, 0.32f, 1.0f};
constexpr Vec4 kDark{0.1f, 0.08f, 0.05f, 1.0f};

// Draws a bare icon by taking a plate and removing what makes it look like one: the shadow and the
// rounded corners. The box is square, and preserveAspect keeps the icon's proportions inside it.
engine::ui::Sprite& Shape(ui::UiBuilder& ui, const std::string& name, GameObject& parent,
                          Vec2 anchor, Vec2 at, float size, Icon icon, Vec4 colour) {
  auto& s = ui.Plate(name, parent, anchor, at, {size, size}, colour);
  s.icon = icon;
  s.shadow.enabled = false;
  s.cornerRadius = 0.0f;
  s.preserveAspect = true;
  return s;
}

// One line of text placed from the parent's centre. The box is 10 units taller than the font size,
// so size 34 gets a height of 44; longer text needs more width, as the height leaves no room for a
// second line.
engine::ui::Label& Line(ui::UiBuilder& ui, const std::string& name, GameObject& parent, Vec2 at,
                        float width, const std::string& text, float size, const char* font,
                        Vec4 colour = style::kText) {
  auto& l = ui.Text(name, parent, {0.5f, 0.5f}, at, {width, size + 10.0f}, text, size, font);
  l.color = colour;
  return l;
}

// A badge with a coin and the amount a one-time reward pays, at a button's top-right corner.
GameObject& RewardBadge(ui::UiBuilder& ui, const std::string& name, GameObject& button, int amount,
                        bool gold) {
  auto& badge = ui.Plate(name, button, {1.0f, 1.0f}, {-10, 0}, {104, 38}, style::kPlateLight);
  // Half the height of 38, which rounds the ends fully into a pill. Change both together.
  badge.cornerRadius = 19.0f;
  Shape(ui, name + "Coin", badge.gameObject(), {0.0f, 0.5f}, {20, 0}, 26, Icon::Coin,
        gold ? style::kGold : style::kSilver);
  // The amount is formatted once, when the badge is built. A later change of the reward does not
  // reach this text.
  auto& l = ui.Text(name + "Amount", badge.gameObject(), {0.0f, 0.5f}, {66, 0}, {64, 32},
                    "+" + engine::Culture::Current().Format(amount, "N0"), style::kSmall, "bold");
  l.color = gold ? style::kGold : style::kSilver;
  l.horizontalAlign = HorizontalAlign::Left;
  return badge.gameObject();
}

// The parts of a link button that the caller has to wire up: the click, the caption to rewrite and
// the reward badge.
struct OfferButton {
  engine::ui::Button* button = nullptr;
  engine::ui::Label* caption = nullptr;
  GameObject* badge = nullptr;
};

// A wide button with its own caption label (the shop rewrites it once the reward is paid).
OfferButton LinkButton(ui::UiBuilder& ui, const std::string& name, GameObject& row, float x,
                       const std::string& caption, int reward, bool gold) {
  OfferButton b;
  // The button's own caption stays empty because the separate label below carries the text;
  // filling in both would draw one over the other.
  b.button = &ui.Button(name, row, {0.5f, 0.5f}, {x, -6}, {270, 76}, "");
  b.caption = &ui.Text(name + "Caption", b.button->gameObject(), {0.5f, 0.5f}, {0, 0}, {260, 60},
                       caption, 36.0f, "display");
  b.caption->color = kDark;
  b.caption->effect = engine::ui::TextEffect::None;
  // The badge is a child of the button, so it moves and hides with it.
  b.badge = &RewardBadge(ui, name + "Reward", b.button->gameObject(), reward, gold);
  return b;
}

// A row plate with its heading on the left.
GameObject& Row(ui::UiBuilder& ui, const std::string& name, GameObject& parent, float y,
                const std::string& heading, const std::string& line) {
  // The rows are placed at y 160, 20 and -120. With a height of 120 each, steps of 140 leave gaps
  // of 20, so a taller row needs new positions in BuildFreeCoinsTab.
  auto& plate = ui.Plate(name, parent, {0.5f, 0.5f}, {0, y}, {1180, 120}, style::kPlateLight);
  plate.cornerRadius = style::kCorner;
  GameObject& row = plate.gameObject();
  auto& h = ui.Text(name + "Heading", row, {0.0f, 0.5f}, {130, 14}, {220, 44}, heading,
                    style::kTitle, "display");
  h.horizontalAlign = HorizontalAlign::Left;
  auto& l = ui.Text(name + "Line", row, {0.0f, 0.5f}, {130, -24}, {220, 30}, line, style::kSmall);
  l.horizontalAlign = HorizontalAlign::Left;
  l.color = style::kTextDim;
  return row;
}

// The card is returned beside its button so that the caller can add more to it, as the price label
// of the purchase card does.
struct FuelOffer {
  GameObject* card = nullptr;
  engine::ui::Button* button = nullptr;
};

// One big offer card of the fuel tab.
FuelOffer FuelCard(ui::UiBuilder& ui, const std::string& name, GameObject& tab, float x, Icon icon,
                   const std::string& title, const std::string& line, const std::string& action) {
  // The two cards stand at x -250 and 250. At 440 wide they leave a gap of 60 between them.
  auto& card = ui.Plate(name, tab, {0.5f, 0.5f}, {x, 10}, {440, 380}, style::kPlateLight);
  card.cornerRadius = style::kCorner;
  GameObject& c = card.gameObject();
  Shape(ui, name + "Icon", c, {0.5f, 1.0f}, {0, -86}, 110, icon, style::kAccent);
  Line(ui, name + "Title", c, {0, 30}, 400, title, style::kHeading, "display");
  Line(ui, name + "Line", c, {0, -24}, 400, line, style::kBody, "body", style::kTextDim);
  // The button comes back without a handler; BuildFuelTab adds the one that fits the offer.
  return {&c, &ui.Button(name + "Button", c, {0.5f, 0.0f}, {0, 62}, {260, 76}, action)};
}

// All four stay null when there is no shared notification panel, and BuildShop passes them on to
// the shop as they are.
struct Notices {
  engine::ui::Widget *install = nullptr, *noAd = nullptr, *fuel = nullptr, *coins = nullptr;
};

// Creates a notice inside the shared panel. It is hidden by its alpha, not by switching its object
// off, so showing it means raising the alpha, and hiding it means setting it back to 0.
engine::ui::Widget& Notice(ui::UiBuilder& ui, const std::string& name, GameObject& panel,
                           const std::string& title, const std::string& line) {
  auto& n = ui.Node(name, panel, {0.5f, 0.5f}, {0, 30}, {600, 200});
  n.alpha = 0.0f;
  ui.Text(name + "Title", n.gameObject(), {0.5f, 0.5f}, {0, 40}, {560, 60}, title, style::kTitle,
          "display");
  ui.Text(name + "Line", n.gameObject(), {0.5f, 0.5f}, {0, -20}, {560, 40}, line, style::kBody)
      .color = style::kTextDim;
  return n;
}

// The shop's four own notices, in the shared notification panel, closed with it.
Notices BuildNotices(HubContext& hub, GUI_PurchasePanel& shop) {
  // Runs from BuildShop's AfterBuild step, since it needs the shared panel and its OK button,
  // which another builder creates. It also reads shop.freeCoinsReward for a text, so that value
  // must be set first.
  Notices n;
  MenuPanel shared = hub.Panel("NotificationPanel");
  // Without the shared panel there is nowhere to put the notices, and neither the OK button nor
  // the back button is touched.
  if (!shared.panel) return n;
  ui::UiBuilder& ui = hub.ui;
  GameObject& p = shared.panel->gameObject();
  const engine::Culture& culture = engine::Culture::Current();
  n.install =
      &Notice(ui, "AppInstallRewardNotice", p, "THANKS FOR INSTALLING",
              culture.Format(GUI_PurchasePanel::kInstallReward, "N0") + " silver coins are yours.");
  n.noAd = &Notice(ui, "AdNotAvailableNotice", p, "NO VIDEO RIGHT NOW",
                   "No ad is available. Try again in a little while.");
  n.fuel =
      &Notice(ui, "FuelVideoNotice", p, "FUEL ADDED",
              std::to_string(GUI_PurchasePanel::kFuelPerOffer) + " fuel units are in your tank.");
  n.coins = &Notice(ui, "FreeCoinsVideoNotice", p, "FREE COINS",
                    culture.Format(shop.freeCoinsReward, "N0") + " silver coins are yours.");
  // Copied by value into the hide handler, which runs long after this function and its local
  // Notices are gone.
  std::array<engine::ui::Widget*, 4> own{n.install, n.noAd, n.fuel, n.coins};
  // Clears all four at once, so the closing code need not know which one was showing. A notice
  // left at alpha 1 would appear together with the next one in the shared panel.
  auto hide = [own] {
    for (engine::ui::Widget* w : own) w->alpha = 0.0f;
  };
  // The OK button already has the notification centre's handler. This one is added beside it,
  // because the shop's notices are not in the centre's own list.
  if (engine::Transform* ok = p.transform().Find("NotificationOkButton")) {
    if (auto* button = ok->gameObject().GetComponent<engine::ui::Button>())
      button->onClick.Add(hide);
  }
  if (hub.backButton) {
    // Keep the handler installed so far before replacing it. The new one calls it first and then
    // hides the shop's notices, so the back key closes the panel just as OK does. Reading the
    // member inside the lambda instead would make it call itself.
    auto close = hub.backButton->closeNotification;
    hub.backButton->closeNotification = [close, hide] {
      if (close) close();
      hide();
    };
  }
  return n;
}

// Builds the fuel tab's container and hands it, with the price label, to the shop component. The
// shop fills in the price; here the label is just created and placed.
void BuildFuelTab(HubContext& hub, GameObject& root, GUI_PurchasePanel& shop) {
  ui::UiBuilder& ui = hub.ui;
  auto& tab = ui.Node("FuelContainer", root, {0.5f, 0.5f}, {0, -20}, {1200, 460});
  GameObject& t = tab.gameObject();
  shop.fuelContainer = &t;
  // Handlers capture this pointer by value, so they stay valid after the builder returns, for as
  // long as the shop component lives.
  GUI_PurchasePanel* s = &shop;
  // The card's text line is left empty to make room for the price label created next, at the same
  // height of -24.
  FuelOffer buy = FuelCard(ui, "PurchaseFuel", t, -250, Icon::FuelCan, "+2 FUEL", "", "BUY");
  // The price sits where the card's line is: a gold coin and the amount.
  shop.fuelPriceLabel =
      &boards::CoinAmount(ui, "FuelPriceLabel", *buy.card, {0.5f, 0.5f}, {-70, -24}, true, 34.0f);
  buy.button->onClick.Add([s] { s->PurchaseFuel(); });
  FuelOffer video =
      FuelCard(ui, "FuelVideo", t, 250, Icon::Play, "+2 FUEL", "WATCH A SHORT VIDEO", "WATCH");
  video.button->onClick.Add([s] { s->FuelAD(); });
  // Fixed text: the cost of a run and the size of the tank are not read from the game's rules, so
  // a change there has to be made here too.
  Line(ui, "FuelTabLine", t, {0, -212}, 900, "A run costs one unit of fuel. The tank holds 10.",
       style::kSmall, "body", style::kTextDim);
}

// Fills the second tab from top to bottom with three rows: videos, social pages and apps. The
// widgets that change later are stored in the shop component. The rewards are written into the
// texts here, so the shop's settings must be copied in before this call.
void BuildFreeCoinsTab(HubContext& hub, GameObject& root, GUI_PurchasePanel& shop,
                       const CreditsSettings& credits) {
  ui::UiBuilder& ui = hub.ui;
  auto& tab = ui.Node("FreeGoldContainer", root, {0.5f, 0.5f}, {0, 0}, {1200, 460});
  GameObject& t = tab.gameObject();
  shop.freegoldContainer = &t;
  GUI_PurchasePanel* s = &shop;
  const engine::Culture& culture = engine::Culture::Current();

  // Videos: silver for a watched one, and the static-ad offer with its cooldown ring.
  GameObject& videos = Row(ui, "VideoOffers", t, 160, "VIDEOS", "Silver for watching");
  Shape(ui, "FreeCoinsVideoIcon", videos, {0.5f, 0.5f}, {-240, 0}, 56, Icon::Play, style::kAccent);
  auto& amount =
      boards::CoinAmount(ui, "FreeCoinsVideoAmount", videos, {0.5f, 0.5f}, {-190, 0}, false, 34.0f);
  // Uses the same value and format as the FreeCoinsVideoNotice text, so the offer and its thanks
  // show the same number.
  amount.text = "+" + culture.Format(shop.freeCoinsReward, "N0");
  auto& watch =
      ui.Button("FreeCoinsVideoButton", videos, {0.5f, 0.5f}, {10, -4}, {180, 72}, "WATCH");
  watch.onClick.Add([s] { s->FreeCoinsAD(); });
  // The cooldown ring is three stacked discs: this track, the silver ring that fills over it, and
  // a hole in the row's own colour. The hole is 52 wide against 72, which leaves a band 10 units
  // wide.
  auto& ringTrack = ui.Plate("StaticAdRingTrack", videos, {0.5f, 0.5f}, {250, 0}, {72, 72},
                             Vec4(0.3f, 0.34f, 0.42f, 1.0f));
  ringTrack.cornerRadius = 36.0f;
  ringTrack.shadow.enabled = false;
  auto& ring = ui.Plate("StaticAdRing", ringTrack.gameObject(), {0.5f, 0.5f}, {0, 0}, {72, 72},
                        style::kSilver);
  ring.cornerRadius = 36.0f;
  ring.shadow.enabled = false;
  // The fill runs round the circle from the top. The shop drives it through circleFillBar, so the
  // shape must stay a radial fill.
  ring.fillMethod = engine::ui::FillMethod::Radial360;
  ring.fillOrigin = static_cast<int>(engine::ui::RadialOrigin::Top);
  auto& hole = ui.Plate("StaticAdRingHole", ringTrack.gameObject(), {0.5f, 0.5f}, {0, 0}, {52, 52},
                        style::kPlateLight);
  hole.cornerRadius = 26.0f;
  hole.shadow.enabled = false;
  Shape(ui, "StaticAdCoin", hole.gameObject(), {0.5f, 0.5f}, {0, 0}, 32, Icon::Coin,
        style::kSilver);
  shop.circleFillBar = &ring;
  auto& offer =
      ui.Button("FreeCoinsStaticButton", videos, {0.5f, 0.5f}, {440, -4}, {240, 72}, "FREE COINS");
  offer.onClick.Add([s] { s->FreeCoinsStaticAD(); });

  // The social pages: gold for the first visit, through the credits panel.
  GameObject& social = Row(ui, "SocialOffers", t, 20, "FOLLOW US", "Gold for a first visit");
  // The last argument picks the badge's colour: true for gold here, false for silver in the app
  // row. The three buttons stand 290 apart and are 270 wide, which leaves gaps of 20.
  OfferButton fb =
      LinkButton(ui, "ShopFacebookButton", social, -170, "FACEBOOK", credits.facebookReward, true);
  OfferButton tw =
      LinkButton(ui, "ShopTwitterButton", social, 120, "TWITTER", credits.twitterReward, true);
  OfferButton yt =
      LinkButton(ui, "ShopYoutubeButton", social, 410, "YOUTUBE", credits.youtubeReward, true);
  // Clicks go to the shop component, which gets the credits panel later, in BuildShop's AfterBuild
  // step.
  fb.button->onClick.Add([s] { s->FacebookClick(); });
  tw.button->onClick.Add([s] { s->TwitterClick(); });
  yt.button->onClick.Add([s] { s->YoutubeClick(); });
  // The shop gets each badge and caption as a pair, so it can change them once the reward is paid.
  // A swapped pair would mark the wrong page as visited.
  shop.facebookReward = fb.badge;
  shop.facebookLabel = fb.caption;
  shop.twitterReward = tw.badge;
  shop.twitterLabel = tw.caption;
  shop.youtubeReward = yt.badge;
  shop.youtubeLabel = yt.caption;

  // The sibling apps: silver once each app is installed.
  GameObject& apps = Row(ui, "AppOffers", t, -120, "OUR GAMES", "Silver for installing");
  // All three apps show the same kInstallReward, the amount the install notice names as well.
  OfferButton tolmar = LinkButton(ui, "TolmarButton", apps, -170, "TOLMAR",
                                  GUI_PurchasePanel::kInstallReward, false);
  OfferButton brisen =
      LinkButton(ui, "BrisenButton", apps, 120, "BRISEN", GUI_PurchasePanel::kInstallReward, false);
  OfferButton ondrel =
      LinkButton(ui, "OndrelButton", apps, 410, "ONDREL", GUI_PurchasePanel::kInstallReward, false);
  tolmar.button->onClick.Add([s] { s->TolmarAdClick(); });
  brisen.button->onClick.Add([s] { s->BrisenAdClick(); });
  ondrel.button->onClick.Add([s] { s->OndrelAdClick(); });
  shop.tolmarInstallReward = tolmar.badge;
  shop.tolmarInstallLabel = tolmar.caption;
  shop.brisenInstallReward = brisen.badge;
  shop.brisenInstallLabel = brisen.caption;
  shop.ondrelInstallReward = ondrel.badge;
  shop.ondrelInstallLabel = ondrel.caption;
}

}  // namespace

// Order matters here: the component gets its settings, then the tabs are built from them, then the
// tab buttons are wired and the first tab opened. Links to panels of other builders wait for
// AfterBuild.
MenuPanel BuildShop(HubContext& hub) {
  const ShopSettings& settings = ShopSettings::Current();
  ui::UiBuilder& ui = hub.ui;
  MenuPanel screen = ScreenPanel(hub, "PurchasePanel");
  // Opened from other screens (the top bar, a purchase short of coins), over them.
  screen.panel->depth = 6;
  // Fully opaque, because another screen may still be showing underneath.
  screen.panel->GetComponent<engine::ui::Sprite>()->color.a = 1.0f;
  ScreenTitle(hub, screen, "SHOP");
  ScreenBackButton(hub, screen);
  GameObject& root = screen.panel->gameObject();
  auto& shop = root.AddComponent<GUI_PurchasePanel>();
  shop.goldCoinsManager = hub.gold;
  shop.silverCoinsManager = hub.silver;
  // Set before the tabs are built: the free-coins tab formats freeCoinsReward into its text
  // straight away.
  shop.fuelPurchasePrice = settings.fuelPurchasePrice;
  shop.freeCoinsReward = settings.freeCoinsReward;
  shop.freeCoinsRewardStatic = settings.freeCoinsRewardStatic;
  shop.tolmar = settings.tolmar;
  shop.brisen = settings.brisen;
  shop.ondrel = settings.ondrel;

  BuildFuelTab(hub, root, shop);
  BuildFreeCoinsTab(hub, root, shop, CreditsSettings::Current());

  // The two tabs; the amber one is open.
  auto& fuelTab = ui.Button("TabFuelButton", root, {0.5f, 1.0f}, {-40, -46}, {220, 64}, "FUEL");
  auto& coinsTab =
      ui.Button("TabFreeCoinsButton", root, {0.5f, 1.0f}, {210, -46}, {260, 64}, "FREE COINS");
  // The tab's colour is that of the sprite on the button's own object, fetched once and kept for
  // markTabs.
  engine::ui::Sprite* fuelFace = fuelTab.GetComponent<engine::ui::Sprite>();
  engine::ui::Sprite* coinsFace = coinsTab.GetComponent<engine::ui::Sprite>();
  GUI_PurchasePanel* s = &shop;
  // Asks the shop which tab is open instead of remembering it, so call it after each OpenTab call,
  // never before. It captures pointers by value and can be copied into several handlers.
  auto markTabs = [s, fuelFace, coinsFace] {
    bool fuel = s->FuelTabOpen();
    fuelFace->color = fuel ? style::kAccent : kTabIdle;
    coinsFace->color = fuel ? kTabIdle : style::kAccent;
  };
  fuelTab.onClick.Add([s, markTabs] {
    s->OpenTabFuel();
    markTabs();
  });
  coinsTab.onClick.Add([s, markTabs] {
    s->OpenTabFreeCoins();
    markTabs();
  });
  // Opens the fuel tab as the starting state. Both containers are assigned by now, and markTabs
  // brings the button colours into line.
  shop.OpenTabFuel();
  markTabs();

  // Lets the top bar open the shop on a given tab. It needs hub.topBar to exist already, and it
  // marks the tabs itself because no tab button was clicked.
  hub.topBar->purchaseScript = [s, markTabs](game::PurchaseTab tab) {
    // The shop sells no coins for money: coins come from the free-coins tab.
    if (tab == game::PurchaseTab::Fuel) {
      s->OpenTabFuel();
    } else {
      // Every tab value other than Fuel ends up here.
      s->OpenTabFreeCoins();
    }
    markTabs();
  };

  // Runs once the menu's builders are done, so the lookups do not depend on the order in which the
  // panels were built. The hub is captured by reference and must still exist then.
  hub.AfterBuild([&hub, s] {
    MenuPanel shared = hub.Panel("NotificationPanel");
    s->notificaionsPanelTween = shared.fade;
    // The no-internet notice belongs to the notification centre; the shop borrows the main menu's
    // pointer to it instead of building a second one.
    if (hub.mainMenu) s->notificationNoInternet = hub.mainMenu->notificationNoInternet;
    Notices n = BuildNotices(hub, *s);
    s->notificationRewardAppInstall = n.install;
    s->notificationAdNotAvailable = n.noAd;
    s->notificationFuelVideo = n.fuel;
    s->notificationFreeGoldVideo = n.coins;
    // When there is no credits panel, creditsScript keeps the value it had.
    if (MenuPanel credits = hub.Panel("Credits"); credits.panel)
      s->creditsScript = credits.panel->GetComponent<game::GUI_Credits>();
  });
  return screen;
}

}  // namespace content
