#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Routine.h"

namespace engine {

// Keeps every suspended routine with what it waits for and resumes it at its place in the frame.
// A routine never resumes in the frame in which it started waiting, except for EndOfFrame.
// Timed waits sit in queues ordered by wake time (equal times in the order the waits began), so a
// frame costs nothing for the routines that are not due yet.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    std::shared_ptr<RoutineState> Start(Routine routine, Component* owner);
    void Stop(const std::shared_ptr<RoutineState>& state);
    void StopAll();

    // The current engine's scheduler, which the waits go to (set by the engine).
    static RoutineScheduler& Current() { return *current_; }
    static void SetCurrent(RoutineScheduler* scheduler) { current_ = scheduler; }

    // Frame steps, called by the engine. BeginFrame comes first, so a wait begun anywhere in the
    // frame (OnBegin, OnFrame, a routine) counts as begun in it, and timed waits count from the
    // frame's times.
    void BeginFrame(std::int64_t frame, double gameTime, double realTime) {
        if (frame != frame_) frameFirstSequence_ = sequence_;
        frame_ = frame;
        gameTime_ = gameTime;
        realTime_ = realTime;
    }
    double GameTime() const { return gameTime_; }
    double RealTime() const { return realTime_; }
    void ResumeDue(double gameTime, double realTime);
    void ResumeEndOfFrame();

    std::size_t WaitingCount() const;

    // Registration, used by the awaitables.
    void WaitGame(Routine::Handle leaf, double due) {
        if (RoutineState* state = Suspend(leaf)) gameQueue_.PushNewest(due, state);
    }
    void WaitReal(Routine::Handle leaf, double due) {
        if (RoutineState* state = Suspend(leaf)) realQueue_.PushNewest(due, state);
    }
    void WaitNextFrame(Routine::Handle leaf) {
        if (RoutineState* state = Suspend(leaf)) nextFrame_.push_back(state);
    }
    void WaitEndOfFrame(Routine::Handle leaf) {
        if (RoutineState* state = Suspend(leaf)) endOfFrame_.push_back(state);
    }
    void WaitCondition(Routine::Handle leaf, std::function<bool()> predicate);

private:
    // Equal wake times keep the order the waits began in (the state's waitSequence). A queued
    // state lives until its entry is dropped, so comparing through it is safe.
    struct Entry {
        double due = 0;
        RoutineState* state = nullptr;
        bool Before(const Entry& other) const {
            return due != other.due ? due < other.due : state->waitSequence < other.state->waitSequence;
        }
    };
    struct Condition {
        RoutineState* state = nullptr;
        std::function<bool()> predicate;
    };
    // Waits in wake order: `run` takes every wait that comes in order (the common case: equal
    // delays, or later ones) and is read from `head`; the rest go to a heap; the front is the
    // earlier of the two. Waits pushed while the queue is being resumed go to `incoming` and join
    // after the pass, so nothing resumes twice in a frame.
    struct TimeQueue {
        std::vector<Entry> run;
        std::size_t head = 0;
        std::vector<Entry> heap;
        std::vector<Entry> incoming;
        Entry incomingLast;
        bool incomingInOrder = true;
        bool resuming = false;

        // A wait that has just begun: it is the newest, so only its wake time decides. (Taken as
        // two values, not an Entry in memory: a store and reload of the pair stalls the hot path.)
        void PushNewest(double due, RoutineState* state) {
            if (resuming) {
                if (!incoming.empty() && due < incomingLast.due) incomingInOrder = false;
                incomingLast.due = due;
                incomingLast.state = state;
                incoming.emplace_back(due, state);
            } else if (run.empty() || due >= run.back().due) {
                run.emplace_back(due, state);
            } else {
                PushHeap(Entry{due, state});
            }
        }
        void Push(const Entry& entry);
        void PushHeap(const Entry& entry);
        void PopHeap();
        void JoinIncoming();
    };

    // Marks the routine of `leaf` as waiting and returns its record (null for a bare coroutine).
    RoutineState* Suspend(Routine::Handle leaf) {
        RoutineState* state = leaf.promise().state;
        if (state) {
            state->leaf = leaf;
            state->waitSequence = sequence_++;
            state->queued = true;
        }
        return state;
    }
    void Resume(RoutineState* state);
    // A queue gives up its entry: a stopped routine's record may go now.
    void Drop(RoutineState* state);
    bool BeganThisFrame(const RoutineState* state) const {
        return state->waitSequence >= frameFirstSequence_;
    }
    void Finish(RoutineState* state);
    void ResumeQueue(TimeQueue& queue, double now);

    std::vector<std::shared_ptr<RoutineState>> live_;
    // Stopped routines whose wait is still queued: their records live until the queue drops them.
    std::vector<std::shared_ptr<RoutineState>> stoppedQueued_;
    TimeQueue gameQueue_;
    TimeQueue realQueue_;
    std::vector<RoutineState*> nextFrame_;
    std::vector<RoutineState*> endOfFrame_;
    std::vector<Condition> conditions_;
    // Spares swapped in while a list is resumed, so a frame allocates nothing.
    std::vector<RoutineState*> spareStates_;
    std::vector<Condition> spareConditions_;
    std::uint64_t sequence_ = 0;
    std::int64_t frame_ = 0;
    std::uint64_t frameFirstSequence_ = 0;  // waits from this one on began in this frame
    double gameTime_ = 0;
    double realTime_ = 0;
    static inline RoutineScheduler* current_ = nullptr;
};

namespace detail {
// A negative or not-a-number delay waits as zero: the queue's order must stay well defined.
inline double WaitDelay(double seconds) {
    return seconds > 0 ? seconds : 0;
}
}  // namespace detail

inline void WaitSeconds::await_suspend(Routine::Handle h) const {
    RoutineScheduler& s = RoutineScheduler::Current();
    s.WaitGame(h, s.GameTime() + detail::WaitDelay(seconds));
}

inline void WaitRealSeconds::await_suspend(Routine::Handle h) const {
    RoutineScheduler& s = RoutineScheduler::Current();
    s.WaitReal(h, s.RealTime() + detail::WaitDelay(seconds));
}

}  // namespace engine
