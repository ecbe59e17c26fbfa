/*
 * Switches analytics collection on, waits until the mediation is initialized, and then turns each
 * paid impression of the four subscribed formats into two analytics events and a line in the
 * diagnostics log.
 */
#include "publisher/sdk/nauvo_firebase_event.h"

#include "publisher/sdk/nauvo_diagnostics.h"
#include "publisher/services/publisher_services.h"

namespace cindervale::publisher {
namespace {

void ReportImpression(const AdImpression& ad) {
  // Both events below share these parameters, so a change here alters both. The currency is fixed
  // because the revenue is already in US dollars.
  const AnalyticsParameter parameters[] = {
      {"ad_platform", "AppLovin"}, {"ad_source", ad.NetworkName}, {"ad_unit_name", ad.AdUnitId},
      {"ad_format", ad.Format},    {"value", ad.RevenueUsd},      {"currency", "USD"},
  };
  AppAnalytics& analytics = *PublisherServices::Current().Analytics;
  analytics.LogEvent("ad_impression", parameters);
  analytics.LogEvent("paid_ad_impression", parameters);
  NauvoDiagnostics::Write("firebase_ad_impression_called", "events=ad_impression,paid_ad_impression");
}

}  // namespace

void NauvoFirebaseEvent::Initialize() {
  PublisherServices::Current().Analytics->SetCollectionEnabled(true);
  NauvoDiagnostics::Write("firebase_analytics_enabled");
  _onAdsInitialized = PublisherServices::Current().Ads->WhenInitialized([this] { TrackImpressions(); });
}

void NauvoFirebaseEvent::TrackImpressions() {
  AdMediation& ads = *PublisherServices::Current().Ads;
  const auto track = [](AdEvents& format) { return format.RevenuePaid.Subscribe(ReportImpression); };
  // The array in the header has room for exactly these four, so adding a format means enlarging it
  // too.
  _onRevenuePaid = {track(ads.Interstitial), track(ads.Rewarded), track(ads.Banner), track(ads.MediumRectangle)};
}

}  // namespace cindervale::publisher
