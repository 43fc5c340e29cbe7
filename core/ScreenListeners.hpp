// The input listeners a screen installs in its set-up, wired to the screen's own handlers.
#pragma once

#include "engine/input/EventDispatcher.hpp"
#include "engine/input/Touch.hpp"
#include "engine/platform/Engine.hpp"

// One single-touch listener that swallows the touches the screen's touch-down accepts.
template <class Screen>
void addTouchListener(Screen& screen) {
    auto touch = eng::TouchListener::create();
    touch->setSwallowTouches(true);
    touch->onTouchBegan = [&screen](eng::Touch& t) { return screen.onTouchBegan(t); };
    touch->onTouchMoved = [&screen](eng::Touch& t) { screen.onTouchMoved(t); };
    touch->onTouchEnded = [&screen](eng::Touch& t) { screen.onTouchEnded(t); };
    touch->onTouchCancelled = [&screen](eng::Touch& t) { screen.onTouchCancelled(t); };
    eng::Engine::current()->events().addListener(std::move(touch), &screen);
}

// Switches the accelerometer on; its readings go to the screen's handler.
template <class Screen>
void addAccelerationListener(Screen& screen) {
    eng::EventDispatcher& events = eng::Engine::current()->events();
    events.setAccelerometerEnabled(true);
    events.addListener(
        eng::AccelerationListener::create([&screen](const eng::Acceleration& a) { screen.onAcceleration(a); }),
        &screen);
}
