#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "progression/chests/ChestContentParams.h"
#include "progression/chests/Prize.h"

namespace engine::ui {
class Grid;
class Label;
class Sprite;
}  // namespace engine::ui

namespace Kestrune {

class DynamicLocalizedUILabel;

// A page's heading banner: what the draw is and how many of its prizes the chest gives.
class ChestContentLabelGrid : public engine::Component {
public:
    engine::Ref<DynamicLocalizedUILabel> headingLabel;
    engine::Ref<DynamicLocalizedUILabel> subheadingLabel;
    engine::Ref<engine::ui::Sprite> LabelBGSprite;
    engine::Ref<engine::ui::Grid> grid;

    void Initialize(const ChestContentLabelParams& params);
    void Reposition();
};

// A page's prize cards, each with its quantity range and, where the draw allows, its odds.
class ChestContentCardGrid : public engine::Component {
public:
    engine::Ref<engine::ui::Grid> grid;
    std::string RewardCardTemplate;
    float cardScale = 1.0f;

    void Initialize(const PrizeList& prizes);
    void Reposition();
};

// One page: a banner over a grid of cards on a coloured background.
class ChestContentPage : public engine::Component {
public:
    static constexpr double REPOSITION_WAIT = 0.3;

    float innerPadding = 0;
    engine::Ref<engine::ui::Sprite> backgroundSprite;
    engine::Ref<engine::ui::Grid> contentGrid;
    float Width = 0;
    float Height = 0;
    engine::Ref<ChestContentCardGrid> cardGrid;
    engine::Ref<ChestContentLabelGrid> labelGrid;
    bool customWidthUsed = false;

    engine::Event<ChestContentPage> ParentRepositionFinished;

    void OnCreate() override;
    void Initialize(float width, ChestContentCardGrid& cards, ChestContentLabelGrid& label,
                    const ChestContentPageParams& params);
    void CalculateDimensions();
    void RepositionChildren();
    engine::Routine RepositionParentRoutine();

private:
    engine::Routine RepositionChildrenRoutine();
    engine::Connection children_;
    engine::Connection dimensions_;
};

}  // namespace Kestrune
