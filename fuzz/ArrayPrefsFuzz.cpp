// The three array decoders on arbitrary stored text: never crash, never allocate beyond the input,
// always return an array.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/Log.h"
#include "platform/ArrayPrefs.h"
#include "platform/PreferenceStores.h"

namespace {
class QuietSink final : public engine::LogSink {
public:
    void Write(engine::LogLevel, std::string_view) override {}
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QuietSink sink;
    engine::Log::SetSink(&sink);
    platform::Prefs::ResetInMemory();
    const std::string stored(reinterpret_cast<const char*>(data), size);
    platform::Prefs::Plain().SetString("k", stored);

    const auto ints = platform::ArrayPrefs::GetIntArray("k");
    const auto bools = platform::ArrayPrefs::GetBoolArray("k");
    const auto texts = platform::ArrayPrefs::GetStringArray("k", "d", 4);
    // Base64 gives at most 3 bytes per 4 characters.
    if (ints.size() * 4 > size) std::abort();
    if (bools.size() > size * 8) std::abort();
    std::size_t textBytes = 0;
    for (const auto& t : texts) textBytes += t.size();
    if (texts.size() > size || textBytes > size) std::abort();

    // What decodes must encode back to something that decodes the same.
    if (!ints.empty()) {
        platform::ArrayPrefs::SetIntArray("r", ints);
        if (platform::ArrayPrefs::GetIntArray("r") != ints) std::abort();
    }
    if (!texts.empty()) {
        if (platform::ArrayPrefs::SetStringArray("r", texts) &&
            platform::ArrayPrefs::GetStringArray("r") != texts) {
            std::abort();
        }
    }
    return 0;
}
