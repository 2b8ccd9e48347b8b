/*
 * Keeps scheduled notifications in a map by id and mirrors it to a text file: a header line, then
 * one tab-separated record per notification. Every public operation goes through Load first, which
 * reads the file once, so changes are made on top of what an earlier run stored. Store and Cancel
 * then have Save rewrite the whole file. Escape and Unescape must stay exact opposites, as must
 * the field order in Save and ParseLine.
 */
#include "platform/FileLocalNotifications.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/Log.h"

namespace platform {

namespace {

// Load compares the first line with this exactly, so changing it makes existing files start anew.
constexpr std::string_view HEADER = "kestrune-notifications 1";

// Titles and texts are free text: tabs, line breaks and backslashes are escaped so one line stays one record.
std::string Escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            // The backslash must be escaped too, or a text holding a backslash followed by `t`
            // would come back as a tab.
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Reverses Escape. A backslash at the very end, or before a character Escape does not produce,
// makes the whole text invalid.
std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i >= text.size()) return std::nullopt;
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return std::nullopt;
        }
    }
    return out;
}

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole field: "12x", an empty field and a value too large for int
    // are all refused.
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// Keeps empty fields, so two tabs always give three fields. The views point into `line` and are
// valid only as long as it is.
std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const auto tab = line.find('\t', start);
        fields.push_back(
            line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    return fields;
}

std::optional<ScheduledNotification> ParseLine(std::string_view line) {
    auto fields = SplitTabs(line);
    // Escaped texts hold no raw tab, so a sound record splits into exactly five fields.
    if (fields.size() != 5) return std::nullopt;
    auto id = ParseInt(fields[0]);
    auto due = DateTime::Parse(fields[1]);
    auto repeat = ParseInt(fields[2]);
    auto title = Unescape(fields[3]);
    auto text = Unescape(fields[4]);
    // A repeat of 0 means one-shot, so only negative values are refused.
    if (!id || !due || !repeat || *repeat < 0 || !title || !text) return std::nullopt;
    return ScheduledNotification{*id, *due, *repeat, std::move(*title), std::move(*text)};
}

}  // namespace

FileLocalNotifications::FileLocalNotifications(std::filesystem::path saveDirectory)
    : file_(std::move(saveDirectory) / FILE_NAME) {}

// The arguments are not used here. Saving at once shows whether the directory can be written, and
// creates the file even when nothing is pending.
bool FileLocalNotifications::Initialize(bool, int, bool) {
    Load();
    return Save();
}

void FileLocalNotifications::Load() const {
    if (loaded_) return;
    // Set before reading, so a missing or unreadable file is not tried again on later calls.
    loaded_ = true;
    std::ifstream in(file_);
    if (!in) return;  // nothing scheduled yet
    std::string line;
    if (!std::getline(in, line) || line != HEADER) {
        engine::Log::Error("The notifications file " + file_.string() + " is not readable; it starts anew");
        return;
    }
    for (int number = 2; std::getline(in, line); ++number) {
        if (line.empty()) continue;
        if (auto n = ParseLine(line))
            pending_[n->id] = std::move(*n);
        else
            engine::Log::Error("Skipped unreadable line " + std::to_string(number) + " of " + file_.string());
    }
}

bool FileLocalNotifications::Save() const {
    std::ostringstream out;
    out << HEADER << '\n';
    for (const auto& [id, n] : pending_)
        out << n.id << '\t' << n.due.ToText() << '\t' << n.repeatSeconds << '\t' << Escape(n.title) << '\t'
            << Escape(n.text) << '\n';
    // Written beside and renamed over, so a crash leaves the old list or the new one, never half of one.
    auto temporary = file_;
    temporary += ".tmp";
    {
        // The enclosing block closes this stream before the rename.
        std::ofstream file(temporary, std::ios::trunc);
        file << out.str();
        // Pushes buffered text out now, so that a full disk shows in the check below and the old
        // file is kept.
        file.flush();
        if (!file) {
            engine::Log::Error("Could not write the notifications file " + temporary.string());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file_, ec);
    if (ec) {
        engine::Log::Error("Could not write the notifications file " + file_.string() + ": " + ec.message());
        return false;
    }
    return true;
}

void FileLocalNotifications::Store(ScheduledNotification notification) {
    // Without this, the first Save would replace the notifications of an earlier run with the new
    // one alone.
    Load();
    // An existing notification with the same id is replaced. If the write fails, the new one still
    // stays in memory.
    pending_[notification.id] = std::move(notification);
    Save();
}

void FileLocalNotifications::ScheduleOneShot(const DateTime& due, std::string_view title,
                                             std::string_view text, int id) {
    Store({id, due, 0, std::string(title), std::string(text)});
}

void FileLocalNotifications::ScheduleRepeating(const DateTime& firstDue, int intervalSeconds,
                                               std::string_view title, std::string_view text, int id) {
    // An interval of 0 would be stored as a one-shot, and ParseLine would refuse a negative one on
    // the next start.
    if (intervalSeconds <= 0) {
        engine::Log::Error("A repeating notification needs a positive interval; id " + std::to_string(id) +
                           " was not scheduled");
        return;
    }
    Store({id, firstDue, intervalSeconds, std::string(title), std::string(text)});
}

void FileLocalNotifications::Cancel(int id) {
    Load();
    // An unknown id leaves the file untouched.
    if (pending_.erase(id) > 0) Save();
}

std::vector<ScheduledNotification> FileLocalNotifications::Pending() const {
    Load();
    std::vector<ScheduledNotification> all;
    for (const auto& [id, n] : pending_) all.push_back(n);
    return all;
}

}  // namespace platform
