// Loading scene files: node trees, instances, every property, and the faults that give no node.
#include "EditorFixture.hpp"

#include "engine/particles/ParticleSystem.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Sprite.hpp"

#include <filesystem>
#include <initializer_list>
#include <map>

namespace {

using editor_testing::EditorFixture;
using eng::Node;

// Follows a chain of child names; null as soon as one is missing.
Node* chain(Node* node, std::initializer_list<const char*> names) {
    // Once a name is missing the node stays null through the remaining names, so a null start is
    // fine as well. A chain must name every bone on the way, because getChildByName looks only at
    // direct children.
    for (const char* name : names) node = node ? node->getChildByName(name) : nullptr;
    return node;
}

// Adds nothing; it gives these tests a suite name of their own on the shared fixture.
class SceneLoaderTest : public EditorFixture {};

TEST_F(SceneLoaderTest, RigPartsAreFoundThroughTheirChainOfBones) {
    std::unique_ptr<Node> girl = eng::SceneReader::createNode("girl.csb");
    ASSERT_NE(girl, nullptr);
    EXPECT_EQ(girl->getName(), "girl");
    EXPECT_EQ(girl->getContentSize(), eng::Size(120, 250));

    Node* hair = chain(girl.get(), {"MainBone", "BodyBone", "faceBone", "HairBone", "hairBone1", "hair1"});
    auto* sprite = dynamic_cast<eng::Sprite*>(hair);
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getContentSize(), eng::Size(34, 44));
    EXPECT_FLOAT_EQ(sprite->getRotation(), -20.0f);
    // The search at any depth must end at the very same node as the full chain, not merely at one
    // with an equal name.
    EXPECT_EQ(girl->findDescendant("hair3"), chain(girl.get(), {"MainBone", "BodyBone", "faceBone", "HairBone",
                                                                "hairBone1", "hair3"}));
    EXPECT_NE(chain(girl.get(), {"MainBone", "leftlegBone1", "leftlegBone2", "leftshoes"}), nullptr);
    // hair1 exists further down, but with faceBone and the hair bones left out it is not a direct
    // child of BodyBone.
    EXPECT_EQ(chain(girl.get(), {"MainBone", "BodyBone", "hair1"}), nullptr);
}

// Both girls come from one file. The room's position, mirroring and colour are laid over each
// instance, while the size that only the girl's own file gives survives.
TEST_F(SceneLoaderTest, InstancesOfOneFileTakeThePlacementOfTheirRoom) {
    std::unique_ptr<Node> room = eng::SceneReader::createNode("room.csb");
    ASSERT_NE(room, nullptr);
    Node* girl1 = room->getChildByName("girl1");
    Node* girl2 = room->getChildByName("girl2");
    ASSERT_NE(girl1, nullptr);
    ASSERT_NE(girl2, nullptr);
    EXPECT_EQ(girl1->getPosition(), eng::Vec2(240, 120));
    EXPECT_EQ(girl2->getPosition(), eng::Vec2(720, 120));
    EXPECT_FLOAT_EQ(girl2->getScaleX(), -1.0f);
    EXPECT_EQ(girl2->getColor(), (eng::Color3B{255, 220, 235}));
    // The instance keeps what its own file sets and the room does not.
    EXPECT_EQ(girl2->getContentSize(), eng::Size(120, 250));
    for (Node* girl : {girl1, girl2}) EXPECT_NE(chain(girl, {"MainBone", "BodyBone", "faceBone", "face"}), nullptr);
    // Equal names but different nodes: each instance has its own tree, so moving one girl's bones
    // cannot move the other's.
    EXPECT_NE(chain(girl1, {"MainBone"}), chain(girl2, {"MainBone"}));

    const Node* dummy = room->getChildByName("headDummy");
    ASSERT_NE(dummy, nullptr);
    EXPECT_EQ(dummy->getBoundingBox(), eng::Rect(400, 420, 80, 80));
    EXPECT_EQ(dummy->getOpacity(), 10);
    EXPECT_NE(dynamic_cast<eng::ParticleSystem*>(room->getChildByName("sparkle")), nullptr);
}

TEST_F(SceneLoaderTest, EveryPropertyLandsOnTheNode) {
    // Values are all different and away from the usual defaults, so a property that is dropped or
    // lands in the wrong place shows up. The bone gives its scale as one number instead of a pair.
    const std::string file = write("all.csb", R"({"version":1,"root":{"name":"top","children":[
        {"kind":"sprite","name":"s","file":"girl/body.png","rect":[10,20,30,40],"pos":[1.5,-2],
         "anchor":[0.25,0.75],"scale":[2,-3],"rot":33,"visible":false,"opacity":77,"color":[1,2,3],
         "z":-4,"gz":6.5,"tag":9},
        {"kind":"bone","name":"b","size":[12,34],"scale":0.5}]}})");
    std::unique_ptr<Node> top = eng::SceneReader::createNode(file);
    ASSERT_NE(top, nullptr);
    auto* sprite = dynamic_cast<eng::Sprite*>(top->getChildByName("s"));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTextureRect(), eng::Rect(10, 20, 30, 40));
    // The size comes from the rect's 30 × 40, not from the whole picture.
    EXPECT_EQ(sprite->getContentSize(), eng::Size(30, 40));
    EXPECT_EQ(sprite->getPosition(), eng::Vec2(1.5f, -2));
    EXPECT_EQ(sprite->getAnchorPoint(), eng::Vec2(0.25f, 0.75f));
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(sprite->getScaleY(), -3.0f);
    EXPECT_FLOAT_EQ(sprite->getRotation(), 33.0f);
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_EQ(sprite->getOpacity(), 77);
    EXPECT_EQ(sprite->getColor(), (eng::Color3B{1, 2, 3}));
    EXPECT_EQ(sprite->getLocalZOrder(), -4);
    EXPECT_FLOAT_EQ(sprite->getGlobalZOrder(), 6.5f);
    EXPECT_EQ(sprite->getTag(), 9);

    const Node* bone = top->getChildByName("b");
    ASSERT_NE(bone, nullptr);
    EXPECT_EQ(bone->getContentSize(), eng::Size(12, 34));
    // Read on the y axis to show that the single number 0.5 applies there too and not just to x.
    EXPECT_FLOAT_EQ(bone->getScaleY(), 0.5f);
    EXPECT_EQ(bone->getAnchorPoint(), eng::Vec2(0, 0));
    EXPECT_EQ(top->getChildren().front(), sprite);  // drawn first for its negative z
}

// A picture that cannot be found is no fault of the scene file: the node is built and nothing is
// logged under the scene tag. Leaving out the "file" key altogether is a fault, covered by the
// table further down.
TEST_F(SceneLoaderTest, AMissingPictureLeavesAnEmptySpriteAndTheFileLoads) {
    const std::string file = write("lost.csb", R"({"root":{"kind":"sprite","name":"lost","file":"nowhere.png"}})");
    std::unique_ptr<Node> node = eng::SceneReader::createNode(file);
    auto* sprite = dynamic_cast<eng::Sprite*>(node.get());
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture(), nullptr);
    EXPECT_TRUE(sceneLogLines().empty());
}

TEST_F(SceneLoaderTest, AFileIsParsedOnceAndBuiltAfreshEveryTime) {
    const std::string file = write("once.csb", R"({"root":{"name":"first"}})");
    std::unique_ptr<Node> a = eng::SceneReader::createNode(file);
    // Changed on disk between the two loads. The second node is a new object yet still carries the
    // name first, so it was built from the parsed copy; only purgeCache makes the new text count.
    write("once.csb", R"({"root":{"name":"second"}})");
    std::unique_ptr<Node> b = eng::SceneReader::createNode(file);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(b->getName(), "first");
    EXPECT_EQ(eng::SceneReader::describe(file), eng::SceneReader::describe(file));

    eng::SceneReader::purgeCache();
    EXPECT_EQ(eng::SceneReader::createNode(file)->getName(), "second");
}

// The label doubles as the name of the case's folder, so it must be unique and usable in a path.
// The pieces must all occur in the same log line, in no particular order.
struct FaultCase {
    const char* label;
    std::map<std::string, std::string> files;  // name → text; "main.csb" is the one loaded
    std::vector<std::string> pieces;           // what the one log line says besides the file's name
};

// A root relative to the current folder, as "--assets assets" from the source tree gives.
TEST_F(SceneLoaderTest, AFileUnderARelativeRootIsRead) {
    // The current folder is process-wide and is restored at the end, with EXPECTs in between so
    // that a failure still gets there. The resource root needs no restoring, as each test has its
    // own engine.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(PANTRY_SOURCE_DIR "/tests");
    world_.engine().files().setResourceRoot("fixtures/editor");
    EXPECT_NE(eng::SceneReader::createNode("room.csb"), nullptr);
    EXPECT_EQ(sceneLogLines(), std::vector<std::string>{});
    std::filesystem::current_path(before);
}

TEST_F(SceneLoaderTest, FaultyFilesGiveNoNodeAndOneLogLineNamingFileAndPlace) {
    // Places count from zero, so children[1].pos[1] is the second child's y and keys[0][2] the
    // curve name of the first key. Column 21 of the bad JSON is the brace after the trailing
    // comma. Two keys at frame 5 already count as out of order, and the second is blamed. In the
    // cycle main.csb leads to b.csb and back, and the one line gives the place in both files.
    const FaultCase cases[] = {
        {"bad JSON", {{"main.csb", "{\"root\":{\"name\":\"x\",}}"}}, {"main.csb': line 1, column 21: "}},
        {"wrong type", {{"main.csb", R"({"root":{"children":[{},{"pos":[1,"up"]}]}})"}},
         {"main.csb': root.children[1].pos[1]: expected a number"}},
        {"unknown kind", {{"main.csb", R"({"root":{"children":[{"kind":"widget"}]}})"}},
         {"main.csb': root.children[0].kind: "}},
        {"unknown key", {{"main.csb", R"({"root":{"colour":[1,2,3]}})"}}, {"main.csb': root: unknown key \"colour\""}},
        {"no root", {{"main.csb", R"({"version":1})"}}, {"no \"root\""}},
        {"sprite without picture", {{"main.csb", R"({"root":{"kind":"sprite"}})"}}, {"main.csb': root: ", "\"file\""}},
        {"keys out of order",
         {{"main.csb", R"({"root":{},"timeline":{"tracks":[{"prop":"rot","keys":[[5,1],[5,2]]}]}})"}},
         {"main.csb': timeline.tracks[0].keys[1]: "}},
        {"bad curve",
         {{"main.csb", R"({"root":{},"timeline":{"tracks":[{"prop":"rot","keys":[[0,1,"wobbly"]]}]}})"}},
         {"main.csb': timeline.tracks[0].keys[0][2]: "}},
        {"instance cycle",
         {{"main.csb", R"({"root":{"children":[{"kind":"file","file":"@b.csb"}]}})"},
          {"b.csb", R"({"root":{"children":[{},{"kind":"file","file":"@main.csb"}]}})"}},
         {"main.csb': root.children[0]: in '", "b.csb': root.children[1]: ", "cycle"}},
        {"missing instance", {{"main.csb", R"({"root":{"children":[{"kind":"file","file":"nobody.csb"}]}})"}},
         {"main.csb': root.children[0]: ", "'nobody.csb' not found"}},
        {"missing file", {}, {"not found"}},
    };
    for (const FaultCase& fault : cases) {
        SCOPED_TRACE(fault.label);
        // Without this the lines of earlier cases would be counted along with this one's.
        trace_.clear();
        // A folder for each case gives its files paths of their own, so a main.csb already parsed
        // for another case cannot answer for this one.
        const std::string folder = std::string(fault.label) + "/";
        for (const auto& [name, text] : fault.files) {
            // "@" stands for the case's own folder, so that its files can name each other.
            std::string body = text;
            // Puts the full folder path, with its closing slash, in place of one "@" a round until
            // none is left, so "@b.csb" becomes the full path of that file. The search starts over
            // from the front each time, so the inserted path must hold no "@" itself.
            for (std::size_t at; (at = body.find('@')) != std::string::npos;) body.replace(at, 1, path(folder));
            write(folder + name, body);
        }
        // A case with no files wrote nothing above, so here main.csb is simply missing; like the
        // others it must give null and a log line.
        EXPECT_EQ(eng::SceneReader::createNode(path(folder + "main.csb")), nullptr);
        const std::vector<std::string> lines = sceneLogLines();
        // Exactly one line, even for a fault found inside a nested file. ASSERT because the checks
        // below read lines[0]; when it fails, the remaining cases are not run.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("main.csb"), std::string::npos) << lines[0];
        for (const std::string& piece : fault.pieces) EXPECT_NE(lines[0].find(piece), std::string::npos) << lines[0];
    }
}

}  // namespace
