#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/render/Material.h"
#include "wolves/bodies/BodyPartNames.h"

namespace Kestrune {

// Body parts and the material each wears, in the order they were added: the order of a kind's
// extra parts is the order its cosmetic rewards come in.
class BodyPartMaterialDictionary {
public:
    using Entry = std::pair<BodyPartNames, engine::Material>;

    // Adds the part, or gives an existing one the new material in its place.
    void Set(BodyPartNames part, engine::Material material) {
        for (auto& [name, current] : entries_)
            if (name == part) {
                current = std::move(material);
                return;
            }
        entries_.emplace_back(part, std::move(material));
    }
    bool Contains(BodyPartNames part) const { return Find(part).has_value(); }
    std::optional<engine::Material> Find(BodyPartNames part) const {
        for (const auto& [name, material] : entries_)
            if (name == part) return material;
        return std::nullopt;
    }
    const std::vector<Entry>& Entries() const { return entries_; }
    std::size_t Count() const { return entries_.size(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace Kestrune
