/*
 * Stores booleans and arrays as single values of the plain store. A boolean is an int, an int or
 * bool array is one Base64 text, and a string array is a Base64 header followed by the joined
 * strings. Encoded arrays begin with a type tag, which the readers check before they decode the
 * elements. The array overloads with defaults look for the key first and hand over to the plain
 * reader when it exists.
 */
#include "platform/ArrayPrefs.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/Log.h"
#include "platform/Base64.h"
#include "platform/PreferenceStores.h"
#include "platform/Utf8.h"

namespace platform {

namespace {

// The tags are part of the saved data: changing one makes arrays already stored read as the wrong
// type.
constexpr std::uint8_t TYPE_INT32 = 1;
constexpr std::uint8_t TYPE_BOOL = 2;
constexpr std::uint8_t TYPE_STRING = 3;
// The largest length that fits the single header byte kept for a string.
constexpr std::size_t MAX_ELEMENT_UNITS = 255;
constexpr char SEPARATOR = '|';

using utf8::Utf16Length;

// Byte length of the first `units` UTF-16 units of text from `at`; none when the text runs out or the
// cut would split a surrogate pair.
std::optional<std::size_t> Utf8BytesForUnits(std::string_view text, std::size_t at, std::size_t units) {
    std::size_t pos = at;
    while (units > 0) {
        if (pos >= text.size()) return std::nullopt;
        const utf8::CodePoint cp = utf8::Next(text, pos);
        // A surrogate pair needs two units, so with one left the cut would fall inside it.
        if (cp.units > units) return std::nullopt;
        units -= cp.units;
        pos += cp.bytes;
    }
    return pos - at;
}

// Lowest byte first, whatever the machine's own order: 258 becomes 2, 1, 0, 0.
void PutInt32(std::vector<std::uint8_t>& bytes, std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(u >> shift));
}

// Callers make sure that four bytes exist from `at`; the indexing does not check.
std::int32_t ReadInt32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    std::uint32_t u = 0;
    for (int k = 3; k >= 0; --k) u = (u << 8) | bytes[at + static_cast<std::size_t>(k)];
    return static_cast<std::int32_t>(u);
}

void LogCorrupt(std::string_view key) {
    engine::Log::Error("Corrupt preference file for " + std::string(key));
}

// Without this a negative size would turn into a huge one when cast to size_t.
std::size_t SizeOrZero(int size) {
    return size > 0 ? static_cast<std::size_t>(size) : 0;
}

}  // namespace

bool ArrayPrefs::SetBool(std::string_view key, bool value) {
    Prefs::Plain().SetInt(key, value ? 1 : 0);
    return true;
}

bool ArrayPrefs::GetBool(std::string_view key) {
    // Any stored number other than 1 reads as false.
    return Prefs::Plain().GetInt(key) == 1;
}

bool ArrayPrefs::GetBool(std::string_view key, bool defaultValue) {
    return Prefs::Plain().GetInt(key, defaultValue ? 1 : 0) == 1;
}

// One tag byte, then four bytes for each value, so {7, 8} takes nine bytes before Base64.
bool ArrayPrefs::SetIntArray(std::string_view key, std::span<const int> values) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(values.size() * 4 + 1);
    bytes.push_back(TYPE_INT32);
    for (int v : values) PutInt32(bytes, v);
    Prefs::Plain().SetString(key, Base64::Encode(bytes));
    return true;
}

std::vector<int> ArrayPrefs::GetIntArray(std::string_view key) {
    PlainStore& store = Prefs::Plain();
    if (!store.HasKey(key)) return {};
    const auto bytes = Base64::Decode(store.GetString(key));
    // Without the tag the length must be a multiple of four; a lone tag is a valid empty array.
    if (!bytes || bytes->empty() || (bytes->size() - 1) % 4 != 0) {
        LogCorrupt(key);
        return {};
    }
    if ((*bytes)[0] != TYPE_INT32) {
        engine::Log::Error(std::string(key) + " is not a Int32 array");
        return {};
    }
    std::vector<int> values((bytes->size() - 1) / 4);
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = ReadInt32(*bytes, 1 + 4 * i);
    return values;
}

std::vector<int> ArrayPrefs::GetIntArray(std::string_view key, int defaultValue, int defaultSize) {
    // The default stands in for a missing key only; a corrupt value still gives an empty array.
    if (Prefs::Plain().HasKey(key)) return GetIntArray(key);
    return std::vector<int>(SizeOrZero(defaultSize), defaultValue);
}

// A tag, a four-byte count, then eight values to a byte, so ten values take seven bytes. The count
// is needed because the last byte may be only partly used.
bool ArrayPrefs::SetBoolArray(std::string_view key, const std::vector<bool>& values) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(5 + (values.size() + 7) / 8);
    bytes.push_back(TYPE_BOOL);
    PutInt32(bytes, static_cast<std::int32_t>(values.size()));
    bytes.resize(5 + (values.size() + 7) / 8, 0);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The lowest bit comes first: {true, false, true} gives the byte 5.
        if (values[i]) bytes[5 + i / 8] |= static_cast<std::uint8_t>(1u << (i % 8));
    }
    Prefs::Plain().SetString(key, Base64::Encode(bytes));
    return true;
}

std::vector<bool> ArrayPrefs::GetBoolArray(std::string_view key) {
    PlainStore& store = Prefs::Plain();
    if (!store.HasKey(key)) return {};
    const auto bytes = Base64::Decode(store.GetString(key));
    // Tag and count take five bytes, which must be there before either is read.
    if (!bytes || bytes->size() <= 4) {
        LogCorrupt(key);
        return {};
    }
    if ((*bytes)[0] != TYPE_BOOL) {
        engine::Log::Error(std::string(key) + " is not a boolean array");
        return {};
    }
    const std::int32_t stored = ReadInt32(*bytes, 1);
    // Cast to size_t, a negative count would become huge and pass as every bit present.
    if (stored < 0) {
        LogCorrupt(key);
        return {};
    }
    // The stored count is not trusted beyond the bits actually present.
    const std::size_t count = std::min(static_cast<std::size_t>(stored), (bytes->size() - 5) * 8);
    std::vector<bool> values(count);
    for (std::size_t i = 0; i < count; ++i) values[i] = ((*bytes)[5 + i / 8] >> (i % 8)) & 1u;
    return values;
}

std::vector<bool> ArrayPrefs::GetBoolArray(std::string_view key, bool defaultValue, int defaultSize) {
    if (Prefs::Plain().HasKey(key)) return GetBoolArray(key);
    return std::vector<bool>(SizeOrZero(defaultSize), defaultValue);
}

// {"ab", "c"} is stored as "AwIB|abc": the Base64 of tag 3 and the lengths 2 and 1, then the
// strings run together.
bool ArrayPrefs::SetStringArray(std::string_view key, std::span<const std::string> values) {
    std::vector<std::uint8_t> header;
    header.reserve(values.size() + 1);
    header.push_back(TYPE_STRING);
    std::size_t totalBytes = 0;
    for (const std::string& value : values) {
        const std::size_t units = Utf16Length(value);
        if (units > MAX_ELEMENT_UNITS) {
            engine::Log::Error("Strings cannot be longer than 255 characters when setting " +
                               std::string(key));
            // Nothing has been written yet, so the value already under the key stays.
            return false;
        }
        header.push_back(static_cast<std::uint8_t>(units));
        totalBytes += value.size();
    }
    std::string text = Base64::Encode(header);
    text.reserve(text.size() + 1 + totalBytes);
    text += SEPARATOR;
    for (const std::string& value : values) text += value;
    Prefs::Plain().SetString(key, text);
    return true;
}

std::vector<std::string> ArrayPrefs::GetStringArray(std::string_view key) {
    PlainStore& store = Prefs::Plain();
    if (!store.HasKey(key)) return {};
    const std::string text = store.GetString(key);
    // Base64 never contains the separator, so the first one ends the header even when a string
    // holds the same character.
    const std::size_t separator = text.find(SEPARATOR);
    // Even the tag alone encodes to four characters.
    if (separator == std::string::npos || separator < 4) {
        LogCorrupt(key);
        return {};
    }
    const auto header = Base64::Decode(std::string_view(text).substr(0, separator));
    if (!header || header->empty()) {
        LogCorrupt(key);
        return {};
    }
    if ((*header)[0] != TYPE_STRING) {
        engine::Log::Error(std::string(key) + " is not a string array");
        return {};
    }
    std::vector<std::string> values;
    values.reserve(header->size() - 1);
    std::size_t at = separator + 1;
    for (std::size_t i = 1; i < header->size(); ++i) {
        // Lengths count UTF-16 units but the text is UTF-8, so each becomes a byte count before
        // the cut.
        const auto bytes = Utf8BytesForUnits(text, at, (*header)[i]);
        if (!bytes) {
            LogCorrupt(key);
            return {};
        }
        values.push_back(text.substr(at, *bytes));
        at += *bytes;
    }
    return values;
}

std::vector<std::string> ArrayPrefs::GetStringArray(std::string_view key, std::string_view defaultValue,
                                                    int defaultSize) {
    if (Prefs::Plain().HasKey(key)) return GetStringArray(key);
    return std::vector<std::string>(SizeOrZero(defaultSize), std::string(defaultValue));
}

}  // namespace platform
