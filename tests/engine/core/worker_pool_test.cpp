/*
 * Checks which thread runs a submitted job, that it runs once, and that Wait returns with its
 * results visible. A pool of zero workers makes this predictable, since a job then stays pending
 * until someone waits for it.
 */
#include "engine/core/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using engine::WorkerPool;

TEST(WorkerPoolTest, WithoutWorkersAJobRunsOnTheThreadThatWaitsForIt) {
  WorkerPool pool(0);
  std::thread::id ranOn;
  WorkerPool::Job job = pool.Submit([&] { ranOn = std::this_thread::get_id(); });
  EXPECT_FALSE(job.done());
  job.Wait();
  EXPECT_TRUE(job.done());
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  job.Wait();  // a second wait does not run it again
}

TEST(WorkerPoolTest, WorkersFinishEveryJobOnceAndWaitersSeeTheirResults) {
  WorkerPool pool(3);
  EXPECT_EQ(pool.workerCount(), 3);
  std::atomic<int> runs{0};
  std::vector<int> results(200, 0);
  std::vector<WorkerPool::Job> jobs;
  for (int i = 0; i < 200; ++i) {
    jobs.push_back(pool.Submit([&, i] {
      // The jobs write to separate elements of a vector that is not resized, so they need no lock;
      // the shared counter has to be atomic.
      results[i] = i * i;
      ++runs;
    }));
  }
  for (int i = 199; i >= 0; --i) {
    jobs[i].Wait();  // taken over here when no worker got to it yet
    EXPECT_EQ(results[i], i * i);
  }
  EXPECT_EQ(runs.load(), 200);
}

TEST(WorkerPoolTest, ACancelledJobNeverRunsAndWaitingForItReturns) {
  WorkerPool pool(0);
  bool ran = false;
  WorkerPool::Job job = pool.Submit([&] { ran = true; });
  job.Cancel();
  job.Wait();
  EXPECT_FALSE(ran);
  EXPECT_TRUE(job.done());
}

TEST(WorkerPoolTest, TheDefaultPoolLeavesTheMainThreadACore) {
  EXPECT_GE(WorkerPool::UsableCores(), 1);
  // On a single core the bound is 0 workers.
  EXPECT_LE(WorkerPool::Background().workerCount(),
            WorkerPool::UsableCores() - 1 > 0 ? WorkerPool::UsableCores() - 1 : 0);
}
