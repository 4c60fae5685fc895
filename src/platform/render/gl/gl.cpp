/*
 * Wraps the card's objects in types that free them, and builds textures, targets and shader
 * programs on top. A Target draws either straight into its picture or into multisampled buffers
 * that are resolved into it when drawing turns flat. Programs builds a program at its first use
 * and makes it current, which has to happen before Program::Set, since uniforms go to the current
 * program. Creating, using and destroying these objects needs a current GL context.
 */
#include "platform/render/gl/gl.h"

#include <GLES3/gl3.h>

#include "platform/services/log.h"
#include "platform/storage/assets.h"

namespace tolvo::gl {
namespace {

constexpr int kSamples = 4;

void Attach(unsigned program, GLenum stage, const std::string& source, const std::string& what) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    GLint compiled = 0;
    char log[1024] = "";
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    // While attached, the shader is only marked for deletion and goes with its program. Done
    // before the check, so a failed compile leaves no extra reference behind.
    glDeleteShader(shader);
    if (!compiled) Fail("malformed shader {}: {}", what, log);
}

// Attaches to whichever framebuffer is bound. Color and depth must agree in the number of samples,
// or the framebuffer is incomplete.
void AttachSamples(const Name& buffer, GLenum format, GLenum attachment, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

// The scissor would cut the copy short, so it goes off. Both rectangles are equal because a
// multisampled source cannot be scaled. Only color is copied, and the two bindings differ
// afterwards, so the caller has to bind again.
void Blit(unsigned from, unsigned to, glm::ivec2 size) {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Each pixel is the mean of the two by two below it; a side of one pixel stays one pixel.
Bitmap NextMipmapLevel(const Bitmap& level) {
    Bitmap next(std::max(1, level.width / 2), std::max(1, level.height / 2));
    // Byte offsets to the neighbours, or 0 where there is none, which counts the same pixel twice.
    // An odd side drops its last row or column: a width of 5 becomes 2, made from the first four
    // columns.
    const int right = level.width > 1 ? 4 : 0;
    const std::size_t down = level.height > 1 ? std::size_t{4} * level.width : 0;
    std::uint8_t* to = next.rgba.data();
    for (int y = 0; y < next.height; ++y) {
        const std::uint8_t* row = level.rgba.data() + std::size_t{4} * level.width * (2 * y);
        for (int x = 0; x < next.width; ++x, to += 4) {
            const std::uint8_t* from = row + std::size_t{8} * x;
            for (int channel = 0; channel < 4; ++channel) {
                const int sum =
                    from[channel] + from[right + channel] + from[down + channel] + from[down + right + channel];
                // Adding 2 rounds to nearest: 0, 0, 1 and 1 sum to 2 and give 1. Four times 255
                // still gives 255.
                to[channel] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return next;
}

}  // namespace

Name::Name(Kind objectKind) : kind(objectKind) {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &id); break;
        case Kind::VertexArray: glGenVertexArrays(1, &id); break;
        case Kind::Texture: glGenTextures(1, &id); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &id); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &id); break;
        case Kind::Program: id = glCreateProgram(); break;
    }
}

Name::~Name() {
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &id); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
        case Kind::Texture: glDeleteTextures(1, &id); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
        case Kind::Program: glDeleteProgram(id); break;
    }
}

Texture::Texture(glm::ivec2 textureSize, Use textureUse) : size(textureSize), use(textureUse) {
    const bool tiled = use == Use::Tiled;
    // One level for each halving down to a single pixel: 256 by 64 has bit width 9, for the sides
    // 256 to 1. Upload fills exactly as many.
    const int levels = tiled ? std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))) : 1;
    Bind();
    // This storage cannot be resized, so a texture of another size has to be a new one.
    glTexStorage2D(GL_TEXTURE_2D, levels, use == Use::Shadow ? GL_DEPTH_COMPONENT16 : GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, tiled ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, tiled ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    // Sampling then returns the outcome of a depth comparison instead of the depth. Linear
    // filtering of a depth texture is allowed only in this mode.
    if (use == Use::Shadow) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

// `corner` applies to the first level alone. The smaller levels of a tiled texture go in at (0,
// 0), so such a texture has to be given its whole bitmap at once.
void Texture::Upload(const Bitmap& bitmap, glm::ivec2 corner) {
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.rgba.data());
    if (use != Use::Tiled) return;
    // Made here rather than by the driver, which would first compile a shader for it: a software one takes longer
    // over that than over the whole of the first picture.
    Bitmap level = bitmap;
    // Runs until both sides are 1: a bitmap of 4 by 1 adds levels of 2 by 1 and 1 by 1.
    for (int index = 1; level.width > 1 || level.height > 1; ++index) {
        level = NextMipmapLevel(level);
        glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, level.width, level.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        level.rgba.data());
    }
}

// Leaves `unit` active, so later calls that change a texture act on this one.
void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name);
}

struct Target::Smooth {
    Name framebuffer{Name::Kind::Framebuffer};
    Name color{Name::Kind::Renderbuffer};
    Name depth{Name::Kind::Renderbuffer};
};

Target::Target(glm::ivec2 size) : picture(size, Texture::Use::Flat) {
    // Through the read binding, since a target can come into being in the middle of drawing to another.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, flat);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.name, 0);
}

// The buffers are made at the first call and kept. Nothing is copied from the flat picture into
// them, so what was drawn flat is missing from the samples; DrawCameras therefore puts the
// multisampled views first.
void Target::DrawSmooth() {
    if (!smooth) {
        smooth = std::make_shared<Smooth>();
        glBindFramebuffer(GL_FRAMEBUFFER, smooth->framebuffer);
        AttachSamples(smooth->color, GL_RGBA8, GL_COLOR_ATTACHMENT0, picture.size);
        AttachSamples(smooth->depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, picture.size);
    }
    smoothInUse = true;
    Rebind();
}

void Target::DrawFlat() {
    // Resolves only when samples were in use, so a second call in a row just binds.
    if (std::exchange(smoothInUse, false)) Blit(smooth->framebuffer, flat, picture.size);
    Rebind();
}

void Target::Rebind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, smoothInUse ? smooth->framebuffer : flat);
}

Bitmap Target::Read() {
    DrawFlat();
    Bitmap bitmap(picture.size.x, picture.size.y);
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.rgba.data());
    // GL delivers the bottom row first, while the bitmap has its top row first. Of 5 rows, 0 and 4
    // change places, then 1 and 3, and 2 stays.
    for (int y = 0; y < bitmap.height / 2; ++y)
        std::swap_ranges(bitmap.Pixel(0, y), bitmap.Pixel(0, y + 1), bitmap.Pixel(0, bitmap.height - 1 - y));
    return bitmap;
}

Program::Program(const std::string& stem, const std::string& defines, const std::string& snippet) {
    // The version has to be the very first line of a shader, so the defines follow it.
    const std::string head = "#version 300 es\nprecision highp float;\nprecision highp int;\n" + defines;
    Attach(name, GL_VERTEX_SHADER, head + Assets::Read("shaders/" + stem + ".vert"), stem);
    Attach(name, GL_FRAGMENT_SHADER,
           head + Assets::Read("shaders/" + stem + ".frag") +
               (snippet.empty() ? "" : "\n#line 1\n" + Assets::Read(snippet)),
           stem + " " + snippet);
    glLinkProgram(name);
    GLint linked = 0;
    char log[1024] = "";
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    glGetProgramInfoLog(name, sizeof log, nullptr, log);
    if (!linked) Fail("malformed shader {} {}: {}", stem, snippet, log);
}

void Program::Use() const {
    glUseProgram(name);
}

// A uniform that the program does not use gets -1, which is remembered like any other location. GL
// ignores writes to -1, so callers may set values that the defines have compiled out.
int Program::Locate(std::string_view uniform) {
    auto found = locations.find(uniform);
    if (found == locations.end())
        found = locations.emplace(uniform, glGetUniformLocation(name, std::string(uniform).c_str())).first;
    return found->second;
}

void Program::Set(std::string_view uniform, int value) {
    glUniform1i(Locate(uniform), value);
}

void Program::Set(std::string_view uniform, float value) {
    glUniform1f(Locate(uniform), value);
}

void Program::Set(std::string_view uniform, Vec3 value) {
    glUniform3fv(Locate(uniform), 1, &value.x);
}

void Program::Set(std::string_view uniform, std::span<const Vec4> values) {
    // An empty span has no first element to point to, so nothing is sent.
    if (!values.empty()) glUniform4fv(Locate(uniform), static_cast<GLsizei>(values.size()), &values[0].x);
}

void Program::Set(std::string_view uniform, const Mat4& value) {
    glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, &value[0].x);
}

Program& Programs::Use(const std::string& stem, const std::string& defines, const std::string& snippet) {
    // The arguments are used to build a program only when the key is new. If building throws, no
    // entry stays behind, and the next call tries again.
    Program& program = compiled.try_emplace(stem + defines + snippet, stem, defines, snippet).first->second;
    program.Use();
    return program;
}

}  // namespace tolvo::gl
