#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "platform/DateTime.h"
#include "services/offers/OfferGroupDisplayAsset.h"
#include "services/offers/OfferGroupState.h"

namespace Kestrune {

class Offer;
class OfferButtonUI;
class OfferButtonUIParent;
class OfferGroupPopup;

// A run of offers sold together for a while: Inactive until the controller starts it, Active while
// it is listed, Finished once its offers are bought or its time is up. Its state is saved under its
// prefix in the second store. Shown, it pages through its unsold offers in the shared popup.
class OfferGroup : public engine::Component {
public:
    static constexpr const char* STATE_SUFFIX = "OfferState";
    static constexpr const char* END_DATE_SUFFIX = "EndDate";

    std::string UNIQUE_OFFER_GROUP_PREFIX;
    bool IsSpecialEventOffer = false;
    int offerLengthInDays = 3;
    std::vector<engine::Ref<Offer>> offers;
    std::string buttonTemplate;
    engine::Ref<OfferButtonUIParent> offerButtonParent;
    engine::Ref<OfferGroupPopup> offerGroupPopup;
    OfferGroupDisplayAsset offerGroupDisplay;
    std::string fgDetailsTemplate;
    std::string bgDetailsTemplate;
    float updateRemainingTimeLabelTime = 1.0f;

    bool initialized = false;
    OfferGroupState offerGroupState = OfferGroupState::Inactive;
    std::string nameTerm;
    std::string descriptionTerm;
    // The offers still on sale, in the order of `offers`, and the one on screen.
    std::vector<engine::Ref<Offer>> offersToDisplay;
    int currentOfferIndex = 0;
    bool showing = false;

    engine::Event<OfferGroup> OnOfferComplete;

    ~OfferGroup() override;

    // Ends the group once its end date has passed, and keeps its button's and popup's countdown.
    void OnFrame() override;
    void OnDestroy() override;

    virtual void Initialize();
    virtual void StartOfferGroup();
    virtual void SetupOfferButton(bool showAtTop);
    virtual void ShowOfferGroup();
    virtual void HideOfferGroup();
    virtual void GoNextOffer();
    virtual void GoPreviousOffer();
    // An offer of the group was bought and its purchase is complete.
    virtual void RemoveOffer(Offer& offer);
    virtual void ResetOfferGroup();
    // The last offer bought ends the group this long after.
    static constexpr float END_DELAY_AFTER_LAST_PURCHASE = 1.0f;

    // Ends the group: saved as Finished, its button removed, OnOfferComplete raised.
    void EndOfferGroup();

    // The offers still for sale, in authoring order.
    std::vector<Offer*> OpenOffers() const;
    void ClearOnOfferComplete() { OnOfferComplete.Clear(); }
    OfferButtonUI* Button() const { return button_.Get(); }

private:
    void SaveState(OfferGroupState state);
    void Prepare();
    void RefreshArrows();
    void RefreshTimeLabel();
    void ShowCurrent();
    void Page(int step);
    void UnwirePopup();
    Offer* Current() const;
    engine::Routine EndAfterLastPurchase();
    std::string Key(const char* suffix) const { return UNIQUE_OFFER_GROUP_PREFIX + suffix; }

    engine::Ref<OfferButtonUI> button_;
    std::vector<engine::Connection> purchased_;
    std::vector<engine::Connection> popupWiring_;
    engine::Ref<engine::GameObject> fgDetails_;
    engine::Ref<engine::GameObject> bgDetails_;
    float currentTime_ = 0;
    // The running countdown's end; none while the group is not running.
    std::optional<platform::DateTime> endDate_;
};

}  // namespace Kestrune
