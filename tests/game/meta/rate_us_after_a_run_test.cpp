// The results screen of a run opens the rate-us panel of the gameplay scene after a good run.
#include "engine/ui/widget.h"
#include "game/core/profile_store.h"
#include "tests/game/results/results_fixture.h"

using game::ProfileStore;

namespace {

// Plays runs to their end with a chosen score and reads the rate-us panel's alpha, 0 when closed
// and 1 when open. Having said later blocks the panel at 2500 but not at 3000, while having rated
// blocks it even at 5000.
class RateUsAfterARun : public results_test::ResultsTest {
 protected:
  float PanelAlpha() { return h.FindComponent<engine::ui::Widget>("RateUsPanel")->alpha; }
};

TEST_F(RateUsAfterARun, AGoodRunOpensThePanelUnlessThePlayerRatedOrSaidLater) {
  struct Case {
    const char* name;
    float score;
    const char* key;
    bool opens;
  } cases[] = {{"2500, never asked", 2500, nullptr, true},
               {"2500 after Later", 2500, "RateUsLater", false},
               {"3000 after Later", 3000, "RateUsLater", true},
               {"5000 after Rate", 5000, "DoneRating", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProfileStore::OpenInMemory();
    // A null key writes nothing; the fresh store keeps one case's answer out of the next.
    if (c.key) ProfileStore::WriteInt(c.key, 1);
    StartRun(1);
    EXPECT_EQ(PanelAlpha(), 0.0f);
    EndRun({.score = c.score});
    StepToEnd();
    EXPECT_EQ(PanelAlpha(), c.opens ? 1.0f : 0.0f);
  }
}

}  // namespace
