// A GLSL ES program from vertex and fragment sources, with uniforms set by name.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

namespace eng {

class ShaderProgram {
public:
    // The standard program's vertex shader: attributes a_position (design points), a_texCoord,
    // a_color; uniform u_projection; varyings v_texCoord and v_color. Fragment shaders that
    // pair with it sample u_texture.
    static const char* const kPositionTextureColorVertex;
    static const char* const kPositionTextureColorFragment;

    // Every program binds its attributes to these locations, so vertex layouts fit them all.
    static constexpr unsigned kPositionAttribute = 0;
    static constexpr unsigned kTexCoordAttribute = 1;
    static constexpr unsigned kColorAttribute = 2;

    // Compiles at the first draw (a GL context is needed then, not now).
    static std::shared_ptr<ShaderProgram> create(std::string vertexSource, std::string fragmentSource);
    ~ShaderProgram();

    void setUniform(const std::string& name, float x);
    void setUniform(const std::string& name, float x, float y);
    void setUniform(const std::string& name, float x, float y, float z);
    void setUniform(const std::string& name, float x, float y, float z, float w);
    // For tests and tools: the value set, or nothing.
    const std::array<float, 4>* uniform(const std::string& name) const;

    // Compiles and links on first use; 0 (with a log line) when that fails.
    unsigned glName();
    // Applies the uniforms set by name; the program must be in use.
    void applyUniforms();

    // Locations of the uniforms the renderer sets (-1 when the program has none); valid once
    // glName() succeeded.
    int projectionLocation() const { return projectionLocation_; }
    int textureLocation() const { return textureLocation_; }

private:
    ShaderProgram() = default;
    struct Value {
        std::array<float, 4> v{};
        int count = 0;
        int location = kUnresolved;
    };
    static constexpr int kUnresolved = -2;

    void set(const std::string& name, int count, std::array<float, 4> v);
    bool build();

    std::string vertexSource_;
    std::string fragmentSource_;
    std::map<std::string, Value> uniforms_;
    unsigned glName_ = 0;
    bool failed_ = false;
    int projectionLocation_ = -1;
    int textureLocation_ = -1;
};

}  // namespace eng
