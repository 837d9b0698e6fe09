/*
 * Plays small hand-made clips on a two-object hierarchy and checks the poses they leave on the
 * transforms. The fixture registers three clips on the parent: two slide the parent itself, while
 * the third scales and turns the child through a track path. Tests start a clip by name and
 * advance it with harness steps of 0.02 s, so 50 steps make one second of clip time.
 */
#include "engine/animation/animation.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "tests/support/scene_harness.h"

using namespace engine;

namespace {

// Makes a one-track clip with two position keys and no path, so it moves the object that holds the
// Animation. At half of `length` x is half of `distance`: 5 for a distance of 10.
AnimationClip Slide(const std::string& name, WrapMode wrap, float length, float distance) {
  AnimationClip clip;
  clip.name = name;
  clip.wrapMode = wrap;
  AnimationTrack track;
  track.position = {{0.0f, Vec3(0.0f)}, {length, Vec3(distance, 0.0f, 0.0f)}};
  clip.tracks.push_back(track);
  return clip;
}

class AnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.Load([&](Scene& s) {
      GameObject& o = s.CreateObject("Group");
      GameObject& child = s.CreateObject("Bar");
      child.transform().SetParent(&o.transform());
      anim = &o.AddComponent<Animation>();
      anim->AddClip(Slide("Once", WrapMode::Once, 1.0f, 10.0f));
      anim->AddClip(Slide("Loop", WrapMode::Loop, 1.0f, 10.0f));
      AnimationClip grow;
      grow.name = "Grow";
      AnimationTrack bar;
      bar.path = "Bar";
      bar.scale = {{0.0f, Vec3(1.0f)}, {0.5f, Vec3(3.0f)}};
      bar.rotation = {{0.0f, Vec3(0.0f)}, {0.5f, Vec3(0.0f, 90.0f, 0.0f)}};
      // The second track names a child that does not exist, so playing this clip also shows that
      // an unresolved path does not stop the other track.
      grow.tracks = {bar, {"Missing", {{0.0f, Vec3(1.0f)}}, {}, {}}};
      anim->AddClip(grow);
    });
    group = &h.Find("Group")->transform();
    bar = &h.Find("Bar")->transform();
  }
  testing_support::SceneHarness h{0.02f};
  Animation* anim = nullptr;
  Transform* group = nullptr;
  Transform* bar = nullptr;
};

TEST_F(AnimationTest, PlaysAClipByNameAndStopsAfterOnce) {
  EXPECT_FALSE(anim->isPlaying());
  ASSERT_TRUE(anim->Play("Once"));
  EXPECT_TRUE(anim->IsPlaying("Once"));
  EXPECT_FALSE(anim->IsPlaying("Loop"));
  h.Step(25);  // half a second
  EXPECT_NEAR(group->localPosition().x, 5.0f, 1e-3f);
  // 55 steps in total make 1.1 s, just past the clip's one-second end.
  h.Step(30);
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_FLOAT_EQ(group->localPosition().x, 10.0f) << "a clip that ends holds its last pose";
}

TEST_F(AnimationTest, ALoopWrapsUntilReplaced) {
  anim->Play("Loop");
  h.Step(75);  // 1.5 s: half way through the second round
  EXPECT_TRUE(anim->IsPlaying("Loop"));
  EXPECT_NEAR(group->localPosition().x, 5.0f, 1e-3f);
  anim->Play("Once");
  // No step runs between Play and this check, so Play itself must apply the first pose, taking x
  // from 5 back to 0.
  EXPECT_FLOAT_EQ(group->localPosition().x, 0.0f) << "a new clip starts from its first pose";
  EXPECT_TRUE(anim->IsPlaying("Once"));
}

TEST_F(AnimationTest, AnimatesChildrenByPathAndSkipsMissingOnes) {
  anim->Play("Grow");
  h.Step(50);
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_NEAR(bar->localScale().x, 3.0f, 1e-4f);
  EXPECT_NEAR(bar->localEulerAngles().y, 90.0f, 1e-2f);
  // No track in this clip targets the parent, so it must stay where it was.
  EXPECT_FLOAT_EQ(group->localPosition().x, 0.0f);
}

TEST_F(AnimationTest, AnUnknownClipChangesNothing) {
  anim->Play("Loop");
  h.Step(10);
  EXPECT_FALSE(anim->Play("Right"));
  EXPECT_TRUE(anim->IsPlaying("Loop"));
  anim->Stop();
  // Read after Stop, so the check below covers only whether later steps still move the object.
  float x = group->localPosition().x;
  h.Step(10);
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_FLOAT_EQ(group->localPosition().x, x);
}

}  // namespace
