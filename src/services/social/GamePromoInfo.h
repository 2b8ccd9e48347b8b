#pragma once

#include <string>
#include <vector>

namespace Kestrune {

// One advertised game of ours: its name (shown as it is), icon and promo picture, its store links
// (0: the platform store page, 1: the second store page) and the term describing it.
struct GamePromoInfo {
    GamePromoInfo(std::string titleTerm, std::string iconName, std::string imageName,
                  std::vector<std::string> links, std::string descTerm)
        : TitleTerm(std::move(titleTerm)),
          IconName(std::move(iconName)),
          ImageName(std::move(imageName)),
          Links(std::move(links)),
          DescTerm(std::move(descTerm)) {}

    std::string TitleTerm;
    std::string IconName;
    std::string ImageName;
    std::vector<std::string> Links;
    std::string DescTerm;
};

}  // namespace Kestrune
