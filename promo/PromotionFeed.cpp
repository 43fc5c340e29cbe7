/*
 * Turns the text of the two promotion feeds into plain structs for the callers that store and show
 * them. Both parsers cut the text with one splitter, take each value through the same trimming,
 * and give nothing plus a log line when the shape is wrong. The pieces in between are views into
 * the caller's text, while the returned structs hold their own string copies, so a result may
 * outlive the text it came from. The main feed's app ids stay one string until splitAppIds()
 * spreads them over four slots.
 */
#include "promo/PromotionFeed.hpp"

#include "core/InterstitialSettings.hpp"
#include "engine/base/Log.hpp"

#include <algorithm>
#include <charconv>
#include <vector>

namespace promo {
namespace {

constexpr std::string_view kTag = "promo";
constexpr std::size_t kMainFeedFields = 9;
constexpr std::string_view kIdsOpen = "<ids>";
constexpr std::string_view kIdsClose = "</ids>";
constexpr std::string_view kImageOpen = "<img>";
constexpr std::string_view kImageClose = "</img>";

// Empty pieces are kept, so n separators give n + 1 pieces and an empty text gives one empty
// piece. Callers may therefore use front() and back() unchecked.
std::vector<std::string_view> splitAt(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t begin = 0;;) {
        const std::size_t end = text.find(separator, begin);
        pieces.push_back(text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
        if (end == std::string_view::npos) return pieces;
        begin = end + 1;
    }
}

// The whole text when the mark is missing.
std::string_view afterLast(std::string_view text, std::string_view mark) {
    const std::size_t found = text.rfind(mark);
    return found == std::string_view::npos ? text : text.substr(found + mark.size());
}

std::string_view beforeFirst(std::string_view text, std::string_view mark) {
    // When the mark is missing, find() gives npos and substr() returns the whole text.
    return text.substr(0, text.find(mark));
}

// Names are not examined: the value is what follows the field's last "=".
std::string_view valueOf(std::string_view field) { return trimmed(afterLast(field, "=")); }

// A decimal integer, however large: digits with an optional minus sign.
bool isDecimalInteger(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Nothing when the number lies outside its range, even outside every integer type.
std::optional<int> numberInRange(std::string_view text, const InterstitialNumber& number) {
    long long value = 0;
    // Digits too many for a long long come back as an error and so count as out of range.
    // from_chars would stop quietly at a foreign character, reading "12x" as 12, so
    // isDecimalInteger() has to pass the text first.
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || !number.accepts(value)) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t begin = text.find_first_not_of(kBlanks);
    if (begin == std::string_view::npos) return {};
    // With " 42\r\n" begin is 1 and the last kept character is at 2, giving a length of 2 + 1 - 1
    // = 2.
    return text.substr(begin, text.find_last_not_of(kBlanks) + 1 - begin);
}

std::optional<MainFeed> parseMainFeed(std::string_view text) {
    const std::vector<std::string_view> fields = splitAt(text, '|');
    if (fields.size() != kMainFeedFields) {
        eng::logf(kTag, "main feed ignored: %zu fields instead of %zu", fields.size(), kMainFeedFields);
        return std::nullopt;
    }
    // Same order as fields 3 to 5 of the feed, since index i is paired with fields[2 + i].
    constexpr std::array<const InterstitialNumber*, 3> kinds{&kUseCase, &kLoadSeconds, &kShowSeconds};
    std::array<int, 3> numbers{};
    std::string replaced;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::string_view text = valueOf(fields[2 + i]);
        if (!isDecimalInteger(text)) {
            eng::logf(kTag, "main feed ignored: field %zu is not a decimal integer", 3 + i);
            return std::nullopt;
        }
        const std::optional<int> number = numberInRange(text, *kinds[i]);
        // A number out of range costs only its own value, whereas text that is no integer has
        // already refused the feed.
        numbers[i] = number.value_or(kinds[i]->launchValue);
        if (!number) replaced += (replaced.empty() ? "" : ", ") + std::string(kinds[i]->key);
    }
    if (!replaced.empty()) eng::logf(kTag, "main feed: %s out of range, launch value used", replaced.c_str());
    MainFeed feed;
    feed.switch1On = valueOf(fields[0]) == "on";
    feed.switch2On = valueOf(fields[1]) == "on";
    feed.useCase = numbers[0];
    feed.load = numbers[1];
    feed.show = numbers[2];
    feed.appIds = valueOf(fields[5]);
    feed.thumbImageUrl = valueOf(fields[6]);
    feed.adPackageId = valueOf(fields[7]);
    feed.adImageUrl = valueOf(fields[8]);
    return feed;
}

std::optional<ExitFeed> parseExitFeed(std::string_view text) {
    const auto commas = std::count(text.begin(), text.end(), ',');
    // Commas are counted over the whole text, the address included. Exactly three guarantee the
    // four pieces indexed below.
    if (commas != 3) {
        eng::logf(kTag, "exit feed ignored: %td commas instead of 3", commas);
        return std::nullopt;
    }
    const std::vector<std::string_view> pieces = splitAt(text, ',');
    ExitFeed feed;
    feed.ids = {std::string(trimmed(afterLast(pieces[0], kIdsOpen))), std::string(trimmed(pieces[1])),
                std::string(trimmed(pieces[2])), std::string(trimmed(beforeFirst(pieces[3], kIdsClose)))};
    // Without a closing "</ids>" nothing follows the ids, so there is no address either.
    const std::size_t idsEnd = pieces[3].rfind(kIdsClose);
    const std::string_view rest =
        idsEnd == std::string_view::npos ? std::string_view() : pieces[3].substr(idsEnd + kIdsClose.size());
    feed.imageUrl = trimmed(beforeFirst(afterLast(rest, kImageOpen), kImageClose));
    return feed;
}

void splitAppIds(std::string_view text, AppIds& ids) {
    const std::vector<std::string_view> pieces = splitAt(text, ',');
    // A text without commas is both first and last piece, so "a" fills ids 1 and 4, and "a,b,c"
    // sets ids 1, 2 and 4 and keeps id 3.
    ids[0] = trimmed(pieces.front());
    ids[3] = trimmed(pieces.back());
    // With n commas there are n + 1 pieces; id 2 needs two commas, id 3 needs three.
    if (pieces.size() >= 3) ids[1] = trimmed(pieces[1]);
    if (pieces.size() >= 4) ids[2] = trimmed(pieces[2]);
}

}  // namespace promo
