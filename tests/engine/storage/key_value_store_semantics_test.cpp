// What a reader sees after which writes, for a store in memory and on disk alike.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/storage/key_value_store.h"
#include "tests/engine/storage/storage_test_support.h"

namespace {

using engine::KeyValueStore;
using engine::StoredValue;
using engine::ValueType;

// Picks the kind of store a test runs on; every TEST_P below runs once for each.
enum class Backing { Memory, File };

class KeyValueStoreSemanticsTest : public ::testing::TestWithParam<Backing> {
 protected:
  void SetUp() override {
    store_ = GetParam() == Backing::Memory ? KeyValueStore::OpenInMemory()
                                           : KeyValueStore::Open(dir_ / "store.db");
  }

  // Declared before store_ so that it is destroyed after it: the store closes its file before the
  // folder is removed. Swapping the two would delete the folder under an open store.
  storage_test::ScratchDir dir_;
  std::unique_ptr<KeyValueStore> store_;
};

// Each row writes one key with one type, then reads it back with all three types.
struct MismatchCase {
  // Serves as the key too, so the rows do not overwrite one another in the shared store.
  const char* name;
  StoredValue written;
  int expected_int;             // read with fallback -7
  float expected_float;         // read with fallback -7.5
  const char* expected_string;  // read with fallback "fallback"
};

TEST_P(KeyValueStoreSemanticsTest, ReadWithAnotherTypeReturnsTheFallback) {
  // The zero and the empty string show that a held value wins over the fallback even when it
  // equals the type's default. No conversion takes place either: the string "42" does not read as
  // the int 42.
  const MismatchCase cases[] = {
      {"int", StoredValue{std::int32_t{42}}, 42, -7.5f, "fallback"},
      {"zero int", StoredValue{std::int32_t{0}}, 0, -7.5f, "fallback"},
      {"float", StoredValue{1.0f}, -7, 1.0f, "fallback"},
      {"string", StoredValue{std::string("42")}, -7, -7.5f, "42"},
      {"empty string", StoredValue{std::string()}, -7, -7.5f, ""},
  };
  for (const MismatchCase& c : cases) {
    SCOPED_TRACE(c.name);
    store_->Write(c.name, c.written);
    EXPECT_EQ(store_->ReadInt(c.name, -7), c.expected_int);
    EXPECT_EQ(store_->ReadFloat(c.name, -7.5f), c.expected_float);
    EXPECT_EQ(store_->ReadString(c.name, "fallback"), c.expected_string);
    // A mismatched read leaves the key in place, so Contains tells a value of another type from an
    // absent key, which the reads alone cannot.
    EXPECT_TRUE(store_->Contains(c.name));
  }
}

TEST_P(KeyValueStoreSemanticsTest, AbsentKeyReadsTheCallersFallback) {
  EXPECT_FALSE(store_->Contains("Currency"));
  EXPECT_EQ(store_->ReadInt("Currency"), 0);
  EXPECT_EQ(store_->ReadInt("Currency", 1), 1);
  EXPECT_EQ(store_->ReadFloat("Currency"), 0.0f);
  EXPECT_EQ(store_->ReadFloat("Currency", 0.05f), 0.05f);
  EXPECT_EQ(store_->ReadString("Currency"), "");
  EXPECT_EQ(store_->ReadString("Currency", "x"), "x");
  // Find returns a null pointer for an absent key, so callers have to check it before use.
  EXPECT_EQ(store_->Find("Currency"), nullptr);
}

TEST_P(KeyValueStoreSemanticsTest, WriteReplacesValueAndType) {
  store_->WriteInt("VOLUME", 1);
  store_->WriteFloat("VOLUME", 0.25f);
  // The float replaced the int, so the int read falls back. A key holds one value of one type, not
  // one per type.
  EXPECT_EQ(store_->ReadInt("VOLUME", -1), -1);
  EXPECT_EQ(store_->ReadFloat("VOLUME"), 0.25f);

  store_->WriteString("VOLUME", "loud");
  EXPECT_EQ(store_->ReadFloat("VOLUME", -1.0f), -1.0f);
  EXPECT_EQ(store_->ReadString("VOLUME"), "loud");

  store_->WriteInt("VOLUME", 3);
  EXPECT_EQ(store_->ReadString("VOLUME", "none"), "none");
  EXPECT_EQ(store_->ReadInt("VOLUME"), 3);
  // Four writes under three types still leave a single key.
  EXPECT_EQ(store_->Size(), 1u);
}

TEST_P(KeyValueStoreSemanticsTest, KeysAreCaseSensitiveAndExact) {
  store_->WriteInt("Currency", 100);
  store_->WriteInt("currency", 5);
  EXPECT_EQ(store_->ReadInt("Currency"), 100);
  EXPECT_EQ(store_->ReadInt("currency"), 5);
  EXPECT_FALSE(store_->Contains("CURRENCY"));
  EXPECT_FALSE(store_->Contains("Currency "));
  EXPECT_FALSE(store_->Contains("Curr"));
}

TEST_P(KeyValueStoreSemanticsTest, CarKeyIsTheNameFollowedByTheSuffix) {
  const std::string car = "458";
  // The suffixed key is written first, then the bare name. Neither replaces the other, as keys are
  // compared whole and not by prefix.
  store_->WriteInt(car + "Speed", 3);
  store_->WriteInt(car, 1);
  EXPECT_EQ(store_->ReadInt("458Speed"), 3);
  EXPECT_EQ(store_->ReadInt("458"), 1);
  EXPECT_FALSE(store_->Contains("458 Speed"));
  EXPECT_FALSE(store_->Contains("Speed"));
}

TEST_P(KeyValueStoreSemanticsTest, RereadAfterWriteSeesTheNewValue) {
  // Two wallet calls in a row: each reads what the previous one wrote.
  store_->WriteInt("Currency", 1000);
  // 1000 - 300 gives 700, and 700 - 200 gives 500. There is no Commit in between, so reads have to
  // see uncommitted writes.
  store_->WriteInt("Currency", store_->ReadInt("Currency") - 300);
  store_->WriteInt("Currency", store_->ReadInt("Currency") - 200);
  EXPECT_EQ(store_->ReadInt("Currency"), 500);
}

TEST_P(KeyValueStoreSemanticsTest, RewritingTheHeldValueDoesNotDirtyTheKey) {
  store_->WriteInt("ENV1", 1);
  store_->WriteFloat("f", 0.5f);
  store_->WriteString("s", "abc");
  ASSERT_TRUE(store_->Commit());
  // A baseline to compare with, so the check below holds however many commits came before.
  const auto commits = store_->CommitCount();

  store_->WriteInt("ENV1", 1);
  store_->WriteFloat("f", 0.5f);
  store_->WriteString("s", "abc");
  EXPECT_EQ(store_->DirtyCount(), 0u);
  // Commit reports success with nothing to save, and the unchanged count shows that no transaction
  // was spent on it.
  ASSERT_TRUE(store_->Commit());
  EXPECT_EQ(store_->CommitCount(), commits);

  // Same number under another type, and -0.0 over 0.0, are changes.
  store_->WriteFloat("ENV1", 1.0f);
  store_->WriteFloat("zero", 0.0f);
  // Saves the 0.0 first, so that the -0.0 written next is the only change the dirty count can
  // show.
  ASSERT_TRUE(store_->Commit());
  store_->WriteFloat("zero", -0.0f);
  EXPECT_EQ(store_->DirtyCount(), 1u);
  // 0.0f == -0.0f is true, so an equality check would miss a lost sign. The positive fallback
  // makes an absent key fail here too.
  EXPECT_TRUE(std::signbit(store_->ReadFloat("zero", 1.0f)));
}

TEST_P(KeyValueStoreSemanticsTest, AKeyWrittenManyTimesIsDirtyOnce) {
  for (int i = 0; i < 50; ++i) store_->WriteInt("FUEL", i);
  store_->WriteString("FuelTime", "now");
  // The count is of keys, not writes: 51 writes to FUEL and FuelTime make 2. The commit then saves
  // the last FUEL value, 49.
  EXPECT_EQ(store_->DirtyCount(), 2u);
  ASSERT_TRUE(store_->Commit());
  EXPECT_EQ(store_->DirtyCount(), 0u);
  EXPECT_EQ(store_->CommitCount(), 1u);
  EXPECT_EQ(store_->ReadInt("FUEL"), 49);
}

TEST_P(KeyValueStoreSemanticsTest, EntriesListEveryKeySortedWithItsValue) {
  store_->WriteString("b", "text");
  store_->WriteInt("a", 7);
  store_->WriteFloat("C", 2.5f);
  const auto entries = store_->Entries();
  ASSERT_EQ(entries.size(), 3u);
  // Keys sort by character code, which puts capitals before small letters: 'C' is 67, 'a' is 97
  // and 'b' is 98.
  EXPECT_EQ(entries[0].key, "C");
  EXPECT_EQ(entries[0].value, StoredValue(2.5f));
  EXPECT_EQ(entries[1].key, "a");
  EXPECT_EQ(engine::TypeOf(entries[1].value), ValueType::Int);
  EXPECT_EQ(entries[2].key, "b");
  EXPECT_EQ(entries[2].value, StoredValue(std::string("text")));
}

TEST_P(KeyValueStoreSemanticsTest, CommitWithNothingDirtyCommitsNothing) {
  EXPECT_TRUE(store_->Commit());
  EXPECT_EQ(store_->CommitCount(), 0u);
  store_->WriteInt("x", 1);
  EXPECT_TRUE(store_->Commit());
  // The commit before it cleared the dirty key, so this one has nothing to save and the count
  // stays at 1.
  EXPECT_TRUE(store_->Commit());
  EXPECT_EQ(store_->CommitCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Backings, KeyValueStoreSemanticsTest,
                         ::testing::Values(Backing::Memory, Backing::File), [](const auto& info) {
                           return info.param == Backing::Memory ? "Memory" : "File";
                         });

}  // namespace
