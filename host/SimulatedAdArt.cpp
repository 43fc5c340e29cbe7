/*
 * Draws a simulated banner or full-window advert as flat coloured rectangles. Both drawing
 * functions derive their sizes from the area they are given, so the layout scales with it. Text
 * becomes one rectangle for each filled cell of a letter, and every rectangle goes through fill()
 * at the same depth. The calls therefore run from back to front: background, card or badge, then
 * letters.
 */
#include "host/SimulatedAdArt.hpp"

#include "engine/render/Renderer.hpp"

#include <array>
#include <limits>
#include <string_view>

namespace host::detail {
namespace {

// Above everything the game draws, its fades included.
constexpr float kOverGame = std::numeric_limits<float>::max();

constexpr eng::Color4B kBannerBack{255, 204, 64, 255}, kBannerEdge{214, 142, 20, 255};
constexpr eng::Color4B kInk{44, 44, 60, 255}, kPaper{255, 255, 255, 255}, kCopy{150, 120, 60, 255};
constexpr eng::Color4B kCurtain{30, 40, 90, 255};

using Glyph = std::array<std::string_view, 5>;  // top row first

// Only the letters the adverts use have a shape. For another letter the result is null, and
// drawBlockText() leaves its place blank. The shapes are static, so the pointer outlives the call.
const Glyph* glyph(char letter) {
    static constexpr Glyph kA{".###.", "#...#", "#####", "#...#", "#...#"};
    static constexpr Glyph kD{"####.", "#...#", "#...#", "#...#", "####."};
    static constexpr Glyph kX{"#...#", ".#.#.", "..#..", ".#.#.", "#...#"};
    switch (letter) {
        case 'A': return &kA;
        case 'D': return &kD;
        case 'X': return &kX;
        default: return nullptr;
    }
}

// The texture is plain white, so the vertex colour alone decides what is seen.
void fill(eng::Renderer& renderer, const eng::Rect& r, eng::Color4B color) {
    const eng::Quad quad{{r.minX(), r.minY(), 0, 1, color}, {r.maxX(), r.minY(), 1, 1, color},
                         {r.minX(), r.maxY(), 0, 0, color}, {r.maxX(), r.maxY(), 1, 0, color}};
    renderer.submit(kOverGame, renderer.whiteTexture(), eng::BlendMode::Normal, nullptr, quad);
}

// Block letters of 5 × 5 cells with one cell between them, centred on the point.
void drawBlockText(eng::Renderer& renderer, std::string_view text, eng::Vec2 centre, float cell,
                   eng::Color4B color) {
    // Each letter takes six cells, five and a gap, and the last has no gap: "AD" is 6 × 2 - 1 = 11
    // cells wide.
    const float width = (6.0f * static_cast<float>(text.size()) - 1.0f) * cell;
    // y grows upwards: the top is 2.5 cells above the centre, and row 0 has its lower edge one
    // cell below that.
    const float left = centre.x - width * 0.5f, top = centre.y + 2.5f * cell;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Glyph* rows = glyph(text[i]);
        if (!rows) continue;
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 5; ++column)
                if ((*rows)[row][column] == '#')
                    fill(renderer, {left + (6.0f * i + column) * cell, top - (row + 1) * cell, cell, cell}, color);
    }
}

}  // namespace

void drawBanner(eng::Renderer& renderer, const eng::Rect& area) {
    const float h = area.size.height;
    fill(renderer, area, kBannerBack);
    fill(renderer, {area.minX(), area.minY(), area.size.width, h * 0.06f}, kBannerEdge);
    // The badge is 1.4 by 0.6 strip heights. Its text, at 0.07 a cell, takes 0.77 by 0.35 and so
    // fits inside.
    const eng::Rect badge{area.minX() + h * 0.3f, area.minY() + h * 0.2f, h * 1.4f, h * 0.6f};
    fill(renderer, badge, kInk);
    drawBlockText(renderer, "AD", badge.center(), h * 0.07f, kPaper);
    // The copy starts 0.3 + 1.4 + 0.4 = 2.1 strip heights from the left and stops 0.4 before the
    // right edge.
    const float copyLeft = badge.maxX() + h * 0.4f;
    const float copyWidth = area.maxX() - copyLeft - h * 0.4f;
    fill(renderer, {copyLeft, area.minY() + h * 0.55f, copyWidth * 0.7f, h * 0.14f}, kCopy);
    fill(renderer, {copyLeft, area.minY() + h * 0.3f, copyWidth * 0.45f, h * 0.14f}, kCopy);
}

void drawInterstitial(eng::Renderer& renderer, const eng::Rect& area) {
    fill(renderer, area, kCurtain);
    const eng::Size card{area.size.width * 0.6f, area.size.height * 0.6f};
    const eng::Rect cardArea{area.midX() - card.width * 0.5f, area.midY() - card.height * 0.5f, card.width,
                             card.height};
    fill(renderer, cardArea, kBannerBack);
    drawBlockText(renderer, "AD", cardArea.center(), card.height * 0.08f, kInk);
    // The cross is centred six cells in from both edges and reaches 2.5 cells from its centre, so
    // 3.5 cells stay free. In an area 600 high a cell is 7.2 and that margin 25.2.
    const float mark = area.size.height * 0.012f;
    drawBlockText(renderer, "X", {area.maxX() - 6.0f * mark, area.maxY() - 6.0f * mark}, mark, kPaper);
}

}  // namespace host::detail
