/*
 * Turns a typed value into bytes and back by offering it to a list of components until one accepts
 * it. Components may call WriteNested and ReadNested for the values they contain, which enter the
 * list again, and m_Depth counts that recursion in both directions. Serialize runs the components,
 * then compresses, then encrypts; DeSerialize undoes these steps in the opposite order. The stream
 * and file helpers carry the finished arrays and turn failures into error text.
 */
#include "persistence/Serializer.h"

#include "persistence/ClassSerializer.h"
#include "persistence/CollectionSerializers.h"
#include "persistence/CompressionHelper.h"
#include "persistence/EngineSerializers.h"
#include "persistence/SecurityHelper.h"
#include "persistence/ValueSerializers.h"
#include "platform/Debug.h"
#include "platform/Files.h"

namespace regolith {

namespace {

// Counts nesting through the chain; refuses to go deeper than the serializer allows.
class DepthGuard {
public:
    // The limit is tested before the count goes up because a constructor that throws gets no
    // destructor call to take the step back. With kMaxDepth 64, counts 0 to 63 pass and the 65th
    // nested level throws.
    explicit DepthGuard(int& depth) : m_Depth(depth) {
        if (m_Depth >= Serializer::kMaxDepth) {
            throw SerializationError("Nesting deeper than " + std::to_string(Serializer::kMaxDepth) +
                                     " levels");
        }
        ++m_Depth;
    }
    // Runs during exception unwinding too, so a failed call leaves the count as it found it.
    ~DepthGuard() { --m_Depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& m_Depth;
};

std::string NotHandled(const TypeInfo& type) {
    return "No serializer component handles " + type.name;
}

// Each built-in component handles one kind only, in this order, so a type enters the chain at the
// first component that can answer yes: the ones before it would only say no. Other kinds go
// straight to the registered components behind the built-in ones.
constexpr std::size_t kBuiltInComponents = 13;

// The result is an index into serializerComponentList and must match the push order in the
// constructor: a List gives 8, and ListSerializer is the ninth push. The walk goes on to the end
// of the list, so registered components are still asked if the built-in one declines.
std::size_t FirstCandidate(const TypeInfo& type) {
    switch (type.kind) {
        case TypeKind::Primitive:
            return 0;
        case TypeKind::Nullable:
            return 1;
        case TypeKind::Enum:
            return 2;
        case TypeKind::Record:
            return 3;
        case TypeKind::EngineValue:
            return 4;
        case TypeKind::Collider:
            return 5;
        case TypeKind::Collider2D:
            return 6;
        case TypeKind::Array:
            return 7;
        case TypeKind::List:
            return 8;
        case TypeKind::Mesh:
            return 9;
        case TypeKind::HashSet:
            return 10;
        case TypeKind::Queue:
            return 11;
        case TypeKind::Dictionary:
            return 12;
        case TypeKind::Other:
            break;
    }
    return kBuiltInComponents;
}

}  // namespace

Serializer::Serializer() {
    // The order is part of the format: the first component that handles a type decides its form.
    serializerComponentList.push_back(std::make_unique<PrimitiveSerializer>());
    serializerComponentList.push_back(std::make_unique<NullAbleSerializer>());
    serializerComponentList.push_back(std::make_unique<EnumSerializer>());
    serializerComponentList.push_back(std::make_unique<ClassSerializer>());
    serializerComponentList.push_back(std::make_unique<EngineValueSerializer>());
    serializerComponentList.push_back(std::make_unique<ColliderSerializer>());
    serializerComponentList.push_back(std::make_unique<Collider2DSerializer>());
    serializerComponentList.push_back(std::make_unique<ArraySerializer>());
    serializerComponentList.push_back(std::make_unique<ListSerializer>());
    serializerComponentList.push_back(std::make_unique<MeshSerializer>());
    serializerComponentList.push_back(std::make_unique<HashSetSerializer>());
    serializerComponentList.push_back(std::make_unique<QueueSerializer>());
    serializerComponentList.push_back(std::make_unique<DictionarySerializer>());
    // A new built-in component needs its push, this count and its index in FirstCandidate changed
    // together; otherwise types start at the wrong component.
    static_assert(kBuiltInComponents == 13);
}

Serializer::~Serializer() = default;

// Null is ignored, so the walks can call each entry unchecked. Among registered components the
// earlier one wins.
void Serializer::RegisterSerializerComponent(std::unique_ptr<ISerializerComponent> component) {
    if (component) {
        serializerComponentList.push_back(std::move(component));
    }
}

// Nothing takes back bytes written to out, so a component has to decline before it writes. An
// error gains the type's name at each level: a failure in B inside A reads "Could not serialize A
// Error: Could not serialize B Error: ...".
bool Serializer::SerializeInto(const TypeInfo& type, const void* value, ByteWriter& out) {
    DepthGuard guard(m_Depth);
    for (std::size_t i = FirstCandidate(type); i < serializerComponentList.size(); ++i) {
        ISerializerComponent* component = serializerComponentList[i].get();
        try {
            if (component->Serialize(*this, type, value, out)) {
                return true;
            }
        } catch (const SerializationError& error) {
            throw SerializationError("Could not serialize " + type.name + " Error: " + error.what());
        }
    }
    return false;
}

// Starts at the same index as SerializeInto, so a type meets the component that wrote it as long
// as the same components are registered in the same order. The target may be partly filled when
// this throws.
bool Serializer::DeSerializeFrom(const TypeInfo& type, ByteReader& in, void* value) {
    DepthGuard guard(m_Depth);
    for (std::size_t i = FirstCandidate(type); i < serializerComponentList.size(); ++i) {
        ISerializerComponent* component = serializerComponentList[i].get();
        try {
            if (component->DeSerialize(*this, type, in, value)) {
                return true;
            }
        } catch (const SerializationError& error) {
            throw SerializationError("Could not deserialize " + type.name + " Error: " + error.what());
        }
    }
    return false;
}

// An empty optional means that no component took the type, which differs from a present but empty
// array.
std::optional<std::vector<std::uint8_t>> Serializer::Internal_Serialize(const TypeInfo& type,
                                                                        const void* value) {
    ByteWriter writer;
    if (!SerializeInto(type, value, writer)) {
        return std::nullopt;
    }
    return writer.TakeArray();
}

void Serializer::WriteNested(const TypeInfo& type, const void* value, ByteWriter& out) {
    // Written in place behind a length filled in afterwards: the same bytes as serializing into an
    // array of its own and copying it in, without the copy.
    std::uint32_t mark = out.BeginBlock();
    if (!SerializeInto(type, value, out)) {
        // An unhandled type has to throw here rather than return false: the block is already open
        // in out, so the whole call must fail.
        throw SerializationError(NotHandled(type));
    }
    out.EndBlock(mark);
}

void Serializer::ReadNested(const TypeInfo& type, ByteReader& in, void* value) {
    // The value gets a reader over its own block only, so a wrong length inside it cannot lead
    // into the data that follows.
    ByteReader nested(in.ReadBytesAndSizeView());
    if (!DeSerializeFrom(type, nested, value)) {
        throw SerializationError(NotHandled(type));
    }
}

void Serializer::Report(const std::string& line) {
    if (m_ReportSink) {
        m_ReportSink(line);
    } else {
        Debug::Log(line);
    }
}

SerializerResult<std::vector<std::uint8_t>> Serializer::Serialize(const TypeInfo* type, const void* value,
                                                                  bool compress, bool encrypt,
                                                                  std::string_view key) {
    using Result = SerializerResult<std::vector<std::uint8_t>>;
    if (value == nullptr) {
        return Result::Failure("_Object is null!");
    }
    if (type == nullptr) {
        return Result::Failure("_Type is null!");
    }
    try {
        std::optional<std::vector<std::uint8_t>> bytes = Internal_Serialize(*type, value);
        // No component for the type: nothing to store, which must not pass for success.
        if (!bytes) {
            return Result::Failure("_Data is null!");
        }
        if (compress) {
            auto packed = CompressionHelper::Compress(&*bytes);
            if (!packed) {
                return Result::Failure(std::move(packed.error));
            }
            bytes = std::move(packed.value);
        }
        // An empty array fails only when encryption is asked for; with neither layer, a value that
        // serializes to no bytes is a success. Encrypt changes the array in place.
        if (encrypt && (bytes->empty() || !SecurityHelper::Encrypt(&*bytes, key))) {
            return Result::Failure("Cannot Encrypt Bytes! Bytes or Key are empty!");
        }
        return Result::Success(std::move(*bytes));
    } catch (const SerializationError& error) {
        // Has its prefix from SerializeInto already; other exceptions, such as a failed
        // allocation, get theirs in the next handler. SerializationError derives from
        // std::exception, so this handler has to stand first.
        return Result::Failure(error.what());
    } catch (const std::exception& error) {
        return Result::Failure("Could not serialize " + type->name + " Error: " + error.what());
    }
}

SerializerResult<Boxed> Serializer::DeSerialize(const TypeInfo* type, std::vector<std::uint8_t>* bytes,
                                                bool decompress, bool decrypt, std::string_view key) {
    using Result = SerializerResult<Boxed>;
    if (type == nullptr) {
        return Result::Failure("_Type is null!");
    }
    if (bytes == nullptr) {
        return Result::Failure("_Bytes are null!");
    }
    try {
        // Works on the caller's array, which stays decrypted even if a later step fails. The span
        // below is taken afterwards because it would not follow a change of the array's size or
        // storage.
        if (decrypt && !SecurityHelper::Decrypt(bytes, key)) {
            return Result::Failure("Cannot Decrypt Bytes! Bytes or Key are empty!");
        }
        // Declared outside the branch because data points into it until the read is finished.
        std::vector<std::uint8_t> inflated;
        std::span<const std::uint8_t> data = *bytes;
        if (decompress) {
            auto unpacked = CompressionHelper::DeCompress(bytes);
            if (!unpacked) {
                return Result::Failure("Could not deserialize " + type->name + " Error: " + unpacked.error);
            }
            inflated = std::move(unpacked.value);
            data = inflated;
        }
        // Measured after unpacking, so a small compressed input that grows past the reader's limit
        // is refused too.
        if (data.size() > static_cast<std::size_t>(ByteReader::maxByteLength)) {
            return Result::Failure("Could not deserialize " + type->name + " Error: data longer than " +
                                   std::to_string(ByteReader::maxByteLength) + " bytes");
        }
        if (type->create == nullptr) {
            return Result::Failure("Could not deserialize " + type->name +
                                   " Error: Cannot create an instance of " + type->name);
        }
        Boxed value(*type);
        ByteReader reader(data);
        if (!DeSerializeFrom(*type, reader, value.get())) {
            return Result::Failure("Could not deserialize " + type->name + " Error: " + NotHandled(*type));
        }
        return Result::Success(std::move(value));
    } catch (const SerializationError& error) {
        return Result::Failure(error.what());
    } catch (const std::exception& error) {
        return Result::Failure("Could not deserialize " + type->name + " Error: " + error.what());
    }
}

SerializerStatus Serializer::WriteStream(std::ostream* stream,
                                         const SerializerResult<std::vector<std::uint8_t>>& bytes) {
    if (!bytes) {
        return {bytes.error};
    }
    if (stream == nullptr) {
        return {"_WriteToStream is null!"};
    }
    // A stream set to throw through its exceptions() mask ends in the handler, while others only
    // set state bits, so both are checked. Flushing first brings out failures that buffering would
    // hide.
    try {
        stream->write(reinterpret_cast<const char*>(bytes.value.data()),
                      static_cast<std::streamsize>(bytes.value.size()));
        stream->flush();
    } catch (const std::exception&) {
        return {"_WriteToStream failed!"};
    }
    if (!*stream) {
        return {"_WriteToStream failed!"};
    }
    return {};
}

SerializerStatus Serializer::WriteFile(const std::string& path,
                                       const SerializerResult<std::vector<std::uint8_t>>& bytes) {
    if (!bytes) {
        return {bytes.error};
    }
    // Has to be filled on failure, because SerializerStatus takes an empty text for success.
    std::string error;
    if (!Files::WriteAllBytes(path, bytes.value, error)) {
        return {error};
    }
    return {};
}

SerializerResult<std::vector<std::uint8_t>> Serializer::ReadStream(std::istream* stream) {
    using Result = SerializerResult<std::vector<std::uint8_t>>;
    if (stream == nullptr) {
        return Result::Failure("_ReadFromStream is null!");
    }
    try {
        std::vector<std::uint8_t> bytes;
        char chunk[65536];
        // A last short read sets the end and fail bits but still delivers bytes, so they are
        // stored before the state is tested again. 100000 bytes arrive as 65536 and 34464; exactly
        // 65536 need a second read that gets 0.
        while (*stream) {
            stream->read(chunk, sizeof(chunk));
            std::streamsize got = stream->gcount();
            if (got <= 0) {
                break;
            }
            if (bytes.size() + static_cast<std::size_t>(got) >
                static_cast<std::size_t>(ByteReader::maxByteLength)) {
                return Result::Failure("_ReadFromStream is longer than " +
                                       std::to_string(ByteReader::maxByteLength) + " bytes!");
            }
            bytes.insert(bytes.end(), chunk, chunk + got);
        }
        // The fail bit is normal at the end of input, so only the bad bit counts as an error.
        if (stream->bad()) {
            return Result::Failure("_ReadFromStream failed!");
        }
        return Result::Success(std::move(bytes));
    } catch (const std::exception& error) {
        return Result::Failure(std::string("_ReadFromStream failed! ") + error.what());
    }
}

SerializerResult<std::vector<std::uint8_t>> Serializer::ReadFile(const std::string& path) {
    using Result = SerializerResult<std::vector<std::uint8_t>>;
    std::vector<std::uint8_t> bytes;
    std::string error;
    // Applies the same size limit as ReadStream.
    if (!Files::ReadAllBytes(path, bytes, error, static_cast<std::uint64_t>(ByteReader::maxByteLength))) {
        return Result::Failure(std::move(error));
    }
    return Result::Success(std::move(bytes));
}

}  // namespace regolith
