/*
 * Draws a DrawList with OpenGL or OpenGL ES, keeping GPU copies of textures, meshes and ground
 * chunks between frames. Init builds the two shader programs and the shared buffers and must
 * succeed before Draw. Draw goes through map pictures, ground, opaque and transparent batches,
 * effects and then the interface, changing the depth state on the way. Copies are made on first
 * use, refreshed when the source's version or revision differs, and stamped with the frame number
 * so that Prune can drop idle ones.
 */
#include "platform/sdl/GlRenderer.h"

#include <epoxy/gl.h>

#include <cstring>

#include "platform/Material.h"
#include "platform/Mesh.h"
#include "platform/Texture2D.h"
#include "platform/sdl/DrawList.h"
#include "platform/sdl/GlDeviceFacts.h"

namespace regolith {

namespace {

// Written to the intersection of GLSL 3.30 core and GLSL ES 3.00; only the first line differs.
constexpr const char* kSpriteVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// Discarding nearly clear texels keeps them from writing depth, which would hide things drawn
// behind them later. The limit is just above 1 / 255 = 0.0039, so an alpha of 1 in 255 is dropped
// too.
constexpr const char* kSpriteFragment = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
    fragColor = texture(uTex, vUv) * vColor;
    if (fragColor.a < 0.004) discard;
}
)";

// The mat4 at location 4 takes up locations 4 to 7, one per column, which MeshFor feeds from the
// instance buffer. mat3 strips the translation, which must not move a normal.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProj;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
void main() {
    vNormal = mat3(aModel) * aNormal;
    vColor = aColor;
    vUv = aUv;
    gl_Position = uViewProj * (aModel * vec4(aPos, 1.0));
}
)";

// Light runs from 0.45 on faces turned away to 1.0 on those facing the fixed direction; a normal
// pointing straight up gets about 0.45 + 0.55 * 0.87 = 0.93. The length test keeps a zero normal
// from dividing by zero.
constexpr const char* kMeshFragment = R"(
precision mediump float;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
    float len = length(vNormal);
    vec3 n = len > 0.0001 ? vNormal / len : vec3(0.0, 1.0, 0.0);
    float light = 0.45 + 0.55 * max(dot(n, normalize(vec3(0.35, 1.0, -0.45))), 0.0);
    vec4 base = texture(uTex, vUv) * vColor * uColor;
    fragColor = vec4(base.rgb * light, base.a);
}
)";

// Returns 0 with the compile log in error on failure. The version line is a separate string
// because it must come first in the source, while the bodies are shared by both dialects.
unsigned Compile(GLenum kind, const char* body, bool gles, std::string& error) {
    const char* sources[2] = {gles ? "#version 300 es\n" : "#version 330 core\n", body};
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 2, sources, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string("shader does not compile: ") + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// A failed vertex shader skips the fragment one, so error keeps the first message; glDeleteShader
// ignores the 0 that vs then holds.
unsigned Link(const char* vertex, const char* fragment, bool gles, std::string& error) {
    const unsigned vs = Compile(GL_VERTEX_SHADER, vertex, gles, error);
    const unsigned fs = vs != 0 ? Compile(GL_FRAGMENT_SHADER, fragment, gles, error) : 0;
    if (fs == 0) {
        glDeleteShader(vs);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        error = std::string("shaders do not link: ") + log;
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// The order GL expects without transposing: the translation m03, m13, m23 ends up in out[12] to
// out[14].
void ColumnMajor(const Matrix4x4& m, float (&out)[16]) {
    const float v[16] = {m.m00, m.m10, m.m20, m.m30, m.m01, m.m11, m.m21, m.m31,
                         m.m02, m.m12, m.m22, m.m32, m.m03, m.m13, m.m23, m.m33};
    std::memcpy(out, v, sizeof v);
}

// The layout of QuadVertex for the bound VAO and array buffer.
void QuadLayout() {
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                          reinterpret_cast<void*>(offsetof(QuadVertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(QuadVertex),
                          reinterpret_cast<void*>(offsetof(QuadVertex, color)));
}

}  // namespace

GlRenderer::~GlRenderer() {
    if (!ready_) {
        return;
    }
    Forget();
    glDeleteTextures(1, &white_);
    glDeleteBuffers(1, &streamVbo_);
    glDeleteBuffers(1, &instanceVbo_);
    glDeleteVertexArrays(1, &streamVao_);
    glDeleteProgram(spriteProgram_);
    glDeleteProgram(meshProgram_);
}

// Sets up what outlives single frames. The uTex samplers are left at their initial unit 0, the
// unit Draw activates. On failure error holds the shader log.
bool GlRenderer::Init(bool gles, std::string& error) {
    spriteProgram_ = Link(kSpriteVertex, kSpriteFragment, gles, error);
    meshProgram_ = spriteProgram_ != 0 ? Link(kMeshVertex, kMeshFragment, gles, error) : 0;
    if (meshProgram_ == 0) {
        return false;
    }
    spriteViewProj_ = glGetUniformLocation(spriteProgram_, "uViewProj");
    meshViewProj_ = glGetUniformLocation(meshProgram_, "uViewProj");
    meshColor_ = glGetUniformLocation(meshProgram_, "uColor");
    // White leaves vertex and material colours unchanged when multiplied, so untextured draws need
    // no shader of their own.
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    const std::uint8_t pixel[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    // GL's default minifying filter expects mipmaps, and without them the texture would count as
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenVertexArrays(1, &streamVao_);
    glGenBuffers(1, &streamVbo_);
    glGenBuffers(1, &instanceVbo_);
    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
    QuadLayout();
    glBindVertexArray(0);
    ReportGlDeviceFacts();
    ready_ = true;
    return true;
}

// Drops the per-object copies but not the programs, the white texture or the shared buffers, so
// drawing can go on and makes new copies as needed.
void GlRenderer::Forget() {
    for (auto& [key, t] : textures_) {
        glDeleteTextures(1, &t.id);
    }
    for (auto& [key, m] : meshes_) {
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
        glDeleteVertexArrays(1, &m.vao);
    }
    for (auto& [key, c] : chunks_) {
        glDeleteBuffers(1, &c.vbo);
        glDeleteVertexArrays(1, &c.vao);
    }
    textures_.clear();
    meshes_.clear();
    chunks_.clear();
}

// Returns the GL name, uploading first when version() differs. Null gives white_ without binding
// it, so callers bind the result themselves.
unsigned GlRenderer::Texture(const Texture2D* texture) {
    if (texture == nullptr) {
        return white_;
    }
    GpuTexture& gpu = textures_[texture];
    gpu.usedFrame = frame_;
    if (gpu.id == 0) {
        glGenTextures(1, &gpu.id);
    }
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    if (gpu.version != texture->version()) {
        // Texture2D rows run upwards from the lower left, as GL's do.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, texture->GetPixels32().data());
        // Filter and wrap are applied only together with an upload. Neither filter uses mipmaps,
        // as only level 0 is filled.
        const GLint filter = texture->filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
        const GLint wrap = texture->wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        gpu.version = texture->version();
    }
    return gpu.id;
}

// Rebuilds the buffers when the mesh version differs. The reference holds until Prune or Forget
// erases the entry; Draw prunes before it asks for a mesh.
GlRenderer::GpuMesh& GlRenderer::MeshFor(const Mesh& mesh) {
    GpuMesh& gpu = meshes_[&mesh];
    gpu.usedFrame = frame_;
    if (gpu.vao != 0 && gpu.version == mesh.version()) {
        return gpu;
    }
    if (gpu.vao == 0) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ibo);
    }
    const std::size_t n = mesh.vertices.size();
    std::vector<float> data;
    data.reserve(n * 12);
    // Twelve floats per vertex. Short or missing attribute lists are filled up with an upward
    // normal, white and zero uv, so a mesh with positions alone still draws lit and untinted.
    for (std::size_t i = 0; i < n; ++i) {
        const Vector3 p = mesh.vertices[i];
        const Vector3 nrm = i < mesh.normals.size() ? mesh.normals[i] : Vector3::up();
        const Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::white();
        const Vector2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vector2::zero();
        data.insert(data.end(), {p.x, p.y, p.z, nrm.x, nrm.y, nrm.z, c.r, c.g, c.b, c.a, uv.x, uv.y});
    }
    std::vector<std::uint32_t> indices;
    gpu.offsets.clear();
    gpu.counts.clear();
    // The submeshes share one index buffer: with 36 and 6 indices the offsets are 0 and 36,
    // counted in indices, and the counts 36 and 6.
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        gpu.offsets.push_back(std::uint32_t(indices.size()));
        for (int index : mesh.GetTriangles(s)) {
            indices.push_back(std::uint32_t(index));
        }
        gpu.counts.push_back(std::uint32_t(indices.size()) - gpu.offsets.back());
    }
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    const GLsizei stride = 12 * sizeof(float);
    const GLint sizes[4] = {3, 3, 4, 2};
    std::size_t offset = 0;
    for (GLuint a = 0; a < 4; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
        offset += std::size_t(sizes[a]) * sizeof(float);
    }
    // The element buffer binding is stored in the VAO, so it must happen while gpu.vao is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    // The instance matrices come from the shared instance buffer, one mat4 per copy.
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    // Each column is 16 bytes of a 64-byte matrix, and the divisor of 1 steps per instance, not
    // per vertex. The VAO remembers instanceVbo_ itself, so Draw can refill that buffer without
    // setting the pointers again.
    for (GLuint c = 0; c < 4; ++c) {
        glEnableVertexAttribArray(4 + c);
        glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, 16 * sizeof(float),
                              reinterpret_cast<void*>(c * 4 * sizeof(float)));
        glVertexAttribDivisor(4 + c, 1);
    }
    glBindVertexArray(0);
    gpu.version = mesh.version();
    return gpu;
}

// vertices points to QuadVertex items and rangesData to TriangleRange items. Draws with the
// program and depth state the caller has set; each call with vertices replaces the stream buffer's
// contents.
void GlRenderer::DrawTriangles(const void* vertices, std::size_t vertexCount, const void* rangesData,
                               std::size_t rangeCount) {
    if (vertexCount == 0) {
        return;
    }
    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertexCount * sizeof(QuadVertex)), vertices, GL_STREAM_DRAW);
    const auto* ranges = static_cast<const TriangleRange*>(rangesData);
    for (std::size_t i = 0; i < rangeCount; ++i) {
        glBindTexture(GL_TEXTURE_2D, Texture(ranges[i].texture));
        glDrawArrays(GL_TRIANGLES, GLint(ranges[i].first), GLsizei(ranges[i].count));
        ++drawCalls_;
    }
}

// Frees copies unused for more than 300 frames. Draw calls it every 300 frames, so one last used
// at frame 299 goes at 600, while one last used at 300 stays until 900. The keys are not
// dereferenced, so their objects may be gone by then.
void GlRenderer::Prune() {
    constexpr std::uint64_t kIdleFrames = 300;
    const auto stale = [this](std::uint64_t used) { return frame_ - used > kIdleFrames; };
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (stale(it->second.usedFrame)) {
            glDeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (stale(it->second.usedFrame)) {
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            glDeleteVertexArrays(1, &it->second.vao);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        if (stale(it->second.usedFrame)) {
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteVertexArrays(1, &it->second.vao);
            it = chunks_.erase(it);
        } else {
            ++it;
        }
    }
}

void GlRenderer::Draw(const DrawList& list, int width, int height) {
    drawCalls_ = 0;
    if (++frame_ % 300 == 0) {
        Prune();
    }
    glViewport(0, 0, width, height);
    glClearColor(list.clearColor.r, list.clearColor.g, list.clearColor.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so of two coplanar triangles the later one shows, which lets stacked
    // ground tiles cover each other in list order.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);

    float viewProj[16];
    ColumnMajor(list.viewProjection, viewProj);
    glUseProgram(spriteProgram_);
    glUniformMatrix4fv(spriteViewProj_, 1, GL_FALSE, viewProj);
    // Map pictures first, as a bottom layer in sorting order: they leave no depth, so coplanar
    // pictures and the ground over them never fight for pixels.
    glDepthMask(GL_FALSE);
    DrawTriangles(list.spriteVertices.data(), list.spriteVertices.size(), list.spriteRanges.data(),
                  list.spriteRanges.size());
    glDepthMask(GL_TRUE);
    for (const GroundChunk* chunk : list.groundDraws) {
        GpuChunk& gpu = chunks_[chunk];
        gpu.usedFrame = frame_;
        if (gpu.vao == 0) {
            glGenVertexArrays(1, &gpu.vao);
            glGenBuffers(1, &gpu.vbo);
            glBindVertexArray(gpu.vao);
            glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
            QuadLayout();
        }
        glBindVertexArray(gpu.vao);
        // Only the vertices are kept on the GPU; the ranges are read from the chunk each frame.
        if (gpu.revision != chunk->revision) {
            glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
            glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(chunk->vertices.size() * sizeof(QuadVertex)),
                         chunk->vertices.data(), GL_STATIC_DRAW);
            gpu.revision = chunk->revision;
        }
        for (const TriangleRange& r : chunk->ranges) {
            glBindTexture(GL_TEXTURE_2D, Texture(r.texture));
            glDrawArrays(GL_TRIANGLES, GLint(r.first), GLsizei(r.count));
            ++drawCalls_;
        }
    }

    glUseProgram(meshProgram_);
    glUniformMatrix4fv(meshViewProj_, 1, GL_FALSE, viewProj);
    const auto drawBatches = [this](const std::vector<InstanceBatch>& batches) {
        for (const InstanceBatch& b : batches) {
            GpuMesh& gpu = MeshFor(*b.mesh);
            // A submesh index out of range is skipped; a negative one turns into a huge
            // std::size_t and is caught as well.
            if (std::size_t(b.submesh) >= gpu.counts.size() || gpu.counts[std::size_t(b.submesh)] == 0) {
                continue;
            }
            const Color c = b.material != nullptr ? b.material->color : Color::white();
            glUniform4f(meshColor_, c.r, c.g, c.b, c.a);
            glBindTexture(GL_TEXTURE_2D, Texture(b.material != nullptr ? b.material->mainTexture : nullptr));
            glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
            glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(b.matrices.size() * sizeof(float)), b.matrices.data(),
                         GL_STREAM_DRAW);
            glBindVertexArray(gpu.vao);
            // The offset is in bytes here: a submesh starting at index 36 begins at 36 * 4 = 144.
            glDrawElementsInstanced(GL_TRIANGLES, GLsizei(gpu.counts[std::size_t(b.submesh)]),
                                    GL_UNSIGNED_INT,
                                    reinterpret_cast<void*>(std::size_t(gpu.offsets[std::size_t(b.submesh)]) *
                                                            sizeof(std::uint32_t)),
                                    GLsizei(b.instanceCount()));
            ++drawCalls_;
        }
    };
    drawBatches(list.opaqueBatches);
    // Transparent copies are still tested against the depth but leave none, so they hide nothing
    // drawn after them. The effects follow under the same rule.
    glDepthMask(GL_FALSE);
    drawBatches(list.transparentBatches);

    // Uniforms belong to their program, so the world matrix set at the start of the frame still
    // applies.
    glUseProgram(spriteProgram_);
    DrawTriangles(list.effectVertices.data(), list.effectVertices.size(), list.effectRanges.data(),
                  list.effectRanges.size());

    // The interface covers the scene whatever its depth, later triangles over earlier ones. The
    // sprite program's matrix is replaced for it and set again by the next Draw.
    glDisable(GL_DEPTH_TEST);
    float screen[16];
    ColumnMajor(list.screenProjection, screen);
    glUniformMatrix4fv(spriteViewProj_, 1, GL_FALSE, screen);
    DrawTriangles(list.uiVertices.data(), list.uiVertices.size(), list.uiRanges.data(), list.uiRanges.size());
    // glClear obeys the depth mask, and Draw clears before it sets the mask, so it must be on
    // again when the frame ends or the next clear would leave old depth behind.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

std::vector<std::uint8_t> GlRenderer::ReadPixels(int width, int height) const {
    std::vector<std::uint8_t> bottomUp(std::size_t(width) * std::size_t(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> topDown(bottomUp.size());
    const std::size_t row = std::size_t(width) * 4;
    // GL delivers the bottom row first and the result starts with the top one: with height 3, row
    // 0 is copied from row 2.
    for (int y = 0; y < height; ++y) {
        std::memcpy(&topDown[std::size_t(y) * row], &bottomUp[std::size_t(height - 1 - y) * row], row);
    }
    return topDown;
}

}  // namespace regolith
