#include <gtest/gtest.h>

#include "ui/framework/CurrencyButtonDictionary.h"

namespace {

using Kestrune::CurrencyButtonDictionary;
using Kestrune::CurrencyButtonInfo;
using Kestrune::CurrencyName;

// Two authored lists: a key without its value, one list being short, is not there.
TEST(CurrencyButtonDictionaryTest, AKeyWithoutItsValueIsAbsent) {
    CurrencyButtonDictionary dictionary;
    dictionary.Add(CurrencyName::Gold, CurrencyButtonInfo{});
    dictionary.Add(CurrencyName::Gems, CurrencyButtonInfo{});
    dictionary.Add(CurrencyName::Gold, CurrencyButtonInfo{});
    dictionary.keys.push_back(CurrencyName::Meat);  // an editor list one value short
    EXPECT_TRUE(dictionary.Find(CurrencyName::Gold));
    EXPECT_TRUE(dictionary.Find(CurrencyName::Gems));
    EXPECT_FALSE(dictionary.Find(CurrencyName::Meat));
    EXPECT_FALSE(dictionary.Find(CurrencyName::BreedOrbs));
}

}  // namespace
