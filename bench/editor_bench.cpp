// Loading a large scene file and building its node tree, beside parsing the same text with
// jansson alone; the target is at most 1.5 × the plain parse. Pictures are already cached.
#include "engine/editor/SceneReader.hpp"
#include "engine/platform/Engine.hpp"
#include "engine/render/PngFile.hpp"
#include "engine/scene/Node.hpp"

#include <benchmark/benchmark.h>
#include <jansson.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Each character brings 7 bones with 3 sprites apiece, so 14 of them make 392 nodes.
constexpr int kCharacters = 14;
// Each item adds one sprite, two tracks and one animation.
constexpr int kItems = 200;
constexpr const char* kPictures[] = {"head.png", "body.png", "arm.png", "leg.png", "hair.png", "item.png"};

json_t* vec(double x, double y) { return json_pack("[f,f]", x, y); }

// The "o" in the format hands the position array over to the new object, so it must not be
// released separately. The other builders here pass on their arrays in the same way.
json_t* sprite(const std::string& name, const char* picture, double x, double y) {
    return json_pack("{s:s,s:s,s:s,s:o}", "kind", "sprite", "name", name.c_str(), "file", picture, "pos", vec(x, y));
}

// A rig like the game's girls: a chain of bones, each carrying a few sprites.
json_t* character(int index) {
    json_t* parent = nullptr;
    json_t* root = nullptr;
    for (int bone = 0; bone < 7; ++bone) {
        json_t* children = json_array();
        // The remainder by 5 keeps to the first five pictures; the sixth, item.png, is left for
        // the items.
        for (int part = 0; part < 3; ++part)
            json_array_append_new(children, sprite("part" + std::to_string(part), kPictures[(bone + part) % 5],
                                                   part * 12.5, bone * 3.25));
        const std::string name = "bone" + std::to_string(bone);
        json_t* node = json_pack("{s:s,s:s,s:o,s:f,s:o}", "kind", "bone", "name", name.c_str(), "pos", vec(0, 40),
                                 "rot", bone * 4.5, "children", children);
        // The node already owns its children array, so the next bone is appended inside it, after
        // the three sprites. This nests the bones seven deep, and root alone has to be returned.
        if (parent) json_array_append_new(json_object_get(parent, "children"), node);
        else root = node;
        parent = node;
    }
    json_object_set_new(root, "name", json_string(("girl" + std::to_string(index)).c_str()));
    // Replaces the position the first bone was given in the loop, so the characters stand 80
    // apart: index 2 is at x = 160.
    json_object_set_new(root, "pos", vec(80.0 * index, 120));
    return root;
}

json_t* track(const std::string& node, const char* property, json_t* keys) {
    return json_pack("{s:s,s:s,s:o}", "node", node.c_str(), "prop", property, "keys", keys);
}

// About 100 KB: a few hundred nodes and a timeline of a hundred animations.
std::string largeSceneText() {
    json_t* children = json_array();
    json_t* tracks = json_array();
    json_t* animations = json_array();
    for (int c = 0; c < kCharacters; ++c) {
        json_array_append_new(children, character(c));
        std::string path = "girl" + std::to_string(c);
        for (int bone = 0; bone < 7; ++bone) {
            path += "/bone" + std::to_string(bone);
            // Three keys, at 0, 30 and 60, with the same angle at both ends. The last key has no
            // easing name, as no stretch follows it.
            json_array_append_new(tracks, track(path, "rot",
                json_pack("[[i,f,s],[i,f,s],[i,f]]", 0, 0.0, "sineInOut", 30, 8.5 + bone, "sineInOut", 60, 0.0)));
        }
    }
    for (int i = 0; i < kItems; ++i) {
        const std::string name = "item" + std::to_string(i);
        json_t* item = sprite(name, "item.png", 20.0 + i * 9.0, 500.0 - i);
        json_object_set_new(item, "scale", json_real(0.75));
        json_object_set_new(item, "visible", json_false());
        json_array_append_new(children, item);
        // Starts are 20 apart and each animation ends at start + 19, so the ranges never overlap:
        // item 0 has 100 to 119, item 1 has 120 to 139.
        const int start = 100 + i * 20;
        json_array_append_new(tracks, track(name, "pos",
            json_pack("[[i,o,s],[i,o]]", start, vec(20.0 + i * 9.0, 500.0 - i), "backOut", start + 15, vec(480, 300))));
        // Shows the item at the start of its range and hides it at the end; it is also hidden in
        // the node's own settings above.
        json_array_append_new(tracks, track(name, "visible", json_pack("[[i,b],[i,b]]", start, 1, start + 19, 0)));
        const std::string animation = "itemMove" + std::to_string(i);
        json_array_append_new(animations,
            json_pack("{s:s,s:i,s:i}", "name", animation.c_str(), "start", start, "end", start + 19));
    }
    json_t* scene = json_pack("{s:i,s:{s:s,s:o,s:o},s:{s:o,s:o}}", "version", 1,
                              "root", "name", "room", "size", vec(960, 640), "children", children,
                              "timeline", "animations", animations, "tracks", tracks);
    // Compact output and six significant digits keep the text small. The text is allocated by
    // jansson and has to be freed here.
    char* text = json_dumps(scene, JSON_COMPACT | JSON_PRESERVE_ORDER | JSON_REAL_PRECISION(6));
    std::string result = text;
    std::free(text);
    // Everything below was handed over to the scene object, so this one release frees the whole
    // tree.
    json_decref(scene);
    return result;
}

// A temporary folder with the pictures and the scene file, removed again when the object goes. The
// text is kept in memory as well, so that the plain parse works on the same bytes as the file
// holds.
class SceneFolder {
public:
    SceneFolder() {
        std::string pattern = (fs::temp_directory_path() / "editor-bench-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so the string holds the real folder name
        // afterwards.
        if (::mkdtemp(pattern.data())) folder_ = pattern;
        const std::vector<unsigned char> pixels(32 * 32 * 4, 200);
        for (const char* picture : kPictures) eng::writePngFile((folder_ / picture).string(), 32, 32, pixels.data());
        text_ = largeSceneText();
        std::ofstream(folder_ / "large.csb", std::ios::binary) << text_;
    }
    ~SceneFolder() { fs::remove_all(folder_); }

    std::string root() const { return folder_.string(); }
    const std::string& text() const { return text_; }

private:
    fs::path folder_;
    std::string text_;
};

// Built on first use and shared by both benchmarks, so writing the files is not part of a timed
// loop. It is removed when the program ends.
SceneFolder& sceneFolder() {
    static SceneFolder folder;
    return folder;
}

void BM_JanssonParseAlone(benchmark::State& state) {
    const std::string& text = sceneFolder().text();
    for (auto _ : state) {
        json_t* document = json_loadb(text.data(), text.size(), 0, nullptr);
        benchmark::DoNotOptimize(document);
        // Releasing the document is timed along with the parse.
        json_decref(document);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["fileBytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_JanssonParseAlone)->Unit(benchmark::kMillisecond);

// Reading, parsing and building from scratch each time: the parsed file is forgotten first.
void BM_LoadAndBuildNodeTree(benchmark::State& state) {
    eng::Engine engine(eng::EngineOptions{.headless = true, .resourceRoot = sceneFolder().root(), .writablePath = {}});
    // The first load puts the pictures into the texture cache, where they stay.
    std::unique_ptr<eng::Node> warm = eng::SceneReader::createNode("large.csb");
    if (!warm) {
        state.SkipWithError("the scene file did not load");
        return;
    }
    // Counted once on the warm-up tree, outside the timed loop, and reported beside the time.
    std::size_t nodes = 0;
    warm->forEachInDrawOrder([&](eng::Node&) { ++nodes; });
    warm.reset();
    for (auto _ : state) {
        // Without this the later rounds could reuse the parsed file. The textures stay cached, so
        // decoding pictures is not measured.
        eng::SceneReader::purgeCache();
        // The tree is destroyed at the end of each round, so the figure includes taking it down,
        // just as the plain parse includes its release.
        std::unique_ptr<eng::Node> root = eng::SceneReader::createNode("large.csb");
        benchmark::DoNotOptimize(root.get());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * sceneFolder().text().size()));
    state.counters["nodes"] = static_cast<double>(nodes);
}
BENCHMARK(BM_LoadAndBuildNodeTree)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
