/*
 * Lays out the products for sale as a grid of cards under a header with the gem balance. Build has
 * to run before Refresh, since it makes the balance label that Refresh writes and gives each
 * card's button to the offers object, which Refresh then asks to update them. A tap only passes
 * the product's id to that object; nothing is paid for or handed out here. Cards and plates choose
 * between the designer skin and plain sprites while they are built, so a later change of skin
 * shows only after another Build.
 */
#include "ui/popups/shop_popup.h"

#include "content/shared/player_progress.h"
#include "content/soft_launch_content.h"
#include "ui/popups/panel_builder.h"
#include "ui/screen/screen.h"

namespace cindervale::ui {
namespace {

using Skin = DesignerPopupSkinCatalog;
using enum LocalProductId;

constexpr double PanelMultiplier = 1.0 / 3;
constexpr Vec2 CardSize{475, 270};

}  // namespace

struct ShopPopup::Product {
  LocalProductId id;
  // Measured from the grid's top left. Columns start at 20 and at 20 + 475 + 20 = 515, and rows
  // are 270 + 24 = 294 apart. The last card stands alone in its row, centred at (1010 - 475) / 2 =
  // 267.5.
  Vec2 corner;
  std::string_view title;
  std::string_view description;
  /// Until the store's own arrives.
  std::string_view price;
  // Names a slot of the skin, not a sprite, so the table needs nothing loaded; DesignerSprite
  // looks the slot up when a card is built.
  WidgetFactory::SkinSlot designerIcon;
  /// These two serve without a designer skin. No feature stands for the gem.
  std::string_view feature;
  std::string_view skin;
};

// clang-format off
const ShopPopup::Product ShopPopup::Products[] = {
    {GemPackSmall, {20, 15}, "젬 주머니", "젬 +500", "$1.99", &Skin::CurrencyDiamond, "", "CardCyan"},
    {GemPackLarge, {515, 15}, "젬 상자", "젬 +1,500", "$4.99", &Skin::CurrencyDiamond, "", "CardPurple"},
    {MineTicketPack, {20, 309}, "광산 패스", "일일 티켓 6회 + 젬 500", "$5.99", &Skin::CurrencyGold, "Mine", "CardYellow"},
    {AutoUpgradePack, {515, 309}, "자동강화 패키지", "자동강화 + 젬 500", "$7.99",
     &Skin::UpgradeAttackSpeed, "Automation", "CardCyan"},
    {AutoGemNoAdsPack, {20, 603}, "광고 제거 패키지", "광고 제거 + 다이아 자동획득", "$9.99",
     &Skin::CurrencyDiamond, "AutoGem", "CardYellow"},
    {PermanentBuffPack, {515, 603}, "영구버프 패키지", "공격력/돈 ×3 + 젬 1,000", "$7.99",
     &Skin::BuffAttack, "Buffs", "CardPink"},
    {SeasonVipPass, {267.5, 897}, "VIP 시즌 패스", "프리미엄 보상 레일 해금", "$5.99",
     &Skin::CurrencyGold, "Season", "CardPurple"},
};
// clang-format on

void ShopPopup::Build(Image& content) {
  ApplyDesignerPopupBackdrop(content);
  const PanelBuilder page(Widgets(), content);
  page.Put(Widgets().CreateDesignerPanel("ShopFrame", content, PanelMultiplier), Box{22, 34, 1036, 1852});
  BuildHeader(page, content);

  ScrollView& scroll = page.Scroller("ShopViewport", Box{35, 330, 1010, 1210}, ScrollAxis::Vertical);
  // The height does not follow from the table and must change with it: the last row ends at 897 +
  // 270 = 1167, and 15 more repeats the margin at the top.
  CanvasRect& grid = page.Put(Widgets().CreateRect("ShopProductGrid", scroll), Box{0, 0, 1010, 1182});
  scroll.SetContent(&grid);
  for (const Product& product : Products) BuildShopProduct(grid, product);

  page.Put(Widgets().CreateDesignerCloseButton(content), Box{970, 26, 78, 90});
}

void ShopPopup::Refresh() {
  SetText(_shopCurrencyStatus, SoftLaunchContent::FormatNumber(Progress().Gems));
  _offers.RefreshLocalPurchaseOffers();
}

void ShopPopup::BuildHeader(const PanelBuilder& page, Image& content) {
  WidgetFactory& w = Widgets();
  page.Put(w.CreateDesignerBanner("ShopBanner", content, true), Box{60, 58, 960, 180});
  page.DesignerIcon("ShopHeaderIcon", &Skin::MenuShop, FeatureIconPath("Shop"), Box{84, 88, 108, 108});
  page.DesignerText("ShopTitle", "상점", Box{240, 91, 600, 96}, {68, Cream});
  page.Put(w.CreateDesignerDivider("ShopHeaderDivider", content), Box{300, 294, 480, 21});

  Image& purse = CreatePlate("ShopCurrency", content, w.DesignerSprite(&Skin::CurrencyBackplate), "PillCream");
  page.Put(purse, Box{812, 245, 198, 63});
  page.Inside(purse).DesignerIcon("Icon", &Skin::CurrencyDiamond, IconPath("Gem"), Anchors{{0, -0.02}, {0.33, 1.02}});
  _shopCurrencyStatus =
      w.Stretch(w.CreateDesignerText("ShopCurrencyValue", purse, "", 31, Cream, TextAlign::Right), 60, 0, -12, 0);
}

void ShopPopup::BuildShopProduct(CanvasRect& grid, const Product& product) {
  WidgetFactory& w = Widgets();
  const bool designed = w.HasDesignerPopupSkin();
  // The enum value is used as an index into the names, which works only while LocalProductId
  // counts up from 0 without gaps.
  const std::string name = Format("ShopProduct_{0}", EnumNames(product.id)[static_cast<int>(product.id)]);
  Image& card =
      designed ? w.CreateDesignerPanel(name, grid, PanelMultiplier) : w.CreateSkinImage(name, grid, product.skin);
  w.PlaceFromTop(card, {product.corner.x, product.corner.y, CardSize.x, CardSize.y});
  Button& button = w.MakeButton(
      card, [this, id = product.id] { _offers.RequestLocalPurchase(id); }, &WidgetFactory::DesignerButtonTints);
  BuildPrice(card, product.price);

  const PanelBuilder face(w, card);
  // Even with a designer skin the sprite can be missing, and then the plain icon stands on the
  // designer panel.
  if (const auto picture = designed ? w.DesignerSprite(product.designerIcon) : nullptr) {
    face.Put(w.CreateDesignerIcon("Icon", card, picture), Box{45, 47, 66, 66});
  } else {
    face.Icon("Icon", product.feature.empty() ? IconPath("Gem") : FeatureIconPath(product.feature),
              Box{36, 38, 84, 84});
  }
  w.ConstrainSingleLine(
      face.DesignerText("ProductTitle", product.title, Box{140, 27, 300, 48}, {30, Cream, 0, TextAlign::Left}), 20);
  // The muted lilac is meant for the dark designer panel, and is lost on the bright plain cards.
  face.DesignerText("ProductDescription", product.description, Box{140, 75, 300, 92},
                    {26, designed ? DesignerMutedText : Cream, 0, TextAlign::Left})
      .SetAutoSize(16, 26);

  // Comes last, so that the price label already hangs below the button when the offers object
  // receives it.
  _offers.RegisterLocalPurchaseOffer(product.id, &button);
}

void ShopPopup::BuildPrice(Image& card, std::string_view price) {
  WidgetFactory& w = Widgets();
  // Frame and bed let hits through, so a tap on the price still presses the card that lies under
  // it.
  Image& frame = w.IgnoreHits(CreatePlate("PriceFrame", card, w.DesignerSprite(&Skin::ButtonGo), "ButtonGreen"));
  w.PlaceFromTop(frame, {300, 186, 150, 60});
  Image& bed = w.Stretch(w.IgnoreHits(w.CreateImage("PriceBed", frame, Color::Clear)));
  w.ConstrainSingleLine(w.Stretch(w.CreateDesignerText("Label", bed, price, 25, Cream), 8, 3, -8, -3), 18);
}

Image& ShopPopup::CreatePlate(std::string_view name, NodeRef parent, std::shared_ptr<Sprite> designed,
                              std::string_view skin) {
  // Both tests count: a skin in use may lack this sprite, and having a sprite does not prove that
  // the skin is in use.
  if (designed && Widgets().HasDesignerPopupSkin()) return Widgets().CreateDesignerIcon(name, parent, designed, false);
  return Widgets().CreateSkinImage(name, parent, skin);
}

}  // namespace cindervale::ui
