/*
 * Keeps one table from store id to product for the whole process, holding plain pointers it does
 * not own, which is why a product has to be removed before it dies.
 */
#include "services/store/IAPProductDatabase.h"

#include "services/store/IAPProduct.h"

namespace Kestrune {

namespace {
// Built on first use, so it is ready whichever caller comes first.
std::map<std::string, IAPProduct*>& Table() {
    static std::map<std::string, IAPProduct*> table;
    return table;
}
}  // namespace

void IAPProductDatabase::AddIAPProduct(IAPProduct& product) {
    Table()[product.productID] = &product;
}

void IAPProductDatabase::RemoveIAPProduct(const IAPProduct& product) {
    const auto found = Table().find(product.productID);
    // When a second product has taken over the id, removing the first must leave the newer entry
    // in place.
    if (found != Table().end() && found->second == &product) Table().erase(found);
}

IAPProduct* IAPProductDatabase::Find(const std::string& productID) {
    const auto found = Table().find(productID);
    return found == Table().end() ? nullptr : found->second;
}

const std::map<std::string, IAPProduct*>& IAPProductDatabase::productData() {
    return Table();
}

void IAPProductDatabase::Clear() {
    Table().clear();
}

}  // namespace Kestrune
