/*
 * Turns the offer groups' JSON into checked records. Load hands each group entry to ReadGroup,
 * which hands each of its offers to ReadOffer; an empty result from either travels straight up and
 * makes Load return false. The path of the entry is built up on the way down, so a problem is
 * reported with the place it was found. Groups gives out the list that the last successful Load
 * left behind.
 */
#include "services/offers/OfferAssets.h"

#include <set>

#include "engine/AssetFields.h"
#include "engine/AssetFiles.h"
#include "services/offers/Offer.h"

namespace Kestrune {

namespace {

using Kind = engine::AssetFields::Kind;

// A function-local static is built on first use, so it exists whatever order the program starts
// in. It is empty until a Load succeeds.
std::vector<OfferGroupData>& Shared() {
    static std::vector<OfferGroupData> groups;
    return groups;
}

std::optional<OfferKind> KindFromName(const std::string& name) {
    if (name == "chest") return OfferKind::Chest;
    if (name == "bundle") return OfferKind::Bundle;
    if (name == "pack") return OfferKind::Pack;
    return std::nullopt;
}

std::optional<OfferData> ReadOffer(engine::AssetFields& fields, const nlohmann::json& entry,
                                   const std::string& path) {
    using engine::AssetFields;
    if (!fields.Check(entry, path, Kind::Object)) return std::nullopt;
    OfferData offer;
    // Both fields are looked up before either is tested, so AssetFields sees both even when the
    // first is bad.
    const auto name = fields.Text(entry, path, "name");
    const nlohmann::json* percent = fields.Require(entry, path, "percentOff", Kind::Number);
    if (!name || !percent) return std::nullopt;
    offer.name = *name;

    if (entry.contains("kind")) {
        const auto kind = fields.Text(entry, path, "kind");
        if (!kind) return std::nullopt;
        const std::optional<OfferKind> known = KindFromName(*kind);
        if (!known) {
            fields.Fail(AssetFields::Path(path, "kind"), "'" + *kind + "' is not chest, bundle or pack");
            return std::nullopt;
        }
        offer.kind = *known;
    }

    // One price: gems, or a store product.
    const bool gemPriced = entry.contains("gems");
    const bool storePriced = entry.contains("product");
    // Equality catches both bad cases: neither key present (false and false) and both present
    // (true and true). Past this test exactly one is true, so the else branch below can count on
    // "product" being there.
    if (gemPriced == storePriced) {
        fields.Fail(AssetFields::Path(path, "gems"), "give either gems or a store product");
        return std::nullopt;
    }
    if (gemPriced) {
        // The lower bound of 1 keeps 0 free to mean a store-priced offer, and the upper bound fits
        // an int, so the cast loses nothing.
        const auto gems = fields.WholeNumber(entry, path, "gems", 1, 1000000);
        if (!gems) return std::nullopt;
        offer.gems = static_cast<int>(*gems);
        // The key itself is refused, so even "loyaltyPoints": 0 fails beside a gem price.
        if (entry.contains("loyaltyPoints")) {
            fields.Fail(AssetFields::Path(path, "loyaltyPoints"), "only a store purchase grants them");
            return std::nullopt;
        }
    } else {
        const auto product = fields.Text(entry, path, "product");
        if (!product) return std::nullopt;
        if (product->empty()) {
            fields.Fail(AssetFields::Path(path, "product"), "empty");
            return std::nullopt;
        }
        offer.product = *product;
        // Optional for a store price: left out, the points stay at 0.
        if (entry.contains("loyaltyPoints")) {
            const auto points = fields.WholeNumber(entry, path, "loyaltyPoints", 0, 1000000);
            if (!points) return std::nullopt;
            offer.loyaltyPoints = static_cast<int>(*points);
        }
    }

    // Tested after the price, because a pack's rule depends on which price was given.
    if (offer.kind == OfferKind::Pack) {
        // A pack gives its product's grant and nothing else.
        if (!storePriced) {
            fields.Fail(AssetFields::Path(path, "product"), "a pack is sold as a store product");
            return std::nullopt;
        }
        if (entry.contains("chest")) {
            fields.Fail(AssetFields::Path(path, "chest"), "a pack holds no chest");
            return std::nullopt;
        }
    } else {
        const auto chest = fields.Text(entry, path, "chest");
        if (!chest) return std::nullopt;
        const std::optional<ChestType> type = ChestTypeFromName(*chest);
        if (!type) {
            fields.Fail(AssetFields::Path(path, "chest"), "'" + *chest + "' is not a chest type");
            return std::nullopt;
        }
        offer.chest = *type;
    }

    const float percentOff = percent->get<float>();
    // The check runs on the value as a float: 0.5 passes, while 1 and 50 fail. A number so close
    // to 1 that it rounds to 1.0f fails too.
    if (!Offer::ValidPercentOff(percentOff)) {
        fields.Fail(AssetFields::Path(path, "percentOff"), "not a fraction from 0 up to, not including, 1");
        return std::nullopt;
    }
    offer.percentOff = percentOff;
    return offer;
}

std::optional<OfferGroupData> ReadGroup(engine::AssetFields& fields, const nlohmann::json& entry,
                                        const std::string& path) {
    if (!fields.Check(entry, path, Kind::Object)) return std::nullopt;
    OfferGroupData group;
    const auto prefix = fields.Text(entry, path, "prefix");
    const auto days = fields.WholeNumber(entry, path, "days", 1, 30);
    const nlohmann::json* special = fields.Require(entry, path, "special", Kind::Boolean);
    const nlohmann::json* offers = fields.Require(entry, path, "offers", Kind::List);
    // All four fields are required; "special" has to be written even when it is false.
    if (!prefix || !days || !special || !offers) return std::nullopt;
    // A group without offers would have nothing to open: OfferGroup::ShowOfferGroup returns early
    // on an empty list.
    if (offers->empty()) {
        fields.Fail(engine::AssetFields::Path(path, "offers"), "empty");
        return std::nullopt;
    }
    group.prefix = *prefix;
    group.days = static_cast<int>(*days);
    group.special = special->get<bool>();
    const std::string offersPath = engine::AssetFields::Path(path, "offers");
    for (std::size_t i = 0; i < offers->size(); ++i) {
        auto offer = ReadOffer(fields, (*offers)[i], engine::AssetFields::Path(offersPath, i));
        // One bad offer rejects its group, and through Load the whole file.
        if (!offer) return std::nullopt;
        group.offers.push_back(std::move(*offer));
    }
    return group;
}

}  // namespace

bool OfferAssets::Load(const std::filesystem::path& assetsDirectory) {
    engine::AssetFields fields(FILE_NAME);
    const auto root = engine::ReadJsonAsset(assetsDirectory / FILE_NAME, FILE_NAME, "(file): cannot be read");
    if (!root) return false;
    if (!root->is_object()) return fields.Fail("(file)", "not an object");
    const nlohmann::json* list = fields.Require(*root, "", "groups", Kind::List);
    if (!list) return false;
    // Every group is checked before any is taken, so a bad file leaves the groups as they were.
    std::vector<OfferGroupData> groups;
    // One set serves both kinds of name, kept apart by the "group:" and "offer:" prefixes. A group
    // and an offer may both be called "starter", but two offers of that name clash even when they
    // sit in different groups.
    std::set<std::string> names;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string path = engine::AssetFields::Path("groups", i);
        auto group = ReadGroup(fields, (*list)[i], path);
        if (!group) return false;
        // Names form saved keys, so two groups or offers of one name would share a save.
        if (!names.insert("group:" + group->prefix).second)
            return fields.Fail(engine::AssetFields::Path(path, "prefix"),
                               "'" + group->prefix + "' is used twice");
        for (std::size_t j = 0; j < group->offers.size(); ++j)
            if (!names.insert("offer:" + group->offers[j].name).second)
                return fields.Fail(
                    engine::AssetFields::Path(engine::AssetFields::Path(path, "offers"), j) + ".name",
                    "'" + group->offers[j].name + "' is used twice");
        groups.push_back(std::move(*group));
    }
    // The vector object stays the same and its contents are replaced, so a reference from Groups()
    // remains valid across a reload, but pointers and iterators to single groups or offers do not.
    Shared() = std::move(groups);
    return true;
}

const std::vector<OfferGroupData>& OfferAssets::Groups() {
    return Shared();
}

}  // namespace Kestrune
