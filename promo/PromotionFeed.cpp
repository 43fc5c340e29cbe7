#include "promo/PromotionFeed.hpp"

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
    return text.substr(0, text.find(mark));
}

// Names are not examined: the value is what follows the field's last "=".
std::string_view valueOf(std::string_view field) { return afterLast(field, "="); }

std::optional<int> decimalInteger(std::string_view text) {
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return number;
}

}  // namespace

std::optional<MainFeed> parseMainFeed(std::string_view text) {
    const std::vector<std::string_view> fields = splitAt(text, '|');
    if (fields.size() != kMainFeedFields) {
        eng::logf(kTag, "main feed ignored: %zu fields instead of %zu", fields.size(), kMainFeedFields);
        return std::nullopt;
    }
    std::array<int, 3> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::optional<int> number = decimalInteger(valueOf(fields[2 + i]));
        if (!number) {
            eng::logf(kTag, "main feed ignored: field %zu is not a decimal integer", 3 + i);
            return std::nullopt;
        }
        numbers[i] = *number;
    }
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
    if (commas != 3) {
        eng::logf(kTag, "exit feed ignored: %td commas instead of 3", commas);
        return std::nullopt;
    }
    const std::vector<std::string_view> pieces = splitAt(text, ',');
    ExitFeed feed;
    feed.ids = {std::string(afterLast(pieces[0], kIdsOpen)), std::string(pieces[1]), std::string(pieces[2]),
                std::string(beforeFirst(pieces[3], kIdsClose))};
    // Without a closing "</ids>" nothing follows the ids, so there is no address either.
    const std::size_t idsEnd = pieces[3].rfind(kIdsClose);
    const std::string_view rest =
        idsEnd == std::string_view::npos ? std::string_view() : pieces[3].substr(idsEnd + kIdsClose.size());
    feed.imageUrl = beforeFirst(afterLast(rest, kImageOpen), kImageClose);
    return feed;
}

void splitAppIds(std::string_view text, AppIds& ids) {
    const std::vector<std::string_view> pieces = splitAt(text, ',');
    ids[0] = pieces.front();
    ids[3] = pieces.back();
    // With n commas there are n + 1 pieces; id 2 needs two commas, id 3 needs three.
    if (pieces.size() >= 3) ids[1] = pieces[1];
    if (pieces.size() >= 4) ids[2] = pieces[2];
}

}  // namespace promo
