// Opening chests (the grant with its store writes, without the show) against bare lottery draws over
// the same chest assets, in the same run. The chests are the ones the game draws: battle and daily chests
// in turn, chosen by the prize database with its saved counters.
#include <cstdio>
#include <memory>
#include <vector>

#include "BenchReport.h"
#include "abilities/AbilityCardBank.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "platform/PreferenceStores.h"
#include "progression/chests/ChestAssets.h"
#include "progression/chests/ChestController.h"
#include "progression/chests/IChestPrizeData.h"
#include "progression/chests/PrizeAllocator.h"
#include "progression/chests/PrizeResource.h"
#include "wolves/currencies/IOversightHub.h"
#include "wolves/currencies/SupplyContainer.h"
#include "wolves/levels/PlayerXpBank.h"

namespace {

constexpr int kChests = 10000;
// Below level 9 no battle or daily chest holds a wolf, so no placement (measured with the habitats)
// enters the figures.
constexpr int kPlayerLevel = 8;

// The player's banks, as the main scene's hub holds them.
class BenchHub final : public Kestrune::IOversightHub {
public:
    BenchHub() {
        xp.SetPlayerLevel(kPlayerLevel);
        engine::Service<Kestrune::IOversightHub>::Register(this);
    }
    ~BenchHub() override { engine::Service<Kestrune::IOversightHub>::Reset(); }
    Kestrune::PlayerXpBank* GetPlayerXpBank() override { return &xp; }
    Kestrune::XPandLevelBank* GetXpAndLevelBank() override { return nullptr; }
    Kestrune::AbilityCardBank* GetAbilityCardBank() override { return &cards; }
    std::shared_ptr<Kestrune::CharacterEntity> GetSelectedCharacter() override { return nullptr; }
    void SetCurrentWolfTransform(engine::GameObject*) override {}
    void ShowGemIAP(int) override {}
    engine::Event<engine::Transform&>& CurrentWolfChanged() override { return changed; }

    Kestrune::PlayerXpBank xp;
    Kestrune::AbilityCardBank cards;
    engine::Event<engine::Transform&> changed;
};

// The game's log lines are written, to nowhere.
class NullSink final : public engine::LogSink {
public:
    void Write(engine::LogLevel, std::string_view) override {}
};

struct Scene {
    Scene() {
        platform::Prefs::ResetInMemory();
        engine::Random::Shared().Seed(11);
        Kestrune::ChestAssets::Load(KESTRUNE_ASSETS_DIR);
        hub = std::make_unique<BenchHub>();
        engine::GameObject* chests = engine.CreateObject("Chests");
        engine.CreateObject("Supplies")->AddComponent<Kestrune::SupplyContainer>();
        db = chests->AddComponent<Kestrune::PrizeResource>();
        chests->AddComponent<Kestrune::PrizeAllocator>();
        controller = chests->AddComponent<Kestrune::ChestController>();
        engine.Step(0.01);
    }
    ~Scene() { platform::Prefs::ResetInMemory(); }

    // The next chest as the game chooses it: battle and daily in turn.
    Kestrune::ChestType Next(int i) {
        return (i % 2 == 0 ? db->GetBattleChestToGive() : db->GetDailyChestToGive())->chestType;
    }

    engine::Engine engine;
    std::unique_ptr<BenchHub> hub;
    Kestrune::PrizeResource* db = nullptr;
    Kestrune::ChestController* controller = nullptr;
};

void BM_OpenChests(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        for (int i = 0; i < kChests; ++i) scene.controller->OpenChest(scene.Next(i));
    }
}

void BM_BareDraws(benchmark::State& state) {
    Scene scene;
    std::vector<Kestrune::ChestType> kinds;
    for (int i = 0; i < kChests; ++i) kinds.push_back(scene.Next(i));
    for (auto _ : state) {
        for (const Kestrune::ChestType kind : kinds) {
            auto chest = scene.db->GetChestAsset(kind)->CreatePrizeContainer(kPlayerLevel);
            chest->Open();
            benchmark::DoNotOptimize(chest);
        }
    }
}

BENCHMARK(BM_BareDraws)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_OpenChests)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
    NullSink quiet;
    engine::ScopedLogSink scope(&quiet);
    bench::Report report;
    if (!bench::Run(argc, argv, report)) return 1;
    const double open = report.Microseconds("BM_OpenChests");
    const double draw = report.Microseconds("BM_BareDraws");
    std::printf("open %d chests: %.2f ms\n", kChests, open / 1000);
    std::printf("draw %d chests: %.2f ms\n", kChests, draw / 1000);
    std::printf("open/draw ratio: %.2f\n", draw > 0 ? open / draw : 0.0);
    return 0;
}
