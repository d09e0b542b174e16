#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace regolith {

class DrawList;
class Mesh;
class Texture2D;
struct GroundChunk;

// Draws a DrawList with OpenGL 3.3 core (or OpenGL ES 3.0: the shaders use only what both have).
// GPU copies of textures, meshes and ground chunks are kept and refreshed when their version moves.
// Needs a current context for its whole life.
class GlRenderer {
public:
    GlRenderer() = default;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;
    ~GlRenderer();

    // Compiles the shaders; false with the reason when the context cannot run them.
    bool Init(bool gles, std::string& error);
    void Draw(const DrawList& list, int framebufferWidth, int framebufferHeight);
    // The framebuffer as RGBA rows from the top, for screenshots.
    std::vector<std::uint8_t> ReadPixels(int width, int height) const;
    // Drops every GPU copy (after a scene change, when linked objects are gone).
    void Forget();

    std::size_t lastDrawCalls() const { return drawCalls_; }

private:
    // Each copy remembers the frame it was last drawn in, so copies of what is gone get freed.
    struct GpuTexture {
        unsigned id = 0;
        std::uint64_t version = 0;
        std::uint64_t usedFrame = 0;
    };
    struct GpuMesh {
        unsigned vao = 0, vbo = 0, ibo = 0;
        std::uint64_t version = 0;
        std::vector<std::uint32_t> offsets, counts;
        std::uint64_t usedFrame = 0;
    };
    struct GpuChunk {
        unsigned vao = 0, vbo = 0;
        std::uint64_t revision = 0;
        std::uint64_t usedFrame = 0;
    };

    // Frees copies not drawn for a while (what they copied may not exist any more).
    void Prune();

    unsigned Texture(const Texture2D* texture);
    GpuMesh& MeshFor(const Mesh& mesh);
    void DrawTriangles(const void* vertices, std::size_t vertexCount, const void* ranges,
                       std::size_t rangeCount);

    bool ready_ = false;
    unsigned spriteProgram_ = 0, meshProgram_ = 0;
    int spriteViewProj_ = -1, meshViewProj_ = -1, meshColor_ = -1;
    unsigned white_ = 0;
    unsigned streamVao_ = 0, streamVbo_ = 0, instanceVbo_ = 0;
    std::unordered_map<const Texture2D*, GpuTexture> textures_;
    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    std::unordered_map<const GroundChunk*, GpuChunk> chunks_;
    std::size_t drawCalls_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace regolith
