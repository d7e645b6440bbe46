/*
 * Keeps the started routines in one list and resumes those whose waits are over. Start runs a
 * routine to its first wait; an awaitable then calls Suspend, which notes in the task where and
 * when to go on, and the frame loop's two resume calls compare that note with Time. Ending is
 * split in two: MarkStopped settles the owner's count and destroys the coroutine if it is not
 * running, while RemoveEnded later takes the task off the list. Until then ended tasks stay
 * listed, so lookups and loops must check for them.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Frame times are sums of float steps; this keeps a wait of exactly n frames from slipping one.
constexpr double kTimeTolerance = 1e-6;

// Tasks are held by pointer, so a RoutineTask& stays good when a routine starts another and the
// list grows.
struct SchedulerState {
  // A run's busiest moment (a bite, a magnet and a jump at once) then finds its tasks waiting.
  static constexpr std::size_t kRoomForTasks = 64;
  // Only these are built up front; the reserve above makes room for pointers, not tasks.
  static constexpr std::size_t kWarmTasks = 16;

  SchedulerState() {
    tasks.reserve(kRoomForTasks);
    spareTasks.reserve(kRoomForTasks);
    for (std::size_t i = 0; i < kWarmTasks; ++i) spareTasks.push_back(std::make_unique<RoutineTask>());
  }

  std::vector<std::unique_ptr<RoutineTask>> tasks;
  // Tasks of ended routines, kept for the next start so a warm frame loop allocates none.
  std::vector<std::unique_ptr<RoutineTask>> spareTasks;
  // Incremented before use, so the first id is 1 and 0 stays the invalid handle. Ids are not
  // reused, so an old handle cannot match a recycled task.
  std::uint64_t lastId = 0;
};

SchedulerState& State() {
  static SchedulerState state;
  return state;
}

// A spare still carries the flags and id of its last routine; without the reset to defaults it
// would count as ended from the start.
std::unique_ptr<RoutineTask> NewTask() {
  auto& spare = State().spareTasks;
  if (spare.empty()) return std::make_unique<RoutineTask>();
  std::unique_ptr<RoutineTask> task = std::move(spare.back());
  spare.pop_back();
  *task = RoutineTask{};
  return task;
}

bool Ended(const RoutineTask& task) { return task.finished || task.stopped; }

// The frame check comes first, so a wait of 0 seconds begun in frame 10 resumes in frame 11 at the
// earliest. Fixed-step waits fall to the default and are left to ResumeFixedStepWaits.
bool FrameWaitOver(const RoutineTask& task) {
  if (Time::FrameCount() <= task.sinceFrame) return false;
  switch (task.wait) {
    case RoutineWait::NextFrame:
      return true;
    case RoutineWait::ScaledSeconds:
      return Time::GameTimeExact() + kTimeTolerance >= task.until;
    case RoutineWait::RealSeconds:
      return Time::UnscaledTimeExact() + kTimeTolerance >= task.until;
    default:
      return false;
  }
}

// May return a task that has ended but is still listed, so callers test for that themselves.
RoutineTask* FindTask(RoutineHandle handle) {
  for (const auto& task : State().tasks) {
    if (task->id == handle.id) return task.get();
  }
  return nullptr;
}

}  // namespace

RoutineHandle RoutineScheduler::Start(RoutineOwner& owner, Routine routine) {
  // A promise gets its task when it is started, so a non-null one here marks a routine already in
  // use.
  if (!routine.Valid() || routine.GetHandle().promise().task != nullptr) {
    Log::Error("Routine: StartRoutine needs a routine that was never started");
    return {};
  }
  std::unique_ptr<RoutineTask> task = NewTask();
  task->id = ++State().lastId;
  task->owner = &owner;
  task->resumePoint = routine.GetHandle();
  // Must precede the move below, which empties `routine`.
  routine.GetHandle().promise().task = task.get();
  task->routine = std::move(routine);
  // Counted and listed before the first resume: the routine may end, or stop its owner's routines,
  // during that very call.
  ++owner.runningRoutines_;
  RoutineTask& started = *task;
  State().tasks.push_back(std::move(task));
  Resume(started);
  // The handle is valid even if the routine has already ended; IsRunning then returns false.
  return {started.id};
}

void RoutineScheduler::Resume(RoutineTask& task) {
  // Set before resuming, because a wait reached inside resume() writes its own kind here through
  // Suspend.
  task.wait = RoutineWait::Running;
  task.running = true;
  task.resumePoint.resume();
  task.running = false;
  // Covers a routine that stopped itself while running: `running` is now false, so this second
  // MarkStopped can destroy the coroutine.
  if (Ended(task)) MarkStopped(task);
}

void RoutineScheduler::MarkStopped(RoutineTask& task) {
  // Clearing the owner makes a repeated call harmless to the count, which drops once per routine.
  if (task.owner != nullptr) {
    --task.owner->runningRoutines_;
    task.owner = nullptr;
  }
  task.stopped = true;
  // A routine that stops itself is destroyed once it has suspended, never while it runs.
  if (!task.running) task.routine = Routine();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (RoutineTask* task = FindTask(handle); task != nullptr && task->owner != nullptr) MarkStopped(*task);
}

void RoutineScheduler::StopAllOf(RoutineOwner& owner) {
  if (owner.runningRoutines_ == 0) return;
  for (const auto& task : State().tasks) {
    if (task->owner == &owner) MarkStopped(*task);
  }
}

void RoutineScheduler::StopEverything() {
  for (const auto& task : State().tasks) {
    // No owner and marked stopped means MarkStopped has already handled it. A routine that calls
    // this while running stays listed until a later RemoveEnded.
    if (task->owner != nullptr || !task->stopped) MarkStopped(*task);
  }
  RemoveEnded();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) {
  const RoutineTask* task = FindTask(handle);
  return task != nullptr && !Ended(*task);
}

std::size_t RoutineScheduler::Count() {
  return static_cast<std::size_t>(std::count_if(State().tasks.begin(), State().tasks.end(),
                                                [](const auto& task) { return !Ended(*task); }));
}

void RoutineScheduler::ResumeFrameWaits() {
  auto& tasks = State().tasks;
  // The count is taken first: routines started during the loop have already run to their first
  // wait and are not visited in this pass.
  const std::size_t count = tasks.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineTask& task = *tasks[i];
    if (!Ended(task) && FrameWaitOver(task)) Resume(task);
  }
  RemoveEnded();
}

void RoutineScheduler::ResumeFixedStepWaits() {
  auto& tasks = State().tasks;
  const std::size_t count = tasks.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineTask& task = *tasks[i];
    // A wait begun at step count 7 resumes once the count reaches 8. Tasks that end here stay
    // listed until RemoveEnded next runs.
    if (!Ended(task) && task.wait == RoutineWait::FixedStep &&
        Time::FixedStepCount() > task.sinceFixedStep) {
      Resume(task);
    }
  }
}

void RoutineScheduler::Suspend(Routine::Handle at, RoutineWait wait, double seconds) {
  RoutineTask* task = at.promise().task;
  if (task == nullptr) {
    Log::Error("Routine: a routine waited without being started by StartRoutine");
    return;
  }
  // `at` is the coroutine that awaited, which may be nested inside the task's outermost one, so
  // resuming goes straight back to it.
  task->resumePoint = at;
  task->wait = wait;
  task->sinceFrame = Time::FrameCount();
  task->sinceFixedStep = Time::FixedStepCount();
  // The deadline uses the same clock that FrameWaitOver reads for this kind: 0.5 seconds from time
  // 10.0 gives 10.5.
  const double now = wait == RoutineWait::RealSeconds ? Time::UnscaledTimeExact() : Time::GameTimeExact();
  task->until = now + seconds;
}

// Closes the gaps in place and keeps the order: with A ended, the list A, B, C becomes B, C and
// `kept` ends at 2. A running task is kept, since its coroutine is still on the call stack.
void RoutineScheduler::RemoveEnded() {
  auto& tasks = State().tasks;
  std::size_t kept = 0;
  for (auto& task : tasks) {
    if (Ended(*task) && !task->running) {
      task->routine = Routine();  // the frame ends now, as it always did, not at the task's reuse
      State().spareTasks.push_back(std::move(task));
    } else {
      tasks[kept++] = std::move(task);
    }
  }
  // Cuts off only emptied pointers, as the tasks behind them have been moved.
  tasks.resize(kept);
}

}  // namespace engine
