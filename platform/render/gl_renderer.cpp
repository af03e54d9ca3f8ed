// The OpenGL renderer: a sky, lit flat-shaded meshes in distance fog, trails and particle bursts,
// then the interface. Shaders keep to what OpenGL ES 3.0 also has, so the same code draws on
// phones. The frame is drawn into an off-screen picture (multisampled for smooth edges) that is
// copied to the window, so a screenshot can be read back at any time.

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <unordered_map>

#include <stb_image_write.h>

#include "platform/console/console.h"
#include "platform/render/gl_local.h"
#include "platform/ui/font.h"
#include "platform/ui/interface.h"
#include "platform/ui/ui_draw.h"

namespace fs {
namespace {

// Faces are flat, so the light is the same across a face: it is worked out per vertex, and a
// pixel only adds the fog of its own distance (cheap, which a software rasteriser needs).
const char* WorldVS = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 iModel0;  // per instance: the model matrix's columns
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec3 iNormal0;  // and the normal matrix's
layout(location = 8) in vec3 iNormal1;
layout(location = 9) in vec3 iNormal2;
uniform mat4 uViewProj;
uniform vec4 uColor;
uniform vec3 uEmissive;
uniform float uLit;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbSky;
uniform vec3 uAmbGround;
out vec3 vWorld;
out vec4 vColor;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 w = model * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vec3 n = normalize(mat3(iNormal0, iNormal1, iNormal2) * aNormal);
    vec3 base = aColor.rgb * uColor.rgb;
    float sun = max(dot(n, -uSunDir), 0.0);
    vec3 ambient = mix(uAmbGround, uAmbSky, n.y * 0.5 + 0.5);
    vec3 lit = base * (ambient + uSunColor * sun);
    vColor = vec4(mix(base, lit, uLit) + uEmissive, aColor.a * uColor.a);
    gl_Position = uViewProj * w;
}
)";

const char* WorldFS = R"(
in vec3 vWorld;
in vec4 vColor;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec3 uFog;  // start, end, on
out vec4 outColor;
void main() {
    float d = length(vWorld - uEye);
    float f = clamp((d - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
    f = f * (2.0 - f) * uFog.z;
    outColor = vec4(mix(vColor.rgb, uFogColor, f), vColor.a);
}
)";

// The sky is a grid over the screen whose colours are worked out at its corners: the gradient
// and the broad glow around the sun change slowly enough, and a software rasteriser shades the
// grid's pixels for almost nothing. The sun's disc and tight halo are a small glow drawn on top.
const char* SkyVS = R"(
layout(location = 0) in vec2 aNdc;
uniform mat4 uInvViewProj;
uniform vec3 uEye;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunDir;
uniform vec3 uGlow;
out vec3 vColor;
void main() {
    vec4 far = uInvViewProj * vec4(aNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uEye);
    float e = dir.y;
    vec3 c = e > 0.0 ? mix(uHorizon, uTop, sqrt(e)) : mix(uHorizon, uGround, clamp(-e * 6.0, 0.0, 1.0));
    float s = max(dot(dir, -uSunDir), 0.0);
    float s2 = s * s, s4 = s2 * s2, s8 = s4 * s4;
    c += uGlow * (s4 * 0.12 + s8 * 0.2);
    vColor = c;
    gl_Position = vec4(aNdc, 1.0, 1.0);
}
)";

const char* SkyFS = R"(
in vec3 vColor;
out vec4 outColor;
void main() {
    outColor = vec4(vColor, 1.0);
}
)";

const char* FxVS = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = aUV;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

const char* FxFS = R"(
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 outColor;
void main() {
    outColor = vColor * texture(uTex, vUV);
}
)";

const char* UiVS = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = aUV;
    vColor = aColor;
    gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

const char* UiFS = R"(
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTex;
uniform float uCoverage;  // 1: the texture's red channel is the letters' coverage
out vec4 outColor;
void main() {
    vec4 t = texture(uTex, vUV);
    outColor = uCoverage > 0.5 ? vec4(vColor.rgb, vColor.a * t.r) : vColor * t;
}
)";

struct Program {
    GLuint id = 0;
    std::unordered_map<std::string, GLint> locations;
    GLint operator[](const char* name) {
        auto it = locations.find(name);
        if (it != locations.end()) return it->second;
        return locations[name] = glGetUniformLocation(id, name);
    }
};

struct GpuMesh {
    std::weak_ptr<const Mesh> source;
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei count = 0;
};

struct GpuTexture {
    std::weak_ptr<const Sprite> source;
    GLuint id = 0;
};

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Color32 color;
};

/// One object's place, as the world shader reads it per instance.
struct Instance {
    Mat4 model;
    glm::mat3 normal;
};

struct FxVertex {
    Vec3 position;
    Vec2 uv;
    Color32 color;
};

Color32 Bytes(Color c) {
    auto b = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

class GlRenderer : public Renderer {
public:
    GlRenderer(Interface& ui, Console& console) : ui_(ui), console_(console) {}
    ~GlRenderer() override;
    bool Init(std::string& error);
    void Render(Engine& engine) override;
    bool SaveScreenshot(const std::string& path, std::string& error) override;
    bool ReadFrame(Picture& out, std::string& error) override;
    std::string description() const override { return description_; }
    /// False: nobody sees the window (offscreen), so the picture is not copied to it.
    void SetPresent(bool on) { present_ = on; }
    void SetSize(int w, int h) {
        width_ = std::max(1, w);
        height_ = std::max(1, h);
    }

private:
    bool Compile(Program& p, const char* vs, const char* fs, const char* name, std::string& error);
    void EnsureTargets(int samples);
    void DrawSky(const FrameView& v);
    void DrawSun(const FrameView& v);
    void DrawWorld(const FrameView& v, const std::vector<WorldDraw>& list);
    void DrawEffects(const FrameView& v);
    void DrawUi(const UiDrawList& list, size_t from, size_t to);
    GpuMesh& Upload(const MeshRef& mesh);
    GLuint Texture(const SpriteRef& sprite);
    void PurgeCaches();

    Interface& ui_;
    Console& console_;
    std::string description_;
    std::string header_;
    int width_ = 1280, height_ = 720;
    bool present_ = true;
    Program world_, sky_, fx_, ui2d_;
    GLuint emptyVao_ = 0;
    GLuint skyVao_ = 0, skyVbo_ = 0, skyEbo_ = 0;
    GLsizei skyCount_ = 0;
    static constexpr int SkyCols = 32, SkyRows = 18;
    GLuint instanceVbo_ = 0;
    std::vector<Instance> instances_;
    GLuint fxVao_ = 0, fxVbo_ = 0;
    GLuint uiVao_ = 0, uiVbo_ = 0, uiEbo_ = 0;
    GLuint white_ = 0, glyphs_ = 0;
    uint64_t glyphVersion_ = 0;
    // The picture: multisampled target (when samples > 0) resolved into a plain one.
    GLuint msFbo_ = 0, msColor_ = 0, msDepth_ = 0;
    GLuint fbo_ = 0, color_ = 0, depth_ = 0;
    int targetW_ = 0, targetH_ = 0, targetSamples_ = -1, maxSamples_ = 0;
    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    std::unordered_map<const Sprite*, GpuTexture> textures_;
    FrameView view_;
    UiDrawList uiList_;
    std::vector<FxVertex> fxVerts_;
    std::vector<ParticleBurst::Particle> particles_;
    KitSprites fxSprites_;
    int frames_ = 0;
};

GlRenderer::~GlRenderer() {
    for (auto& [k, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ebo);
    }
    for (auto& [k, t] : textures_) glDeleteTextures(1, &t.id);
    GLuint bufs[] = {fxVbo_, uiVbo_, uiEbo_, instanceVbo_, skyVbo_, skyEbo_};
    glDeleteBuffers(6, bufs);
    GLuint vaos[] = {emptyVao_, fxVao_, uiVao_, skyVao_};
    glDeleteVertexArrays(4, vaos);
    GLuint texs[] = {white_, glyphs_};
    glDeleteTextures(2, texs);
    glDeleteFramebuffers(1, &msFbo_);
    glDeleteFramebuffers(1, &fbo_);
    GLuint rbs[] = {msColor_, msDepth_, color_, depth_};
    glDeleteRenderbuffers(4, rbs);
    for (Program* p : {&world_, &sky_, &fx_, &ui2d_}) glDeleteProgram(p->id);
}

bool GlRenderer::Compile(Program& p, const char* vs, const char* fs, const char* name, std::string& error) {
    auto stage = [&](GLenum type, const char* src) -> GLuint {
        GLuint s = glCreateShader(type);
        const char* parts[] = {header_.c_str(), src};
        glShaderSource(s, 2, parts, nullptr);
        glCompileShader(s);
        GLint ok = 0;
        glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            char log[2048] = {};
            glGetShaderInfoLog(s, sizeof log, nullptr, log);
            error = std::string("the ") + name + " shader does not compile: " + log;
            glDeleteShader(s);
            return 0;
        }
        return s;
    };
    GLuint v = stage(GL_VERTEX_SHADER, vs);
    if (!v) return false;
    GLuint f = stage(GL_FRAGMENT_SHADER, fs);
    if (!f) return false;
    p.id = glCreateProgram();
    glAttachShader(p.id, v);
    glAttachShader(p.id, f);
    glLinkProgram(p.id);
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(p.id, sizeof log, nullptr, log);
        error = std::string("the ") + name + " shaders do not link: " + log;
        return false;
    }
    return true;
}

bool GlRenderer::Init(std::string& error) {
    const bool desktop = epoxy_is_desktop_gl();
    const int version = epoxy_gl_version();
    if (desktop ? version < 33 : version < 30) {
        error = "OpenGL " + std::to_string(version / 10) + "." + std::to_string(version % 10) +
                " is too old (3.3, or ES 3.0, is needed)";
        return false;
    }
    header_ = desktop ? "#version 330 core\n" : "#version 300 es\nprecision highp float;\n";
    description_ = std::string(reinterpret_cast<const char*>(glGetString(GL_VERSION))) + ", " +
                   reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!Compile(world_, WorldVS, WorldFS, "world", error) || !Compile(sky_, SkyVS, SkyFS, "sky", error) ||
        !Compile(fx_, FxVS, FxFS, "effects", error) || !Compile(ui2d_, UiVS, UiFS, "interface", error))
        return false;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples_);

    glGenVertexArrays(1, &emptyVao_);
    {
        // 32 x 18 cells: fine enough that the gradient's bend near the horizon reads smooth.
        const int cols = SkyCols, rows = SkyRows;
        std::vector<Vec2> grid;
        std::vector<uint32_t> idx;
        for (int y = 0; y <= rows; ++y)
            for (int x = 0; x <= cols; ++x) grid.push_back({-1 + 2.0f * x / cols, -1 + 2.0f * y / rows});
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < cols; ++x) {
                const uint32_t i = static_cast<uint32_t>(y * (cols + 1) + x);
                for (uint32_t k : {i, i + 1, i + cols + 2, i, i + cols + 2, i + cols + 1}) idx.push_back(k);
            }
        skyCount_ = static_cast<GLsizei>(idx.size());
        glGenVertexArrays(1, &skyVao_);
        glGenBuffers(1, &skyVbo_);
        glGenBuffers(1, &skyEbo_);
        glBindVertexArray(skyVao_);
        glBindBuffer(GL_ARRAY_BUFFER, skyVbo_);
        glBufferData(GL_ARRAY_BUFFER, grid.size() * sizeof(Vec2), grid.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, skyEbo_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, idx.size() * 4, idx.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vec2), nullptr);
        glBindVertexArray(0);
    }
    glGenBuffers(1, &instanceVbo_);
    glGenVertexArrays(1, &fxVao_);
    glGenBuffers(1, &fxVbo_);
    glBindVertexArray(fxVao_);
    glBindBuffer(GL_ARRAY_BUFFER, fxVbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(FxVertex), reinterpret_cast<void*>(offsetof(FxVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(FxVertex), reinterpret_cast<void*>(offsetof(FxVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(FxVertex), reinterpret_cast<void*>(offsetof(FxVertex, color)));

    glGenVertexArrays(1, &uiVao_);
    glGenBuffers(1, &uiVbo_);
    glGenBuffers(1, &uiEbo_);
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiEbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);

    const uint8_t whitePixel[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, whitePixel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glGenTextures(1, &glyphs_);
    glBindTexture(GL_TEXTURE_2D, glyphs_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, FontSet::AtlasSize, FontSet::AtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    fxSprites_ = MakeKitSprites();
    return true;
}

void GlRenderer::EnsureTargets(int samples) {
    samples = std::min(samples, maxSamples_);
    if (targetW_ == width_ && targetH_ == height_ && targetSamples_ == samples) return;
    glDeleteFramebuffers(1, &msFbo_);
    glDeleteFramebuffers(1, &fbo_);
    GLuint rbs[] = {msColor_, msDepth_, color_, depth_};
    glDeleteRenderbuffers(4, rbs);
    msFbo_ = msColor_ = msDepth_ = 0;
    auto make = [&](GLuint& fbo, GLuint& color, GLuint& depth, int s) {
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glGenRenderbuffers(1, &color);
        glBindRenderbuffer(GL_RENDERBUFFER, color);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, s, GL_RGBA8, width_, height_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, s, GL_DEPTH_COMPONENT24, width_, height_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
        return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    };
    make(fbo_, color_, depth_, 0);
    if (samples > 0 && !make(msFbo_, msColor_, msDepth_, samples)) {
        console_.Log("render: no multisampling on this device; edges are drawn plain");
        samples = 0;
    }
    targetW_ = width_;
    targetH_ = height_;
    targetSamples_ = samples;
}

GpuMesh& GlRenderer::Upload(const MeshRef& mesh) {
    GpuMesh& g = meshes_[mesh.get()];
    if (g.vao && !g.source.expired() && g.source.lock() == mesh) return g;
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ebo);
    }
    g.source = mesh;
    std::vector<MeshVertex> verts(mesh->positions.size());
    for (size_t i = 0; i < verts.size(); ++i) {
        verts[i].position = mesh->positions[i];
        verts[i].normal = i < mesh->normals.size() ? mesh->normals[i] : Up;
        verts[i].color = i < mesh->colors.size() ? mesh->colors[i] : Color32{};
    }
    // Indices that point past the vertices would read garbage: such a mesh is drawn empty.
    const bool valid = std::all_of(mesh->indices.begin(), mesh->indices.end(), [&](uint32_t i) { return i < verts.size(); });
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, verts.size() * sizeof(MeshVertex), verts.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh->indices.size() * 4, mesh->indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, color)));
    glBindVertexArray(0);
    g.count = valid ? static_cast<GLsizei>(mesh->indices.size()) : 0;
    if (!valid) console_.Log("warning: mesh " + mesh->name + ": an index points past its vertices; it is not drawn");
    return g;
}

GLuint GlRenderer::Texture(const SpriteRef& sprite) {
    if (!sprite || sprite->width <= 0 || sprite->height <= 0 ||
        sprite->rgba.size() < static_cast<size_t>(sprite->width) * sprite->height * 4)
        return white_;
    GpuTexture& t = textures_[sprite.get()];
    if (t.id && t.source.lock() == sprite) return t.id;
    if (!t.id) glGenTextures(1, &t.id);
    t.source = sprite;
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, sprite->width, sprite->height, 0, GL_RGBA, GL_UNSIGNED_BYTE, sprite->rgba.data());
    // The smaller levels are averaged here rather than by glGenerateMipmap: a software rasteriser
    // builds its mipmap pipeline on first use, a tenth of a second of the game's first frame.
    int w = sprite->width, h = sprite->height, level = 0;
    std::vector<uint8_t> above(sprite->rgba.begin(), sprite->rgba.begin() + static_cast<size_t>(w) * h * 4), below;
    while (w > 1 || h > 1) {
        const int nw = std::max(1, w / 2), nh = std::max(1, h / 2);
        below.resize(static_cast<size_t>(nw) * nh * 4);
        for (int y = 0; y < nh; ++y) {
            const int y0 = std::min(2 * y, h - 1), y1 = std::min(2 * y + 1, h - 1);
            for (int x = 0; x < nw; ++x) {
                const int x0 = std::min(2 * x, w - 1), x1 = std::min(2 * x + 1, w - 1);
                for (int c = 0; c < 4; ++c) {
                    auto at = [&](int px, int py) { return static_cast<int>(above[(static_cast<size_t>(py) * w + px) * 4 + c]); };
                    below[(static_cast<size_t>(y) * nw + x) * 4 + c] =
                        static_cast<uint8_t>((at(x0, y0) + at(x1, y0) + at(x0, y1) + at(x1, y1) + 2) / 4);
                }
            }
        }
        above.swap(below);
        w = nw;
        h = nh;
        glTexImage2D(GL_TEXTURE_2D, ++level, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, above.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t.id;
}

void GlRenderer::PurgeCaches() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.source.expired()) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ebo);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.source.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void GlRenderer::DrawSky(const FrameView& v) {
    const Lighting& l = v.lighting;
    glUseProgram(sky_.id);
    const Mat4 inv = glm::inverse(v.projection * v.view);
    glUniformMatrix4fv(sky_["uInvViewProj"], 1, GL_FALSE, &inv[0][0]);
    glUniform3fv(sky_["uEye"], 1, &v.eye[0]);
    glUniform3f(sky_["uTop"], l.skyTop.r, l.skyTop.g, l.skyTop.b);
    glUniform3f(sky_["uHorizon"], l.skyHorizon.r, l.skyHorizon.g, l.skyHorizon.b);
    glUniform3f(sky_["uGround"], l.skyGround.r, l.skyGround.g, l.skyGround.b);
    glUniform3fv(sky_["uSunDir"], 1, &v.sunDirection[0]);
    glUniform3f(sky_["uGlow"], l.sunGlow.r, l.sunGlow.g, l.sunGlow.b);
    // Drawn after the opaque world at the far plane: only pixels nothing covers are shaded.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glBindVertexArray(skyVao_);
    // Far enough below the horizon the sky is all ground colour, which the clear already gave:
    // only the rows of the grid that reach above that are drawn.
    const float groundBelow = -1.0f / 6;
    int first = SkyRows, last = -1;
    for (int row = 0; row < SkyRows; ++row) {
        float highest = -2;
        for (int edge = 0; edge < 2; ++edge)
            for (int col = 0; col <= SkyCols; col += SkyCols / 4) {
                const Vec2 ndc{-1 + 2.0f * col / SkyCols, -1 + 2.0f * (row + edge) / SkyRows};
                const Vec4 far = inv * Vec4(ndc, 1, 1);
                highest = std::max(highest, glm::normalize(Vec3(far) / far.w - v.eye).y);
            }
        if (highest > groundBelow - 0.02f) {
            first = std::min(first, row);
            last = std::max(last, row);
        }
    }
    if (last >= first) {
        const GLsizei perRow = SkyCols * 6;
        glDrawElements(GL_TRIANGLES, (last - first + 1) * perRow, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(first) * perRow * 4));
    }
    glDepthMask(GL_TRUE);
    DrawSun(v);
}

void GlRenderer::DrawSun(const FrameView& v) {
    // A glow far away along the sunlight, drawn only where the sky shows.
    const Vec3 toSun = -v.sunDirection;
    const Vec3 centre = v.eye + toSun * (v.camera->farClip * 0.9f);
    const float size = v.camera->farClip * 0.9f * 0.16f;
    const Vec3 right = glm::normalize(Vec3(v.view[0][0], v.view[1][0], v.view[2][0])) * size;
    const Vec3 up = glm::normalize(Vec3(v.view[0][1], v.view[1][1], v.view[2][1])) * size;
    const Color g = v.lighting.sunGlow;
    const Color32 halo = Bytes({g.r, g.g, g.b, 0.55f}), core = Bytes({1.0f, 0.98f, 0.92f, 1.0f});
    fxVerts_.clear();
    auto quad = [&](float scale, Color32 c) {
        const Vec3 r = right * scale, u = up * scale;
        const FxVertex a{centre - r - u, {0, 1}, c}, b{centre + r - u, {1, 1}, c}, cc{centre + r + u, {1, 0}, c},
            d{centre - r + u, {0, 0}, c};
        for (const FxVertex& x : {a, b, cc, a, cc, d}) fxVerts_.push_back(x);
    };
    quad(1.0f, halo);
    quad(0.09f, core);
    const Mat4 vp = v.projection * v.view;
    glUseProgram(fx_.id);
    glUniformMatrix4fv(fx_["uViewProj"], 1, GL_FALSE, &vp[0][0]);
    glUniform1i(fx_["uTex"], 0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_LEQUAL);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, Texture(fxSprites_.glow));
    glBindVertexArray(fxVao_);
    glBindBuffer(GL_ARRAY_BUFFER, fxVbo_);
    glBufferData(GL_ARRAY_BUFFER, fxVerts_.size() * sizeof(FxVertex), fxVerts_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(fxVerts_.size()));
    fxVerts_.clear();
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

void GlRenderer::DrawWorld(const FrameView& v, const std::vector<WorldDraw>& list) {
    if (list.empty()) return;
    const Lighting& l = v.lighting;
    glUseProgram(world_.id);
    const Mat4 vp = v.projection * v.view;
    glUniformMatrix4fv(world_["uViewProj"], 1, GL_FALSE, &vp[0][0]);
    glUniform3fv(world_["uSunDir"], 1, &v.sunDirection[0]);
    glUniform3f(world_["uSunColor"], v.sunColor.r, v.sunColor.g, v.sunColor.b);
    glUniform3f(world_["uAmbSky"], l.ambientSky.r, l.ambientSky.g, l.ambientSky.b);
    glUniform3f(world_["uAmbGround"], l.ambientGround.r, l.ambientGround.g, l.ambientGround.b);
    glUniform3fv(world_["uEye"], 1, &v.eye[0]);
    glUniform3f(world_["uFogColor"], l.fogColor.r, l.fogColor.g, l.fogColor.b);
    glUniform3f(world_["uFog"], l.fogStart, l.fogEnd, l.fog ? 1.0f : 0.0f);
    const GLint uColor = world_["uColor"], uEmissive = world_["uEmissive"], uLit = world_["uLit"];
    // Objects that share a mesh and a material are drawn together, one instance each: a drawing
    // call costs far more than a vertex, above all on a software rasteriser. Solid things keep
    // their near-to-far order between runs; see-through ones are drawn one by one, far to near.
    instances_.clear();
    instances_.reserve(list.size());
    for (const WorldDraw& d : list) instances_.push_back({d.model, glm::transpose(glm::inverse(glm::mat3(d.model)))});
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    glBufferData(GL_ARRAY_BUFFER, instances_.size() * sizeof(Instance), instances_.data(), GL_STREAM_DRAW);
    std::vector<size_t> order(list.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    const bool group = !list.empty() && !(list[0].renderer->material && list[0].renderer->material->transparent);
    if (group) {
        // Runs come in the order of their nearest member, so the near-to-far order survives.
        std::map<std::pair<const void*, const void*>, size_t> runOf;
        std::vector<size_t> run(list.size());
        for (size_t k = 0; k < list.size(); ++k) {
            const auto key = std::make_pair(static_cast<const void*>(list[k].renderer->mesh.get()),
                                            static_cast<const void*>(list[k].renderer->material.get()));
            run[k] = runOf.emplace(key, runOf.size()).first->second;
        }
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return run[a] < run[b]; });
    }
    // Instances must be contiguous in the buffer for one call: upload them in drawing order.
    std::vector<Instance> sorted(instances_.size());
    for (size_t i = 0; i < order.size(); ++i) sorted[i] = instances_[order[i]];
    glBufferData(GL_ARRAY_BUFFER, sorted.size() * sizeof(Instance), sorted.data(), GL_STREAM_DRAW);
    size_t i = 0;
    while (i < order.size()) {
        const WorldDraw& d = list[order[i]];
        size_t j = i + 1;
        if (group)
            while (j < order.size() && list[order[j]].renderer->mesh == d.renderer->mesh &&
                   list[order[j]].renderer->material == d.renderer->material)
                ++j;
        GpuMesh& g = Upload(d.renderer->mesh);
        if (g.count > 0) {
            const Material* m = d.renderer->material.get();
            const Color c = m ? m->color : Color{};
            glUniform4f(uColor, c.r, c.g, c.b, c.a);
            const Color e = m ? m->emissive : Color{0, 0, 0, 0};
            glUniform3f(uEmissive, e.r * e.a, e.g * e.a, e.b * e.a);
            glUniform1f(uLit, !m || m->lit ? 1.0f : 0.0f);
            glBindVertexArray(g.vao);
            glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
            const size_t base = i * sizeof(Instance);
            for (int k = 0; k < 4; ++k) {
                glEnableVertexAttribArray(3 + k);
                glVertexAttribPointer(3 + k, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                                      reinterpret_cast<void*>(base + offsetof(Instance, model) + k * sizeof(Vec4)));
                glVertexAttribDivisor(3 + k, 1);
            }
            for (int k = 0; k < 3; ++k) {
                glEnableVertexAttribArray(7 + k);
                glVertexAttribPointer(7 + k, 3, GL_FLOAT, GL_FALSE, sizeof(Instance),
                                      reinterpret_cast<void*>(base + offsetof(Instance, normal) + k * sizeof(Vec3)));
                glVertexAttribDivisor(7 + k, 1);
            }
            glDrawElementsInstanced(GL_TRIANGLES, g.count, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(j - i));
        }
        i = j;
    }
}

void GlRenderer::DrawEffects(const FrameView& v) {
    if (v.trails.empty() && v.bursts.empty()) return;
    const Mat4 vp = v.projection * v.view;
    const Vec3 camRight = glm::normalize(Vec3(v.view[0][0], v.view[1][0], v.view[2][0]));
    const Vec3 camUp = glm::normalize(Vec3(v.view[0][1], v.view[1][1], v.view[2][1]));
    glUseProgram(fx_.id);
    glUniformMatrix4fv(fx_["uViewProj"], 1, GL_FALSE, &vp[0][0]);
    glUniform1i(fx_["uTex"], 0);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glBindVertexArray(fxVao_);
    glBindBuffer(GL_ARRAY_BUFFER, fxVbo_);
    auto flush = [&](bool additive, GLuint tex) {
        if (fxVerts_.empty()) return;
        glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, tex);
        glBufferData(GL_ARRAY_BUFFER, fxVerts_.size() * sizeof(FxVertex), fxVerts_.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(fxVerts_.size()));
        fxVerts_.clear();
    };
    for (TrailRenderer* t : v.trails) {
        const auto& pts = t->points();
        if (pts.size() < 2) continue;
        const Color tint = t->material ? t->material->tint : Color{};
        const size_t n = pts.size();
        for (size_t i = 0; i + 1 < n; ++i) {
            // Point i runs from the tail (0) to the head (n-1); the ribbon faces the eye.
            Vec3 q[2][2];
            Color32 col[2];
            for (int k = 0; k < 2; ++k) {
                const size_t j = i + k;
                const float u = n > 1 ? float(j) / float(n - 1) : 1;  // 0 tail, 1 head
                const float width = t->endWidth + (t->startWidth - t->endWidth) * u;
                const Vec3 p = pts[j].position;
                const Vec3 along = glm::normalize(pts[std::min(j + 1, n - 1)].position - pts[j == 0 ? 0 : j - 1].position + Vec3(1e-6f));
                Vec3 side = glm::cross(along, glm::normalize(v.eye - p));
                if (glm::dot(side, side) < 1e-8f) side = camRight;
                side = glm::normalize(side) * (width * 0.5f);
                q[k][0] = p - side;
                q[k][1] = p + side;
                const Color c{t->endColor.r + (t->startColor.r - t->endColor.r) * u, t->endColor.g + (t->startColor.g - t->endColor.g) * u,
                              t->endColor.b + (t->startColor.b - t->endColor.b) * u, t->endColor.a + (t->startColor.a - t->endColor.a) * u};
                col[k] = Bytes({c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a});
            }
            const FxVertex a{q[0][0], {0.5f, 0}, col[0]}, b{q[0][1], {0.5f, 1}, col[0]}, c{q[1][1], {0.5f, 1}, col[1]},
                d{q[1][0], {0.5f, 0}, col[1]};
            for (const FxVertex& x : {a, b, c, a, c, d}) fxVerts_.push_back(x);
        }
        flush(t->additive, white_);
    }
    for (const ParticleBurst* b : v.bursts) {
        particles_.clear();
        b->Evaluate(v.time, particles_);
        for (const auto& p : particles_) {
            const Vec3 r = camRight * (p.size * 0.5f), u = camUp * (p.size * 0.5f);
            const Color32 c = Bytes(p.color);
            const FxVertex a{p.position - r - u, {0, 1}, c}, bb{p.position + r - u, {1, 1}, c},
                cc{p.position + r + u, {1, 0}, c}, d{p.position - r + u, {0, 0}, c};
            for (const FxVertex& x : {a, bb, cc, a, cc, d}) fxVerts_.push_back(x);
        }
        flush(b->additive, Texture(fxSprites_.glow));
    }
    glDepthMask(GL_TRUE);
}

void GlRenderer::DrawUi(const UiDrawList& list, size_t from, size_t to) {
    if (from >= to) return;
    glUseProgram(ui2d_.id);
    glUniform2f(ui2d_["uScreen"], static_cast<float>(width_), static_cast<float>(height_));
    glUniform1i(ui2d_["uTex"], 0);
    const GLint uCoverage = ui2d_["uCoverage"];
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(uiVao_);
    glActiveTexture(GL_TEXTURE0);
    for (size_t i = from; i < to; ++i) {
        const UiBatch& b = list.batches[i];
        if (b.indexCount == 0) continue;
        if (b.clip) {
            glEnable(GL_SCISSOR_TEST);
            const int x = static_cast<int>(std::floor(b.clip->x)), y = static_cast<int>(std::floor(b.clip->y));
            const int w = static_cast<int>(std::ceil(b.clip->x + b.clip->width)) - x;
            const int h = static_cast<int>(std::ceil(b.clip->y + b.clip->height)) - y;
            glScissor(x, height_ - (y + h), std::max(0, w), std::max(0, h));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        if (b.texture == UiTexture::Glyphs) {
            glBindTexture(GL_TEXTURE_2D, glyphs_);
            glUniform1f(uCoverage, 1);
        } else {
            glBindTexture(GL_TEXTURE_2D, b.texture == UiTexture::Sprite ? Texture(b.sprite) : white_);
            glUniform1f(uCoverage, 0);
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(b.firstIndex) * 4));
    }
    glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::Render(Engine& engine) {
    const int quality = engine.display().qualityLevel;
    // Smooth edges cost twice the shading on a software rasteriser: only the high level has them.
    EnsureTargets(quality >= 3 ? 4 : 0);
    glBindFramebuffer(GL_FRAMEBUFFER, msFbo_ ? msFbo_ : fbo_);
    glViewport(0, 0, width_, height_);
    glDepthMask(GL_TRUE);
    ui_.SetScreenSize({static_cast<float>(width_), static_cast<float>(height_)});
    // A portrait window shows the landscape picture as a band; the rest stays black.
    const Rect band = ui_.viewport();
    const int bandX = static_cast<int>(band.x), bandY = static_cast<int>(height_ - band.y - band.height);
    const int bandW = std::max(1, static_cast<int>(band.width)), bandH = std::max(1, static_cast<int>(band.height));
    const bool letterboxed = bandW < width_ || bandH < height_;
    if (letterboxed) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        glScissor(bandX, bandY, bandW, bandH);
    }
    // With a camera, the clear is the sky's colour far below the horizon (the sky grid leaves
    // that part to it); with none (a screen of interface only) the world is a dark slate.
    if (WorldCamera(engine)) {
        const Environment* env = engine.scenes().active().FindSystem<Environment>();
        const Color g = env ? env->skyGround : Lighting{}.skyGround;
        glClearColor(g.r, g.g, g.b, 1);
    } else {
        glClearColor(0.06f, 0.08f, 0.11f, 1);
    }
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (letterboxed) glDisable(GL_SCISSOR_TEST);

    glViewport(bandX, bandY, bandW, bandH);
    CollectFrame(engine, static_cast<float>(bandW) / bandH, view_);
    if (view_.camera) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glEnable(GL_CULL_FACE);
        // A face whose cross product points outwards reads clockwise on screen in a left-handed world.
        glFrontFace(GL_CW);
        glCullFace(GL_BACK);
        DrawWorld(view_, view_.opaque);
        glDisable(GL_CULL_FACE);
        DrawSky(view_);
        glEnable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        DrawWorld(view_, view_.transparent);
        glDepthMask(GL_TRUE);
        glDisable(GL_CULL_FACE);
        DrawEffects(view_);
    }

    glViewport(0, 0, width_, height_);
    ui_.Layout(engine);
    PaintInterface(ui_, engine, uiList_);
    if (ui_.fonts().atlasVersion() != glyphVersion_) {
        glyphVersion_ = ui_.fonts().atlasVersion();
        glBindTexture(GL_TEXTURE_2D, glyphs_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, FontSet::AtlasSize, FontSet::AtlasSize, GL_RED, GL_UNSIGNED_BYTE,
                        ui_.fonts().atlas().data());
    }
    if (!uiList_.vertices.empty()) {
        glBindVertexArray(uiVao_);
        glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
        glBufferData(GL_ARRAY_BUFFER, uiList_.vertices.size() * sizeof(UiVertex), uiList_.vertices.data(), GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiEbo_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, uiList_.indices.size() * 4, uiList_.indices.data(), GL_STREAM_DRAW);
        DrawUi(uiList_, 0, uiList_.cameraSpaceBatches);
        DrawUi(uiList_, uiList_.cameraSpaceBatches, uiList_.batches.size());
    }
    glDisable(GL_BLEND);
    glBindVertexArray(0);

    if (msFbo_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, msFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    if (present_) glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    Record(engine, view_, &ui_);
    if (++frames_ % 120 == 0) PurgeCaches();
    if (GLenum err = glGetError(); err != GL_NO_ERROR && frames_ < 1000)
        console_.Log("render: OpenGL error " + std::to_string(err) + " in frame " + std::to_string(engine.time().frameCount()));
}

bool GlRenderer::ReadFrame(Picture& out, std::string& error) {
    if (targetW_ == 0) {
        error = "no frame has been drawn yet";
        return false;
    }
    std::vector<uint8_t> pixels(static_cast<size_t>(targetW_) * targetH_ * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, targetW_, targetH_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // OpenGL's rows run bottom to top; a picture's top to bottom.
    const size_t row = static_cast<size_t>(targetW_) * 4;
    out.width = targetW_;
    out.height = targetH_;
    out.rgba.resize(pixels.size());
    for (int y = 0; y < targetH_; ++y) std::memcpy(&out.rgba[y * row], &pixels[(targetH_ - 1 - y) * row], row);
    for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
    return true;
}

bool GlRenderer::SaveScreenshot(const std::string& path, std::string& error) {
    Picture frame;
    if (!ReadFrame(frame, error)) {
        error = path + ": " + error;
        return false;
    }
    return SavePng(path, frame, error);
}

}  // namespace

bool SavePng(const std::string& path, const Picture& picture, std::string& error) {
    if (picture.width <= 0 || picture.height <= 0 ||
        !stbi_write_png(path.c_str(), picture.width, picture.height, 4, picture.rgba.data(), picture.width * 4)) {
        error = path + ": cannot write the picture";
        return false;
    }
    return true;
}

std::unique_ptr<Renderer> MakeGlRenderer(Interface& ui, Console& console, std::string& error) {
    auto r = std::make_unique<GlRenderer>(ui, console);
    if (!r->Init(error)) return nullptr;
    return r;
}

void SetGlPresent(Renderer& renderer, bool on) { static_cast<GlRenderer&>(renderer).SetPresent(on); }

void SetGlDrawableSize(Renderer& renderer, int width, int height) {
    static_cast<GlRenderer&>(renderer).SetSize(width, height);
}

}  // namespace fs
