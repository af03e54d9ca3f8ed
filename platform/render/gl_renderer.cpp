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
#include "platform/render/static_batch.h"
#include "platform/ui/font.h"
#include "platform/ui/interface.h"
#include "platform/ui/ui_draw.h"

namespace fs {
namespace {

// Faces are flat, so the light is the same across a face: it is worked out per vertex and not
// interpolated (flat). The fog is worked out per vertex too and only its one value interpolated: a
// software rasteriser pays for every value interpolated across a face, and for every square root,
// per pixel; the fog starts far beyond the faces the eye stands among, so a face's corners tell it
// well enough.
// The merged scenery (STATIC_WORLD) comes already placed in the world; everything else is placed
// per instance.
const char* WorldVS = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
#ifndef STATIC_WORLD
layout(location = 3) in vec4 iModel0;  // per instance: the model matrix's columns
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec3 iNormal0;  // and the normal matrix's
layout(location = 8) in vec3 iNormal1;
layout(location = 9) in vec3 iNormal2;
#endif
uniform mat4 uViewProj;
uniform vec4 uColor;
uniform vec3 uEmissive;
uniform float uLit;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbSky;
uniform vec3 uAmbGround;
uniform vec3 uEye;
uniform vec3 uFog;  // start, 1 / (end - start), on
out float vFog;
flat out vec4 vColor;
void main() {
#ifdef STATIC_WORLD
    vec4 w = vec4(aPos, 1.0);
    vec3 n = aNormal;
#else
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 w = model * vec4(aPos, 1.0);
    vec3 n = normalize(mat3(iNormal0, iNormal1, iNormal2) * aNormal);
#endif
    float f = clamp((length(w.xyz - uEye) - uFog.x) * uFog.y, 0.0, 1.0);
    vFog = f * (2.0 - f) * uFog.z;
    vec3 base = aColor.rgb * uColor.rgb;
    float sun = max(dot(n, -uSunDir), 0.0);
    vec3 ambient = mix(uAmbGround, uAmbSky, n.y * 0.5 + 0.5);
    vec3 lit = base * (ambient + uSunColor * sun);
    vColor = vec4(mix(base, lit, uLit) + uEmissive, aColor.a * uColor.a);
    gl_Position = uViewProj * w;
}
)";

// Fog blends into the colour and leaves alpha alone, so a see-through face keeps its blending
// weight at a distance. The vertex stage has already eased the value: with the default fog from 60
// to 520 units, a corner 290 units away has f = 0.5 and vFog = 0.5 * (2 - 0.5) = 0.75.
const char* WorldFS = R"(
in float vFog;
flat in vec4 vColor;
uniform vec3 uFogColor;
out vec4 outColor;
void main() {
    outColor = vec4(mix(vColor.rgb, uFogColor, vFog), vColor.a);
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

// Positions arrive in world space: DrawSun and DrawEffects turn their quads towards the eye on the
// CPU, so there is no model matrix here.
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

// The texture scales the vertex colour. Trails bind the one-pixel white texture and so show their
// plain colour, while particles and the sun bind the glow sprite, which gives them their shape.
const char* FxFS = R"(
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 outColor;
void main() {
    outColor = vColor * texture(uTex, vUV);
}
)";

// Three kinds of interface batch, each with its own program so that a pixel pays only for what
// it needs: plain colour (UI_SOLID, no texture read), letters (UI_GLYPHS: the texture's red
// channel is their coverage) and pictures.
const char* UiVS = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
uniform float uDepth;  // 0, or -1 for the hiders laid into the depth before the world
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = aUV;
    vColor = aColor;
    gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, uDepth, 1.0);
}
)";

const char* UiFS = R"(
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 outColor;
void main() {
#if defined(UI_SOLID)
    outColor = vColor;
#elif defined(UI_GLYPHS)
    outColor = vec4(vColor.rgb, vColor.a * texture(uTex, vUV).r);
#else
    outColor = vColor * texture(uTex, vUV);
#endif
}
)";

// A linked program with its uniform locations looked up once by name. A name the linker dropped,
// such as uTex in the solid interface program, is cached as -1, and OpenGL ignores a glUniform
// call on location -1, so callers may set the same uniforms on every variant.
struct Program {
    GLuint id = 0;
    std::unordered_map<std::string, GLint> locations;
    GLint operator[](const char* name) {
        auto it = locations.find(name);
        if (it != locations.end()) return it->second;
        return locations[name] = glGetUniformLocation(id, name);
    }
};

// A mesh's copy on the graphics side. The weak reference lets the mesh die while it is cached:
// Upload uses it to tell a live entry from a new mesh at a reused address, and PurgeCaches to find
// dead entries. A count of 0 marks a mesh that DrawWorld must skip.
struct GpuMesh {
    std::weak_ptr<const Mesh> source;
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei count = 0;
};

// The same scheme as GpuMesh, for sprites: the map is keyed by address, and the weak reference
// shows whether that address still means the same sprite.
struct GpuTexture {
    std::weak_ptr<const Sprite> source;
    GLuint id = 0;
};

// The vertex layout behind attributes 0 to 2 of WorldVS. Upload passes offsetof and sizeof to
// OpenGL, so a field may move, but its type must stay in step with the glVertexAttribPointer
// calls.
struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Color32 color;
};

/// One object's place, as the world shader reads it per instance.
struct Instance {
    // Four vec4 columns followed by three vec3 columns, read as attributes 3 to 6 and 7 to 9.
    // DrawWorld computes each column's offset from sizeof(Vec4) and sizeof(Vec3), so both matrices
    // must stay tightly packed floats.
    Mat4 model;
    glm::mat3 normal;
};

struct FxVertex {
    Vec3 position;
    Vec2 uv;
    Color32 color;
};

// Clamps before scaling, so a colour brighter than 1 saturates instead of wrapping round in the
// byte. Values round to the nearest step: 0.5 * 255 = 127.5 gives 128.
Color32 Bytes(Color c) {
    auto b = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// Draws whole frames into its own framebuffer. Init must succeed before anything else is called,
// and the OpenGL context must be current in every call that reaches OpenGL, the destructor
// included. Render fills view_ and the draw lists, sends the interface, draws the world and then
// the interface over it, and resolves the result into fbo_, which ReadFrame and SaveScreenshot
// read. Most vectors are members so that their memory is reused from frame to frame.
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
    // Only notes the size; EnsureTargets rebuilds the framebuffers at the next Render. The minimum
    // of 1 keeps a window of no size from asking for empty storage or dividing by a zero height.
    void SetSize(int w, int h) {
        width_ = std::max(1, w);
        height_ = std::max(1, h);
    }

private:
    bool Compile(Program& p, const char* vs, const char* fs, const char* name, std::string& error,
                 const char* defines = "");
    void EnsureTargets(int samples);
    void DrawSky(const FrameView& v);
    void DrawSun(const FrameView& v);
    void SetWorldUniforms(Program& p, const FrameView& v);
    void SetMaterial(Program& p, const Material* m);
    /// Draws `list` (near to far); `group`: objects sharing a mesh and a material go together.
    void DrawWorld(const FrameView& v, const std::vector<const WorldDraw*>& list, bool group);
    /// Draws the merged scenery of `staticDraws_`, merging it again first when it changed.
    void DrawStatic(const FrameView& v);
    void RebuildStatic();
    void ReleaseStatic();
    /// Merges the scenery of a scene that waits to take over, on a frame that draws none (an
    /// interface screen): the scene's first frame then draws it at once.
    void PremergeStatic(const Scene& next);
    /// Copies `bytes` into `buffer` (bound to `target`), growing it when it is too small.
    static void Stream(GLenum target, GLuint buffer, size_t& capacity, const void* data, size_t bytes);
    void DrawEffects(const FrameView& v);
    /// Draws batches [from, to); `hiders`: only the solid ones, into the depth and not the picture.
    void DrawUi(const UiDrawList& list, size_t from, size_t to, bool hiders = false);
    /// Sends the frame's interface (and any new letters) before anything is drawn.
    void UploadUi();
    GpuMesh& Upload(const MeshRef& mesh);
    GLuint Texture(const SpriteRef& sprite);
    void PurgeCaches();

    Interface& ui_;
    Console& console_;
    std::string description_;
    std::string header_;
    int width_ = 1280, height_ = 720;
    bool present_ = true;
    Program world_, staticWorld_, sky_, fx_, ui2d_, uiSolid_, uiGlyphs_;
    /// Sprites shown at about their own size read one level; smaller, they blend two of the
    /// smaller levels (a software rasteriser pays several times as much for that).
    GLuint plainSampler_ = 0, mipSampler_ = 0;
    GLuint emptyVao_ = 0;
    GLuint skyVao_ = 0, skyVbo_ = 0, skyEbo_ = 0;
    GLsizei skyCount_ = 0;
    static constexpr int SkyCols = 32, SkyRows = 18;
    GLuint instanceVbo_ = 0;
    size_t instanceCapacity_ = 0;
    std::vector<Instance> instances_;
    // Scratch for DrawWorld, holding indices into its list: order_ is the drawing order, and
    // run_[k] is the index of the nearest draw that shares a mesh and material with draw k.
    std::vector<size_t> order_, run_;
    std::vector<std::pair<std::pair<const void*, const void*>, size_t>> runKeys_;
    Frustum frustum_;
    int64_t triangles_ = 0;  ///< sent this frame
    float pixelsPerUnit_ = 1;  ///< pixels a unit covers one unit from the eye, this frame
    std::vector<const MeshRef*> meshOf_;  ///< the mesh each draw of DrawWorld's list shows
    std::vector<const WorldDraw*> staticDraws_, dynamicDraws_, transparentDraws_;
    const Scene* premerged_ = nullptr;   ///< the waiting scene merged last (compared, never followed)
    std::vector<WorldDraw> waitingDraws_;
    StaticBatch static_;
    struct GpuPart {
        GLuint vao = 0, vbo = 0;
    };
    // One entry per part of static_, in the same order: DrawStatic uses one part number to index
    // both, so they are filled and cleared together.
    std::vector<GpuPart> staticGpu_;
    GLuint staticEbo_ = 0;
    size_t staticEboCapacity_ = 0;
    std::vector<uint32_t> staticIndices_;
    std::vector<StaticBatch::PartDraw> staticParts_;
    GLuint fxVao_ = 0, fxVbo_ = 0;
    GLuint uiVao_ = 0, uiVbo_ = 0, uiEbo_ = 0;
    size_t uiVboCapacity_ = 0, uiEboCapacity_ = 0;
    GLuint white_ = 0, glyphs_ = 0;
    // The atlas version last sent to glyphs_; UploadUi sends the atlas again when the font set
    // reports another number.
    uint64_t glyphVersion_ = 0;
    // The picture: multisampled target (when samples > 0) resolved into a plain one.
    GLuint msFbo_ = 0, msColor_ = 0, msDepth_ = 0;
    GLuint fbo_ = 0, color_ = 0, depth_ = 0;
    // The size and sample count the framebuffers were built with. They start at values no request
    // can match, so the first frame builds them, and targetW_ == 0 tells ReadFrame that nothing
    // has been drawn.
    int targetW_ = 0, targetH_ = 0, targetSamples_ = -1, maxSamples_ = 0;
    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    std::unordered_map<const Sprite*, GpuTexture> textures_;
    // Kept as a member because the draw lists above hold pointers into its opaque and transparent
    // vectors. Those pointers last only until the next CollectFrame refills them.
    FrameView view_;
    UiDrawList uiList_;
    // Shared by DrawSun and DrawEffects. Whoever fills it must leave it empty, since the next
    // flush draws whatever it finds there.
    std::vector<FxVertex> fxVerts_;
    std::vector<ParticleBurst::Particle> particles_;
    KitSprites fxSprites_;
    int frames_ = 0;
};

// Also runs after an Init that stopped halfway: handles not made yet are still 0, and the glDelete
// calls ignore 0. The counts passed below are written by hand, so a handle added to one of the
// arrays needs its count raised too.
GlRenderer::~GlRenderer() {
    for (auto& [k, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ebo);
    }
    for (auto& [k, t] : textures_) glDeleteTextures(1, &t.id);
    GLuint bufs[] = {fxVbo_, uiVbo_, uiEbo_, instanceVbo_, skyVbo_, skyEbo_, staticEbo_};
    glDeleteBuffers(7, bufs);
    GLuint vaos[] = {emptyVao_, fxVao_, uiVao_, skyVao_};
    glDeleteVertexArrays(4, vaos);
    GLuint texs[] = {white_, glyphs_};
    glDeleteTextures(2, texs);
    glDeleteFramebuffers(1, &msFbo_);
    glDeleteFramebuffers(1, &fbo_);
    GLuint rbs[] = {msColor_, msDepth_, color_, depth_};
    glDeleteRenderbuffers(4, rbs);
    for (Program* p : {&world_, &staticWorld_, &sky_, &fx_, &ui2d_, &uiSolid_, &uiGlyphs_}) glDeleteProgram(p->id);
    GLuint samplers[] = {plainSampler_, mipSampler_};
    glDeleteSamplers(2, samplers);
    ReleaseStatic();
}

// Builds one program from three pieces of source per stage: the version header, the defines, then
// the shader text. The header has to come first because GLSL accepts #version only at the start,
// and the defines must precede the text whose #ifdef lines they steer. On failure `error` names
// the shader and carries the driver's log, cut to fit 2048 bytes.
bool GlRenderer::Compile(Program& p, const char* vs, const char* fs, const char* name, std::string& error,
                         const char* defines) {
    auto stage = [&](GLenum type, const char* src) -> GLuint {
        GLuint s = glCreateShader(type);
        const char* parts[] = {header_.c_str(), defines, src};
        glShaderSource(s, 3, parts, nullptr);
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
    // Both stages are attached by now, so deleting them only marks them; the driver frees them
    // together with the program.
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

// Creates everything whose size does not depend on the window; the framebuffers wait for
// EnsureTargets. False means the context is too old or a program failed to build, with the reason
// in `error`.
bool GlRenderer::Init(std::string& error) {
    const bool desktop = epoxy_is_desktop_gl();
    const int version = epoxy_gl_version();
    // epoxy_gl_version gives ten times the major version plus the minor, so OpenGL 3.3 reads as 33
    // and ES 3.0 as 30. The two families number their versions differently, hence two limits.
    if (desktop ? version < 33 : version < 30) {
        error = "OpenGL " + std::to_string(version / 10) + "." + std::to_string(version % 10) +
                " is too old (3.3, or ES 3.0, is needed)";
        return false;
    }
    header_ = desktop ? "#version 330 core\n" : "#version 300 es\nprecision highp float;\n";
    description_ = std::string(reinterpret_cast<const char*>(glGetString(GL_VERSION))) + ", " +
                   reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!Compile(world_, WorldVS, WorldFS, "world", error) ||
        !Compile(staticWorld_, WorldVS, WorldFS, "scenery", error, "#define STATIC_WORLD\n") ||
        !Compile(sky_, SkyVS, SkyFS, "sky", error) ||
        !Compile(fx_, FxVS, FxFS, "effects", error) || !Compile(ui2d_, UiVS, UiFS, "interface", error) ||
        !Compile(uiSolid_, UiVS, UiFS, "interface colour", error, "#define UI_SOLID\n") ||
        !Compile(uiGlyphs_, UiVS, UiFS, "interface letters", error, "#define UI_GLYPHS\n"))
        return false;
    // Sampler objects override a texture's own filtering while they are bound, so DrawUi can read
    // one sprite either way without touching the texture's settings.
    glGenSamplers(1, &plainSampler_);
    glGenSamplers(1, &mipSampler_);
    for (GLuint sm : {plainSampler_, mipSampler_}) {
        glSamplerParameteri(sm, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glSamplerParameteri(sm, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(sm, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glSamplerParameteri(plainSampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(mipSampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples_);

    glGenVertexArrays(1, &emptyVao_);
    {
        // 32 x 18 cells: fine enough that the gradient's bend near the horizon reads smooth.
        const int cols = SkyCols, rows = SkyRows;
        std::vector<Vec2> grid;
        std::vector<uint32_t> idx;
        // Corners run left to right and bottom to top in clip space, 33 * 19 = 627 of them.
        // Neighbouring cells share corners through the index list.
        for (int y = 0; y <= rows; ++y)
            for (int x = 0; x <= cols; ++x) grid.push_back({-1 + 2.0f * x / cols, -1 + 2.0f * y / rows});
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < cols; ++x) {
                // The lower left corner of the cell. For x = 2, y = 1 that is 1 * 33 + 2 = 35,
                // giving the triangles 35, 36, 69 and 35, 69, 68. The indices of a row lie
                // together and the rows follow each other upwards, which DrawSky relies on to draw
                // a range of rows with one call.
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
    // Names only: DrawWorld and DrawStatic allocate the storage through Stream, once they know how
    // much a frame needs.
    glGenBuffers(1, &instanceVbo_);
    glGenBuffers(1, &staticEbo_);
    glGenVertexArrays(1, &fxVao_);
    glGenBuffers(1, &fxVbo_);
    // The vertex array remembers fxVbo_ and these offsets. Refilling the same buffer with
    // glBufferData later leaves them valid, so DrawSun and DrawEffects only bind the array and
    // upload.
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
    // Bound while uiVao_ is current, so the vertex array keeps it as its index buffer and DrawUi
    // need not bind it again.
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
    // A texture's default shrinking filter expects smaller levels. This one has a single level, so
    // without a plain filter it would count as incomplete and not be read properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glGenTextures(1, &glyphs_);
    glBindTexture(GL_TEXTURE_2D, glyphs_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Storage without contents, one byte of coverage per texel; UploadUi fills it once the atlas
    // version differs from glyphVersion_.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, FontSet::AtlasSize, FontSet::AtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    // Held for the renderer's lifetime, so the glow sprite does not expire and its texture
    // survives PurgeCaches.
    fxSprites_ = MakeKitSprites();
    return true;
}

// Makes the framebuffers match the window size and the wanted sample count, and returns at once
// when they already do. A changed size or quality level throws all of them away and builds new
// ones, because renderbuffer storage is tied to both.
void GlRenderer::EnsureTargets(int samples) {
    samples = std::min(samples, maxSamples_);
    if (targetW_ == width_ && targetH_ == height_ && targetSamples_ == samples) return;
    glDeleteFramebuffers(1, &msFbo_);
    glDeleteFramebuffers(1, &fbo_);
    GLuint rbs[] = {msColor_, msDepth_, color_, depth_};
    glDeleteRenderbuffers(4, rbs);
    // Zero means there is no multisampled target: Render then draws straight into fbo_ and leaves
    // out the resolve. The plain handles need no reset, as the next call to make overwrites them.
    msFbo_ = msColor_ = msDepth_ = 0;
    auto make = [&](GLuint& fbo, GLuint& color, GLuint& depth, int s) {
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glGenRenderbuffers(1, &color);
        glBindRenderbuffer(GL_RENDERBUFFER, color);
        // A sample count of 0 asks for ordinary storage, so one helper serves both targets.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, s, GL_RGBA8, width_, height_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, s, GL_DEPTH_COMPONENT24, width_, height_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
        return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    };
    // Built even when multisampling is on, because it receives the resolved picture that the
    // window copy and ReadFrame read.
    make(fbo_, color_, depth_, 0);
    if (samples > 0 && !make(msFbo_, msColor_, msDepth_, samples)) {
        console_.Log("render: no multisampling on this device; edges are drawn plain");
        samples = 0;
    }
    targetW_ = width_;
    targetH_ = height_;
    targetSamples_ = samples;
}

// Returns the graphics copy of a mesh, making it on first use. The copy is tied to the mesh
// object, so changing the arrays of a mesh that is already cached does not send them again; a new
// mesh object does. It leaves no vertex array bound, so callers bind g.vao afterwards.
GpuMesh& GlRenderer::Upload(const MeshRef& mesh) {
    GpuMesh& g = meshes_[mesh.get()];
    // The address alone proves nothing, since a new mesh may be allocated where a dead one was.
    // The weak reference must still lead to this very mesh; otherwise the entry keeps its OpenGL
    // names and gets new contents.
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
        // Normals and colours may be shorter than the positions, or absent: the vertices left over
        // face up and take the default colour.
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

// Returns the texture of a sprite, sending it on first use. A null sprite, one without area, or
// one with fewer bytes than width * height * 4 gives the white pixel, so the caller can draw with
// the result in every case. Like Upload, it sends a sprite object's pixels once.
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
        // Each level halves both sides, rounding down but never under 1: a 5 x 3 sprite gives 2 x
        // 1 and then 1 x 1. The last column or row of an odd side falls out of the average.
        const int nw = std::max(1, w / 2), nh = std::max(1, h / 2);
        below.resize(static_cast<size_t>(nw) * nh * 4);
        for (int y = 0; y < nh; ++y) {
            // The clamp matters once a side has shrunk to 1: both source rows are then row 0,
            // which is counted twice, so the sum still holds four texels.
            const int y0 = std::min(2 * y, h - 1), y1 = std::min(2 * y + 1, h - 1);
            for (int x = 0; x < nw; ++x) {
                const int x0 = std::min(2 * x, w - 1), x1 = std::min(2 * x + 1, w - 1);
                for (int c = 0; c < 4; ++c) {
                    auto at = [&](int px, int py) { return static_cast<int>(above[(static_cast<size_t>(py) * w + px) * 4 + c]); };
                    // Adding 2 before dividing by 4 rounds to nearest: a sum of 10 gives 3, where
                    // plain division would give 2 and darken each level a little more.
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
    // Names the last level that was sent. A mipmapped texture is complete only when every level up
    // to its maximum exists, and the default maximum lies far beyond these. A 1 x 1 sprite ends
    // with level 0.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t.id;
}

// Frees the graphics copies of meshes and sprites that no longer exist, and the merged scenery
// once its batch is no longer alive. Render calls it after drawing, when no reference from Upload
// is in use: erasing an entry would invalidate one.
void GlRenderer::PurgeCaches() {
    if (!staticGpu_.empty() && !static_.alive()) ReleaseStatic();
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

// Draws the gradient grid and then the sun. It expects the opaque world to be in the depth buffer
// already, and face culling to be off.
void GlRenderer::DrawSky(const FrameView& v) {
    const Lighting& l = v.lighting;
    glUseProgram(sky_.id);
    // Leads from clip space back to the world. The shader turns grid corners into view directions
    // with it, and the row search below repeats the same sum on the CPU.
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
    // The grid lies exactly at the far plane, where the cleared depth is 1 as well; a strict
    // less-than test would reject the sky everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glBindVertexArray(skyVao_);
    // Far enough below the horizon the sky is all ground colour, which the clear already gave:
    // only the rows of the grid that reach above that are drawn.
    const float groundBelow = -1.0f / 6;
    // An empty range to begin with: if no row reaches high enough, last stays below first and no
    // grid is drawn.
    int first = SkyRows, last = -1;
    for (int row = 0; row < SkyRows; ++row) {
        float highest = -2;
        for (int edge = 0; edge < 2; ++edge)
            for (int col = 0; col <= SkyCols; col += SkyCols / 4) {
                const Vec2 ndc{-1 + 2.0f * col / SkyCols, -1 + 2.0f * (row + edge) / SkyRows};
                const Vec4 far = inv * Vec4(ndc, 1, 1);
                highest = std::max(highest, glm::normalize(Vec3(far) / far.w - v.eye).y);
            }
        // The shader reaches full ground colour at a direction height of -1/6, where -e * 6
        // becomes 1. Only five of the 33 corners on each edge are tested, so a margin of 0.02
        // keeps rows that come close to the limit.
        if (highest > groundBelow - 0.02f) {
            first = std::min(first, row);
            last = std::max(last, row);
        }
    }
    if (last >= first) {
        // Two triangles per cell make 32 * 6 = 192 indices a row. With first = 5, drawing starts
        // at byte 5 * 192 * 4 = 3840 of the index buffer.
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
    // At nine tenths of the far distance the quad is not cut off by the far plane. Its size grows
    // with the same distance, so the sun covers the same angle whatever farClip is: with 3000
    // units it stands 2700 away and reaches 432 to each side, about 9 degrees.
    const Vec3 centre = v.eye + toSun * (v.camera->farClip * 0.9f);
    const float size = v.camera->farClip * 0.9f * 0.16f;
    // The first row of the view matrix is the camera's right axis in world space and the second
    // its up axis, so the quad always faces the picture.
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
    // A second, much smaller quad with the same sprite makes the bright disc: 0.09 of the halo's
    // size, under a degree to each side.
    quad(0.09f, core);
    const Mat4 vp = v.projection * v.view;
    glUseProgram(fx_.id);
    glUniformMatrix4fv(fx_["uViewProj"], 1, GL_FALSE, &vp[0][0]);
    glUniform1i(fx_["uTex"], 0);
    glEnable(GL_BLEND);
    // Adds light to the sky behind it, so the halo brightens the gradient and never covers it.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_LEQUAL);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, Texture(fxSprites_.glow));
    glBindVertexArray(fxVao_);
    glBindBuffer(GL_ARRAY_BUFFER, fxVbo_);
    glBufferData(GL_ARRAY_BUFFER, fxVerts_.size() * sizeof(FxVertex), fxVerts_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(fxVerts_.size()));
    // DrawEffects appends to this list, so a sun left in it would be drawn again with the first
    // trail or burst.
    fxVerts_.clear();
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

// Storage at least doubles when it must grow, so a slowly rising load reallocates rarely: with
// 1000 bytes held, a need of 1100 gives 2000, and a need of 5000 gives 5000. The buffer stays
// bound afterwards. An index buffer binding belongs to the current vertex array, so bind the right
// array before streaming indices.
void GlRenderer::Stream(GLenum target, GLuint buffer, size_t& capacity, const void* data, size_t bytes) {
    glBindBuffer(target, buffer);
    if (bytes > capacity) {
        capacity = std::max(bytes, capacity * 2);
        glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    }
    if (bytes > 0) glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

// Sets everything that is the same for a whole pass and leaves `p` in use. SetMaterial sets
// uniforms of the current program, so it must come after this.
void GlRenderer::SetWorldUniforms(Program& p, const FrameView& v) {
    const Lighting& l = v.lighting;
    glUseProgram(p.id);
    const Mat4 vp = v.projection * v.view;
    glUniformMatrix4fv(p["uViewProj"], 1, GL_FALSE, &vp[0][0]);
    glUniform3fv(p["uSunDir"], 1, &v.sunDirection[0]);
    glUniform3f(p["uSunColor"], v.sunColor.r, v.sunColor.g, v.sunColor.b);
    glUniform3f(p["uAmbSky"], l.ambientSky.r, l.ambientSky.g, l.ambientSky.b);
    glUniform3f(p["uAmbGround"], l.ambientGround.r, l.ambientGround.g, l.ambientGround.b);
    glUniform3fv(p["uEye"], 1, &v.eye[0]);
    glUniform3f(p["uFogColor"], l.fogColor.r, l.fogColor.g, l.fogColor.b);
    // The shader multiplies by the inverse of the fog's length, here 1 / (520 - 60) with the
    // defaults. The lower bound avoids a division by zero when both ends are equal; fog then rises
    // almost at once. The last value switches fog off by multiplying it by 0.
    glUniform3f(p["uFog"], l.fogStart, 1.0f / std::max(l.fogEnd - l.fogStart, 0.001f), l.fog ? 1.0f : 0.0f);
}

void GlRenderer::SetMaterial(Program& p, const Material* m) {
    const Color c = m ? m->color : Color{};
    glUniform4f(p["uColor"], c.r, c.g, c.b, c.a);
    const Color e = m ? m->emissive : Color{0, 0, 0, 0};
    // The alpha of the emissive colour acts as its strength. Light is added after shading, so an
    // emissive surface glows in the shade too.
    glUniform3f(p["uEmissive"], e.r * e.a, e.g * e.a, e.b * e.a);
    glUniform1f(p["uLit"], !m || m->lit ? 1.0f : 0.0f);
}

// Draws a list with one instanced call per run of equal mesh and material. It picks a mesh for
// each draw, orders the draws, writes their matrices into one buffer and then walks the runs.
// Depth, blending and culling are the caller's to set, and `list` must already be sorted, since
// its order decides which run comes first.
void GlRenderer::DrawWorld(const FrameView& v, const std::vector<const WorldDraw*>& list, bool group) {
    if (list.empty()) return;
    SetWorldUniforms(world_, v);
    // Objects that share a mesh and a material are drawn together, one instance each: a drawing
    // call costs far more than a vertex, above all on a software rasteriser. Solid things keep
    // their near-to-far order between runs; see-through ones are drawn one by one, far to near.
    const size_t n = list.size();
    order_.resize(n);
    meshOf_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        order_[i] = i;
        // The far mesh where what it leaves out would cover under LodPixels at the nearest point.
        const MeshRenderer& r = *list[i]->renderer;
        // Distance to the nearest point of the bounding ball, 0 when the eye is inside it; the
        // test below then fails and the full mesh is drawn. At 623 pixels per unit, a far mesh
        // that leaves out 0.1 units is used from about 125 units on, where 62.3 drops below 0.5 *
        // gap.
        const float gap = std::max(0.0f, list[i]->distance - list[i]->radius);
        meshOf_[i] = r.far.mesh && r.far.detail * pixelsPerUnit_ < LodPixels * gap ? &r.far.mesh : &r.mesh;
    }
    auto keyOf = [&](size_t k) {
        return std::make_pair(static_cast<const void*>(meshOf_[k]->get()),
                              static_cast<const void*>(list[k]->renderer->material.get()));
    };
    if (group) {
        // Runs come in the order of their nearest member, so the near-to-far order survives.
        runKeys_.resize(n);
        // The list index is the second part of the key, so after sorting, the first entry of each
        // group is its nearest member.
        for (size_t k = 0; k < n; ++k) runKeys_[k] = {keyOf(k), k};
        std::sort(runKeys_.begin(), runKeys_.end());
        run_.resize(n);
        // Gives every draw the index of its group's nearest member. For the keys A, B, A, draws 0
        // and 2 get 0 and draw 1 gets 1, so the drawing order becomes 0, 2, 1.
        for (size_t k = 0; k < n;) {
            size_t j = k;
            while (j < n && runKeys_[j].first == runKeys_[k].first) run_[runKeys_[j++].second] = runKeys_[k].second;
            k = j;
        }
        // Stable, because draws of one run compare equal and have to keep their near-to-far order.
        std::stable_sort(order_.begin(), order_.end(), [&](size_t a, size_t b) { return run_[a] < run_[b]; });
    }
    // Instances must be contiguous in the buffer for one call: they are laid out in drawing order.
    instances_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const Mat4& m = list[order_[i]]->model;
        // The inverse transpose keeps normals at right angles to their faces when an object is
        // scaled unevenly; the model matrix itself would tilt them. The shader restores their
        // length.
        instances_[i] = {m, glm::transpose(glm::inverse(glm::mat3(m)))};
    }
    Stream(GL_ARRAY_BUFFER, instanceVbo_, instanceCapacity_, instances_.data(), n * sizeof(Instance));
    size_t i = 0;
    while (i < n) {
        const WorldDraw& d = *list[order_[i]];
        size_t j = i + 1;
        if (group)
            while (j < n && keyOf(order_[j]) == keyOf(order_[i])) ++j;
        // Only the first draw of the run is looked up, as the others share its mesh. This may
        // upload and unbind the vertex array, so it has to come before the binding below.
        GpuMesh& g = Upload(*meshOf_[order_[i]]);
        if (g.count > 0) {
            SetMaterial(world_, d.renderer->material.get());
            glBindVertexArray(g.vao);
            glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
            // OpenGL 3.3 and ES 3.0 have no call that starts at a given instance, so the attribute
            // pointers are moved to the run's first instance before each draw.
            const size_t base = i * sizeof(Instance);
            for (int k = 0; k < 4; ++k) {
                glEnableVertexAttribArray(3 + k);
                glVertexAttribPointer(3 + k, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                                      reinterpret_cast<void*>(base + offsetof(Instance, model) + k * sizeof(Vec4)));
                // A divisor of 1 steps the attribute once per instance instead of once per vertex.
                glVertexAttribDivisor(3 + k, 1);
            }
            for (int k = 0; k < 3; ++k) {
                glEnableVertexAttribArray(7 + k);
                glVertexAttribPointer(7 + k, 3, GL_FLOAT, GL_FALSE, sizeof(Instance),
                                      reinterpret_cast<void*>(base + offsetof(Instance, normal) + k * sizeof(Vec3)));
                glVertexAttribDivisor(7 + k, 1);
            }
            glDrawElementsInstanced(GL_TRIANGLES, g.count, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(j - i));
            triangles_ += static_cast<int64_t>(g.count / 3) * static_cast<int64_t>(j - i);
        }
        i = j;
    }
}

// Drops the merged buffers and the batch together, so that staticGpu_ and the parts of static_
// cannot fall out of step. It does nothing harmful when both are empty.
void GlRenderer::ReleaseStatic() {
    for (GpuPart& g : staticGpu_) {
        glDeleteVertexArrays(1, &g.vao);
        glDeleteBuffers(1, &g.vbo);
    }
    staticGpu_.clear();
    static_.Clear();
}

// Merges staticDraws_ into a new batch and sends each part's vertices once. Index buffers are not
// made here: DrawStatic streams the indices of what is visible every frame.
void GlRenderer::RebuildStatic() {
    ReleaseStatic();
    for (const std::string& name : static_.Build(staticDraws_))
        console_.Log("warning: mesh " + name + ": an index points past its vertices; it is not drawn");
    for (StaticBatch::Part& part : static_.parts()) {
        GpuPart g;
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(part.vertices.size() * sizeof(BatchVertex)),
                     part.vertices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(BatchVertex), reinterpret_cast<void*>(offsetof(BatchVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(BatchVertex), reinterpret_cast<void*>(offsetof(BatchVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(BatchVertex), reinterpret_cast<void*>(offsetof(BatchVertex, color)));
        glBindVertexArray(0);
        // The driver has its own copy now.
        std::vector<BatchVertex>().swap(part.vertices);
        // Pushed in the order of parts(), which is what makes a part number valid for both lists.
        staticGpu_.push_back(g);
    }
}

// Fills the one merged batch with the next scene's scenery, replacing what it held. Render
// therefore calls it only when this frame drew no static pieces.
void GlRenderer::PremergeStatic(const Scene& next) {
    // Noted before the search, so a scene without any scenery is not searched again on every frame
    // it waits.
    premerged_ = &next;
    // Hidden pieces too: a mission shows its own only once it has started, and the merge must
    // already hold whatever its first frame draws.
    std::vector<MeshRenderer*> meshes;
    next.FindAllOfType(meshes);
    waitingDraws_.clear();
    for (const MeshRenderer* mr : meshes) {
        if (!mr->isStatic || !mr->enabled() || !mr->mesh || mr->mesh->indices.empty()) continue;
        // Render takes static pieces from the opaque list only, so a see-through one would never
        // be drawn from the batch.
        if (mr->material && mr->material->transparent) continue;
        const Object& o = mr->object();
        waitingDraws_.push_back(WorldDraw{mr, &o, o.worldMatrix(), Vec3(0), 0, 0});
    }
    if (waitingDraws_.empty()) return;
    staticDraws_.clear();
    for (const WorldDraw& d : waitingDraws_) staticDraws_.push_back(&d);
    RebuildStatic();
    // These pointers lead into waitingDraws_, which is emptied next, so they must not outlive it.
    staticDraws_.clear();
    waitingDraws_.clear();
}

// Draws the visible part of the merged scenery, working through static_ in three steps: check that
// it holds this frame's pieces, merge again if not, then collect the visible indices.
void GlRenderer::DrawStatic(const FrameView& v) {
    if (staticDraws_.empty()) return;
    // The batch is out of date when it has no buffers or lacks one of this frame's pieces. Only
    // pieces drawn this frame are asked about, so hiding one does not by itself cause a new merge.
    bool current = staticGpu_.size() == static_.parts().size() && !staticGpu_.empty();
    for (size_t k = 0; current && k < staticDraws_.size(); ++k) current = static_.Holds(*staticDraws_[k]);
    if (!current) RebuildStatic();
    staticIndices_.clear();
    static_.Collect(staticDraws_, frustum_, v.eye, pixelsPerUnit_, staticIndices_, staticParts_);
    if (staticIndices_.empty()) return;
    SetWorldUniforms(staticWorld_, v);
    // Streaming binds the index buffer into whichever vertex array is current. DrawWorld leaves a
    // mesh's array bound, and without this line that mesh would lose its own indices to the
    // scenery's.
    glBindVertexArray(staticGpu_[staticParts_.front().part].vao);
    Stream(GL_ELEMENT_ARRAY_BUFFER, staticEbo_, staticEboCapacity_, staticIndices_.data(), staticIndices_.size() * 4);
    for (const StaticBatch::PartDraw& pd : staticParts_) {
        SetMaterial(staticWorld_, static_.parts()[pd.part].material.get());
        glBindVertexArray(staticGpu_[pd.part].vao);
        // All parts share one index buffer, each with its own range. Their vertex arrays were made
        // without one, so it is attached to each before drawing.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, staticEbo_);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(pd.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(pd.firstIndex * 4));
        triangles_ += static_cast<int64_t>(pd.indexCount / 3);
    }
}

// Draws trails and then bursts, each as camera-facing triangles built anew every frame. They are
// tested against the world's depth but do not write it, so effects never hide one another.
// Blending stays on afterwards; DrawUi sets it for each batch.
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
    // Draws and empties fxVerts_. It is called once per trail or burst because each may blend
    // differently, and it counts on fxVbo_ still being bound.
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
                // With five points, the middle one has u = 0.5: under the default widths of 0.06
                // and 0 it is 0.03 units wide, and its alpha is halfway between 0.9 and 0, which
                // is 0.45.
                const float u = n > 1 ? float(j) / float(n - 1) : 1;  // 0 tail, 1 head
                const float width = t->endWidth + (t->startWidth - t->endWidth) * u;
                const Vec3 p = pts[j].position;
                // The direction runs from the previous point to the next, and at either end from
                // the point itself. The tiny offset keeps normalize away from a zero vector when
                // points coincide.
                const Vec3 along = glm::normalize(pts[std::min(j + 1, n - 1)].position - pts[j == 0 ? 0 : j - 1].position + Vec3(1e-6f));
                Vec3 side = glm::cross(along, glm::normalize(v.eye - p));
                // When the ribbon runs straight at the eye the cross product nearly vanishes and
                // has no usable direction, so the camera's right axis stands in.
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

// Draws a range of the batches sent by UploadUi, in list order, so later ones cover earlier ones.
// As hiders, the opaque batches write the nearest depth and no colour, and world pixels behind
// them then fail the depth test. Positions are pixels of the whole window, so the viewport has to
// cover all of it in both modes.
void GlRenderer::DrawUi(const UiDrawList& list, size_t from, size_t to, bool hiders) {
    if (from >= to) return;
    // Uniform values belong to a program, so all three get them before the loop switches between
    // them.
    for (Program* p : {&ui2d_, &uiSolid_, &uiGlyphs_}) {
        glUseProgram(p->id);
        glUniform2f((*p)["uScreen"], static_cast<float>(width_), static_cast<float>(height_));
        glUniform1i((*p)["uTex"], 0);
        glUniform1f((*p)["uDepth"], hiders ? -1.0f : 0.0f);
    }
    const Program* current = nullptr;
    if (hiders) {
        // The solid parts of the interface laid into the depth at the nearest distance: the
        // world behind them (the black beside the scope's lens) is never shaded.
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_ALWAYS);
        glDepthMask(GL_TRUE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glDisable(GL_BLEND);
    } else {
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        // The separate alpha factors keep an opaque picture opaque: covering alpha 1 with alpha
        // 0.5 gives 0.5 + 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    glBindVertexArray(uiVao_);
    glActiveTexture(GL_TEXTURE0);
    for (size_t i = from; i < to; ++i) {
        const UiBatch& b = list.batches[i];
        if (b.indexCount == 0 || (hiders && !b.opaque)) continue;
        if (b.clip) {
            glEnable(GL_SCISSOR_TEST);
            // Rounds the clip outwards so that no partly covered pixel is lost: from 10.4 with a
            // width of 5.2 it runs from 10 to 16, six pixels.
            const int x = static_cast<int>(std::floor(b.clip->x)), y = static_cast<int>(std::floor(b.clip->y));
            const int w = static_cast<int>(std::ceil(b.clip->x + b.clip->width)) - x;
            const int h = static_cast<int>(std::ceil(b.clip->y + b.clip->height)) - y;
            // The scissor box counts from the bottom of the window: in a height of 720, a clip at
            // y = 100 that is 50 high starts at 570. Negative sizes are an OpenGL error, so they
            // become 0, which draws nothing.
            glScissor(x, height_ - (y + h), std::max(0, w), std::max(0, h));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        const Program* program = b.texture == UiTexture::White ? &uiSolid_ : b.texture == UiTexture::Glyphs ? &uiGlyphs_ : &ui2d_;
        if (program != current) {
            glUseProgram(program->id);
            current = program;
        }
        if (b.texture == UiTexture::Glyphs) {
            glBindTexture(GL_TEXTURE_2D, glyphs_);
            glBindSampler(0, plainSampler_);
        } else if (b.texture == UiTexture::Sprite) {
            glBindTexture(GL_TEXTURE_2D, Texture(b.sprite));
            glBindSampler(0, b.minified ? mipSampler_ : plainSampler_);
        }
        // What covers its pixels whole needs no blending.
        if (!hiders) (b.opaque ? glDisable : glEnable)(GL_BLEND);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(b.firstIndex) * 4));
    }
    // A sampler left bound would override the filtering of the textures that DrawSun and
    // DrawEffects use.
    glBindSampler(0, 0);
    glDisable(GL_SCISSOR_TEST);
    if (hiders) {
        // Undoes what only the hider pass changes: with the colour mask left off, the world drawn
        // next would not appear.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDepthFunc(GL_LEQUAL);
    }
}

void GlRenderer::UploadUi() {
    // New letters change the atlas version, and the whole atlas is then sent. This must come
    // before the first DrawUi, whose glyph batches read the texture.
    if (ui_.fonts().atlasVersion() != glyphVersion_) {
        glyphVersion_ = ui_.fonts().atlasVersion();
        glBindTexture(GL_TEXTURE_2D, glyphs_);
        // Rows hold one byte per texel. By default OpenGL expects each row to start on a multiple
        // of four bytes, which would skew an atlas of any other width.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, FontSet::AtlasSize, FontSet::AtlasSize, GL_RED, GL_UNSIGNED_BYTE,
                        ui_.fonts().atlas().data());
    }
    if (uiList_.vertices.empty()) return;
    // Bound first so that the index buffer is attached to the interface's own vertex array.
    glBindVertexArray(uiVao_);
    Stream(GL_ARRAY_BUFFER, uiVbo_, uiVboCapacity_, uiList_.vertices.data(), uiList_.vertices.size() * sizeof(UiVertex));
    Stream(GL_ELEMENT_ARRAY_BUFFER, uiEbo_, uiEboCapacity_, uiList_.indices.data(), uiList_.indices.size() * 4);
    glBindVertexArray(0);
}

// Draws one frame in a fixed order: clear, collect, lay out the interface, lay its solid parts
// into the depth, then moving things, scenery, sky, see-through things, effects and the interface
// on top. It then resolves, shows and records the picture. Most steps lean on the depth buffer or
// the OpenGL state left by the one before, so moving one means checking its neighbours.
void GlRenderer::Render(Engine& engine) {
    const int quality = engine.display().qualityLevel;
    // Smooth edges cost twice the shading on a software rasteriser: only the high level has them.
    EnsureTargets(quality >= 3 ? 4 : 0);
    glBindFramebuffer(GL_FRAMEBUFFER, msFbo_ ? msFbo_ : fbo_);
    glViewport(0, 0, width_, height_);
    // The last frame's interface pass left depth writes off, and glClear obeys that mask: without
    // this line the old depth would stay.
    glDepthMask(GL_TRUE);
    ui_.SetScreenSize({static_cast<float>(width_), static_cast<float>(height_)});
    // A portrait window shows the landscape picture as a band; the rest stays black.
    const Rect band = ui_.viewport();
    // The band is measured from the top and OpenGL counts from the bottom: with a window 1280
    // high, a band 405 high at y = 400 starts at 1280 - 400 - 405 = 475.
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

    // Uses the band's proportions, not the window's, or the world would look stretched in a
    // letterboxed window. Called once a frame, as it also lays the trail points.
    CollectFrame(engine, static_cast<float>(bandW) / bandH, view_);
    // The interface is laid out first: its solid parts keep the world behind them from being shaded.
    ui_.Layout(engine);
    PaintInterface(ui_, engine, uiList_);
    UploadUi();
    if (view_.camera) {
        // Runs after the clear and before the world, while the viewport still covers the whole
        // window.
        DrawUi(uiList_, 0, uiList_.batches.size(), true);
        glViewport(bandX, bandY, bandW, bandH);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glEnable(GL_CULL_FACE);
        // A face whose cross product points outwards reads clockwise on screen in a left-handed world.
        glFrontFace(GL_CW);
        glCullFace(GL_BACK);
        // What lies wholly outside the view is never sent: the scope sees a small part of the town.
        frustum_ = Frustum::FromViewProjection(view_.projection * view_.view);
        // Clamped exactly as in Camera::ProjectionMatrix, so that the scale agrees with the
        // picture. A band 720 pixels high at 60 degrees gives 720 / (2 * 0.577), about 623 pixels
        // for a unit one unit away.
        const float fov = std::clamp(view_.camera->fieldOfView, 0.5f, 179.0f) * DegToRad;
        pixelsPerUnit_ = static_cast<float>(bandH) / (2 * std::tan(fov * 0.5f));
        staticDraws_.clear();
        dynamicDraws_.clear();
        transparentDraws_.clear();
        for (const WorldDraw& d : view_.opaque) {
            // Static pieces are listed whether or not they are in view: DrawStatic compares the
            // full set with its batch and leaves the culling to Collect, so turning the camera
            // does not look like a change of scenery.
            if (d.renderer->isStatic)
                staticDraws_.push_back(&d);
            else if (frustum_.Touches(d.centre, d.radius))
                dynamicDraws_.push_back(&d);
        }
        for (const WorldDraw& d : view_.transparent)
            if (frustum_.Touches(d.centre, d.radius)) transparentDraws_.push_back(&d);
        // The moving things first: the rifle and the people stand in front of the town more
        // often than behind it, so their pixels hide its farther ones.
        DrawWorld(view_, dynamicDraws_, true);
        DrawStatic(view_);
        // The sky grid and the sun's quads are wound the other way round on screen, so culling
        // would remove them.
        glDisable(GL_CULL_FACE);
        DrawSky(view_);
        glEnable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // See-through surfaces are tested against the solid world but leave no depth, so one
        // cannot cut holes in another. They are drawn ungrouped to keep the far-to-near order that
        // blending needs.
        glDepthMask(GL_FALSE);
        DrawWorld(view_, transparentDraws_, false);
        glDepthMask(GL_TRUE);
        glDisable(GL_CULL_FACE);
        DrawEffects(view_);
        // The world goes to the rasteriser now, while the interface is sent.
        glFlush();
    }

    // Interface positions cover the whole window, the black borders included, so the band's
    // viewport must not stay in force.
    glViewport(0, 0, width_, height_);
    DrawUi(uiList_, 0, uiList_.cameraSpaceBatches);
    DrawUi(uiList_, uiList_.cameraSpaceBatches, uiList_.batches.size());
    glDisable(GL_BLEND);
    glBindVertexArray(0);

    // Resolves the samples into the plain target. This happens even when nothing is presented,
    // because ReadFrame reads fbo_.
    if (msFbo_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, msFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    if (present_) glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    // There is only one merged batch, so merging ahead while this scene still draws scenery would
    // throw its batch away and force a new merge next frame.
    if (const Scene* next = engine.scenes().waiting(); next && next != premerged_ && (!view_.camera || staticDraws_.empty()))
        PremergeStatic(*next);

    Record(engine, view_, &ui_);
    // Counts the meshes and the scenery; sky, effects and interface add nothing to it. Reset here
    // so that the next frame starts from 0.
    record_.triangles = triangles_;
    triangles_ = 0;
    if (++frames_ % 120 == 0) PurgeCaches();
    // The error flag is read every frame, but reported only during the first 999, so a lasting
    // error cannot fill the console for ever.
    if (GLenum err = glGetError(); err != GL_NO_ERROR && frames_ < 1000)
        console_.Log("render: OpenGL error " + std::to_string(err) + " in frame " + std::to_string(engine.time().frameCount()));
}

// Copies the last finished picture out of fbo_. It uses the size the target was built with, since
// SetSize may have asked for another one after that frame.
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
    // Turns the rows over: in a picture three rows high, row 0 comes from row 2.
    for (int y = 0; y < targetH_; ++y) std::memcpy(&out.rgba[y * row], &pixels[(targetH_ - 1 - y) * row], row);
    // Blending can leave alpha below 1 in the target: an effect with alpha 0.5 over a solid pixel
    // leaves 0.75. A saved picture would then be partly see-through, so alpha is made full.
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

// Writes tightly packed rows of four bytes per pixel, so `rgba` must hold at least width * height
// * 4 bytes. An empty picture and a failed write give the same error.
bool SavePng(const std::string& path, const Picture& picture, std::string& error) {
    if (picture.width <= 0 || picture.height <= 0 ||
        !stbi_write_png(path.c_str(), picture.width, picture.height, 4, picture.rgba.data(), picture.width * 4)) {
        error = path + ": cannot write the picture";
        return false;
    }
    return true;
}

// If Init fails, the half-built renderer is destroyed here, and its destructor frees what had been
// made.
std::unique_ptr<Renderer> MakeGlRenderer(Interface& ui, Console& console, std::string& error) {
    auto r = std::make_unique<GlRenderer>(ui, console);
    if (!r->Init(error)) return nullptr;
    return r;
}

// The cast is unchecked, here and in SetGlDrawableSize: pass only a renderer that came from
// MakeGlRenderer.
void SetGlPresent(Renderer& renderer, bool on) { static_cast<GlRenderer&>(renderer).SetPresent(on); }

void SetGlDrawableSize(Renderer& renderer, int width, int height) {
    static_cast<GlRenderer&>(renderer).SetSize(width, height);
}

}  // namespace fs
