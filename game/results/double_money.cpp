/*
 * Trades a watched reward video for a doubled run score. WatchVideoAD asks for the video, and its
 * later answer leads to GiveReward, which sets the flags the results screen acts on and shows the
 * notice.
 */
#include "game/results/double_money.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/tween_alpha.h"
#include "engine/ui/widget.h"
#include "game/ads/api_ads.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"

namespace game {

void DoubleMoney::WatchVideoAD() {
  engine::Log::Info("Watch Video ADS");
  if (!ApiAds::IsRewardReady()) {
    if (notificationPanel) notificationPanel->PlayForward();
    if (adNotAvailable) adNotAvailable->alpha = 1.0f;
    return;
  }
  // The video answers later; the scene may have been left by then.
  engine::Ref<DoubleMoney> self(this);
  ApiAds::ShowRewardVideo([self](bool rewarded) {
    if (!rewarded) {
      ApiAds::ShowToast("Reward ads not Completed!!");
      return;
    }
    if (DoubleMoney* offer = self.get()) offer->GiveReward();
  });
}

void DoubleMoney::GiveReward() {
  TheRun().doubleMoney.check = true;
  if (score) score->SetActive(false);
  if (doubledScore) doubledScore->SetActive(true);
  // Written before onRewardGranted, because paying the double sets DoubleCheck back to 0;
  // DoubleCheck02 stays 1 and keeps the offer hidden on later results.
  ProfileStore::WriteInt("DoubleCheck", 1);
  ProfileStore::WriteInt("DoubleCheck02", 1);
  if (onRewardGranted) onRewardGranted();
  if (notificationPanel) notificationPanel->PlayForward();
  if (doubleScoreNotification) doubleScoreNotification->alpha = 1.0f;
}

}  // namespace game
