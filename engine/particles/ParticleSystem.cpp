/*
 * Runs a particle emitter: reads its settings, gives birth to particles, ages them and draws each
 * one as a tinted quad. Each update first ages the live particles and removes the dead, then emits
 * new ones while the system is active, so a newborn is not aged in the frame of its birth. Birth
 * fixes every rate of change, and ageing only adds rate times dt. The position type decides
 * whether stored positions are in world space or in the emitter's own, and emission, position
 * queries and drawing must all agree on that.
 */
#include "engine/particles/ParticleSystem.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/Random.hpp"
#include "engine/particles/ParticleFile.hpp"
#include "engine/platform/Engine.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Texture.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

// Uniform in [-1, 1), from the game's one random source.
float randomSpread() { return static_cast<float>(random48()) / 1073741824.0f - 1.0f; }

// A value of 10 with a variance of 2 gives a number from 8 to 12.
float pick(const Varied& v) { return v.value + v.variance * randomSpread(); }

// Without an end value the start is returned, so the rate computed from the two is zero and the
// property stays constant.
float pickEnd(const EndValue& end, float start) { return end ? pick(*end) : start; }

// Adding 0.5 rounds to nearest instead of cutting off: 0.5 with tint 255 gives 127.5, then 128.
// The clamp is needed here because ageing does not clamp colours.
std::uint8_t toByte(float channel, std::uint8_t tint) {
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * static_cast<float>(tint) + 0.5f);
}

}  // namespace

std::unique_ptr<ParticleSystem> ParticleSystem::create(const std::string& file) {
    Engine* engine = Engine::current();
    if (!engine) {
        log("particles", file + ": no engine to find the file with");
        return nullptr;
    }
    std::optional<ParticleConfig> config = loadParticleFile(engine->files(), file);
    if (!config) return nullptr;
    std::shared_ptr<Texture> texture;
    // A picture that cannot be loaded is logged by the cache; the particles then show as squares.
    if (!config->texture.empty()) texture = engine->textures().addImage(config->texture);
    return create(std::move(*config), std::move(texture));
}

std::unique_ptr<ParticleSystem> ParticleSystem::create(ParticleConfig config, std::shared_ptr<Texture> texture) {
    return std::make_unique<ParticleSystem>(std::move(config), std::move(texture));
}

ParticleSystem::ParticleSystem(ParticleConfig config, std::shared_ptr<Texture> texture)
    : config_(std::move(config)), texture_(std::move(texture)) {
    // Emission never lets the count pass maxParticles, so this one allocation serves for the
    // system's whole life.
    particles_.reserve(static_cast<std::size_t>(config_.maxParticles));
    scheduleUpdate();
}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0.0f;
    emitCounter_ = 0.0f;
    particles_.clear();
}

void ParticleSystem::stopSystem() {
    active_ = false;
    emitCounter_ = 0.0f;
}

std::vector<Vec2> ParticleSystem::getParticlePositions() const {
    // Free particles already hold world positions; the others follow wherever the emitter is now.
    const AffineTransform toWorld = storesInWorld() ? AffineTransform::identity() : nodeToWorldTransform();
    std::vector<Vec2> positions;
    positions.reserve(particles_.size());
    for (const Particle& p : particles_) positions.push_back(toWorld.apply(p.origin + p.offset));
    return positions;
}

void ParticleSystem::update(float dt) {
    // The index moves on only past a survivor. A dead particle is overwritten by the last one,
    // which must then be aged in the same slot. Removal is cheap this way but does not keep the
    // particles in order of birth.
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& particle = particles_[i];
        particle.timeToLive -= dt;
        if (particle.timeToLive > 0.0f) {
            age(particle, dt);
            ++i;
            continue;
        }
        particle = particles_.back();
        particles_.pop_back();
    }

    if (active_) {
        // A negative duration means endless emission.
        const bool finite = config_.duration >= 0.0f;
        // Only the part of the frame that lies within the duration gives birth.
        const float emitTime = finite ? std::clamp(config_.duration - elapsed_, 0.0f, dt) : dt;
        elapsed_ += dt;
        // The fraction left over is carried to the next frame, so slow rates still emit. At 50 per
        // second and a dt of 1/60, the first frame reaches 0.83 and emits none; the second reaches
        // 1.67, emits one and keeps 0.67.
        emitCounter_ += config_.emissionRate * emitTime;
        const float whole = std::floor(emitCounter_);
        emitCounter_ -= whole;
        // Capping before the cast keeps a huge product within int range. Births above the cap are
        // dropped, not carried over.
        emit(static_cast<int>(std::min(whole, static_cast<float>(config_.maxParticles))));
        if (finite && elapsed_ >= config_.duration) stopSystem();
    }

    // Kept last, so that no member is touched after the node has left its parent.
    if (autoRemoveOnFinish_ && !active_ && particles_.empty()) removeFromParent();
}

void ParticleSystem::emit(int count) {
    const int room = config_.maxParticles - static_cast<int>(particles_.size());
    count = std::min(count, room);
    if (count <= 0) return;
    // One origin serves the whole batch: free particles take the emitter's present world position,
    // the others start from its local zero.
    const Vec2 origin = storesInWorld() ? convertToWorldSpace(Vec2{}) : Vec2{};
    for (int i = 0; i < count; ++i) {
        Particle particle = bear(origin);
        // Variance can push a lifetime to zero or below; such a particle is dropped without a
        // replacement.
        if (particle.timeToLive > 0.0f) particles_.push_back(particle);
    }
}

// Each pick draws from the shared random source, so the order of these lines decides which
// property gets which number.
ParticleSystem::Particle ParticleSystem::bear(Vec2 emitterOrigin) const {
    const ParticleConfig& c = config_;
    Particle p{};
    p.timeToLive = pick(c.life);
    // Keeps the divisions below finite even for a lifetime of zero or less, which emit discards
    // afterwards.
    const float life = std::max(p.timeToLive, 1e-6f);
    const Vec2 scatter{c.positionVarianceX * randomSpread(), c.positionVarianceY * randomSpread()};
    const float direction = pick(c.angle) * kRadiansPerDegree;

    if (c.emitterMode == EmitterMode::Gravity) {
        p.origin = emitterOrigin;
        // Here the scatter goes into the offset, so radial and tangential acceleration are
        // measured from the emitter's position, not from the scattered start.
        p.offset = scatter;
        const float speed = pick(c.speed);
        p.velocity = Vec2{std::cos(direction), std::sin(direction)} * speed;
        p.radialAcceleration = pick(c.radialAcceleration);
        p.tangentialAcceleration = pick(c.tangentialAcceleration);
    } else {
        // The scatter moves the centre of the particle's circle.
        p.origin = emitterOrigin + scatter;
        p.angle = direction;
        p.angularSpeed = pick(c.rotatePerSecond) * kRadiansPerDegree;
        p.radius = pick(c.startRadius);
        p.radiusPerSecond = (pickEnd(c.endRadius, p.radius) - p.radius) / life;
        p.offset = Vec2{std::cos(p.angle), std::sin(p.angle)} * p.radius;
    }

    p.size = std::max(0.0f, pick(c.startSize));
    // The rate reaches the end size just as life runs out: from 10 to 4 over 2 seconds is -3 per
    // second.
    p.sizePerSecond = (std::max(0.0f, pickEnd(c.endSize, p.size)) - p.size) / life;
    p.spin = pick(c.startSpin);
    p.spinPerSecond = (pickEnd(c.endSpin, p.spin) - p.spin) / life;

    for (std::size_t k = 0; k < 4; ++k) {
        // Both ends are clamped before the rate is taken, so the fade runs between displayable
        // values for its whole length.
        p.color[k] = std::clamp(pick(c.startColor[k]), 0.0f, 1.0f);
        p.colorPerSecond[k] = (std::clamp(pickEnd(c.endColor[k], p.color[k]), 0.0f, 1.0f) - p.color[k]) / life;
    }
    return p;
}

void ParticleSystem::age(Particle& p, float dt) const {
    if (config_.emitterMode == EmitterMode::Gravity) {
        const float distance = p.offset.length();
        // A particle exactly on its origin has no outward direction; zero avoids a division by
        // zero and leaves only gravity acting.
        const Vec2 outward = distance > 0.0f ? p.offset / distance : Vec2{};
        // Outward turned by a quarter: (1, 0) becomes (0, 1).
        const Vec2 around{-outward.y, outward.x};
        const Vec2 acceleration = outward * p.radialAcceleration + around * p.tangentialAcceleration +
                                  Vec2{config_.gravityX, config_.gravityY};
        // Velocity changes first and the move uses the new value; swapping the two lines would
        // alter every path.
        p.velocity += acceleration * dt;
        p.offset += p.velocity * dt;
    } else {
        p.angle += p.angularSpeed * dt;
        p.radius += p.radiusPerSecond * dt;
        p.offset = Vec2{std::cos(p.angle), std::sin(p.angle)} * p.radius;
    }
    p.size = std::max(0.0f, p.size + p.sizePerSecond * dt);
    p.spin += p.spinPerSecond * dt;
    for (int k = 0; k < 4; ++k) p.color[k] += p.colorPerSecond[k] * dt;
}

void ParticleSystem::draw(Renderer& renderer, const DrawContext& context) {
    if (particles_.empty()) return;
    // Free particles are kept in world space: carry them back through the emitter's transform
    // so that a moved emitter leaves them where they were.
    const AffineTransform toScreen = storesInWorld() ? context.world * worldToNodeTransform() : context.world;
    Texture* texture = texture_ ? texture_.get() : renderer.whiteTexture();
    const BlendMode blend = config_.blendAdditive ? BlendMode::Additive : BlendMode::Normal;
    for (const Particle& p : particles_) {
        const Color4B color{toByte(p.color[0], context.color.r), toByte(p.color[1], context.color.g),
                            toByte(p.color[2], context.color.b), toByte(p.color[3], context.opacity)};
        const Vec2 centre = p.origin + p.offset;
        const float half = p.size * 0.5f;
        // Spin is clockwise, like a node's rotation.
        const float cosine = std::cos(-p.spin * kRadiansPerDegree) * half;
        const float sine = std::sin(-p.spin * kRadiansPerDegree) * half;
        // x and y are only signs, -1 or 1, because cosine and sine already contain half the size.
        // v runs against y, so the lower corners take v = 1.
        const auto corner = [&](float x, float y, float u, float v) {
            const Vec2 at = toScreen.apply(centre + Vec2{x * cosine - y * sine, x * sine + y * cosine});
            return Vertex{at.x, at.y, u, v, color};
        };
        renderer.submit(context.globalZ, texture, blend, getShaderProgram(),
                        Quad{corner(-1, -1, 0, 1), corner(1, -1, 1, 1), corner(-1, 1, 0, 0), corner(1, 1, 1, 0)});
    }
}

}  // namespace eng
