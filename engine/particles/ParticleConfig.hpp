// The settings of one particle emitter, as a particle file describes them.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace eng {

enum class EmitterMode { Gravity, Radius };

// Free: emitted particles stay where they are in the world when the emitter moves.
// Relative: they are carried along with the emitter.
enum class ParticlePositionType { Free, Relative };

// A value and how far each particle's copy may stray from it, either way.
struct Varied {
    float value = 0.0f;
    float variance = 0.0f;
};

// Channels in the order red, green, blue, alpha.
using ParticleColor = std::array<Varied, 4>;
// An end value left out is each particle's own start value: it stays as it was born.
using EndValue = std::optional<Varied>;

// Units: seconds, design points, degrees; angles of motion count counter-clockwise from +x,
// spins clockwise like a node's rotation; colour channels are 0 … 1.
struct ParticleConfig {
    EmitterMode emitterMode = EmitterMode::Gravity;
    int maxParticles = 100;
    float emissionRate = 100.0f;  // particles per second
    float duration = -1.0f;       // negative: emits until stopped
    Varied life{1.0f};
    Varied angle{90.0f};
    // Particles are born up to this far either way from the emitter.
    float positionVarianceX = 0.0f, positionVarianceY = 0.0f;

    // Gravity mode.
    Varied speed;
    float gravityX = 0.0f, gravityY = 0.0f;
    Varied radialAcceleration, tangentialAcceleration;

    // Radius mode.
    Varied startRadius, rotatePerSecond;
    EndValue endRadius;

    Varied startSize{16.0f};
    EndValue endSize;
    ParticleColor startColor{Varied{1.0f}, Varied{1.0f}, Varied{1.0f}, Varied{1.0f}};
    std::array<EndValue, 4> endColor;
    Varied startSpin;
    EndValue endSpin;

    std::string texture;  // empty: plain squares
    bool blendAdditive = false;
    ParticlePositionType positionType = ParticlePositionType::Free;
};

}  // namespace eng
