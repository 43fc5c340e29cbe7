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

private:
    ShaderProgram() = default;
    struct Value {
        std::array<float, 4> v{};
        int count = 0;
    };

    std::string vertexSource_;
    std::string fragmentSource_;
    std::map<std::string, Value> uniforms_;
    unsigned glName_ = 0;
    bool failed_ = false;
};

}  // namespace eng
