#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/RemoteConfig.h"

namespace platform {

// The remote configuration of this machine and of tests: the published values are the fields of a
// local JSON object file (none given: nothing is published). The dependency check answers
// `dependencyStatus`; the check and the fetch answer at the next frame.
class FileRemoteConfig final : public RemoteConfig {
public:
    explicit FileRemoteConfig(std::optional<std::filesystem::path> published = std::nullopt);

    DependencyStatus dependencyStatus = DependencyStatus::Available;
    bool failNextFetch = false;

    void CheckDependencies(std::function<void(DependencyStatus)> answered) override;
    void SetDefaults(const std::map<std::string, std::string, std::less<>>& defaults) override;
    void Fetch(std::function<void(bool)> done) override;
    void Activate() override;
    std::optional<std::string> Value(std::string_view key) const override;

    // Values published without a file (tests).
    void Publish(const std::string& key, const std::string& value) { published_[key] = value; }
    int Fetches() const { return fetches_; }

private:
    bool ReadFile();

    std::optional<std::filesystem::path> file_;
    std::map<std::string, std::string, std::less<>> published_;
    std::map<std::string, std::string, std::less<>> fetched_;
    std::map<std::string, std::string, std::less<>> active_;
    std::map<std::string, std::string, std::less<>> defaults_;
    bool haveFetched_ = false;
    int fetches_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>();
};

}  // namespace platform
