#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Button.h"
#include "platform/Color.h"
#include "platform/Geometry.h"
#include "platform/Matrix4x4.h"
#include "platform/TextLayout.h"
#include "platform/Vector.h"

namespace regolith {

class Camera;
class Canvas;
class LineRenderer;
class MeshRenderer;
class ParticleSystemRenderer;
class SkinnedMeshRenderer;
class SpriteRenderer;
class FontAtlas;
class Text;
class Material;
class Mesh;
class Scene;
class Texture2D;
class Tilemap;

// A vertex of textured, coloured triangles: the ground, sprites, particles, lines, the interface.
struct QuadVertex {
    float x, y, z;
    float u, v;
    Color32 color;
};

// Consecutive triangles of one vertex list drawn with one texture (null: plain colour).
struct TriangleRange {
    const Texture2D* texture = nullptr;
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

// One draw of many copies of a mesh part with one material.
struct InstanceBatch {
    const Mesh* mesh = nullptr;
    int submesh = 0;
    const Material* material = nullptr;
    // Column-major model matrices, 16 floats per instance.
    std::vector<float> matrices;
    std::size_t instanceCount() const { return matrices.size() / 16; }
};

// A square of the ground: every visible tile map's cells there, in scene order. Built per 32 x 32
// cells and drawn joined in regions of 4 x 4 of those, so a whole 512 map takes at most 16 draws.
struct GroundChunk {
    std::vector<QuadVertex> vertices;
    std::vector<TriangleRange> ranges;
    Bounds bounds;
    // New, unique value whenever the vertices are rebuilt, so the GPU copy knows to refresh.
    std::uint64_t revision = 0;
    // What the vertices were built from (block versions, visibility, tints).
    std::uint64_t signature = 0;
    bool visible = false;
};

// What one frame draws, collected from a scene on the CPU. The ground is cached between frames
// and rebuilt only where tiles changed; everything else is gathered afresh, batched so that the
// number of draws depends on the kinds of meshes, materials and textures, not on object counts.
class DrawList {
public:
    // Links the font used for Text; without one text is not drawn.
    void SetFont(const FontAtlas* font) { font_ = font; }

    // Gathers the scene as seen by the camera on a screen of the given pixel size. Renderers get
    // their visibility reported.
    void Build(Scene& scene, const Camera& camera, int screenWidth, int screenHeight);

    Color clearColor;
    Matrix4x4 viewProjection = Matrix4x4::identity();
    // Screen pixels to clip space, for the interface.
    Matrix4x4 screenProjection = Matrix4x4::identity();
    Vector3 cameraPosition;

    // World sprites that lie under the ground (map pictures) and everything flat drawn before it.
    std::vector<QuadVertex> spriteVertices;
    std::vector<TriangleRange> spriteRanges;
    // Ground regions to draw this frame.
    std::vector<const GroundChunk*> groundDraws;
    std::vector<InstanceBatch> opaqueBatches;
    std::vector<InstanceBatch> transparentBatches;
    // Particles and lines, blended after the opaque geometry.
    std::vector<QuadVertex> effectVertices;
    std::vector<TriangleRange> effectRanges;
    // Interface in screen pixels, in drawing order.
    std::vector<QuadVertex> uiVertices;
    std::vector<TriangleRange> uiRanges;

    // Draw calls the frame needs.
    std::size_t drawCalls() const;
    // Ground chunks (32 x 32 cells) rebuilt by the last Build.
    int groundChunksRebuilt() const { return groundRebuilt_; }

private:
    struct ChunkKey {
        int x, y;
        bool operator<(const ChunkKey& o) const { return std::tie(x, y) < std::tie(o.x, o.y); }
    };

    void Collect(const Scene& scene);
    void BuildGround(Scene& scene);
    static constexpr int kRegionChunks = 4;
    static ChunkKey RegionOf(ChunkKey chunk);
    void RebuildGround(const std::vector<Tilemap*>& maps);
    void JoinRegions(const std::set<ChunkKey>& dirty);
    void BuildChunk(GroundChunk& chunk, ChunkKey key, const std::vector<Tilemap*>& maps);
    void GatherRenderers(Scene& scene);
    void GatherInterface(int screenWidth, int screenHeight);
    bool InView(const Bounds& bounds) const;

    // What the scene holds this frame, found in one pass; kept to reuse the storage.
    struct Found {
        std::vector<Tilemap*> tilemaps;
        std::vector<std::pair<MeshRenderer*, const Mesh*>> meshes;
        std::vector<SkinnedMeshRenderer*> skinned;
        std::vector<SpriteRenderer*> sprites;
        std::vector<ParticleSystemRenderer*> particles;
        std::vector<LineRenderer*> lines;
        std::vector<Canvas*> canvases;
    };

    // A label's layout is kept while nothing that shapes it changes, so a still interface does not
    // wrap and fit its texts again every frame.
    struct CachedText {
        const FontAtlas* font = nullptr;
        std::string text;
        int fontSize = 0, minSize = 0, maxSize = 0, style = 0, alignment = 0, horizontal = 0, vertical = 0;
        bool bestFit = false, richText = false;
        float width = 0, height = 0, scale = 0, lineSpacing = 0;
        TextLayoutResult layout;
        std::uint64_t frame = 0;
    };
    const TextLayoutResult& LayoutOf(const Text& text, float width, float height, float canvasScale);

    const FontAtlas* font_ = nullptr;
    // While gathering the interface: the scale of the canvas drawn, and the scroll view clip in force.
    float canvasScale_ = 1.0f;
    const Rect* clip_ = nullptr;
    // The state of the nearest button above the element drawn, which shades it.
    Button::State buttonState_ = Button::State::Normal;
    std::unordered_map<const Text*, CachedText> textCache_;
    std::uint64_t interfaceFrame_ = 0;
    Found found_;
    const Scene* groundScene_ = nullptr;
    std::map<ChunkKey, GroundChunk> ground_;
    std::map<ChunkKey, GroundChunk> regions_;
    int groundRebuilt_ = 0;
    std::uint64_t groundSignature_ = 0;
    // Unique across chunks, so a GPU copy never mistakes a new chunk for an old one.
    std::uint64_t revisions_ = 0;
    Vector4 planes_[6];
    // Reused between frames so that batching does not allocate once warm.
    std::unordered_map<std::uint64_t, std::size_t> batchIndex_;
};

}  // namespace regolith
