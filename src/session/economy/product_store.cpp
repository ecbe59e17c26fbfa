/*
 * Takes a product from the player's request to a saved grant. Purchase checks it, ducks the music
 * and starts the store's flow; the answer arrives in CompletePurchase, which lifts the duck,
 * grants the product and confirms it to the store. ShowCommercePreview joins the same path from an
 * offer's title.
 */
#include "session/economy/product_store.h"

#include <algorithm>

#include "engine/core/format.h"
#include "ports/in_app_purchase_service.h"
#include "session/core/counters.h"
#include "session/core/session_state.h"
#include "session/core/time_stamps.h"
#include "session/record/season.h"
#include "world/audio/game_audio.h"

namespace cindervale::session {
namespace {

constexpr std::string_view AlreadyHeldMessage = "이미 보유 중인 상품입니다";

struct Offer {
  std::string_view title;
  LocalProductId product;
};

// The titles are lookup keys and must match the caller's text exactly. Two of them lead to the
// same automation product.
constexpr Offer Offers[] = {
    {"광산 입장 횟수 증가", LocalProductId::MineTicketPack}, {"자동화 패키지", LocalProductId::AutoUpgradePack},
    {"자동강화 패키지", LocalProductId::AutoUpgradePack},    {"모든 광고 제거", LocalProductId::AutoGemNoAdsPack},
    {"VIP 시즌 패스", LocalProductId::SeasonVipPass},        {"영구버프 패키지", LocalProductId::PermanentBuffPack},
};

void UnlockFeatures(PlayerProgress& progress, LocalProductId productId) {
  switch (productId) {
    case LocalProductId::MineTicketPack:
      progress.MinePassPurchased = true;
      // Replaces the tickets left with the pass's daily count; it does not add to them.
      progress.MineTickets = PlayerProgress::DailyMineTicketsWithPass;
      break;
    case LocalProductId::AutoUpgradePack:
      progress.AutoUpgradeUnlocked = progress.AutoUpgradeEnabled = true;
      break;
    case LocalProductId::AutoGemNoAdsPack:
      progress.AdsRemoved = progress.AutoGemUnlocked = true;
      // Starts the gem bank's clock at the purchase, so that earlier time earns nothing.
      progress.LastAutoGemUtc = UtcNowText();
      break;
    case LocalProductId::PermanentBuffPack:
      progress.PermanentBuffsUnlocked = true;
      progress.AttackBuffUntilUtc.clear();
      progress.IncomeBuffUntilUtc.clear();
      break;
    case LocalProductId::SeasonVipPass:
      progress.SeasonVipPurchased = true;
      // Ties the pass to the season in the record, which is why GrantLocalProduct calls
      // EnsureSeasonState before applying a product.
      progress.SeasonVipSeasonId = progress.SeasonId;
      break;
    // Gem packs unlock nothing; ApplyProduct credits their gems from GemReward.
    case LocalProductId::GemPackSmall:
    case LocalProductId::GemPackLarge:
      break;
  }
}

void ApplyProduct(PlayerProgress& progress, const LocalProductDefinition& product) {
  UnlockFeatures(progress, product.Product);
  Credit(progress.Gems, product.GemReward);
  // A one-time product is listed once, however often it is applied. Consumables are not listed.
  if (!product.Consumable && std::ranges::count(progress.PurchasedProductIds, product.StableId) == 0) {
    progress.PurchasedProductIds.emplace_back(product.StableId);
  }
}

}  // namespace

bool HoldsProduct(const PlayerProgress& progress, LocalProductId productId) {
  switch (productId) {
    case LocalProductId::MineTicketPack:
      return progress.MinePassPurchased;
    case LocalProductId::AutoUpgradePack:
      return progress.AutoUpgradeUnlocked;
    case LocalProductId::AutoGemNoAdsPack:
      // Both flags are needed, so a record with only one of them can still buy the product.
      return progress.AdsRemoved && progress.AutoGemUnlocked;
    case LocalProductId::PermanentBuffPack:
      return progress.PermanentBuffsUnlocked;
    case LocalProductId::SeasonVipPass:
      // The pass is judged against the current time as well as the record.
      return HasSeasonVipPass(progress, WallClock::UtcNow());
    default:
      return false;
  }
}

bool ProductStore::Purchase(const LocalProductDefinition* product, Completion completed) {
  // A refused purchase still runs the completion, with false, so the caller learns the outcome
  // there too.
  if (!CheckCanPurchase(product)) return CompleteSafely(completed, false);

  GameAudio::SetBgmDuck(true);
  // The product is captured as a pointer, so its definition must outlive the store's flow.
  const auto settle = [this, product, completed = std::move(completed)](bool purchased) {
    CompleteSafely(completed, CompletePurchase(*product, purchased));
  };
  return InAppPurchaseService::TryPurchase(product->Product, _state.WhileAlive(settle));
}

void ProductStore::ShowCommercePreview(std::string_view offerName) {
  const auto offer = std::ranges::find(Offers, offerName, &Offer::title);
  if (offer == std::end(Offers)) return _state.Toasts.Show("상점에서 상품을 선택해 주세요", ToastColor::Notice);
  Purchase(FindLocalProduct(offer->product), {});
}

bool ProductStore::CheckCanPurchase(const LocalProductDefinition* product) const {
  const Toaster& toasts = _state.Toasts;
  // The null test has to stay first, because the next check dereferences the product.
  if (!product) return toasts.Fail("알 수 없는 상품입니다");
  if (HoldsProduct(_state.Progress(), product->Product)) return toasts.Refuse(AlreadyHeldMessage);
  if (!InAppPurchaseService::HasPlayer()) return toasts.Refuse("스토어가 아직 준비되지 않았습니다");
  if (!InAppPurchaseService::IsReady()) return toasts.Refuse("스토어 연결을 확인해 주세요");
  if (InAppPurchaseService::IsPurchaseInFlight()) return toasts.Refuse("다른 구매가 진행 중입니다");
  return true;
}

bool ProductStore::CompletePurchase(const LocalProductDefinition& product, bool purchased) {
  GameAudio::SetBgmDuck(false);
  if (!purchased) return _state.Toasts.Refuse("구매가 완료되지 않았습니다");
  // Leaving here skips the confirmation, so a grant that could not be saved is not reported to the
  // store as delivered.
  if (!GrantLocalProduct(product)) return false;

  InAppPurchaseService::ConfirmPurchase(product.Product);
  return true;
}

bool ProductStore::GrantLocalProduct(const LocalProductDefinition& product) {
  // Taken before the season update, so that restoring it after a failed save undoes that change
  // along with the grant.
  const ProgressSnapshot snapshot = _state.Saver.CaptureProgressSnapshot();
  PlayerProgress& progress = _state.Progress();
  EnsureSeasonState(progress, WallClock::UtcNow());
  // Checked again because the record may have changed while the store was handling the purchase.
  if (HoldsProduct(progress, product.Product)) return _state.Toasts.Refuse(AlreadyHeldMessage);

  ApplyProduct(progress, product);
  if (!_state.Saver.SaveOrRestore(snapshot)) return _state.Toasts.Fail("구매 정보를 저장하지 못했습니다");

  // The gem amount is passed to both messages, but the shorter one has no place for it.
  const std::string_view message = product.GemReward > 0 ? "{0} 구매 완료 · 다이아 +{1}" : "{0} 구매 완료";
  _state.Toasts.Announce(Sfx::IapSuccess, Format(message, product.DisplayName, product.GemReward), ToastColor::Success);
  return true;
}

}  // namespace cindervale::session
