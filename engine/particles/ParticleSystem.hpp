// An emitter node: gives birth to particles, moves them and draws them after a particle file.
#pragma once

#include "engine/particles/ParticleConfig.hpp"
#include "engine/scene/Node.hpp"

#include <memory>
#include <string>
#include <vector>

namespace eng {

class Texture;

class ParticleSystem : public Node {
public:
    // Null, with one log line, when the file is missing or invalid. Emits once it is running.
    static std::unique_ptr<ParticleSystem> create(const std::string& file);
    // texture may be null: the particles are then plain squares.
    static std::unique_ptr<ParticleSystem> create(ParticleConfig config, std::shared_ptr<Texture> texture);

    ParticleSystem(ParticleConfig config, std::shared_ptr<Texture> texture);
    ~ParticleSystem() override;

    // Starts over: the live particles vanish, emission begins again, the duration counts from now.
    void resetSystem();
    // No new particles; the live ones finish their lives.
    void stopSystem();
    bool isActive() const { return active_; }
    std::size_t getParticleCount() const { return particles_.size(); }
    // Where the live particles are, in world space.
    std::vector<Vec2> getParticlePositions() const;
    // The system removes itself once it has stopped and its last particle has died.
    void setAutoRemoveOnFinish(bool remove) { autoRemoveOnFinish_ = remove; }
    const ParticleConfig& config() const { return config_; }

    void update(float dt) override;

protected:
    void draw(Renderer& renderer, const DrawContext& context) override;

private:
    struct Particle {
        Vec2 origin;  // where the emitter was at birth
        Vec2 offset;  // from origin
        Vec2 velocity;
        float radialAcceleration, tangentialAcceleration;
        float angle, angularSpeed, radius, radiusPerSecond;  // radius mode, radians
        float size, sizePerSecond;
        float spin, spinPerSecond;
        float color[4], colorPerSecond[4];
        float timeToLive;
    };

    void emit(int count);
    Particle bear(Vec2 emitterOrigin) const;
    void age(Particle& particle, float dt) const;
    // Where particles live: the world for free particles, the emitter's own space otherwise.
    bool storesInWorld() const { return config_.positionType == ParticlePositionType::Free; }

    ParticleConfig config_;
    std::shared_ptr<Texture> texture_;
    std::vector<Particle> particles_;
    bool active_ = true;
    bool autoRemoveOnFinish_ = false;
    float elapsed_ = 0.0f;
    float emitCounter_ = 0.0f;
};

}  // namespace eng
