// The two promotion feeds as text: parsing them, for the feed itself and for the screens that re-read them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace promo {

using AppIds = std::array<std::string, 4>;

// "name=value" fields separated by "|": two switches, useCase, load, show, four app ids,
// thumbnail-sheet address, advertised app id, advertisement-picture address.
struct MainFeed {
    bool switch1On = false;
    bool switch2On = false;
    int useCase = 0;
    int load = 0;
    int show = 0;
    // Field 6 as it came; splitAppIds() spreads it over the previous ids.
    std::string appIds;
    std::string thumbImageUrl;
    std::string adPackageId;
    std::string adImageUrl;
};

// "<ids>" id1 "," id2 "," id3 "," id4 "</ids>" "<img>" address "</img>", anything around the tags ignored.
struct ExitFeed {
    AppIds ids;
    std::string imageUrl;
};

// The text without the spaces, tabs, CR and LF around it. Hand-written feeds carry spaces after
// commas and around numbers, and Windows line ends; every id, number, switch and address of
// both feeds is taken through this before it is checked.
std::string_view trimmed(std::string_view text);

// Nothing (and a log line) unless there are exactly nine fields and fields 3 to 5 are decimal
// integers. A number outside its range (see core/InterstitialSettings.hpp) gives its launch
// value, with one log line for the whole feed.
std::optional<MainFeed> parseMainFeed(std::string_view text);

// Nothing (and a log line) unless the text holds exactly three commas. A missing opening tag
// counts as standing at the start of its piece, a missing closing tag at its end.
std::optional<ExitFeed> parseExitFeed(std::string_view text);

// Id 1 is the text before the first comma and id 4 the text after the last one; ids 2 and 3
// are taken only where their closing comma exists and otherwise keep what they held.
void splitAppIds(std::string_view text, AppIds& ids);

}  // namespace promo
