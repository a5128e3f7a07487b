/*
 * Builds shader variants from embedded source files and sets their uniforms. A recipe names the
 * files of each stage, the features become macros in front of them, and both stages are compiled
 * and linked in the constructor. Compile errors are not checked on their own: their messages are
 * gathered and reported if linking fails. Uniform locations are looked up on first use and kept.
 */
#include "engine/render/gl/program.h"

#include <fmt/core.h>

#include <stdexcept>
#include <vector>

namespace engine {
std::map<std::string_view, std::string_view> shaderFiles();
}

namespace engine::gl {
namespace {

using Files = std::vector<std::string_view>;

struct Recipe {
    // Files are joined in this order, so shared code comes before the code that calls it. The last
    // fragment file names the program in errors.
    Files vertex, fragment;
};

Recipe recipeOf(Shader shader) {
    switch (shader) {
    case Shader::Surface: return {{"surface.vert"}, {"fog.glsl", "surface.frag"}};
    case Shader::Flat: return {{"flat.vert"}, {"fog.glsl", "flat.frag"}};
    case Shader::Sky: return {{"cover.vert"}, {"grain.glsl", "sky.frag"}};
    case Shader::Finish: return {{"cover.vert"}, {"grain.glsl", "finish.frag"}};
    case Shader::Tint: return {{"cover.vert"}, {"tint.frag"}};
    }
    throw std::logic_error("unknown shader");
}

// The version line must come first in the source. A macro is defined even when its feature is off,
// as 0, so shaders must test its value and not whether it exists. Three features on the list read
// as `#define LIGHTS 4` for a count and 1 or 0 for a flag.
std::string preamble(Features features) {
    const std::pair<const char*, int> macros[] = {
        {"TEXTURED", features.textured}, {"CUTOUT", features.cutout}, {"LIGHTMAPPED", features.lightmapped},
        {"LIGHTS", features.lights},     {"FOGGED", features.fogged}, {"CLOUDS", features.clouds},
        {"STARS", features.stars},       {"GRADED", features.graded},
    };
    std::string text = "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                       "precision highp sampler2D;\n";
    for (const auto& [name, value] : macros) text += fmt::format("#define {} {}\n", name, value);
    return text;
}

/// Returns what the compiler had to say.
std::string attach(GLuint program, GLenum stage, std::string source, const Files& files) {
    const auto embedded = shaderFiles();
    // Throws if a file is not among the embedded ones.
    for (const std::string_view file : files) source += embedded.at(file);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    char message[1024] = "";
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    // Only marks the shader for deletion: it lives on while it is attached to the program.
    glDeleteShader(shader);
    return message;
}

} // namespace

Program::Program(Shader shader, Features features) : name_(glCreateProgram()) {
    const Recipe recipe = recipeOf(shader);
    std::string remarks = attach(name_, GL_VERTEX_SHADER, preamble(features), recipe.vertex);
    remarks += attach(name_, GL_FRAGMENT_SHADER, preamble(features), recipe.fragment);
    glLinkProgram(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (!linked) {
        char message[1024] = "";
        glGetProgramInfoLog(name_, sizeof message, nullptr, message);
        // The destructor does not run when a constructor throws, so the program is deleted here.
        glDeleteProgram(name_);
        throw std::runtime_error(
            fmt::format("cannot build {}: {}{}", recipe.fragment.back(), remarks, message));
    }
    // Uniforms are set on the program in use. The samplers keep their units from here on, so later
    // code only has to bind textures to those units.
    use();
    glUniform1i(find("picture"), int(Unit::Picture));
    glUniform1i(find("lightmap"), int(Unit::Lightmap));
}

Program::~Program() {
    glDeleteProgram(name_);
}

void Program::set(const char* name, const glm::mat3& value) {
    glUniformMatrix3fv(find(name), 1, GL_FALSE, &value[0].x);
}

void Program::set(const char* name, const Mat4& value) {
    glUniformMatrix4fv(find(name), 1, GL_FALSE, &value[0].x);
}

// The span must not be empty, because its first element is read.
void Program::set(const char* name, std::span<const Vec3> values) {
    glUniform3fv(find(name), GLsizei(values.size()), &values.front().x);
}

void Program::set(const char* name, std::span<const Vec4> values) {
    glUniform4fv(find(name), GLsizei(values.size()), &values.front().x);
}

GLint Program::find(const char* name) {
    // The key is the address of the name and not its text, so a reused buffer would find the wrong
    // entry. A missing uniform is kept as -1, which OpenGL ignores when it is set.
    const auto [entry, isNew] = locations_.try_emplace(name);
    if (isNew) entry->second = glGetUniformLocation(name_, name);
    return entry->second;
}

} // namespace engine::gl
