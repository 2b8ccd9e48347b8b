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
// frame costs nothing for the routines that are not due yet. Each started routine has a slot: one
// byte of marks (live, running, asked to stop) and its outermost coroutine in dense tables, so
// resuming reads the queue entry, those and the coroutine's own frame, and nothing else.
class RoutineScheduler {
public:
    RoutineScheduler();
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

    // Registration, used by the awaitables. A coroutine outside any routine (slot 0) never resumes.
    void WaitGame(Routine::Handle leaf, double due) {
        if (const std::uint32_t slot = leaf.promise().slot)
            gameQueue_.PushNewest(due, sequence_++, leaf, slot);
    }
    void WaitReal(Routine::Handle leaf, double due) {
        if (const std::uint32_t slot = leaf.promise().slot)
            realQueue_.PushNewest(due, sequence_++, leaf, slot);
    }
    void WaitNextFrame(Routine::Handle leaf) {
        if (const std::uint32_t slot = leaf.promise().slot)
            nextFrame_.push_back(Entry{0, sequence_++, leaf, slot});
    }
    void WaitEndOfFrame(Routine::Handle leaf) {
        if (const std::uint32_t slot = leaf.promise().slot)
            endOfFrame_.push_back(Entry{0, sequence_++, leaf, slot});
    }
    void WaitCondition(Routine::Handle leaf, std::function<bool()> predicate);

private:
    enum Mark : std::uint8_t {
        LIVE = 1,
        RUNNING = 2,
        STOP_ASKED = 4,  // asked while running: stops once it next suspends
        STOPPED = 8,     // stopped while waiting: the slot is free once the queue drops the wait
    };
    // Equal wake times keep the order the waits began in.
    struct Entry {
        Entry() = default;
        // Spelled out so emplace_back builds entries in place with every compiler we use
        // (clang 14 has no parenthesised aggregate initialisation).
        Entry(double due, std::uint64_t sequence, Routine::Handle leaf, std::uint32_t slot)
            : due(due), sequence(sequence), leaf(leaf), slot(slot) {}
        double due = 0;
        std::uint64_t sequence = 0;
        Routine::Handle leaf;
        std::uint32_t slot = 0;
        bool Before(const Entry& other) const {
            return due != other.due ? due < other.due : sequence < other.sequence;
        }
    };
    struct Condition {
        Entry entry;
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
        double incomingLastDue = 0;
        bool incomingInOrder = true;
        bool resuming = false;

        // A wait that has just begun: it is the newest, so only its wake time decides. (Taken as
        // values, not an Entry in memory: a store and reload of the entry stalls the hot path.)
        void PushNewest(double due, std::uint64_t sequence, Routine::Handle leaf, std::uint32_t slot) {
            if (resuming) {
                if (!incoming.empty() && due < incomingLastDue) incomingInOrder = false;
                incomingLastDue = due;
                incoming.emplace_back(due, sequence, leaf, slot);
            } else if (run.empty() || due >= run.back().due) {
                run.emplace_back(due, sequence, leaf, slot);
            } else {
                PushHeap(Entry{due, sequence, leaf, slot});
            }
        }
        void Push(const Entry& entry);
        void PushHeap(const Entry& entry);
        void PopHeap();
        void JoinIncoming();
        bool Idle() const { return head == run.size() && heap.empty() && incoming.empty(); }
    };

    void Resume(const Entry& entry);
    // A queue gives up a wait of a routine that was stopped meanwhile: its slot is free again.
    void Drop(std::uint32_t slot);
    bool BeganThisFrame(const Entry& entry) const { return entry.sequence >= frameFirstSequence_; }
    void Finish(RoutineState* state);
    void FreeSlot(std::uint32_t slot);
    void ResumeQueue(TimeQueue& queue, double now);

    std::vector<std::shared_ptr<RoutineState>> live_;
    // By slot: the marks, the outermost coroutine and the record of each started routine (slot 0 is
    // never used).
    std::vector<std::uint8_t> marks_;
    std::vector<Routine::Handle> tops_;
    std::vector<RoutineState*> records_;
    std::vector<std::uint32_t> freeSlots_;
    TimeQueue gameQueue_;
    TimeQueue realQueue_;
    std::vector<Entry> nextFrame_;
    std::vector<Entry> endOfFrame_;
    std::vector<Condition> conditions_;
    // Spares swapped in while a list is resumed, so a frame allocates nothing.
    std::vector<Entry> spareEntries_;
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

inline void NextFrame::await_suspend(Routine::Handle h) const {
    RoutineScheduler::Current().WaitNextFrame(h);
}

inline void EndOfFrame::await_suspend(Routine::Handle h) const {
    RoutineScheduler::Current().WaitEndOfFrame(h);
}

inline void WaitRealSeconds::await_suspend(Routine::Handle h) const {
    RoutineScheduler& s = RoutineScheduler::Current();
    s.WaitReal(h, s.RealTime() + detail::WaitDelay(seconds));
}

}  // namespace engine
