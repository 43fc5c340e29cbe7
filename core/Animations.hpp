// The layer every screen builds on: the scene touch flag, scene switches and a toolbox of
// small motion and effect helpers that start engine actions on any node.
#pragma once

#include "core/Music.hpp"
#include "core/loadBanner.hpp"

#include <memory>
#include <string>

namespace eng {
class Sprite;
}

class Animations : public loadBanner {
public:
    Animations();
    ~Animations() override;

    void enableSceneTouch();
    void disableSceneTouch();
    bool isSceneTouchEnable();

    // Both replace the running scene through a 0.5 s black fade.
    void runScene(std::unique_ptr<eng::Scene> scene);
    void runWithInterScene(std::unique_ptr<eng::Scene> scene);

    // Pulsing and bobbing, for ever.
    void scaleUpDown(eng::Node* node, float d, float a, float b);
    void shakeNodeEase(eng::Node* node, float dx, float dy, float t);
    void shakeNode(eng::Node* node, float dx, float dy, float t);
    void shakeNodeRandom(eng::Node* node, float dx, float dy, float t);
    void reSetNode(eng::Node* node);
    void eyeBlink(eng::Node* node, float hold);
    void removeNodeFromScreen(eng::Node* node, float delay);

    bool checkCollosion(eng::Node* a, eng::Node* b);
    int getQuardent(eng::Vec2 p, eng::Vec2 q);
    void iMover(float speed, eng::Node* node, eng::Vec2 base, eng::Vec2 target);
    eng::Vec2 randomPoint(eng::Node* sprite);
    bool isPixelTransparentAtLocation(eng::Vec2 point, eng::Node* sprite);
    float getAngle(eng::Vec2 p);
    eng::Rect getChildRect(eng::Node* parent, eng::Node* child);

    void randomSparkle(eng::Node* sparkle);
    void randomSparkleOnSprite(eng::Node* sparkle, eng::Node* host);
    void playRandomExpression(eng::Node* layer);
    void playAnimation(eng::Node* node, int count, const std::string& prefix, float delay, int times, bool reverse);
    void makeNodeBlur(eng::Node* node, float radius);
    void changeTexture(eng::Sprite* sprite, const std::string& file);

    // Used only by playRandomExpression.
    Music helperSound;

private:
    // One round of a sparkle at the place given, then the next round at a new place.
    void sparkleRound(eng::Node* sparkle, eng::Vec2 place, eng::Node* host);
};
