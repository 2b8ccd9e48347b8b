#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Routine.h"

namespace engine {

// Keeps every suspended routine with what it waits for and resumes it at its place in the frame.
// A routine never resumes in the frame in which it started waiting, except for EndOfFrame.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    std::shared_ptr<RoutineState> Start(Routine routine, Component* owner);
    void Stop(const std::shared_ptr<RoutineState>& state);
    void StopAll();

    // Frame steps, called by the engine.
    void ResumeDue(double gameTime, double realTime, std::int64_t frame);
    void ResumeEndOfFrame(std::int64_t frame);

    std::size_t WaitingCount() const;

    // Registration, used by the awaitables.
    void WaitGame(Routine::Handle leaf, double due);
    void WaitReal(Routine::Handle leaf, double due);
    void WaitNextFrame(Routine::Handle leaf);
    void WaitEndOfFrame(Routine::Handle leaf);
    void WaitCondition(Routine::Handle leaf, std::function<bool()> predicate);

private:
    struct Entry {
        double due = 0;
        std::uint64_t sequence = 0;
        std::int64_t frame = 0;
        std::shared_ptr<RoutineState> state;
        Routine::Handle leaf;
        std::uint64_t token = 0;
    };
    struct Condition {
        Entry entry;
        std::function<bool()> predicate;
    };
    struct Later {
        bool operator()(const Entry& a, const Entry& b) const {
            return a.due != b.due ? a.due > b.due : a.sequence > b.sequence;
        }
    };
    // A binary heap kept in a vector; waits registered while a queue is being resumed go to the
    // side list and join after, so nothing resumes twice in a frame.
    struct TimeQueue {
        std::vector<Entry> heap;
        std::vector<Entry> incoming;
        bool resuming = false;
        void Push(Entry entry);
    };

    Entry MakeEntry(Routine::Handle leaf, double due);
    void Resume(const Entry& entry);
    void Finish(const std::shared_ptr<RoutineState>& state);
    void ResumeQueue(TimeQueue& queue, double now, std::int64_t frame);

    std::vector<std::shared_ptr<RoutineState>> live_;
    TimeQueue gameQueue_;
    TimeQueue realQueue_;
    std::vector<Entry> nextFrame_;
    std::vector<Entry> endOfFrame_;
    std::vector<Condition> conditions_;
    std::uint64_t sequence_ = 0;
    std::int64_t frame_ = 0;
};

}  // namespace engine
