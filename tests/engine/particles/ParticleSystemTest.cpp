/*
 * Runs particle systems inside a headless engine and checks how many particles live, where they
 * are and when emission ends. Most tests start from steadyEmitter, change a few settings, add the
 * system to the scene and step whole frames of 1/30 second, so expected values follow from
 * counting frames. A system only advances while it is in the running scene. Positions are reported
 * in scene coordinates, whatever node holds the emitter.
 */
#include "engine/particles/ParticleSystem.hpp"
#include "support/DrawingTest.hpp"
#include "support/TestEngine.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using eng::ParticleConfig;
using eng::ParticleSystem;
using eng::Vec2;

// The tests turn seconds into frames with this, so it has to match the step that TestEngine uses.
constexpr int kFramesPerSecond = 30;

// One particle a frame, still and long-lived, unless a test says otherwise.
ParticleConfig steadyEmitter() {
    ParticleConfig c;
    c.maxParticles = 100;
    c.emissionRate = kFramesPerSecond;
    c.life = {10.0f};
    c.angle = {0.0f};
    return c;
}

// The scene takes ownership and the returned pointer is only borrowed; it dangles once the system
// is removed and destroyed.
ParticleSystem* addTo(testing_support::TestEngine& test, ParticleConfig config, Vec2 position = {}) {
    auto system = ParticleSystem::create(std::move(config), nullptr);
    system->setPosition(position);
    return test.scene().add(std::move(system));
}

// Runs frames and returns the most particles seen after any of them.
std::size_t runAndPeak(testing_support::TestEngine& test, const ParticleSystem& system, int frames) {
    std::size_t peak = 0;
    for (int i = 0; i < frames; ++i) {
        test.frame();
        // Sampling after every frame catches a late birth even if the count has dropped again by
        // the last frame.
        peak = std::max(peak, system.getParticleCount());
    }
    return peak;
}

struct RateCase {
    const char* name;
    float emissionRate;
    int maxParticles;
    int frames;
    std::size_t expected;
};
void PrintTo(const RateCase& c, std::ostream* out) { *out << c.name; }

class Emission : public ::testing::TestWithParam<RateCase> {};

// The ten-second life outlasts every case, so the count equals the number emitted.
TEST_P(Emission, AccumulatesFractionsOfTheRateUpToTheMaximum) {
    testing_support::TestEngine test;
    ParticleConfig config = steadyEmitter();
    config.emissionRate = GetParam().emissionRate;
    config.maxParticles = GetParam().maxParticles;
    ParticleSystem* system = addTo(test, config);
    test.frames(GetParam().frames);
    EXPECT_EQ(system->getParticleCount(), GetParam().expected);
}

// At 15 a second each frame adds half a particle, so ten frames give 5. At 300 a second 100 would
// be due after ten frames, but the pool stops at 25. At 3000 a second a single frame owes 100 and
// fills all 40 places at once.
INSTANTIATE_TEST_SUITE_P(Rates, Emission,
                         ::testing::Values(RateCase{"onePerFrame", 30, 100, 10, 10},
                                           RateCase{"onePerTwoFrames", 15, 100, 10, 5},
                                           RateCase{"cappedAtMaximum", 300, 25, 10, 25},
                                           RateCase{"burstInOneFrame", 3000, 40, 1, 40}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ParticleSystem, WithAFiniteDurationStopsEmittingAndItsParticlesFinish) {
    testing_support::TestEngine test;
    ParticleConfig config = steadyEmitter();
    config.duration = 0.45f;
    config.life = {1.0f};
    ParticleSystem* system = addTo(test, config);
    test.frames(14);  // 0.4667 s: the duration is over
    EXPECT_FALSE(system->isActive());
    const std::size_t emitted = system->getParticleCount();
    // Thirteen frames take 0.4333 s and emit one particle each; the fourteenth passes 0.45 s and
    // adds none.
    EXPECT_EQ(emitted, 13u);
    // A peak equal to the count so far proves that nothing was born later. Thirty frames are one
    // full life, enough for the youngest particle to end.
    EXPECT_EQ(runAndPeak(test, *system, kFramesPerSecond), emitted);
    EXPECT_EQ(system->getParticleCount(), 0u);
}

TEST(ParticleSystem, StoppedEmitsNoMoreWhileLiveParticlesFinishTheirLives) {
    testing_support::TestEngine test;
    ParticleConfig config = steadyEmitter();
    config.life = {0.5f};
    ParticleSystem* system = addTo(test, config);
    test.frames(10);
    system->stopSystem();
    EXPECT_FALSE(system->isActive());
    const std::size_t live = system->getParticleCount();
    // A life of 0.5 s is 15 frames, so after 10 frames even the oldest particle is alive.
    EXPECT_EQ(live, 10u);
    test.frame();
    EXPECT_EQ(system->getParticleCount(), live);  // none has reached its end yet
    // Fifteen more frames cover the whole life of a particle born just before the stop.
    EXPECT_EQ(runAndPeak(test, *system, kFramesPerSecond / 2), live);
    EXPECT_EQ(system->getParticleCount(), 0u);
}

TEST(ParticleSystem, ResetAfterStopEmitsAgainAndCountsTheDurationFromNow) {
    testing_support::TestEngine test;
    ParticleConfig config = steadyEmitter();
    config.duration = 0.2f;
    ParticleSystem* system = addTo(test, config);
    // Ten frames are 0.333 s, past the 0.2 s duration.
    test.frames(10);
    ASSERT_FALSE(system->isActive());
    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    // The particles had almost ten seconds left, so it is the reset that removes them, not their
    // age.
    EXPECT_EQ(system->getParticleCount(), 0u);
    test.frames(3);
    EXPECT_TRUE(system->isActive());
    EXPECT_EQ(system->getParticleCount(), 3u);
    // Seven frames since the reset make 0.233 s, just over the duration; had the clock not
    // restarted, the check after three frames would already have failed.
    test.frames(4);
    EXPECT_FALSE(system->isActive());
}

// The second position is where the particle would be under the other mode, so each case also
// proves that nothing is drawn there.
struct MoveCase {
    const char* name;
    eng::ParticlePositionType positionType;
    Vec2 shownAfterMove;
    Vec2 emptyAfterMove;
};
void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.name; }

class EmitterMoves : public testing_support::DrawingTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(EmitterMoves, FreeParticlesStayInTheWorldRelativeOnesFollow) {
    testing_support::TestEngine test;
    ParticleConfig config = steadyEmitter();
    // With a single place in the pool no second particle is born after the move, which would blur
    // what the test sees.
    config.maxParticles = 1;
    config.startSize = {20.0f};
    config.startColor = {eng::Varied{1.0f}, eng::Varied{0.0f}, eng::Varied{0.0f}, eng::Varied{1.0f}};
    config.positionType = GetParam().positionType;
    auto holder = eng::Node::create();
    holder->setPosition(50, 0);
    eng::Node* parent = test.scene().addChild(std::move(holder));
    auto emitter = ParticleSystem::create(config, nullptr);
    emitter->setPosition(100, 100);
    ParticleSystem* system = parent->add(std::move(emitter));
    test.frame();
    // The holder's (50, 0) plus the emitter's (100, 100) gives (150, 100).
    ASSERT_EQ(system->getParticlePositions(), (std::vector<Vec2>{{150, 100}}));
    // Moves the emitter to (350, 200) in the scene; a relative particle goes there, a free one
    // stays at (150, 100).
    system->setPosition(300, 200);
    test.frame();
    EXPECT_EQ(system->getParticlePositions(), (std::vector<Vec2>{GetParam().shownAfterMove}));

    beginFrame();
    test.scene().visit(renderer, eng::DrawContext{});
    endFrame();
    const Vec2 shown = GetParam().shownAfterMove, empty = GetParam().emptyAfterMove;
    // The particle is 20 wide, so 8 along both axes is still inside its half-width of 10. A disc
    // of that radius would miss this point, so a full square is checked.
    EXPECT_EQ(shownAt(int(shown.x) + 8, int(shown.y) - 8), (eng::Color4B{255, 0, 0, 255}));
    EXPECT_EQ(shownAt(int(empty.x), int(empty.y)), (eng::Color4B{0, 0, 0, 255}));
}

INSTANTIATE_TEST_SUITE_P(
    PositionTypes, EmitterMoves,
    ::testing::Values(MoveCase{"free", eng::ParticlePositionType::Free, {150, 100}, {350, 200}},
                      MoveCase{"relative", eng::ParticlePositionType::Relative, {350, 200}, {150, 100}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParticleSystem, SimulatesOnlyWhileRunning) {
    testing_support::TestEngine test;
    auto detached = ParticleSystem::create(steadyEmitter(), nullptr);
    test.frames(5);
    // No frame reaches a system outside the scene, and the time spent there is not made up later,
    // as the count of 5 below shows.
    EXPECT_EQ(detached->getParticleCount(), 0u);
    ParticleSystem* system = test.scene().add(std::move(detached));
    test.frames(5);
    EXPECT_EQ(system->getParticleCount(), 5u);
    // Holding the detached node keeps the raw pointer valid for the last check.
    const auto removed = test.scene().detachChild(system);
    test.frames(5);
    EXPECT_EQ(system->getParticleCount(), 5u);  // still owned by removed
}

TEST(ParticleSystem, RemovesItselfOnceStoppedAndEmptyWhenAsked) {
    testing_support::TestEngine test;
    ParticleConfig config = steadyEmitter();
    config.duration = 0.1f;
    config.life = {0.2f};
    ParticleSystem* system = addTo(test, config);
    system->setAutoRemoveOnFinish(true);
    // The handle turns false when its node is destroyed, so the test can ask without touching a
    // dead pointer.
    const eng::NodeHandle handle(system);
    // At 0.167 s emission has ended, but particles with a 0.2 s life are still there, so the node
    // must stay. Ten frames later, at 0.5 s, all are gone.
    test.frames(5);
    EXPECT_TRUE(handle);
    test.frames(10);
    EXPECT_FALSE(handle);
    EXPECT_EQ(test.scene().getChildrenCount(), 0u);
}

TEST(ParticleSystem, RepeatsItselfExactlyFromTheSameRandomSeed) {
    ParticleConfig config = steadyEmitter();
    config.speed = {40.0f, 30.0f};
    config.angle = {90.0f, 180.0f};
    config.gravityY = -50.0f;
    config.tangentialAcceleration = {0.0f, 20.0f};
    const auto run = [&config] {
        testing_support::TestEngine test;
        // Seeded after the engine is built, so random numbers drawn during its construction cannot
        // shift the sequence.
        srand48(7);
        ParticleSystem* system = addTo(test, config, {480, 320});
        test.frames(20);
        return system->getParticlePositions();
    };
    const std::vector<Vec2> first = run();
    // Guards the comparison below, which two empty lists would pass as well.
    EXPECT_EQ(first.size(), 20u);
    EXPECT_EQ(run(), first);
}

TEST(ParticleSystem, RadiusModeCirclesItsEmitterAtAGrowingRadius) {
    testing_support::TestEngine test;
    ParticleConfig config = steadyEmitter();
    config.emitterMode = eng::EmitterMode::Radius;
    config.maxParticles = 1;
    config.life = {1.0f};
    config.startRadius = {10.0f};
    config.endRadius = eng::Varied{40.0f};
    config.rotatePerSecond = {90.0f};
    ParticleSystem* system = addTo(test, config, {200, 200});
    test.frame();
    const Vec2 born = system->getParticlePositions().at(0);
    // The angle is 0 and the start radius 10, so x is 200 + 10. A newborn does not age in its
    // first frame, or the radius would already be 11.
    EXPECT_NEAR(born.x, 210.0f, 1e-3);
    EXPECT_NEAR(born.y, 200.0f, 1e-3);
    test.frames(kFramesPerSecond / 2);  // half a life: a radius of 25, a quarter-turn of 45 degrees
    const Vec2 later = system->getParticlePositions().at(0);
    EXPECT_NEAR(later.distance({200, 200}), 25.0f, 1e-2);
    // At 45 degrees both offsets are equal and positive; turning the other way would make y
    // negative and fail.
    EXPECT_NEAR(later.x - 200.0f, later.y - 200.0f, 1e-2);
}

}  // namespace
