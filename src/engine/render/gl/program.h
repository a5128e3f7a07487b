#pragma once

#include "engine/core/color.h"
#include "engine/render/gl/objects.h"

#include <map>
#include <span>
#include <string_view>

namespace engine::gl {

enum class Shader { Surface, Flat, Sky, Finish, Tint };

/// Each is a macro in the shaders, so that a pixel pays only for what it uses.
struct Features {
    bool textured = false;
    bool cutout = false;
    bool lightmapped = false;
    int lights = 0;
    bool fogged = false;
    bool clouds = false;
    bool stars = false;
    bool graded = false;

    auto operator<=>(const Features&) const = default;
};

/// As the samplers of the shaders are named.
enum class Unit { Picture, Lightmap };

inline Vec3 rgbOf(Color color) {
    return {color.r, color.g, color.b};
}

/// One variant of a shader. Its setters act while it is in use, and ignore uniforms that it does not have.
class Program {
public:
    /// Throws with the compiler's message.
    Program(Shader shader, Features features);
    Program(const Program&) = delete;
    ~Program();

    void use() const { glUseProgram(name_); }

    // A uniform's name must be a literal.
    void set(const char* name, float value) { glUniform1f(find(name), value); }
    void set(const char* name, Vec2 value) { glUniform2fv(find(name), 1, &value.x); }
    void set(const char* name, Vec3 value) { glUniform3fv(find(name), 1, &value.x); }
    void set(const char* name, Vec4 value) { glUniform4fv(find(name), 1, &value.x); }
    void set(const char* name, const glm::mat3& value);
    void set(const char* name, const Mat4& value);
    void set(const char* name, std::span<const Vec3> values);
    void set(const char* name, std::span<const Vec4> values);

private:
    GLint find(const char* name);

    GLuint name_;
    std::map<const char*, GLint> locations_;
};

} // namespace engine::gl
