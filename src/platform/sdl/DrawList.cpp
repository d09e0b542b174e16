/*
 * Turns a scene seen by one camera into flat vertex lists, ranges per texture and instanced mesh
 * batches for a renderer to draw. Build sets the camera matrices and view planes first, then
 * Collect lists the objects that the later steps read. Ground tiles are cached in chunks, joined
 * into regions and rebuilt where their signature changed, while meshes, sprites, particles, lines
 * and the interface are gathered anew each time. The interface walk passes its current clip
 * rectangle, button state and canvas scale to the drawing lambdas through members, so it depends
 * on visiting parents before children.
 */
#include "platform/sdl/DrawList.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/LineRenderer.h"
#include "platform/Material.h"
#include "platform/Mesh.h"
#include "platform/MeshFilter.h"
#include "platform/ParticleSystem.h"
#include "platform/RectMask2D.h"
#include "platform/RectTransform.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/TextLayout.h"
#include "platform/Texture2D.h"
#include "platform/Tilemap.h"
#include "platform/Transform.h"
#include "platform/sdl/FontAtlas.h"

namespace regolith {

namespace {

constexpr float kPi = 3.14159265358979f;

// One step of a running hash. The old value is shifted into the new one, so the order in which
// values are fed matters: the same maps in another order give another signature.
std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h;
}

// Hashes the four channels packed into one number. A colour change too small to alter any packed
// channel leaves the signature as it was, and no rebuild follows.
std::uint64_t MixColor(std::uint64_t h, Color c) {
    const Color32 k = Color32::FromColor(c);
    return Mix(h, std::uint64_t(k.r) | std::uint64_t(k.g) << 8 | std::uint64_t(k.b) << 16 |
                      std::uint64_t(k.a) << 24);
}

// Rounds towards minus infinity, for a positive b. With b = 16, cell -1 gives -((1 + 15) / 16) =
// -1 and cell -17 gives -2. Plain division would give 0 for -1 and so put cells on both sides of
// the origin into one block.
int FloorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// Texture coordinates of a sprite's rectangle.
Rect SpriteUv(const Sprite* sprite) {
    // Without a texture the full range is returned, which also avoids dividing by a missing size.
    if (sprite == nullptr || sprite->texture == nullptr) {
        return {0, 0, 1, 1};
    }
    const float w = float(sprite->texture->width()), h = float(sprite->texture->height());
    return {sprite->rect.x / w, sprite->rect.y / h, sprite->rect.width / w, sprite->rect.height / h};
}

const Texture2D* SpriteTexture(const Sprite* sprite) {
    return sprite != nullptr ? sprite->texture : nullptr;
}

// Clamps the triangles of axis-aligned quads into a rectangle, carrying their texture coordinates
// along the same linear map; the two triangles of a quad then still tile exactly the clipped quad.
void ClipTriangles(std::vector<QuadVertex>& vertices, std::size_t first, const Rect& clip) {
    for (std::size_t t = first; t + 2 < vertices.size(); t += 3) {
        QuadVertex* v = &vertices[t];
        float x0 = v[0].x, x1 = v[0].x, y0 = v[0].y, y1 = v[0].y;
        for (int i = 1; i < 3; ++i) {
            x0 = std::min(x0, v[i].x), x1 = std::max(x1, v[i].x);
            y0 = std::min(y0, v[i].y), y1 = std::max(y1, v[i].y);
        }
        // A triangle wholly inside is left as it is, which spares the arithmetic and keeps its
        // coordinates exact.
        if (x0 >= clip.xMin() && x1 <= clip.xMax() && y0 >= clip.yMin() && y1 <= clip.yMax()) {
            continue;
        }
        // Texture coordinates as an affine function of the position, from the three corners.
        const float ax = v[1].x - v[0].x, ay = v[1].y - v[0].y, bx = v[2].x - v[0].x, by = v[2].y - v[0].y;
        const float det = ax * by - ay * bx;
        // The determinant is twice the signed area. A triangle this thin covers nothing visible,
        // and dividing by it would blow up the coordinates.
        if (std::abs(det) < 1e-9f) {
            continue;
        }
        const float du1 = v[1].u - v[0].u, du2 = v[2].u - v[0].u, dv1 = v[1].v - v[0].v,
                    dv2 = v[2].v - v[0].v;
        // Solves for the change of u and v per unit of x and y. For corners (0,0), (10,0), (10,10)
        // with u of 0, 1, 1, det is 100, ux is 0.1 and uy is 0, so a corner clamped to x = 4 gets
        // u = 0.4.
        const float ux = (du1 * by - du2 * ay) / det, uy = (du2 * ax - du1 * bx) / det;
        const float vx = (dv1 * by - dv2 * ay) / det, vy = (dv2 * ax - dv1 * bx) / det;
        // A copy is needed, because the first pass of the loop moves v[0] while the other corners
        // are still measured from its old place.
        const QuadVertex origin = v[0];
        for (int i = 0; i < 3; ++i) {
            // A quad wholly outside has its corners pressed onto one edge of the clip, where it
            // has no area and draws nothing.
            v[i].x = std::clamp(v[i].x, clip.xMin(), clip.xMax());
            v[i].y = std::clamp(v[i].y, clip.yMin(), clip.yMax());
            const float dx = v[i].x - origin.x, dy = v[i].y - origin.y;
            v[i].u = origin.u + ux * dx + uy * dy;
            v[i].v = origin.v + vx * dx + vy * dy;
        }
    }
}

void AddRange(std::vector<TriangleRange>& ranges, const Texture2D* texture, std::size_t first,
              std::size_t count) {
    if (count == 0) {
        return;
    }
    // Only the last range may grow, and only if the new vertices follow it directly. Looking
    // further back for the same texture would save draws but change the order in which things
    // cover each other.
    if (!ranges.empty() && ranges.back().texture == texture &&
        ranges.back().first + ranges.back().count == first) {
        ranges.back().count += std::uint32_t(count);
        return;
    }
    ranges.push_back({texture, std::uint32_t(first), std::uint32_t(count)});
}

// Two triangles over four corners given counter-clockwise from the lower left.
void AddQuad(std::vector<QuadVertex>& out, const Vector3 (&p)[4], const Rect& uv, Color32 color) {
    const QuadVertex v[4] = {{p[0].x, p[0].y, p[0].z, uv.xMin(), uv.yMin(), color},
                             {p[1].x, p[1].y, p[1].z, uv.xMax(), uv.yMin(), color},
                             {p[2].x, p[2].y, p[2].z, uv.xMax(), uv.yMax(), color},
                             {p[3].x, p[3].y, p[3].z, uv.xMin(), uv.yMax(), color}};
    // Six vertices without an index list; both triangles share the diagonal from corner 0 to
    // corner 2 and turn the same way. Callers that count vertices, such as the sprite loop, rely
    // on the six.
    out.insert(out.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
}

// Each matrix takes 16 floats, one column after another, so instance n of a batch starts at float
// 16 * n.
void AppendColumnMajor(std::vector<float>& out, const Matrix4x4& m) {
    out.insert(out.end(), {m.m00, m.m10, m.m20, m.m30, m.m01, m.m11, m.m21, m.m31, m.m02, m.m12, m.m22, m.m32,
                           m.m03, m.m13, m.m23, m.m33});
}

// Maps pixels with the origin at the lower left to the range -1 to 1: at a width of 1280, x = 0
// gives -1, x = 640 gives 0 and x = 1280 gives 1. Width and height must not be zero, which Build
// ensures.
Matrix4x4 Ortho(float width, float height) {
    Matrix4x4 m = Matrix4x4::identity();
    m.m00 = 2.0f / width;
    m.m11 = 2.0f / height;
    m.m03 = -1.0f;
    m.m13 = -1.0f;
    return m;
}

// World box of a local box under a matrix, without visiting the eight corners.
Bounds WorldBox(const Matrix4x4& m, const Bounds& local) {
    // The absolute values of the matrix rows times the half sizes give the reach along each world
    // axis. Half sizes of (1, 1, 0) turned by 45 degrees about z reach 0.71 + 0.71 = 1.41 in x and
    // y.
    const Vector3 e = local.extents;
    return {m.MultiplyPoint3x4(local.center),
            {std::fabs(m.m00) * e.x + std::fabs(m.m01) * e.y + std::fabs(m.m02) * e.z,
             std::fabs(m.m10) * e.x + std::fabs(m.m11) * e.y + std::fabs(m.m12) * e.z,
             std::fabs(m.m20) * e.x + std::fabs(m.m21) * e.y + std::fabs(m.m22) * e.z}};
}

// A point of a rectangle at a direction from its centre (for radial fills).
Vector2 RectEdgePoint(const Rect& r, Vector2 centre, float angle) {
    const Vector2 d{std::cos(angle), std::sin(angle)};
    // For each axis the larger quotient is the distance to the side the ray is heading for, and
    // the smaller of the two axes is the side it meets first. In a 4 by 2 rectangle, a ray from
    // the centre at angle 0 skips y and gets t = 2, the middle of the right side. The centre must
    // lie inside the rectangle or on its border.
    float t = 1e9f;
    if (std::fabs(d.x) > 1e-6f) {
        t = std::min(t, std::max((r.xMax() - centre.x) / d.x, (r.xMin() - centre.x) / d.x));
    }
    if (std::fabs(d.y) > 1e-6f) {
        t = std::min(t, std::max((r.yMax() - centre.y) / d.y, (r.yMin() - centre.y) / d.y));
    }
    return centre + d * t;
}

}  // namespace

void DrawList::Build(Scene& scene, const Camera& camera, int screenWidth, int screenHeight) {
    // At least one pixel each way, as a minimized window may report zero and Ortho divides by the
    // size.
    screenWidth = std::max(1, screenWidth);
    screenHeight = std::max(1, screenHeight);
    clearColor = camera.backgroundColor;
    cameraPosition = camera.transform().position();
    viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    screenProjection = Ortho(float(screenWidth), float(screenHeight));
    const Vector4 r0 = viewProjection.GetRow(0), r1 = viewProjection.GetRow(1), r2 = viewProjection.GetRow(2),
                  r3 = viewProjection.GetRow(3);
    // A point is in view when its clip x, y and z each lie between -w and w. Each sum or
    // difference of rows gives one of these six conditions as a plane whose value is not negative
    // on the inner side. The planes are not normalized, which is enough because InView looks only
    // at the sign.
    planes_[0] = r3 + r0;
    planes_[1] = r3 - r0;
    planes_[2] = r3 + r1;
    planes_[3] = r3 - r1;
    planes_[4] = r3 + r2;
    planes_[5] = r3 - r2;

    // Collect has to come first, since the other three read its lists, and these hold plain
    // pointers that are renewed with each Build. The culling in the following steps also needs the
    // planes set above.
    Collect(scene);
    BuildGround(scene);
    GatherRenderers(scene);
    GatherInterface(screenWidth, screenHeight);
}

void DrawList::Collect(const Scene& scene) {
    // The scene keeps a list per class: no type test of every component each frame.
    found_.tilemaps = scene.FindObjectsOfType<Tilemap>();
    found_.skinned = scene.FindObjectsOfType<SkinnedMeshRenderer>();
    found_.sprites = scene.FindObjectsOfType<SpriteRenderer>();
    found_.particles = scene.FindObjectsOfType<ParticleSystemRenderer>();
    found_.lines = scene.FindObjectsOfType<LineRenderer>();
    found_.canvases = scene.FindObjectsOfType<Canvas>();
    found_.meshes.clear();
    for (MeshRenderer* mesh : scene.FindObjectsOfType<MeshRenderer>()) {
        const MeshFilter* filter = mesh->gameObject().GetComponent<MeshFilter>();
        // A renderer without a filter or mesh is still listed, with null, so that GatherRenderers
        // can report it as not visible.
        found_.meshes.push_back({mesh, filter != nullptr ? filter->sharedMesh : nullptr});
    }
}

bool DrawList::InView(const Bounds& b) const {
    const Vector3 lo = b.min(), hi = b.max();
    for (const Vector4& p : planes_) {
        // Picks the corner of the box that lies farthest along the plane's inner direction. If
        // even that one is outside, the whole box is. For the plane (1, 0, 0, -5) and a box from x
        // = 2 to 4, the test gives 4 - 5 = -1 and rejects it. A box beside a corner of the view
        // can pass although nothing of it shows, which costs a draw but loses no picture.
        const Vector3 far{p.x >= 0 ? hi.x : lo.x, p.y >= 0 ? hi.y : lo.y, p.z >= 0 ? hi.z : lo.z};
        if (p.x * far.x + p.y * far.y + p.z * far.z + p.w < 0.0f) {
            return false;
        }
    }
    return true;
}

void DrawList::BuildGround(Scene& scene) {
    if (groundScene_ != &scene) {
        // Tile maps of another scene: nothing cached applies.
        ground_.clear();
        regions_.clear();
        groundSignature_ = 0;
        groundScene_ = &scene;
    }
    groundRebuilt_ = 0;
    // The list holds pointers into regions_, and a rebuild may erase regions, so it is emptied
    // here and filled again only after the rebuild.
    groundDraws.clear();
    std::vector<Tilemap*> maps;
    for (Tilemap* map : found_.tilemaps) {
        if (map->enabled) {
            maps.push_back(map);
        }
    }
    // Nothing moved since the last frame: the cached chunks stand, only culling runs.
    std::uint64_t overall = Mix(0x6E0, maps.size());
    for (const Tilemap* map : maps) {
        const Vector3 at = map->transform().position();
        overall = Mix(overall, std::uint64_t(reinterpret_cast<std::uintptr_t>(map)));
        overall = Mix(overall, map->version());
        overall = MixColor(overall, map->color);
        // Positions enter in steps of 1/1024 unit, so x = 1.5 is hashed as 1536 and tiny float
        // noise does not force a rebuild. The cast through a signed type keeps negative positions
        // well defined.
        overall = Mix(overall, std::uint64_t(std::int64_t(std::lround(at.x * 1024.0f))));
        overall = Mix(overall, std::uint64_t(std::int64_t(std::lround(at.y * 1024.0f))));
        overall = Mix(overall, std::uint64_t(std::int64_t(std::lround(at.z * 1024.0f))));
    }
    // The second test asks for a rebuild whatever the hash says, when there are maps but no cached
    // chunks, or chunks but no maps left.
    if (overall != groundSignature_ || ground_.empty() != maps.empty()) {
        groundSignature_ = overall;
        RebuildGround(maps);
    }
    for (auto& [key, region] : regions_) {
        // Culling works on whole regions, so a region with one chunk in view is drawn in full.
        if (!region.vertices.empty() && InView(region.bounds)) {
            groundDraws.push_back(&region);
        }
    }
}

DrawList::ChunkKey DrawList::RegionOf(ChunkKey chunk) {
    // Neighbouring chunks share a region, which means fewer ranges to draw than chunk by chunk.
    // FloorDiv keeps the grouping even for negative chunk keys.
    return {FloorDiv(chunk.x, kRegionChunks), FloorDiv(chunk.y, kRegionChunks)};
}

void DrawList::JoinRegions(const std::set<ChunkKey>& dirty) {
    // A dirty region is assembled again from all of its chunks, not only the changed ones, because
    // a chunk that grew or shrank moves the vertices of those after it.
    for (const ChunkKey& key : dirty) {
        GroundChunk& region = regions_[key];
        region.vertices.clear();
        region.ranges.clear();
        bool any = false;
        for (const auto& [chunkKey, chunk] : ground_) {
            const ChunkKey r = RegionOf(chunkKey);
            if (r.x != key.x || r.y != key.y || chunk.vertices.empty()) {
                continue;
            }
            const std::size_t base = region.vertices.size();
            region.vertices.insert(region.vertices.end(), chunk.vertices.begin(), chunk.vertices.end());
            for (const TriangleRange& range : chunk.ranges) {
                // Ranges inside a chunk count from the chunk's own start, so they are shifted by
                // the vertices already in the region. If the last range has the same texture, the
                // two become one.
                AddRange(region.ranges, range.texture, base + range.first, range.count);
            }
            if (!any) {
                // The bounds start from the first chunk; starting from an empty box would stretch
                // them to the world origin and weaken the culling.
                region.bounds = chunk.bounds;
                any = true;
            }
            region.bounds.Encapsulate(chunk.bounds.min());
            region.bounds.Encapsulate(chunk.bounds.max());
        }
        if (!any) {
            // All chunks of the region are gone or empty. The reference taken above is dead after
            // the erase, hence the continue.
            regions_.erase(key);
            continue;
        }
        // Chunks and regions draw from one rising counter, so a region erased and created again
        // does not come back under a number it had before. An unequal number tells that the
        // vertices changed.
        region.revision = ++revisions_;
    }
}

void DrawList::RebuildGround(const std::vector<Tilemap*>& maps) {
    // Blocks holding tiles of any visible map; chunks no map reaches any more are dropped.
    std::set<ChunkKey> keys;
    for (const Tilemap* map : maps) {
        // Remembers the last block entered, so a run of tiles in one block costs a single insert.
        // The starting value is far outside a normal map, which lets the first tile through.
        ChunkKey last{1 << 30, 0};
        map->ForEachTile([&](Vector3Int cell, const Tile&) {
            const ChunkKey k{FloorDiv(cell.x, Tilemap::kBlock), FloorDiv(cell.y, Tilemap::kBlock)};
            if (k.x != last.x || k.y != last.y) {
                keys.insert(k);
                last = k;
            }
        });
    }
    std::set<ChunkKey> dirtyRegions;
    for (auto it = ground_.begin(); it != ground_.end();) {
        if (keys.count(it->first) == 0) {
            // The region must be noted before the erase, as the key goes away with the chunk.
            // Without this the region would keep drawing the tiles of a chunk that no longer
            // exists.
            dirtyRegions.insert(RegionOf(it->first));
            it = ground_.erase(it);
        } else {
            ++it;
        }
    }
    for (const ChunkKey& key : keys) {
        // The lowest cell of the block stands for the whole block when asking a map for its
        // version.
        const Vector3Int probe{key.x * Tilemap::kBlock, key.y * Tilemap::kBlock, 0};
        // Each chunk has its own signature from the maps that shape it. Painting a tile changes
        // the version of its block and rebuilds that chunk, while moving or tinting a map changes
        // the signature of all chunks it has tiles in.
        std::uint64_t signature = 0x51A7E;
        for (const Tilemap* map : maps) {
            // A map that never had a tile here does not shape this chunk.
            const std::uint64_t version = map->BlockVersion(probe);
            if (version == 0) {
                continue;
            }
            const Vector3 at = map->transform().position();
            signature = Mix(signature, std::uint64_t(reinterpret_cast<std::uintptr_t>(map)));
            signature = Mix(signature, version);
            signature = MixColor(signature, map->color);
            signature = Mix(signature, std::uint64_t(std::int64_t(std::lround(at.x * 1024.0f))));
            signature = Mix(signature, std::uint64_t(std::int64_t(std::lround(at.y * 1024.0f))));
            signature = Mix(signature, std::uint64_t(std::int64_t(std::lround(at.z * 1024.0f))));
        }
        GroundChunk& chunk = ground_[key];
        // Revision 0 marks a chunk that the lookup above has just created. It is built even if its
        // signature happened to match.
        if (chunk.revision == 0 || chunk.signature != signature) {
            BuildChunk(chunk, key, maps);
            chunk.signature = signature;
            chunk.revision = ++revisions_;
            ++groundRebuilt_;
            dirtyRegions.insert(RegionOf(key));
        }
    }
    // Runs after all chunks are up to date, because it copies their vertices.
    JoinRegions(dirtyRegions);
}

// Fills one block with the tiles of all maps, map after map in the order given, so a later map
// comes after an earlier one in the vertex list. Positions are stored in world space, which is why
// the signature has to include where each map stands.
void DrawList::BuildChunk(GroundChunk& chunk, ChunkKey key, const std::vector<Tilemap*>& maps) {
    chunk.vertices.clear();
    chunk.ranges.clear();
    const int x0 = key.x * Tilemap::kBlock, y0 = key.y * Tilemap::kBlock;
    bool any = false;
    for (const Tilemap* map : maps) {
        if (map->BlockVersion({x0, y0, 0}) == 0) {
            continue;
        }
        const Vector3 at = map->transform().position();
        // One range per texture so that each map still draws in its own order.
        std::vector<const Texture2D*> textures;
        std::vector<std::vector<QuadVertex>> byTexture;
        for (int y = y0; y < y0 + Tilemap::kBlock; ++y) {
            for (int x = x0; x < x0 + Tilemap::kBlock; ++x) {
                const Tile* tile = map->GetTile({x, y, 0});
                if (tile == nullptr) {
                    continue;
                }
                const Texture2D* texture = SpriteTexture(tile->sprite);
                // A linear search is enough for the few textures a block of tiles tends to use.
                // The two vectors run in parallel: entry n of one belongs to entry n of the other.
                auto found = std::find(textures.begin(), textures.end(), texture);
                if (found == textures.end()) {
                    textures.push_back(texture);
                    byTexture.emplace_back();
                    found = textures.end() - 1;
                }
                // The map's second tile axis runs along world z, so the ground lies flat. Tile (3,
                // 5) of a map at (10, 0, 20) covers x from 13 to 14 and z from 25 to 26, at height
                // 0.
                const float wx = at.x + float(x), wz = at.z + float(y), wy = at.y;
                const Vector3 corners[4] = {
                    {wx, wy, wz}, {wx + 1, wy, wz}, {wx + 1, wy, wz + 1}, {wx, wy, wz + 1}};
                AddQuad(byTexture[std::size_t(found - textures.begin())], corners, SpriteUv(tile->sprite),
                        Color32::FromColor(tile->color * map->color));
                if (!any) {
                    // Begins as a single point on the first tile, for the same reason as in
                    // JoinRegions. The box has no height unless maps lie at different heights.
                    chunk.bounds = {{wx, wy, wz}, Vector3::zero()};
                    any = true;
                }
                chunk.bounds.Encapsulate({wx, wy, wz});
                chunk.bounds.Encapsulate({wx + 1, wy, wz + 1});
            }
        }
        for (std::size_t t = 0; t < textures.size(); ++t) {
            // The start is taken before the insert; it is relative to this chunk, and JoinRegions
            // shifts it later.
            const std::size_t first = chunk.vertices.size();
            chunk.vertices.insert(chunk.vertices.end(), byTexture[t].begin(), byTexture[t].end());
            AddRange(chunk.ranges, textures[t], first, byTexture[t].size());
        }
    }
}

// Fills the batches, sprites and effects of the frame. Each renderer it looks at is reported as
// visible or not, including disabled ones, so that none keeps a stale state from the last frame.
void DrawList::GatherRenderers(Scene& scene) {
    opaqueBatches.clear();
    transparentBatches.clear();
    batchIndex_.clear();
    spriteVertices.clear();
    spriteRanges.clear();
    effectVertices.clear();
    effectRanges.clear();

    const auto report = [&scene](Renderer& r, bool seen) {
        // Renderer and scene are told only when the state flips, so an object that stays in or out
        // of view causes no further calls.
        if (r.isVisible() != seen) {
            r.SetVisible(seen);
            scene.SetVisible(r.gameObject(), seen);
        }
    };
    const auto addInstance = [this](const Mesh* mesh, int submesh, const Material* material,
                                    const Matrix4x4& model) {
        const bool transparent = material != nullptr && material->transparent;
        // Instances with the same mesh, part and material share one batch. The index holds
        // positions in two separate lists, which works because transparency comes from the
        // material, and the material is part of the key: one key cannot point into both lists.
        const std::uint64_t key =
            Mix(Mix(Mix(0, std::uintptr_t(mesh)), std::uint64_t(submesh)), std::uintptr_t(material));
        auto [it, fresh] = batchIndex_.try_emplace(key, 0);
        auto& list = transparent ? transparentBatches : opaqueBatches;
        if (fresh) {
            // Stored as an index and not as a pointer, as the list may move its elements when it
            // grows.
            it->second = list.size();
            list.push_back({mesh, submesh, material, {}});
        }
        AppendColumnMajor(list[it->second].matrices, model);
    };
    const auto addMesh = [&](Renderer& r, const Mesh* mesh) {
        // Callers pass null for a disabled renderer, so it takes this path and is reported as not
        // visible.
        if (mesh == nullptr || mesh->vertices.empty()) {
            report(r, false);
            return;
        }
        const Matrix4x4 model = r.transform().localToWorldMatrix();
        if (!InView(WorldBox(model, mesh->bounds()))) {
            report(r, false);
            return;
        }
        report(r, true);
        const auto& materials = r.sharedMaterials();
        // A mesh that reports no parts is still drawn once, as part 0.
        for (int s = 0; s < std::max(1, mesh->subMeshCount()); ++s) {
            const Material* material =
                materials.empty() ? nullptr : materials[std::min(std::size_t(s), materials.size() - 1)];
            addInstance(mesh, s, material, model);
        }
    };

    for (auto [r, mesh] : found_.meshes) {
        addMesh(*r, r->enabled ? mesh : nullptr);
    }
    for (SkinnedMeshRenderer* r : found_.skinned) {
        addMesh(*r, r->enabled ? r->sharedMesh : nullptr);
    }

    std::vector<SpriteRenderer*> sprites;
    for (SpriteRenderer* r : found_.sprites) {
        if (r->enabled && r->sprite != nullptr && InView(r->bounds())) {
            sprites.push_back(r);
            report(*r, true);
        } else {
            report(*r, false);
        }
    }
    // A stable sort keeps sprites of equal order in the order they were found, so overlapping ones
    // do not swap places because of the sort.
    std::stable_sort(sprites.begin(), sprites.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    for (const SpriteRenderer* r : sprites) {
        const Sprite& s = *r->sprite;
        const Vector2 size = s.size();
        // The pivot is a fraction of the size, and the quad is laid out so that the pivot falls on
        // the object's origin. A size of 2 by 4 with pivot (0.5, 0) gives left = -1 and bottom =
        // 0.
        const float left = -s.pivot.x * size.x, bottom = -s.pivot.y * size.y;
        const Matrix4x4 m = r->transform().localToWorldMatrix();
        const Vector3 corners[4] = {m.MultiplyPoint3x4({left, bottom, 0}),
                                    m.MultiplyPoint3x4({left + size.x, bottom, 0}),
                                    m.MultiplyPoint3x4({left + size.x, bottom + size.y, 0}),
                                    m.MultiplyPoint3x4({left, bottom + size.y, 0})};
        Rect uv = SpriteUv(&s);
        // Starting at the far edge with a negative width hands the right edge's coordinates to the
        // left corners. The picture is mirrored while the corners and their turning direction stay
        // as they are.
        if (r->flipX) {
            uv = {uv.xMax(), uv.y, -uv.width, uv.height};
        }
        if (r->flipY) {
            uv = {uv.x, uv.yMax(), uv.width, -uv.height};
        }
        const std::size_t first = spriteVertices.size();
        AddQuad(spriteVertices, corners, uv, Color32::FromColor(r->color));
        // Sprites that follow each other with one texture grow a single range; a different texture
        // in between starts a new one, since the sorted order must hold.
        AddRange(spriteRanges, s.texture, first, 6);
    }

    // Camera-facing quads need the camera's axes in world space.
    const Matrix4x4 view = viewProjection;  // rows 0 and 1 hold the screen axes up to scale
    Vector3 right{view.m00, view.m01, view.m02}, up{view.m10, view.m11, view.m12};
    right = right.normalized();
    up = up.normalized();
    for (ParticleSystemRenderer* r : found_.particles) {
        const ParticleSystem* system = r->gameObject().GetComponent<ParticleSystem>();
        if (!r->enabled || system == nullptr || system->particleCount() == 0 || !InView(r->bounds())) {
            report(*r, false);
            continue;
        }
        report(*r, true);
        const Material* material = r->sharedMaterial();
        const Color tint = material != nullptr ? material->color : Color::white();
        const std::size_t first = effectVertices.size();
        for (const Particle& p : system->particles()) {
            // Half the size to each side, so a particle's size is the full edge length of its
            // quad.
            const Vector3 dx = right * (p.size * 0.5f), dy = up * (p.size * 0.5f);
            const Vector3 corners[4] = {p.position - dx - dy, p.position + dx - dy, p.position + dx + dy,
                                        p.position - dx + dy};
            AddQuad(effectVertices, corners, {0, 0, 1, 1},
                    Color32::FromColor(system->CurrentColor(p) * tint));
        }
        // One range for the whole system. The quads stand in the order of the particle list and
        // are not sorted by depth here.
        AddRange(effectRanges, material != nullptr ? material->mainTexture : nullptr, first,
                 effectVertices.size() - first);
    }
    for (LineRenderer* r : found_.lines) {
        const std::vector<Vector3> points = r->worldPositions();
        if (!r->enabled || points.size() < 2 || !InView(r->bounds())) {
            report(*r, false);
            continue;
        }
        report(*r, true);
        const std::size_t first = effectVertices.size();
        // Five points make four segments, or five when the line is closed; the last then runs from
        // point 4 back to point 0 through the modulo below. At least two points are ensured above,
        // so the open case does not wrap below zero.
        const std::size_t segments = points.size() - (r->loop ? 0 : 1);
        const Material* material = r->sharedMaterial();
        const Color tint = material != nullptr ? material->color : Color::white();
        for (std::size_t i = 0; i < segments; ++i) {
            const Vector3 a = points[i], b = points[(i + 1) % points.size()];
            // Width and colour follow the segment number, not the distance along the line. With
            // four segments the third runs from 0.5 to 0.75, so a width going from 1 to 3 is 2 at
            // its start and 2.5 at its end.
            const float ta = float(i) / float(segments), tb = float(i + 1) / float(segments);
            const Vector3 along = b - a;
            // The cross product is at right angles to both the segment and the line of sight from
            // its middle, which turns the flat strip towards the camera.
            Vector3 side = Vector3::Cross(along, cameraPosition - (a + b) * 0.5f).normalized();
            const float wa = r->startWidth + (r->endWidth - r->startWidth) * ta;
            const float wb = r->startWidth + (r->endWidth - r->startWidth) * tb;
            const Color32 ca = Color32::FromColor(Color::Lerp(r->startColor, r->endColor, ta) * tint);
            const Color32 cb = Color32::FromColor(Color::Lerp(r->startColor, r->endColor, tb) * tint);
            const Vector3 p0 = a - side * (wa * 0.5f), p1 = b - side * (wb * 0.5f),
                          p2 = b + side * (wb * 0.5f), p3 = a + side * (wa * 0.5f);
            effectVertices.insert(effectVertices.end(), {{p0.x, p0.y, p0.z, 0, 0, ca},
                                                         {p1.x, p1.y, p1.z, 1, 0, cb},
                                                         {p2.x, p2.y, p2.z, 1, 1, cb},
                                                         {p0.x, p0.y, p0.z, 0, 0, ca},
                                                         {p2.x, p2.y, p2.z, 1, 1, cb},
                                                         {p3.x, p3.y, p3.z, 0, 1, ca}});
        }
        AddRange(effectRanges, material != nullptr ? material->mainTexture : nullptr, first,
                 effectVertices.size() - first);
    }
}

// Returns the layout kept for this label, laying it out again only when one of the compared inputs
// changed. The reference points into the cache, so it is to be used before GatherInterface removes
// the entries that were not drawn.
const TextLayoutResult& DrawList::LayoutOf(const Text& text, float width, float height, float canvasScale) {
    CachedText& c = textCache_[&text];
    // Stamped on a hit as well as on a miss; otherwise a label that never changes would be thrown
    // out at the end of the frame and laid out anew in the next.
    c.frame = interfaceFrame_;
    const bool same =
        c.text == text.text && c.fontSize == text.fontSize && c.minSize == text.resizeTextMinSize &&
        c.maxSize == text.resizeTextMaxSize && c.style == int(text.fontStyle) &&
        c.alignment == int(text.alignment) && c.horizontal == int(text.horizontalOverflow) &&
        c.vertical == int(text.verticalOverflow) && c.bestFit == text.resizeTextForBestFit &&
        c.richText == text.richText && c.width == width && c.height == height && c.scale == canvasScale &&
        c.lineSpacing == text.lineSpacing && c.layout.pixelSize > 0.0f;
    if (!same) {
        c.font = font_;
        c.text = text.text;
        c.fontSize = text.fontSize;
        c.minSize = text.resizeTextMinSize;
        c.maxSize = text.resizeTextMaxSize;
        c.style = int(text.fontStyle);
        c.alignment = int(text.alignment);
        c.horizontal = int(text.horizontalOverflow);
        c.vertical = int(text.verticalOverflow);
        c.bestFit = text.resizeTextForBestFit;
        c.richText = text.richText;
        c.width = width;
        c.height = height;
        c.scale = canvasScale;
        c.lineSpacing = text.lineSpacing;
        c.layout = TextLayout::Layout(font_->face(text.fontStyle), text, {width, height}, canvasScale);
    }
    return c.layout;
}

// Draws the canvases from the lowest sorting order up, each by a walk through its tree. The
// lambdas append to uiVertices as they are called, so the order of calls decides what covers what.
// Coordinates are screen pixels, to be used with screenProjection.
void DrawList::GatherInterface(int screenWidth, int screenHeight) {
    uiVertices.clear();
    uiRanges.clear();
    // Gives this pass a new number, by which LayoutOf marks the labels in use.
    ++interfaceFrame_;
    std::vector<Canvas*> canvases;
    for (Canvas* c : found_.canvases) {
        // A canvas inside another canvas draws with its parent's tree.
        const Transform* parent = c->transform().parent();
        if (c->enabled &&
            (parent == nullptr || parent->gameObject().GetComponentInParent<Canvas>() == nullptr)) {
            canvases.push_back(c);
        }
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    const Rect screen{0, 0, float(screenWidth), float(screenHeight)};

    const auto addImage = [this, &screen](const Image& image, const Rect& rect) {
        const Color32 color = Color32::FromColor(Button::Shade(
            Color{image.color.r, image.color.g, image.color.b, image.EffectiveAlpha()}, buttonState_));
        if (color.a == 0 || !rect.Overlaps(screen)) {
            return;
        }
        const Rect uv = SpriteUv(image.sprite);
        // Texture coordinates are taken relative to the full rectangle and not to the part that is
        // shown, so a partly filled image uncovers its picture instead of squeezing it. A
        // transposed image runs the texture's width along the height of the element.
        const auto uvAt = [&](Vector2 p) {
            const float across = (p.x - rect.x) / std::max(rect.width, 1e-6f);
            const float up = (p.y - rect.y) / std::max(rect.height, 1e-6f);
            return image.transposed ? Vector2{uv.x + up * uv.width, uv.y + across * uv.height}
                                    : Vector2{uv.x + across * uv.width, uv.y + up * uv.height};
        };
        const auto vertex = [&](Vector2 p) {
            const Vector2 t = uvAt(p);
            return QuadVertex{p.x, p.y, 0.0f, t.x, t.y, color};
        };
        const std::size_t first = uiVertices.size();
        const float fill = image.type == Image::Type::Filled ? image.fillAmount() : 1.0f;
        // An empty fill adds nothing. Leaving here also keeps a zero-width quad or fan out of the
        // list.
        if (fill <= 0.0f) {
            return;
        }
        const Sprite* sprite = image.sprite;
        // A sliced image without any border has no edges to protect and falls through to the plain
        // quad below.
        if (image.type == Image::Type::Sliced && sprite != nullptr && sprite->texture != nullptr &&
            (sprite->border.x > 0 || sprite->border.y > 0 || sprite->border.z > 0 || sprite->border.w > 0)) {
            // The edges keep their size (one texture pixel per canvas unit), shrunk evenly where the
            // element is smaller than its two edges; only the middle stretches.
            const float k = canvasScale_ * 100.0f / std::max(sprite->pixelsPerUnit, 1e-3f);
            float l = sprite->border.x * k, b = sprite->border.y * k, r = sprite->border.z * k,
                  t = sprite->border.w * k;
            // Two edges of 30 in a width of 40 are scaled by 40 / 60, which makes them 20 each and
            // leaves no middle. Each axis is fitted on its own.
            const float fitX = l + r > rect.width ? rect.width / (l + r) : 1.0f;
            const float fitY = b + t > rect.height ? rect.height / (b + t) : 1.0f;
            l *= fitX, r *= fitX, b *= fitY, t *= fitY;
            const float tw = float(sprite->texture->width()), th = float(sprite->texture->height());
            const float xs[4] = {rect.xMin(), rect.xMin() + l, rect.xMax() - r, rect.xMax()};
            const float ys[4] = {rect.yMin(), rect.yMin() + b, rect.yMax() - t, rect.yMax()};
            // The cuts in the texture use the border as given, without the scaling above, so a
            // shrunk edge still shows its whole strip of the picture. The border's x, y, z and w
            // are left, bottom, right and top.
            const float us[4] = {sprite->rect.xMin() / tw, (sprite->rect.xMin() + sprite->border.x) / tw,
                                 (sprite->rect.xMax() - sprite->border.z) / tw, sprite->rect.xMax() / tw};
            const float vs[4] = {sprite->rect.yMin() / th, (sprite->rect.yMin() + sprite->border.y) / th,
                                 (sprite->rect.yMax() - sprite->border.w) / th, sprite->rect.yMax() / th};
            for (int j = 0; j < 3; ++j) {
                for (int i = 0; i < 3; ++i) {
                    // Skips cells without area, such as the middle of an element no larger than
                    // its edges or the strip of a border that is zero.
                    if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) {
                        continue;
                    }
                    const Vector3 c[4] = {{xs[i], ys[j], 0},
                                          {xs[i + 1], ys[j], 0},
                                          {xs[i + 1], ys[j + 1], 0},
                                          {xs[i], ys[j + 1], 0}};
                    AddQuad(uiVertices, c, Rect::MinMaxRect(us[i], vs[j], us[i + 1], vs[j + 1]), color);
                }
            }
            if (clip_ != nullptr) {
                ClipTriangles(uiVertices, first, *clip_);
            }
            AddRange(uiRanges, SpriteTexture(sprite), first, uiVertices.size() - first);
            return;
        }
        Rect shown = rect;
        // A radial fill that has reached 1 covers the whole rectangle, so it is drawn as one quad
        // and not as a fan.
        const bool linear = image.type != Image::Type::Filled || fill >= 1.0f ||
                            image.fillMethod == Image::FillMethod::Horizontal ||
                            image.fillMethod == Image::FillMethod::Vertical;
        if (linear) {
            if (image.type == Image::Type::Filled && fill < 1.0f) {
                if (image.fillMethod == Image::FillMethod::Horizontal) {
                    // At a fill of 0.25 a width of 200 shows 50. Origin 1 fixes the piece to the
                    // right side, so it starts at xMax - 50; otherwise it grows from the left.
                    shown.width = rect.width * fill;
                    shown.x = image.fillOrigin == 1 ? rect.xMax() - shown.width : rect.x;
                } else {
                    shown.height = rect.height * fill;
                    shown.y = image.fillOrigin == 1 ? rect.yMax() - shown.height : rect.y;
                }
            }
            const Vector2 c[4] = {{shown.xMin(), shown.yMin()},
                                  {shown.xMax(), shown.yMin()},
                                  {shown.xMax(), shown.yMax()},
                                  {shown.xMin(), shown.yMax()}};
            uiVertices.insert(uiVertices.end(), {vertex(c[0]), vertex(c[1]), vertex(c[2]), vertex(c[0]),
                                                 vertex(c[2]), vertex(c[3])});
        } else {
            // A fan from the centre (360), an edge midpoint (180) or a corner (90), swept from the origin.
            float sweep = 2.0f * kPi, start = 0.0f;
            Vector2 centre = rect.center();
            // Keeps the index between 0 and 3, inside the tables below, whatever the field holds.
            const int origin = image.fillOrigin & 3;
            if (image.fillMethod == Image::FillMethod::Radial360) {
                const float starts[4] = {-kPi / 2, 0.0f, kPi / 2, kPi};  // bottom, right, top, left
                start = starts[origin];
            } else if (image.fillMethod == Image::FillMethod::Radial180) {
                sweep = kPi;
                const Vector2 mids[4] = {{rect.center().x, rect.y},
                                         {rect.x, rect.center().y},
                                         {rect.center().x, rect.yMax()},
                                         {rect.xMax(), rect.center().y}};
                // The lower end of the half-turn that lies inside the rectangle.
                const float starts[4] = {0.0f, -kPi / 2, kPi, kPi / 2};
                centre = mids[origin];
                start = starts[origin];
            } else {
                sweep = kPi / 2;
                const Vector2 corners[4] = {{rect.x, rect.y},
                                            {rect.x, rect.yMax()},
                                            {rect.xMax(), rect.yMax()},
                                            {rect.xMax(), rect.y}};
                // Each quarter turn points from its corner into the rectangle: the lower left one
                // sweeps from 0 to a right angle, the upper left one from minus a right angle to
                // 0.
                const float starts[4] = {0.0f, -kPi / 2, kPi, kPi / 2};
                centre = corners[origin];
                start = starts[origin];
            }
            // Clockwise fills turn the other way, beginning at the far end of the sweep.
            const float dir = image.fillClockwise ? -1.0f : 1.0f;
            // A clockwise quarter from the lower left corner therefore starts at the vertical and
            // turns down to the horizontal. The full circle needs no shift, since its start is
            // also its end.
            if (image.fillMethod != Image::FillMethod::Radial360 && image.fillClockwise) {
                start += sweep;
            }
            // Up to 48 wedges make a full turn, and a smaller sweep or fill takes its share. A
            // fill of 0.01 on a full turn would come to one wedge and is raised to two.
            const int steps = std::max(2, int(std::ceil(48.0f * fill * sweep / (2.0f * kPi))));
            // Pulls both ends of each wedge in by a tiny angle. From an edge or corner centre, a
            // ray that rounding tips just outside the rectangle would get a distance of zero from
            // RectEdgePoint, and its wedge would collapse.
            const float inset = 1e-4f;
            for (int i = 0; i < steps; ++i) {
                const float a0 = start + dir * (sweep * fill * float(i) / float(steps) + inset);
                const float a1 = start + dir * (sweep * fill * float(i + 1) / float(steps) - inset);
                uiVertices.insert(uiVertices.end(), {vertex(centre), vertex(RectEdgePoint(rect, centre, a0)),
                                                     vertex(RectEdgePoint(rect, centre, a1))});
            }
        }
        if (clip_ != nullptr) {
            ClipTriangles(uiVertices, first, *clip_);
        }
        AddRange(uiRanges, SpriteTexture(image.sprite), first, uiVertices.size() - first);
    };

    const auto addText = [this, &screen](const Text& text, const Rect& rect, float canvasScale) {
        if (font_ == nullptr || !font_->loaded() || text.text.empty() || !rect.Overlaps(screen)) {
            return;
        }
        const Color32 color = Color32::FromColor(Button::Shade(
            Color{text.color.r, text.color.g, text.color.b, text.EffectiveAlpha()}, buttonState_));
        if (color.a == 0) {
            return;
        }
        // Laid out with the very metrics the atlas was baked from, so measuring and drawing agree.
        const TextLayoutResult& layout = LayoutOf(text, rect.width, rect.height, canvasScale);
        // Glyph boxes are stored at the size the atlas was baked, the layout at the size wanted.
        // Text of 24 pixels from an atlas of 48 is drawn at scale 0.5.
        const float scale = layout.pixelSize / font_->pixelHeight();
        const std::size_t first = uiVertices.size();
        for (const PlacedGlyph& placed : layout.glyphs) {
            const FontAtlas::Glyph* g = font_->Find(placed.codePoint, text.fontStyle);
            if (g == nullptr) {
                g = font_->Find(U'?', text.fontStyle);
            }
            // No glyph at all, or one without width such as a space: nothing is drawn. The other
            // letters keep their places, since the layout has already fixed each position.
            if (g == nullptr || g->x1 <= g->x0) {
                continue;
            }
            // The layout's positions count from the rectangle's lower left corner, and the glyph
            // box is placed around the pen and the baseline.
            const float pen = rect.x + placed.x, baseline = rect.y + placed.baseline;
            const Vector3 c[4] = {{pen + g->x0 * scale, baseline + g->y0 * scale, 0},
                                  {pen + g->x1 * scale, baseline + g->y0 * scale, 0},
                                  {pen + g->x1 * scale, baseline + g->y1 * scale, 0},
                                  {pen + g->x0 * scale, baseline + g->y1 * scale, 0}};
            AddQuad(uiVertices, c, Rect::MinMaxRect(g->u0, g->v0, g->u1, g->v1), color);
        }
        if (clip_ != nullptr) {
            ClipTriangles(uiVertices, first, *clip_);
        }
        AddRange(uiRanges, font_->texture(), first, uiVertices.size() - first);
    };

    // A light ring round the button under the mouse: shading alone cannot lighten a white-tinted
    // picture, and the ring reads on any colour.
    const auto addHoverRing = [this, &screen](const GameObject& object, const Rect& rect, float canvasScale) {
        const Graphic* graphic = object.GetComponent<Graphic>();
        // The ring fades together with the button's own graphic; a button without one gets the
        // full ring.
        const float alpha = graphic != nullptr ? graphic->EffectiveAlpha() : 1.0f;
        if (alpha <= 0.0f || !rect.Overlaps(screen)) {
            return;
        }
        const Color32 color = Color32::FromColor(Color{1.0f, 1.0f, 1.0f, 0.9f * alpha});
        const float w = 3.0f * canvasScale;
        // The strips lie outside the rectangle, so they do not cover the picture. The lower and
        // upper ones take the corners and the side ones stop short of them; overlapping, the
        // translucent white would be brighter there.
        const Rect sides[4] = {
            Rect::MinMaxRect(rect.xMin() - w, rect.yMin() - w, rect.xMax() + w, rect.yMin()),
            Rect::MinMaxRect(rect.xMin() - w, rect.yMax(), rect.xMax() + w, rect.yMax() + w),
            Rect::MinMaxRect(rect.xMin() - w, rect.yMin(), rect.xMin(), rect.yMax()),
            Rect::MinMaxRect(rect.xMax(), rect.yMin(), rect.xMax() + w, rect.yMax())};
        const std::size_t first = uiVertices.size();
        for (const Rect& r : sides) {
            const Vector3 c[4] = {{r.xMin(), r.yMin(), 0},
                                  {r.xMax(), r.yMin(), 0},
                                  {r.xMax(), r.yMax(), 0},
                                  {r.xMin(), r.yMax(), 0}};
            AddQuad(uiVertices, c, Rect{0, 0, 1, 1}, color);
        }
        if (clip_ != nullptr) {
            ClipTriangles(uiVertices, first, *clip_);
        }
        AddRange(uiRanges, nullptr, first, uiVertices.size() - first);
    };

    for (const Canvas* canvas : canvases) {
        // A scale that is not positive counts as 1, which keeps text and borders from vanishing.
        const float canvasScale = canvas->scaleFactor > 0.0f ? canvas->scaleFactor : 1.0f;
        canvasScale_ = canvasScale;
        clip_ = nullptr;
        buttonState_ = Button::State::Normal;
        // Walks the tree depth first, drawing an object before its children, so children cover
        // their parents and later siblings cover earlier ones. It is a std::function because a
        // lambda cannot call itself by name.
        std::function<void(const Transform&)> visit = [&](const Transform& t) {
            const GameObject& object = t.gameObject();
            // Looking at the object's own flag is enough: the walk stops at an inactive parent,
            // and the canvas is checked against its whole ancestry before the walk starts.
            if (!object.activeSelf()) {
                return;
            }
            const RectTransform* rt = object.GetComponent<RectTransform>();
            const Rect* outerClip = clip_;
            const Button::State outerState = buttonState_;
            const Button* button = object.GetComponent<Button>();
            // Children without a button of their own are shaded with this state too, so the label
            // of a pressed button changes along with its picture.
            if (button != nullptr && button->enabled) {
                buttonState_ = button->state();
            }
            // Declared outside the block below because clip_ may point to it while the children
            // are visited.
            Rect ownClip;
            if (rt != nullptr) {
                const Rect rect = rt->ScreenRect();
                if (clip_ != nullptr && !rect.Overlaps(*clip_)) {
                    return;  // wholly outside its scroll view, children included
                }
                for (const auto& c : object.components()) {
                    if (!c->enabled) {
                        continue;
                    }
                    if (const auto* image = dynamic_cast<const Image*>(c.get())) {
                        addImage(*image, rect);
                    } else if (const auto* label = dynamic_cast<const Text*>(c.get())) {
                        addText(*label, rect, canvasScale);
                    }
                }
                // Set only after the object's own graphics were added, so a mask clips its
                // children and not the picture on the same object.
                if (const auto* mask = object.GetComponent<RectMask2D>(); mask != nullptr && mask->enabled) {
                    ownClip = rect;
                    if (clip_ != nullptr) {
                        // Nested masks narrow each other: an outer clip from 0 to 100 and an inner
                        // rectangle from 50 to 150 leave 50 to 100. The overlap test above has
                        // already turned away a rectangle that misses the outer clip.
                        ownClip = Rect::MinMaxRect(
                            std::max(rect.xMin(), clip_->xMin()), std::max(rect.yMin(), clip_->yMin()),
                            std::min(rect.xMax(), clip_->xMax()), std::min(rect.yMax(), clip_->yMax()));
                    }
                    clip_ = &ownClip;
                }
            }
            for (const Transform* child : t.children()) {
                visit(*child);
            }
            // Comes after the children, so the ring lies on top of whatever the button contains.
            if (rt != nullptr && button != nullptr && button->enabled &&
                button->state() == Button::State::Highlighted) {
                addHoverRing(object, rt->ScreenRect(), canvasScale);
            }
            // clip_ may point to ownClip, which ends with this call, so the outer rectangle has to
            // be put back before the walk goes on to the next sibling.
            clip_ = outerClip;
            buttonState_ = outerState;
        };
        if (canvas->gameObject().activeInHierarchy()) {
            visit(canvas->transform());
        }
    }
    // Labels not drawn this frame (hidden or destroyed) give their room back.
    std::erase_if(textCache_, [this](const auto& entry) { return entry.second.frame != interfaceFrame_; });
}

// Counts what the last Build produced. A mesh batch is one call however many instances it has,
// while ground, sprites, effects and interface cost one call per texture range, the ground only
// for the regions in view.
std::size_t DrawList::drawCalls() const {
    std::size_t calls = spriteRanges.size() + opaqueBatches.size() + transparentBatches.size() +
                        effectRanges.size() + uiRanges.size();
    for (const GroundChunk* chunk : groundDraws) {
        calls += chunk->ranges.size();
    }
    return calls;
}

}  // namespace regolith
