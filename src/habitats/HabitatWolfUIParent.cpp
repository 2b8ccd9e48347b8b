/*
 * Asks the camera for its nearest habitat at each call and drops the request when there is none or
 * it has no SelectedWolf.
 */
#include "habitats/HabitatWolfUIParent.h"

#include "habitats/Habitat.h"
#include "habitats/HabitatCamera.h"

namespace Kestrune {

void HabitatWolfUIParent::ShowChildren() {
    Habitat* nearest = habitatCamera ? habitatCamera->NearestHabitat() : nullptr;
    if (nearest && nearest->SelectedWolf) UIParent::ShowChildren();
}

}  // namespace Kestrune
