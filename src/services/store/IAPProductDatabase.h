#pragma once

#include <map>
#include <string>

namespace Kestrune {

class IAPProduct;

// The products by store id, for the whole run: a later product of an id replaces the earlier one,
// and a destroyed product leaves the table, so a purchase never reaches a product of a closed scene.
class IAPProductDatabase {
public:
    IAPProductDatabase() = delete;

    static void AddIAPProduct(IAPProduct& product);
    // Only when `product` is the one held under its id.
    static void RemoveIAPProduct(const IAPProduct& product);
    static IAPProduct* Find(const std::string& productID);
    static const std::map<std::string, IAPProduct*>& productData();
    static void Clear();
};

}  // namespace Kestrune
