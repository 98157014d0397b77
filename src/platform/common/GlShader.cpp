/*
 * Builds the GL programs and textures that the painter and the glyph atlas draw with. The programs
 * share one vertex shader and differ only in the fragment body for their kind. `Use` makes a
 * program current and sets its uniforms, while the caller supplies the vertex arrays and binds the
 * texture.
 */
#include "platform/common/GlShader.h"

#include <array>
#include <stdexcept>
#include <string>

#include <GLES2/gl2.h>

#include "platform/common/GlyphAtlas.h"

namespace kabbit::platform {
namespace {

// Positions are screen pixels from the top left. On an 800 by 600 screen `pixelSize` is (2/800,
// -2/600), which takes (0, 0) to (-1, 1) and (800, 600) to (1, -1).
constexpr const char* VERTEX_SOURCE = R"(
attribute vec2 position;
attribute vec2 texCoord;
attribute vec4 color;
uniform vec2 pixelSize;
varying vec2 uv;
varying vec4 tint;
void main() {
    uv = texCoord;
    tint = color;
    gl_Position = vec4(position * pixelSize + vec2(-1.0, 1.0), 0.0, 1.0);
})";

// High precision is optional in ES 2 fragment shaders. Text wants it, since its coordinates run up
// to the atlas size and still need their fractions.
constexpr const char* FRAGMENT_PRELUDE = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec2 uv;
varying vec4 tint;
)";

// Here `uv` counts atlas pixels. Squeezing the linear filter's ramp into the one screen pixel that straddles a seam
// keeps glyphs crisp, and their strokes equally heavy, at any scale.
constexpr const char* TEXT_SOURCE = R"(
uniform float textScale;
void main() {
    vec2 seam = floor(uv + 0.5);
    vec2 spot = seam + clamp((uv - seam) * textScale, -0.5, 0.5);
    gl_FragColor = vec4(tint.rgb, tint.a * texture2D(picture, spot / ATLAS_SIZE).a);
})";

std::string FragmentBody(GlShader::Kind kind) {
    if (kind == GlShader::Kind::Flat) return "void main() { gl_FragColor = tint; }";
    if (kind == GlShader::Kind::Textured) return "void main() { gl_FragColor = tint * texture2D(picture, uv); }";
    // GLSL ES doesn't convert integers to floats, hence the added ".0".
    return "const float ATLAS_SIZE = " + std::to_string(GlyphAtlas::SIZE) + ".0;" + TEXT_SOURCE;
}

// A compile error isn't checked here: it makes linking fail, and `Link` throws then.
void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only flags the shader, which lives on while it is attached to the program.
    glDeleteShader(shader);
}

GLuint Link(GlShader::Kind kind) {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, VERTEX_SOURCE);
    Attach(program, GL_FRAGMENT_SHADER, FRAGMENT_PRELUDE + FragmentBody(kind));
    // Locations take effect at the next link, so they are bound before it. Being equal in every
    // program, they let the painter enable the arrays just once.
    glBindAttribLocation(program, GlShader::POSITION, "position");
    glBindAttribLocation(program, GlShader::TEX_COORD, "texCoord");
    glBindAttribLocation(program, GlShader::COLOR, "color");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 512> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("cannot build a shader: ") + log.data());
    }
    return program;
}

}  // namespace

// Flat and textured programs have no `textScale`. Its location is then -1, which `glUniform1f`
// ignores.
GlShader::GlShader(Kind kind)
    : program_(Link(kind)),
      pixelSize_(glGetUniformLocation(program_, "pixelSize")),
      textScale_(glGetUniformLocation(program_, "textScale")) {}

void GlShader::Use(int screenWidth, int screenHeight, float textScale) const {
    glUseProgram(program_);
    glUniform2f(pixelSize_, 2.0f / screenWidth, -2.0f / screenHeight);
    glUniform1f(textScale_, textScale);
}

unsigned CreateGlTexture(unsigned format, int width, int height, const void* pixels, int filter) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // ES 2 samples textures whose sides aren't powers of two only when they are clamped and use no
    // mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    return texture;
}

}  // namespace kabbit::platform
