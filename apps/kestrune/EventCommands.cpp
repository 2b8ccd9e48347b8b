/*
 * Loads the event chain at installation and describes the current event in `look`. The description
 * depends on the model's state: a finished chain and an event still to start each give one line,
 * and an active event lists its progress, tasks and prizes. Creature, task and prize names go
 * through the game's localization, so the terminal words them as the game does.
 */
#include "EventCommands.h"

#include <cmath>
#include <string>

#include "FrontEnd.h"
#include "core/time/CountdownTimer.h"
#include "engine/i18n/Localization.h"
#include "progression/events/TimedEventAssets.h"
#include "progression/events/TimedEventModel.h"
#include "progression/events/TimedEventPrizeType.h"
#include "progression/events/TimedEventRewardPanel.h"
#include "world/CreatureKinds.h"

namespace kestrune_app {

namespace {

using Kestrune::TimedEventModel;
using Kestrune::TimedEventState;
using Kestrune::TimedEventTaskType;

// A term without a translation is returned as it is, so a gap in the language data shows the key
// and not an empty name.
std::string Translated(std::string_view term, const engine::i18n::NamedParameters& parameters = {}) {
    auto& localization = engine::i18n::Localization::Shared();
    const auto text = localization.Translate(term);
    return text ? engine::i18n::ApplyParameters(*text, parameters) : std::string(term);
}

std::string DescribeTask(const Kestrune::TimedEventTask& task) {
    const std::string points = std::to_string(task.scaledPointValue);
    switch (task.Type) {
        case TimedEventTaskType::BATTLE:
            return Translated(
                "EventTask_Battle",
                {{"ANIMAL", Translated(Kestrune::CreatureKinds::AnimalName(task.animalToFight))},
                 {"POINTS", points}});
        case TimedEventTaskType::HUNT:
            return Translated("EventTask_Hunt",
                              {{"PREY", Translated(Kestrune::CreatureKinds::PreyName(task.preyToHunt))},
                               {"POINTS", points}});
        case TimedEventTaskType::BREED:
            return Translated("EventTask_Breed",
                              {{"LEVEL", std::to_string(task.levelOfWolfToBreed)}, {"POINTS", points}});
        case TimedEventTaskType::EVOLVE:
            return Translated("EventTask_Evolve",
                              {{"LEVEL", std::to_string(task.levelToEvolveTo)}, {"POINTS", points}});
        // Listed by name instead of under a default, so a compiler that checks switches can point
        // out a task type added later. A value that matches no case also ends at "no task".
        case TimedEventTaskType::NULL_TASK:
            break;
    }
    return "no task";
}

std::string DescribeEvent() {
    TimedEventModel* model = engine::Service<TimedEventModel>::Find();
    if (!model || !model->currentEvent) return {};
    const Kestrune::LimitedTimeEvent& event = *model->currentEvent;
    const std::string name = "  event " + std::to_string(event.EventID) + ": ";
    // Tested before the general check for not active, which would otherwise announce a starting
    // level for a chain that is over.
    if (model->State == TimedEventState::COMPLETED) return name + "every event of the chain is over\n";
    if (model->State != TimedEventState::ACTIVE)
        return name + "starts at player level " + std::to_string(model->nextEventLevel) + "\n";
    std::string text = name + "running | " + std::to_string(model->currentProgress) + "/" +
                       std::to_string(model->totalPointsRequired) + " points";
    // The timer may be absent even for an active event; the time left is then omitted.
    if (model->eventTimer) {
        std::string left = model->eventTimer->GetCountdownStringShort();
        while (!left.empty() && left.back() == ' ') left.pop_back();
        text += " | " + left + " left";
    }
    if (event.gemCost > 0) text += " | finish for " + std::to_string(event.gemCost) + " gems";
    text += "\n";
    for (const auto& task : event.eventTasks) text += "    task: " + DescribeTask(task) + "\n";
    for (const auto& prize : event.eventPrizes) {
        // The prize's share is a fraction of the points: 0.25 of 500 gives 125. It is rounded to
        // the nearest whole point, because a fraction such as 0.35 has no exact float and cutting
        // the product could show one point too few.
        const int at =
            static_cast<int>(std::lround(prize.percentRequired * static_cast<float>(event.PointsRequired)));
        // Named as the event screen names it: the wolf by its name, the rest by what the amount is.
        text +=
            "    prize at " + std::to_string(at) + " points: " +
            engine::i18n::Localization::Shared().Render(Kestrune::TimedEventRewardPanel::PrizeTerm(prize));
        text += prize.Type() == Kestrune::TimedEventPrizeType::WOLF
                    ? " (wolf kind " + std::to_string(prize.WolfID()) + ")"
                    : " x" + std::to_string(prize.ScaledQuantity);
        text += prize.received ? " (received)\n" : "\n";
    }
    return text;
}

}  // namespace

void InstallEvents(FrontEnd& frontEnd) {
    if (!Kestrune::TimedEventAssets::Load(KESTRUNE_ASSETS_DIR)) {
        // Installation ends here without the `look` section, since there is no chain to describe.
        frontEnd.StopStart(std::string("the event chain in assets/") + Kestrune::TimedEventAssets::FILE_NAME +
                           " could not be read (see the log)");
        return;
    }
    frontEnd.AddLookSection(DescribeEvent);
}

}  // namespace kestrune_app
