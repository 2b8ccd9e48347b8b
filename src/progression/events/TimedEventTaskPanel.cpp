/*
 * Turns a task into one line of localized text: the kind picks the term and its first parameter,
 * and the scaled points fill the second. The target and points are read as they stand, so
 * ScaleEventTasks must have run on the task before SetTask copies it.
 */
#include "progression/events/TimedEventTaskPanel.h"

#include <string>

#include "engine/i18n/NamedParameter.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "world/CreatureKinds.h"

namespace Kestrune {

namespace {
// A creature's name is its member's name used as a term; a table without it shows the name itself.
std::string Localized(std::string_view term) {
    if (!DynamicLocalizedUILabel::CheckIfTermExists(term)) return std::string(term);
    // The fallback also covers a term that exists but yields no translation.
    return DynamicLocalizedUILabel::GetTermTranslation(term).value_or(std::string(term));
}
}  // namespace

void TimedEventTaskPanel::SetTask(const TimedEventTask& value) {
    task = value;
    // The task is kept even when there is no label to show it.
    if (!Desc) return;
    std::string_view term;
    engine::i18n::NamedParameter first;
    switch (task.Type) {
        case TimedEventTaskType::BATTLE:
            term = BATTLE_TASK_TERM;
            first = {"ANIMAL", Localized(CreatureKinds::AnimalName(task.animalToFight))};
            break;
        case TimedEventTaskType::HUNT:
            term = HUNT_TASK_TERM;
            first = {"PREY", Localized(CreatureKinds::PreyName(task.preyToHunt))};
            break;
        case TimedEventTaskType::BREED:
            term = BREED_TASK_TERM;
            first = {"LEVEL", std::to_string(task.levelOfWolfToBreed)};
            break;
        case TimedEventTaskType::EVOLVE:
            term = EVOLVE_TASK_TERM;
            first = {"LEVEL", std::to_string(task.levelToEvolveTo)};
            break;
        case TimedEventTaskType::NULL_TASK:
            return;
    }
    // A hunt worth 10 points passes PREY with the creature's name and POINTS with "10".
    Desc->SetTextFromTerm(
        engine::i18n::NamedParameters{first, {"POINTS", std::to_string(task.scaledPointValue)}}, term);
}

}  // namespace Kestrune
