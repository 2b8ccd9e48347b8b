#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/BadWordFilter.h"

namespace platform {

// The bad-word filter over word lists kept as assets: one JSON array of texts per source in
// <assets>/badwords/<source>.json. Words match whole: a word that starts or ends with a letter of a
// script written with blanks between words (Latin, Cyrillic, ...) must stand apart from other letters
// there ("ass" does not hit "class"); edges in Han, kana or Hangul match anywhere, since those scripts
// do not mark word ends with blanks.
class WordListBadWordFilter final : public BadWordFilter {
public:
    // Loads every named source. A missing or malformed file logs an error naming it and leaves that
    // source empty; the other sources still load.
    static std::unique_ptr<WordListBadWordFilter> Load(const std::filesystem::path& assetsDirectory,
                                                       const std::vector<std::string>& sources);
    // Adds one source from JSON text; `origin` names it in log lines. False (and nothing added) when
    // the text is not an array; single entries that are not non-empty texts are skipped with a warning.
    bool AddSource(std::string_view source, std::string_view json, std::string_view origin);

    WordListBadWordFilter();
    ~WordListBadWordFilter() override;
    WordListBadWordFilter(const WordListBadWordFilter&) = delete;
    WordListBadWordFilter& operator=(const WordListBadWordFilter&) = delete;

    bool ContainsBadWord(std::string_view text, const std::vector<std::string>& sources) const override;

    bool HasSource(std::string_view source) const;
    std::size_t WordCount(std::string_view source) const;
    // True when every source named to Load was read without an error.
    bool LoadedAll() const { return loadedAll_; }

    static std::filesystem::path ListPath(const std::filesystem::path& assetsDirectory,
                                          std::string_view source);

private:
    struct Lists;
    std::unique_ptr<Lists> lists_;
    bool loadedAll_ = true;
};

}  // namespace platform
