// A 512 world at war (eight sides with flags, bases, turrets and armies, two minutes into the
// fight) saved into a slot and loaded back: the frame that saves, with the files written on the
// frame thread and beside it, each step of the save, and the load up to the first frame of play. The gzip of
// the slot's bytes is measured with zlib and with libdeflate on the same bytes.
#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "content/BattleSetup.h"
#include "core/Config.h"
#include "core/GameConfig.h"
#include "core/World.h"
#include "persistence/SaveSlotFiles.h"
#include "persistence/SecurityHelper.h"
#include "persistence/Serializer.h"
#include "persistence/SerializerSettings.h"
#include "platform/Files.h"
#include "platform/Gzip.h"
#include "presentation/DebugController.h"
#include "progression/SaveLoadController.h"
#include "progression/WorldSnapshot.h"
#include "support/BattleField.h"
#include "units/Faction.h"
#include "units/UnitController.h"

namespace regolith {
namespace {

// Every benchmark draws its input from one battle that Field() builds on first use and keeps until
// the program ends, so that costly setup stays outside the timed loops. The save and load
// benchmarks drive the world's SaveLoadController and leave their result in slot kSlot. The
// compression benchmarks work on bytes that RawSlot() caches at its first call.
// BM_LoadToFirstFrame swaps the game scene for a loaded one, so benchmarks run after it see the
// loaded world, and the controllers have to be asked for again through field.world().
constexpr int kMapSize = 512;
// Indexes both saveSlotPaths and saveSlotNamePaths and is also stored in the config for the load,
// so saving and loading meet at the same files.
constexpr int kSlot = 0;

using UnitName = BasicUnit::UnitName;

// Built once for every benchmark of the program.
BattleField& Field() {
    // A function-local static: the lambda runs at the first call only, which therefore bears the
    // whole simulated fight. Later calls return the same field in whatever state the benchmarks
    // before them left it.
    static std::unique_ptr<BattleField> field = [] {
        BattleField::Options options;
        // A fixed seed keeps the setup the same from run to run, so timings can be compared.
        options.seed = 17;
        options.mapSize = kMapSize;
        auto f = std::make_unique<BattleField>(options);
        struct Front {
            FactionName side;
            UnitName kind;
            int x, z;
        };
        // The flags ring the map's centre (256, 256): the four corner sides stand 160 off on both
        // axes, the other four 192 off on one axis.
        const Front fronts[] = {{FactionName::humansBlue, UnitName::humanPistol, 96, 96},
                                {FactionName::humansRed, UnitName::humanShootgun, 256, 64},
                                {FactionName::humansYelow, UnitName::humanSniper, 416, 96},
                                {FactionName::alienBlue, UnitName::alienRifle, 448, 256},
                                {FactionName::alienOrange, UnitName::alienBlaster, 416, 416},
                                {FactionName::mutantsRed, UnitName::zombieMounth, 256, 448},
                                {FactionName::mutantsViolete, UnitName::zombieMiniScorpion, 96, 416},
                                {FactionName::alienViolete, UnitName::alienBazzoka, 64, 256}};
        BattleSetup setup;
        for (const Front& front : fronts) {
            // The cleared square reaches 30 to each side of the flag. The outermost ones span 34
            // to 478, which stays inside the 512 map.
            f->ClearGround(front.x - 30, front.z - 30, front.x + 30, front.z + 30);
            setup.flags.push_back({front.side, front.x, front.z});
            // An army stands a quarter of the way from its flag to the centre, so the sides start
            // closer to each other than their flags are. For the flag at 96 that is (96 * 3 + 256)
            // / 4 = 136, for the one at 448 it is 400.
            setup.armies.push_back(
                {front.side, front.kind, 60, (front.x * 3 + 256) / 4, (front.z * 3 + 256) / 4});
        }
        if (auto problem = f->Place(setup)) {
            return std::unique_ptr<BattleField>();
        }
        auto& debug = f->game().scene().CreateGameObject("debug").AddComponent<DebugController>();
        // The world holds the controller only while the battle is being prepared; the pointer goes
        // back to null before the field is handed out.
        f->world().debugController = &debug;
        // Quick engineers raise the bases of the eight flags within the first minute.
        debug.quickEngeneers = true;
        f->game().Frames(3600);
        debug.quickEngeneers = false;
        // The second 3600 frames run with quick engineers off. At 60 frames a second both
        // stretches together make the two minutes of fighting.
        f->game().Frames(3600);
        f->world().debugController = nullptr;
        return f;
    }();
    return *field;
}

// Uses the steady clock, which changes of the system time do not move, and keeps the fraction of a
// millisecond. Callers divide by 1000 because SetIterationTime wants seconds: 2500 microseconds
// give 2.5 here and 0.0025 there.
double Ms(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

// Sums three lists over all factions and stores the totals as counters beside the time. It
// describes the world at the moment of the call, so the save and the load benchmark call it after
// their loops, and their totals can be compared.
void CountWorld(benchmark::State& state, World& world) {
    double units = 0.0, bases = 0.0, turrets = 0.0;
    for (const Faction* f : world.unitController->factionList) {
        units += static_cast<double>(f->allFactionUnitsList.size());
        bases += static_cast<double>(f->allFactionUnitsBase.size());
        turrets += static_cast<double>(f->gunTurretsList.size());
    }
    state.counters["units"] = units;
    state.counters["bases"] = bases;
    state.counters["turrets"] = turrets;
}

// The frame of the save button: snapshot, encoding and both file writes, as the controller runs
// them on the frame thread.
void BM_SaveFrame(benchmark::State& state) {
    BattleField& field = Field();
    SaveLoadController& saves = *field.world().saveLoadController;
    for (auto _ : state) {
        // Number, file and name file are set together from one index, so they cannot point at
        // different slots. This happens before the clock starts.
        saves.currentSaveSlot = kSlot;
        saves.currentSaveSlotPath = saves.saveSlotPaths[kSlot];
        saves.currentSaveSlotNamePath = saves.saveSlotNamePaths[kSlot];
        const auto start = std::chrono::steady_clock::now();
        // SkipWithError only marks the run as failed; the loop has to be left by hand, hence the
        // return.
        if (!saves.ConfirmSave()) {
            state.SkipWithError("the save failed");
            return;
        }
        state.SetIterationTime(Ms(start) / 1000.0);
    }
    // With an error code file_size does not throw. If it fails it returns the largest uintmax_t,
    // which would show as a counter of about 1.8e19.
    std::error_code ec;
    state.counters["file_bytes"] =
        static_cast<double>(std::filesystem::file_size(saves.saveSlotPaths[kSlot], ec));
    CountWorld(state, field.world());
}
// UseManualTime reports what SetIterationTime was given instead of the loop's own time.
// Iterations(5) fixes the number of saves, so the library does not search for a count.
BENCHMARK(BM_SaveFrame)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// The game's own way: the frame holds only the snapshot, the encoding and the writes run beside
// the frames. The time is the frame's; disk_ms is until both files are down.
void BM_SaveFrameBackground(benchmark::State& state) {
    BattleField& field = Field();
    SaveLoadController& saves = *field.world().saveLoadController;
    // The flag is shared by the whole program. Both ways out of this function set it back to
    // false, or later benchmarks would save in the background too, and BM_LoadToFirstFrame loads
    // right after its save.
    Config::savesWriteInBackground = true;
    double diskMs = 0.0;
    for (auto _ : state) {
        saves.currentSaveSlot = kSlot;
        saves.currentSaveSlotPath = saves.saveSlotPaths[kSlot];
        saves.currentSaveSlotNamePath = saves.saveSlotNamePaths[kSlot];
        const auto start = std::chrono::steady_clock::now();
        const bool began = saves.ConfirmSave();
        // Taken before the wait, so it holds only what the frame itself paid.
        state.SetIterationTime(Ms(start) / 1000.0);
        // Waiting inside the loop keeps a save from starting while the one before it is still
        // being written.
        const bool written = saves.WaitForSave();
        // Keeps the slowest pass. It counts from the same start as the frame time and so includes
        // it.
        diskMs = std::max(diskMs, Ms(start));
        // Both results are judged after the wait, so the flag is not changed while a write is
        // under way.
        if (!began || !written) {
            Config::savesWriteInBackground = false;
            state.SkipWithError("the save failed");
            return;
        }
    }
    Config::savesWriteInBackground = false;
    state.counters["disk_ms"] = diskMs;
}
BENCHMARK(BM_SaveFrameBackground)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Snapshot(benchmark::State& state) {
    World& world = Field().world();
    for (auto _ : state) {
        // The snapshot is a temporary freed at the end of this statement, so the time covers
        // taking it and destroying it.
        benchmark::DoNotOptimize(WorldSnapshot::Take(world));
    }
}
BENCHMARK(BM_Snapshot)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_Encode(benchmark::State& state) {
    // One snapshot taken ahead of the loop serves all passes, which keeps its cost out of the
    // encoding time.
    const std::unique_ptr<SaveSlot> slot = WorldSnapshot::Take(Field().world());
    for (auto _ : state) {
        benchmark::DoNotOptimize(SaveSlotFiles::Encode(*slot));
    }
}
BENCHMARK(BM_Encode)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_WriteSlotFile(benchmark::State& state) {
    BattleField& field = Field();
    // Snapshot and encoding are done once up front; the loop times nothing but WriteBytes, which
    // puts the same bytes into the real slot file on each pass.
    const auto bytes = SaveSlotFiles::Encode(*WorldSnapshot::Take(field.world()));
    const std::string path = field.world().saveLoadController->saveSlotPaths[kSlot];
    for (auto _ : state) {
        if (!SaveSlotFiles::WriteBytes(path, bytes.value)) {
            state.SkipWithError("write failed");
            return;
        }
    }
}
BENCHMARK(BM_WriteSlotFile)->Iterations(5)->Unit(benchmark::kMillisecond);

// From the load button's scene change to the end of the first frame of play: the slot read,
// checked and rebuilt into a fresh game scene.
void BM_LoadToFirstFrame(benchmark::State& state) {
    BattleField& field = Field();
    {
        // Saving here first gives the loop a file to load even when this benchmark runs alone. The
        // reference ends with this block because the scene change below brings in a new
        // controller.
        SaveLoadController& saves = *field.world().saveLoadController;
        saves.currentSaveSlot = kSlot;
        saves.currentSaveSlotPath = saves.saveSlotPaths[kSlot];
        saves.currentSaveSlotNamePath = saves.saveSlotNamePaths[kSlot];
        if (!saves.ConfirmSave()) {
            state.SkipWithError("the save failed");
            return;
        }
    }
    for (auto _ : state) {
        // Fetched anew on each pass, since the previous pass replaced the scene.
        GameConfig& config = *field.world().gameConfig;
        config.gameConfigData.saveSlotCurent = kSlot;
        // LoadScene is told only which scene to open, so the wish to load a slot travels through
        // the config and must be stored before the scene change. The clock starts after that.
        config.gameConfigData.loadFromSaveNow = true;
        config.SaveGameConfigData();
        const auto start = std::chrono::steady_clock::now();
        field.game().scenes().LoadScene(HeadlessGame::kGame);
        field.game().Frames(1);
        state.SetIterationTime(Ms(start) / 1000.0);
        // Without this check the start of a scene that never took up the slot would pass as a load
        // time.
        if (field.world().saveLoadController->loadedGameSlotData == nullptr) {
            state.SkipWithError("the slot was not restored");
            return;
        }
    }
    CountWorld(state, field.world());
}
BENCHMARK(BM_LoadToFirstFrame)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// The serialized slot before its gzip layer.
const std::vector<std::uint8_t>& RawSlot() {
    // Cached, so all codecs get identical bytes even if the world changes later. In the order of
    // registration the first call follows BM_LoadToFirstFrame, and the bytes then come from the
    // loaded world.
    static const std::vector<std::uint8_t> raw = [] {
        const std::unique_ptr<SaveSlot> slot = WorldSnapshot::Take(Field().world());
        Serializer serializer;
        // The two flags switch off compression and scrambling, which leaves the bare record.
        return serializer.Serialize(slot.get(), false, false, "").value;
    }();
    return raw;
}

std::vector<std::uint8_t> ZlibCompress(const std::vector<std::uint8_t>& in) {
    z_stream z{};
    // 15 asks for the largest window, 32 KB, and the added 16 for a gzip header and trailer
    // instead of zlib's own.
    deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // deflateBound covers the worst case, so a single deflate call with Z_FINISH can complete the
    // stream; total_out then gives the length to keep.
    std::vector<std::uint8_t> out(deflateBound(&z, in.size()) + 32);
    z.next_in = const_cast<Bytef*>(in.data());
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// zlib's inflate into one buffer of the size the trailer names.
bool ZlibDecompressWhole(const std::vector<std::uint8_t>& in, std::vector<std::uint8_t>& out) {
    std::uint32_t size = 0;
    // A gzip stream ends with its unpacked length as four little-endian bytes, so 00 10 00 00
    // means 4096. This needs at least four bytes of input and a little-endian machine; memcpy
    // avoids an unaligned read.
    std::memcpy(&size, in.data() + in.size() - 4, 4);
    out.resize(size);
    z_stream z{};
    inflateInit2(&z, 15 + 16);
    z.next_in = const_cast<Bytef*>(in.data());
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    const int rc = inflate(&z, Z_FINISH);
    inflateEnd(&z);
    // Z_STREAM_END comes only when the stream is complete and its checksum and length agree. A cut
    // stream or a buffer that is too small gives false.
    return rc == Z_STREAM_END;
}

std::vector<std::uint8_t> LibdeflateCompress(const std::vector<std::uint8_t>& in, int level = 6) {
    libdeflate_compressor* c = libdeflate_alloc_compressor(level);
    // The bound guarantees room, so the call below does not return 0, its sign for output that
    // does not fit.
    std::vector<std::uint8_t> out(libdeflate_gzip_compress_bound(c, in.size()));
    out.resize(libdeflate_gzip_compress(c, in.data(), in.size(), out.data(), out.size()));
    libdeflate_free_compressor(c);
    return out;
}

bool LibdeflateDecompress(const std::vector<std::uint8_t>& in, std::vector<std::uint8_t>& out) {
    std::uint32_t size = 0;
    std::memcpy(&size, in.data() + in.size() - 4, 4);
    out.resize(size);
    libdeflate_decompressor* d = libdeflate_alloc_decompressor();
    std::size_t actual = 0;
    const auto rc = libdeflate_gzip_decompress(d, in.data(), in.size(), out.data(), out.size(), &actual);
    libdeflate_free_decompressor(d);
    // Because actual is passed, libdeflate also accepts output shorter than the buffer; the
    // comparison rules that out.
    return rc == LIBDEFLATE_SUCCESS && actual == size;
}

void BM_CompressZlib(benchmark::State& state) {
    const auto& raw = RawSlot();
    std::size_t packed = 0;
    for (auto _ : state) {
        // The output vector is allocated and freed within the pass, so that is timed as well. The
        // size is the same each time and the last one goes into the counter.
        packed = ZlibCompress(raw).size();
    }
    state.counters["raw_bytes"] = static_cast<double>(raw.size());
    state.counters["packed_bytes"] = static_cast<double>(packed);
}
BENCHMARK(BM_CompressZlib)->Iterations(5)->Unit(benchmark::kMillisecond);

// The argument is libdeflate's compression level (6 is zlib's default).
void BM_CompressLibdeflate(benchmark::State& state) {
    const auto& raw = RawSlot();
    std::size_t packed = 0;
    for (auto _ : state) {
        packed = LibdeflateCompress(raw, static_cast<int>(state.range(0))).size();
    }
    state.counters["raw_bytes"] = static_cast<double>(raw.size());
    state.counters["packed_bytes"] = static_cast<double>(packed);
}
// Each Arg makes a benchmark of its own, with five passes; level 6 is the one to hold against
// BM_CompressZlib.
BENCHMARK(BM_CompressLibdeflate)->Arg(1)->Arg(3)->Arg(6)->Iterations(5)->Unit(benchmark::kMillisecond);

// The record's bytes alone, before any gzip.
void BM_Serialize(benchmark::State& state) {
    const std::unique_ptr<SaveSlot> slot = WorldSnapshot::Take(Field().world());
    for (auto _ : state) {
        // A new serializer for each pass, so its construction is part of the time.
        Serializer serializer;
        benchmark::DoNotOptimize(serializer.Serialize(slot.get(), false, false, ""));
    }
}
BENCHMARK(BM_Serialize)->Iterations(5)->Unit(benchmark::kMillisecond);

// The engine layer's gzip as the game uses it now.
void BM_CompressEngine(benchmark::State& state) {
    const auto& raw = RawSlot();
    for (auto _ : state) {
        benchmark::DoNotOptimize(GzipCompress(raw));
    }
}
BENCHMARK(BM_CompressEngine)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_DecompressZlib(benchmark::State& state) {
    const auto packed = ZlibCompress(RawSlot());
    // Kept across passes: the first one pays for growing the buffer, the later ones find it at the
    // right size.
    std::vector<std::uint8_t> out;
    for (auto _ : state) {
        if (!ZlibDecompressWhole(packed, out)) {
            state.SkipWithError("inflate failed");
            return;
        }
    }
}
BENCHMARK(BM_DecompressZlib)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_DecompressLibdeflate(benchmark::State& state) {
    // Packed by libdeflate itself at its default level 6, so the input holds the same record as in
    // BM_DecompressZlib but need not be the same bytes.
    const auto packed = LibdeflateCompress(RawSlot());
    std::vector<std::uint8_t> out;
    for (auto _ : state) {
        if (!LibdeflateDecompress(packed, out)) {
            state.SkipWithError("inflate failed");
            return;
        }
    }
}
BENCHMARK(BM_DecompressLibdeflate)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_DecompressEngine(benchmark::State& state) {
    const auto packed = GzipCompress(RawSlot());
    std::vector<std::uint8_t> out;
    std::string error;
    for (auto _ : state) {
        if (!GzipDecompress(packed, out, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
}
BENCHMARK(BM_DecompressEngine)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace regolith

// Expands to main and therefore stands outside the namespaces. A filter on the command line can
// pick single benchmarks, which is why each one prepares its own input.
BENCHMARK_MAIN();
