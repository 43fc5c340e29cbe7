/*
 * Builds GL programs from source text and keeps the uniform values to be set on them. create and
 * setUniform only store, so they need no context; the first glName() compiles and links through
 * build. The renderer then puts the program in use and calls applyUniforms, which looks up each
 * uniform's location once and sends its value.
 */
#include "engine/render/ShaderProgram.hpp"

#include "engine/base/Log.hpp"

#include <GLES2/gl2.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <vector>

namespace eng {
namespace {

constexpr const char* kTag = "shader";

// Shaders and programs have separate GL calls for the same job, so the caller passes the matching
// pair. GL reports a length of 0 when there is no log; one zeroed byte is still allocated, so the
// result is then an empty string.
template <class GetLength, class GetLog>
std::string infoLog(GLuint object, GetLength getLength, GetLog getLog) {
    GLint length = 0;
    getLength(object, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)));
    getLog(object, static_cast<GLsizei>(text.size()), nullptr, text.data());
    return text.data();
}

// 0 (with a log line) when the source does not compile.
GLuint compile(GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // The caller owns the shader returned and must delete it.
    if (compiled) return shader;
    logf(kTag, "%s shader does not compile: %s", kind == GL_VERTEX_SHADER ? "vertex" : "fragment",
         infoLog(shader, glGetShaderiv, glGetShaderInfoLog).c_str());
    glDeleteShader(shader);
    return 0;
}

}  // namespace

// The z of 0 and w of 1 let the projection's translation column take effect.
const char* const ShaderProgram::kPositionTextureColorVertex = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_projection;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    v_texCoord = a_texCoord;
    v_color = a_color;
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
}
)";

// A white vertex colour leaves the picture unchanged. GLSL ES gives fragment shaders no default
// float precision, so the precision line is required.
const char* const ShaderProgram::kPositionTextureColorFragment = R"(
precision mediump float;
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

std::shared_ptr<ShaderProgram> ShaderProgram::create(std::string vertexSource, std::string fragmentSource) {
    // The constructor is private, which rules out std::make_shared.
    std::shared_ptr<ShaderProgram> program(new ShaderProgram);
    program->vertexSource_ = std::move(vertexSource);
    program->fragmentSource_ = std::move(fragmentSource);
    return program;
}

ShaderProgram::~ShaderProgram() {
    if (glName_ != 0 && SDL_GL_GetCurrentContext()) glDeleteProgram(glName_);
}

void ShaderProgram::set(const std::string& name, int count, std::array<float, 4> v) {
    // A new name starts with an unresolved location; setting it again replaces the value and keeps
    // the location already found.
    Value& value = uniforms_[name];
    value.v = v;
    value.count = count;
}

// Unused components are filled with zeros; the count tells applyUniforms which GL call to make.
void ShaderProgram::setUniform(const std::string& name, float x) { set(name, 1, {x, 0, 0, 0}); }
void ShaderProgram::setUniform(const std::string& name, float x, float y) { set(name, 2, {x, y, 0, 0}); }
void ShaderProgram::setUniform(const std::string& name, float x, float y, float z) { set(name, 3, {x, y, z, 0}); }
void ShaderProgram::setUniform(const std::string& name, float x, float y, float z, float w) {
    set(name, 4, {x, y, z, w});
}

const std::array<float, 4>* ShaderProgram::uniform(const std::string& name) const {
    const auto found = uniforms_.find(name);
    // The pointer leads into the map, so later setUniform calls for that name change what it
    // shows.
    return found == uniforms_.end() ? nullptr : &found->second.v;
}

unsigned ShaderProgram::glName() {
    // A failed build is remembered, so broken source is compiled and logged once, not in every
    // frame.
    if (glName_ == 0 && !failed_) failed_ = !build();
    return glName_;
}

bool ShaderProgram::build() {
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource_);
    // The fragment shader is compiled only if the vertex shader did, so a failure here leaves at
    // most the vertex shader to delete.
    const GLuint fragment = vertex ? compile(GL_FRAGMENT_SHADER, fragmentSource_) : 0;
    if (!fragment) {
        if (vertex) glDeleteShader(vertex);
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Attribute locations take effect at linking, so they must be bound before glLinkProgram.
    glBindAttribLocation(program, kPositionAttribute, "a_position");
    glBindAttribLocation(program, kTexCoordAttribute, "a_texCoord");
    glBindAttribLocation(program, kColorAttribute, "a_color");
    glLinkProgram(program);
    // The program keeps what it needs; the shaders go once it is linked.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        logf(kTag, "program does not link: %s", infoLog(program, glGetProgramiv, glGetProgramInfoLog).c_str());
        glDeleteProgram(program);
        return false;
    }
    // Set only after a successful link, so a name other than 0 means the program can be used.
    glName_ = program;
    projectionLocation_ = glGetUniformLocation(program, "u_projection");
    textureLocation_ = glGetUniformLocation(program, "u_texture");
    return true;
}

void ShaderProgram::applyUniforms() {
    for (auto& [name, value] : uniforms_) {
        // A uniform the program lacks gives -1, which differs from kUnresolved and so is not
        // looked up again; GL ignores values sent to -1.
        if (value.location == kUnresolved) value.location = glGetUniformLocation(glName_, name.c_str());
        const float* v = value.v.data();
        // The count must match the type in the shader: three values for a vec4 make GL raise an
        // error and leave the uniform as it was.
        switch (value.count) {
            case 1: glUniform1f(value.location, v[0]); break;
            case 2: glUniform2f(value.location, v[0], v[1]); break;
            case 3: glUniform3f(value.location, v[0], v[1], v[2]); break;
            case 4: glUniform4f(value.location, v[0], v[1], v[2], v[3]); break;
        }
    }
}

}  // namespace eng
