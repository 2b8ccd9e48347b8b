#include "battle/BattleData.h"

#include <cstdint>

#include "battle/BattleAnimalData.h"
#include "engine/Random.h"
#include "wolves/roster/CharacterEntity.h"

namespace Kestrune {

namespace {

// A bull built as a quest opponent of level 1 at player level 1, its numbers drawn from a source of
// its own: the record is made and cleared in the middle of a run (its first use, each hunt's end), and
// drawing from the shared source there would make a seeded run depend on what touched it before.
std::shared_ptr<IBattleEntityData> DefaultOpponent() {
    constexpr std::uint64_t DEFAULT_OPPONENT_SEED = 1;
    engine::Random source(DEFAULT_OPPONENT_SEED);
    const Attributes attributes(BattleAnimalData::AttributeLevel(1, 1), source);
    return std::make_shared<BattleAnimalData>(
        AnimalType::Bull, attributes,
        BattleAnimalData::SetAbilities(AnimalType::Bull, BattleAnimalData::AbilityLevel(1, 1)));
}

struct Record {
    BattleTeamEntityData team1{DefaultOpponent()};
    BattleTeamEntityData team2{DefaultOpponent()};
    EnvironmentArea battleArea = EnvironmentArea::Elephant;
    bool canSelectTeam = true;
    bool isQuestBattle = false;
    int questBattleIndex = 0;
    AnimalType animalFought = AnimalType::Bull;
    std::vector<std::shared_ptr<CharacterEntity>> lockedCharacters;
};

Record& TheRecord() {
    static Record record;
    return record;
}

}  // namespace

BattleTeamEntityData& BattleData::BattleTeam1Data() {
    return TheRecord().team1;
}
void BattleData::SetBattleTeam1Data(BattleTeamEntityData data) {
    TheRecord().team1 = std::move(data);
}
BattleTeamEntityData& BattleData::BattleTeam2Data() {
    return TheRecord().team2;
}
void BattleData::SetBattleTeam2Data(BattleTeamEntityData data) {
    TheRecord().team2 = std::move(data);
}
EnvironmentArea BattleData::BattleArea() {
    return TheRecord().battleArea;
}
void BattleData::SetBattleArea(EnvironmentArea area) {
    TheRecord().battleArea = area;
}
bool BattleData::CanSelectTeam() {
    return TheRecord().canSelectTeam;
}
void BattleData::SetCanSelectTeam(bool canSelect) {
    TheRecord().canSelectTeam = canSelect;
}
bool BattleData::IsQuestBattle() {
    return TheRecord().isQuestBattle;
}
void BattleData::SetIsQuestBattle(bool isQuestBattle) {
    TheRecord().isQuestBattle = isQuestBattle;
}
int BattleData::QuestBattleIndex() {
    return TheRecord().questBattleIndex;
}
void BattleData::SetQuestBattleIndex(int index) {
    TheRecord().questBattleIndex = index;
}
AnimalType BattleData::AnimalFought() {
    return TheRecord().animalFought;
}
void BattleData::SetAnimalFought(AnimalType animal) {
    TheRecord().animalFought = animal;
}
std::vector<std::shared_ptr<CharacterEntity>>& BattleData::LockedCharacters() {
    return TheRecord().lockedCharacters;
}
void BattleData::SetLockedCharacters(std::vector<std::shared_ptr<CharacterEntity>> wolves) {
    TheRecord().lockedCharacters = std::move(wolves);
}

void BattleData::ClearData() {
    TheRecord() = Record{};
}

}  // namespace Kestrune
