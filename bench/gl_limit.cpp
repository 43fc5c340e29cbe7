// The limit for the bunnymark: the same bunnies moved and drawn with raw GL ES 2 in one draw
// call, then one pixel read back so the frame is really finished. Only the shader sources come
// from the engine, so both draw with the same shaders.
#include "Bunnies.hpp"
#include "engine/render/ShaderProgram.hpp"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <cstddef>

namespace {

// One corner of a quad. The attribute pointers below take their offsets and stride from this
// struct, so the types there must change with the fields here.
struct Vertex {
    float x, y, u, v;
    eng::Color4B color;
};

GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

GLuint linkProgram() {
    const GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, eng::ShaderProgram::kPositionTextureColorVertex));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER, eng::ShaderProgram::kPositionTextureColorFragment));
    // Attribute locations take effect at linking, so they are bound before it. The numbers 0, 1
    // and 2 are used again for the attribute pointers.
    glBindAttribLocation(program, 0, "a_position");
    glBindAttribLocation(program, 1, "a_texCoord");
    glBindAttribLocation(program, 2, "a_color");
    glLinkProgram(program);
    return program;
}

// Needs a current GL context, as it makes all its objects itself and deletes the buffers, the
// texture and the program at the end.
void BM_GlLimit(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<bunnies::Bunny> bunnies = bunnies::scatter(count);

    const GLuint program = linkProgram();
    glUseProgram(program);
    // Screen points to clip space.
    const float projection[16] = {2.0f / bunnies::kScreenWidth, 0, 0, 0, 0, 2.0f / bunnies::kScreenHeight, 0, 0,
                                  0, 0, -1, 0, -1, -1, 0, 1};
    // The matrix is given column by column, and ES 2 requires GL_FALSE for the transpose flag. At
    // x = 960 it gives 960 × 2 / 960 - 1 = 1, the right edge; x = 0 gives -1.
    glUniformMatrix4fv(glGetUniformLocation(program, "u_projection"), 1, GL_FALSE, projection);
    glUniform1i(glGetUniformLocation(program, "u_texture"), 0);

    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter needs mipmaps, and none are uploaded, so without this line the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const std::vector<unsigned char> picture = bunnies::picture();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bunnies::kSide, bunnies::kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.data());

    std::vector<GLushort> indices;
    for (int i = 0; i < count; ++i) {
        // Indices are 16 bits wide, which limits one draw call to 16,384 bunnies. With 10,000 the
        // last index is 39,999. Bunny 1 gets 4, 5, 6 and 6, 5, 7.
        const auto first = static_cast<GLushort>(i * 4);
        indices.insert(indices.end(), {first, GLushort(first + 1), GLushort(first + 2), GLushort(first + 2),
                                       GLushort(first + 1), GLushort(first + 3)});
    }
    GLuint buffers[2] = {};
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    // Has to be bound before the attribute pointers are set, since they remember the buffer bound
    // at that moment. It stays bound for the uploads in the loop.
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    for (GLuint attribute : {0u, 1u, 2u}) glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    // GL_TRUE scales the bytes to the range 0 to 1, so the tint's alpha of 220 becomes about 0.86.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, bunnies::kScreenWidth, bunnies::kScreenHeight);
    glClearColor(0, 0, 0, 1);

    std::vector<Vertex> vertices(static_cast<std::size_t>(count) * 4);
    unsigned char pixel[4];
    for (auto _ : state) {
        constexpr float half = bunnies::kSide / 2.0f;
        for (int i = 0; i < count; ++i) {
            bunnies::Bunny& b = bunnies[i];
            bunnies::step(b);
            Vertex* quad = &vertices[static_cast<std::size_t>(i) * 4];
            // The lower corners take v = 1 and the upper ones v = 0, so the first row of the
            // picture is drawn at the top.
            quad[0] = {b.x - half, b.y - half, 0, 1, b.tint};
            quad[1] = {b.x + half, b.y - half, 1, 1, b.tint};
            quad[2] = {b.x - half, b.y + half, 0, 0, b.tint};
            quad[3] = {b.x + half, b.y + half, 1, 0, b.tint};
        }
        glClear(GL_COLOR_BUFFER_BIT);
        // Replacing the whole store each frame lets the driver hand out fresh memory instead of
        // waiting for the previous draw.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                     GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, count * 6, GL_UNSIGNED_SHORT, nullptr);
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        benchmark::DoNotOptimize(pixel);
    }

    glDeleteBuffers(2, buffers);
    glDeleteTextures(1, &texture);
    glDeleteProgram(program);
}

// Wall time is used because time spent waiting for the GPU would not show up as CPU time.
BENCHMARK(BM_GlLimit)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
