// Owning wrappers of the few OpenGL ES objects that the renderer uses. Everything in this folder is private to the
// platform and needs a current context.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>

#include "platform/render/bitmap.h"

namespace tolvo::gl {

// The name of a GL object, deleted with this.
class Name {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    explicit Name(Kind objectKind);
    ~Name();
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;
    operator unsigned() const { return id; }

private:
    Kind kind;
    unsigned id = 0;
};

class Texture {
public:
    enum class Use { Flat, Tiled, Shadow };

    Texture(glm::ivec2 textureSize, Use textureUse);
    // The bitmap's top row goes to row `corner.y`.
    void Upload(const Bitmap& bitmap, glm::ivec2 corner = {});
    void Bind(int unit = 0) const;

    const Name name{Name::Kind::Texture};
    const glm::ivec2 size;
    const Use use;
};

// Somewhere to draw: a plain picture, and a multisampled buffer with depth that resolves into it.
class Target {
public:
    explicit Target(glm::ivec2 size);

    void DrawSmooth();
    // Resolves first if the smooth buffer was being drawn to.
    void DrawFlat();
    bool IsSmooth() const { return smoothInUse; }
    void Rebind() const;
    Bitmap Read();

    Texture picture;

private:
    struct Smooth;

    Name flat{Name::Kind::Framebuffer};
    std::shared_ptr<Smooth> smooth;
    bool smoothInUse = false;
};

class Program {
public:
    // Compiles assets/shaders/STEM.vert and STEM.frag. `defines` goes ahead of both, and the asset `snippet`, if any,
    // after the second.
    Program(const std::string& stem, const std::string& defines, const std::string& snippet);

    void Use() const;
    // These set a uniform of the program in use; one that it lacks is ignored.
    void Set(std::string_view uniform, int value);
    void Set(std::string_view uniform, float value);
    void Set(std::string_view uniform, Vec3 value);
    void Set(std::string_view uniform, Vec4 value) { Set(uniform, std::span<const Vec4>(&value, 1)); }
    void Set(std::string_view uniform, std::span<const Vec4> values);
    void Set(std::string_view uniform, const Mat4& value);

private:
    int Locate(std::string_view uniform);

    Name name{Name::Kind::Program};
    std::map<std::string, int, std::less<>> locations;
};

// Compiles each variant when it is first wanted.
class Programs {
public:
    Program& Use(const std::string& stem, const std::string& defines = "", const std::string& snippet = "");

private:
    std::map<std::string, Program> compiled;
};

inline Vec4 ToVec4(Color color) {
    return {color.r, color.g, color.b, color.a};
}

}  // namespace tolvo::gl
