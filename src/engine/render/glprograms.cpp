/*
 * Makes the shader programs that batches are drawn with, all from one pair of sources that defines
 * cut down to what a state needs. Asking to use a state looks its program up by a short key, links
 * it the first time, then makes it current and sets its uniforms. The picture is read from texture
 * unit 0 and the masks from unit 1 upwards. The GL context must be current throughout, in the
 * destructor too.
 */
#include "engine/render/glprograms.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>

namespace frostfin {
namespace {

constexpr char kVertexShader[] = R"(
attribute vec2 position;
attribute vec3 uv;
attribute vec4 color;
uniform vec3 toClip[2];
varying vec3 vUv;
varying vec4 vColor;
#if MASKS > 0
uniform vec3 toMask[2 * MASKS];
varying vec2 vMask[MASKS];
#endif

void main() {
    vec3 point = vec3(position, 1.0);
    gl_Position = vec4(dot(toClip[0], point), dot(toClip[1], point), 0.0, 1.0);
    vUv = uv;
    vColor = color;
#if MASKS > 0
    for (int i = 0; i < MASKS; ++i) vMask[i] = vec2(dot(toMask[2 * i], point), dot(toMask[2 * i + 1], point));
#endif
})";

// Without a texture, the third coordinate acts as a radius with a soft edge: at radius 5, a
// distance of 4.5 gives half cover and 5 none. A mask shows by its green component and hides
// everything outside its own square. Colours are premultiplied, so the filters clamp to the alpha.
constexpr char kFragmentShader[] = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
uniform float intensity;
varying vec3 vUv;
varying vec4 vColor;
#if MASKS > 0
uniform sampler2D masks[MASKS];
varying vec2 vMask[MASKS];

float shown(sampler2D mask, vec2 at) {
    vec2 inside = step(abs(at - 0.5), vec2(0.5));
    return texture2D(mask, at).g * inside.x * inside.y;
}
#endif

void main() {
#if REDUCED
    // One level is read, as two cost twice the time; the finer one in doubt, as the other looks soft.
    vec4 color = texture2D(picture, vUv.xy, -0.35);
#elif TEXTURED
    vec4 color = texture2D(picture, vUv.xy);
#else
    vec4 color = vec4(clamp(vUv.z - length(vUv.xy), 0.0, 1.0));
#endif
#if BRIGHTNESS
    color.rgb = clamp(color.rgb + intensity * color.a, 0.0, color.a);
#elif SATURATION
    color.rgb = clamp(mix(vec3(dot(color.rgb, vec3(0.2126, 0.7152, 0.0722))), color.rgb, intensity), 0.0, color.a);
#endif
    gl_FragColor = color * vColor APPLY_MASKS;
})";

/// What tells one program from another, short enough to need no allocation.
std::string featuresOf(const DrawState& state) {
    // Must tell apart whatever the defines depend on, or a state would get another's program.
    // Intensity is left out, being a uniform, so a changing filter links nothing new.
    return {state.sampling.texture != nullptr, state.sampling.isReduced, static_cast<char>(state.filter.kind),
            static_cast<char>(state.masks.size())};
}

// Two masks append " * shown(masks[0], vMask[0]) * shown(masks[1], vMask[1])" to the final colour;
// none append nothing.
std::string definesFor(const DrawState& state) {
    std::string masks;
    for (std::size_t i = 0; i < state.masks.size(); ++i) masks += fmt::format(" * shown(masks[{0}], vMask[{0}])", i);
    return fmt::format(
        "#define TEXTURED {:d}\n#define REDUCED {:d}\n#define BRIGHTNESS {:d}\n#define SATURATION {:d}\n"
        "#define MASKS {}\n#define APPLY_MASKS {}\n",
        state.sampling.texture != nullptr, state.sampling.isReduced, state.filter.kind == Filter::Kind::brightness,
        state.filter.kind == Filter::Kind::saturation, state.masks.size(), masks);
}

// A failed compilation is not noticed here but when the program fails to link.
void attachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // it lasts as long as the program
}

void throwUnlessLinked(GLuint program) {
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked) return;
    char reason[512] = "";
    glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
    glDeleteProgram(program);
    throw std::runtime_error(fmt::format("the graphics driver rejected a shader: {}", reason));
}

// Two rows of three, each multiplied with (x, y, 1) in the shader: x becomes a * x + c * y + tx.
void appendRows(std::vector<GLfloat>& rows, const Transform& t) {
    for (const double value : {t.a, t.c, t.tx, t.b, t.d, t.ty}) rows.push_back(static_cast<GLfloat>(value));
}

}  // namespace

GlPrograms::~GlPrograms() {
    glUseProgram(0);
    for (const auto& [features, program] : pByFeatures) glDeleteProgram(program.name);
}

GlPrograms::Program GlPrograms::link(const DrawState& state) {
    const GLuint name = glCreateProgram();
    attachShader(name, GL_VERTEX_SHADER, definesFor(state) + kVertexShader);
    attachShader(name, GL_FRAGMENT_SHADER, definesFor(state) + kFragmentShader);
    // Locations take effect only at linking, so they are bound before it. Being the same in each
    // program, they let vertex arrays stay as they are when programs change.
    glBindAttribLocation(name, kPosition, "position");
    glBindAttribLocation(name, kUv, "uv");
    glBindAttribLocation(name, kColor, "color");
    glLinkProgram(name);
    throwUnlessLinked(name);

    glUseProgram(name);
    // Samplers belong to the program and keep their values, so once is enough. The picture's own
    // stays at its initial 0.
    for (GLint i = 0; i < std::ssize(state.masks); ++i)
        glUniform1i(glGetUniformLocation(name, fmt::format("masks[{}]", i).c_str()), i + 1);
    // A uniform that the defines left out has location -1, which GL silently ignores, so all of
    // them can be set without asking.
    return {name, glGetUniformLocation(name, "toClip"), glGetUniformLocation(name, "intensity"),
            glGetUniformLocation(name, "toMask")};
}

void GlPrograms::use(const DrawState& state, const Transform& pixelsToClip) {
    const std::string features = featuresOf(state);
    // Linking comes first, so if it throws, no entry is left behind.
    if (!pByFeatures.contains(features)) pByFeatures.emplace(features, link(state));
    const Program& program = pByFeatures.at(features);

    std::vector<GLfloat> rows;
    appendRows(rows, pixelsToClip);
    for (const MaskLayer& mask : state.masks) appendRows(rows, mask.pixelsToUv);

    glUseProgram(program.name);
    glUniform3fv(program.toClip, 2, rows.data());
    // The first six numbers are the clip transform; each mask adds six more.
    glUniform3fv(program.toMask, static_cast<GLsizei>(2 * state.masks.size()), rows.data() + 6);
    glUniform1f(program.intensity, static_cast<GLfloat>(state.filter.intensity));
}

}  // namespace frostfin
