#pragma once

#include <filesystem>
#include <string>

#include "ProcessRun.h"

namespace test {

// The name the known player's save carries, so no boot draws one from the seeded random source.
inline constexpr const char* KNOWN_PLAYER_NAME = "Alpha Star-Wolf";

// Gives a save in `saveDirectory` that has no stage yet the keys (those it lacks) of a player past the
// intro story, the first-run wizard and the main tutorial; a save with a stage is left alone. Every
// run of the game starts so unless it asks for the save as it is: an empty save plays the intro and
// the wizard first.
void SeedKnownPlayer(const std::filesystem::path& saveDirectory);

// Gives an empty `saveDirectory` the save of a player who has just left the first-run wizard: past the
// intro story, named, at the "Tutorial" stage, so the main scene starts the main tutorial.
void SeedTutorialPlayer(const std::filesystem::path& saveDirectory);

// Every run of the game gets --no-offer-draws, so no offer popup opens over a script that is not about
// offers, unless one of these lives: the offers' scripts play with the draws a player gets.
class OfferDrawsOn {
public:
    OfferDrawsOn();
    ~OfferDrawsOn();
    OfferDrawsOn(const OfferDrawsOn&) = delete;
    OfferDrawsOn& operator=(const OfferDrawsOn&) = delete;
};

// RunProcess on the save exactly as the command line names it: a new player's, when it is empty.
ProcessResult RunProcessFromEmptySave(const std::string& commandLine);

// While one lives, every run (a LiveProcess too) plays on its save as the command line names it.
class EmptySaveWanted {
public:
    EmptySaveWanted();
    ~EmptySaveWanted();
    EmptySaveWanted(const EmptySaveWanted&) = delete;
    EmptySaveWanted& operator=(const EmptySaveWanted&) = delete;
};

}  // namespace test
