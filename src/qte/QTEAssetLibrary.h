#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrune::QTE {

class AbilityList;
class QTEList;
class QuickTimeEventScriptiable;
struct QuickTimeEvent;

// What the layers above need of the quick-time assets; the loader checks it.
struct QTEAssetRequirements {
    // Names that must each have a hunt list in lists/ (the prey kinds).
    std::vector<std::string> huntLists;
    // The names an ability list may give as abilityToUseOn; empty: any.
    std::vector<std::string> abilityNames;
    // The abilities that must each have an ability list.
    std::vector<std::string> abilitiesNeedingLists;
    // Whether a dot template exists; none: not checked.
    std::function<bool(std::string_view)> templateExists;
};

// The quick-time assets of assets/qte, read and checked together at start-up:
//   rings/NAME.json            ring timings of the dots (despawnTime, timeToPerfect, successDeltaInSeconds)
//   effects/NAME.json          sounds and particles of a setup
//   events/NAME.json           one event setup: "kind" Dots, SlideBar, BackAndForth or FillBar and its
//   settings lists/NAME.json            a hunt's list, named after the prey: a looping chase entry, then the
//   final event AbilityQTELists/NAME.json  the events a quick-time ability draws from
// Every fault is logged as "qte/FOLDER/FILE: FIELD: PROBLEM"; a fault makes LoadAll false.
class QTEAssetLibrary {
public:
    QTEAssetLibrary() = delete;

    static bool LoadAll(const QTEAssetRequirements& requirements = {});
    // Defaults to the source tree's assets/qte. Forgets what was loaded.
    static void SetDirectory(std::filesystem::path directory);
    static void Clear();

    static std::shared_ptr<const QuickTimeEventScriptiable> FindEvent(std::string_view name);
    static std::shared_ptr<const QuickTimeEvent> FindRing(std::string_view name);
    // The hunt list of a prey; null when there is none.
    static std::shared_ptr<const QTEList> FindList(std::string_view name);
    // Every ability list, in load order (file names sorted).
    static const std::vector<std::shared_ptr<const AbilityList>>& AbilityLists();
    static std::vector<std::string> ListNames();
    // The first fault the last LoadAll logged; empty when it found none.
    static const std::string& FirstFault();

    // Why a list cannot serve a hunt; empty when it can.
    static std::string HuntListProblem(const QTEList& list);
};

}  // namespace Kestrune::QTE
