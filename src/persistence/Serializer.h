#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "persistence/ByteReader.h"
#include "persistence/ByteWriter.h"
#include "persistence/ClassDescription.h"
#include "persistence/FieldContext.h"
#include "persistence/ISerializerComponent.h"
#include "persistence/SerializationError.h"
#include "persistence/SerializerResult.h"
#include "persistence/TypeInfo.h"
#include "persistence/TypeOf.h"

namespace regolith {

// Turns records (and any other value the component chain handles) into bytes and back, with the
// optional gzip and scrambling layers around the outermost bytes. The public entry points never
// throw; their results carry the error text. One Serializer is used by one thread at a time.
//
// Typed reads of a record class give a std::unique_ptr, so that a stored subclass of the class
// chain and the null record both come back as they were written.
class Serializer {
public:
    // Nesting deeper than this is refused: hostile bytes must not exhaust the stack.
    static constexpr int kMaxDepth = 64;

    Serializer();
    ~Serializer();
    Serializer(const Serializer&) = delete;
    Serializer& operator=(const Serializer&) = delete;

    // Appends a component behind the built-in chain.
    void RegisterSerializerComponent(std::unique_ptr<ISerializerComponent> component);

    // The value's own run-time class is the declared type.
    template <class T>
    SerializerResult<std::vector<std::uint8_t>> Serialize(const T* value, bool compress, bool encrypt,
                                                          std::string_view key);
    SerializerResult<std::vector<std::uint8_t>> Serialize(const TypeInfo* type, const void* value,
                                                          bool compress, bool encrypt, std::string_view key);
    // Serialize, then the whole array in one write.
    template <class T>
    SerializerStatus SerializeToStream(std::ostream* stream, const T* value, bool compress, bool encrypt,
                                       std::string_view key);
    // Serialize, then the atomic file write of the engine layer.
    template <class T>
    SerializerStatus SerializeToFile(const std::string& path, const T* value, bool compress, bool encrypt,
                                     std::string_view key);

    // Unscrambles `bytes` in place when `decrypt` is set, as the scrambler works in place.
    template <class T>
    SerializerResult<std::unique_ptr<T>> DeSerialize(std::vector<std::uint8_t>* bytes, bool decompress,
                                                     bool decrypt, std::string_view key);
    SerializerResult<Boxed> DeSerialize(const TypeInfo* type, std::vector<std::uint8_t>* bytes,
                                        bool decompress, bool decrypt, std::string_view key);
    template <class T>
    SerializerResult<std::unique_ptr<T>> DeSerializeFromStream(std::istream* stream, bool decompress,
                                                               bool decrypt, std::string_view key);
    template <class T>
    SerializerResult<std::unique_ptr<T>> DeSerializeFromFile(const std::string& path, bool decompress,
                                                             bool decrypt, std::string_view key);

    // The bytes of `value` as the chain gives them; nothing when no component handles the type.
    // Throws SerializationError.
    std::optional<std::vector<std::uint8_t>> Internal_Serialize(const TypeInfo& type, const void* value);

    // For components; all throw SerializationError.
    // Asks the chain in order; false when no component handles the type.
    bool SerializeInto(const TypeInfo& type, const void* value, ByteWriter& out);
    bool DeSerializeFrom(const TypeInfo& type, ByteReader& in, void* value);
    // A signed 32-bit length, then the value's bytes from the chain.
    void WriteNested(const TypeInfo& type, const void* value, ByteWriter& out);
    void ReadNested(const TypeInfo& type, ByteReader& in, void* value);
    // Raw when the type is primitive, otherwise nested.
    void WriteElement(const TypeInfo& type, const void* value, ByteWriter& out) {
        if (type.IsPrimitive()) {
            out.Write(type, value);
        } else {
            WriteNested(type, value, out);
        }
    }
    void ReadElement(const TypeInfo& type, ByteReader& in, void* value) {
        if (type.IsPrimitive()) {
            in.Read(type, value);
        } else {
            ReadNested(type, in, value);
        }
    }
    // A console report line (not an error): to the log unless another sink is set.
    void Report(const std::string& line);
    void SetReportSink(std::function<void(const std::string&)> sink) { m_ReportSink = std::move(sink); }

    // The type a typed read asks the chain for: records through std::unique_ptr.
    template <class T>
    static const TypeInfo& ReadTypeOf() {
        if constexpr (DescribedClass<T>) {
            return TypeOf<std::unique_ptr<T>>();
        } else {
            return TypeOf<T>();
        }
    }
    template <class T>
    static SerializerResult<std::unique_ptr<T>> Unbox(SerializerResult<Boxed> boxed);

private:
    SerializerStatus WriteStream(std::ostream* stream,
                                 const SerializerResult<std::vector<std::uint8_t>>& bytes);
    SerializerStatus WriteFile(const std::string& path,
                               const SerializerResult<std::vector<std::uint8_t>>& bytes);
    static SerializerResult<std::vector<std::uint8_t>> ReadStream(std::istream* stream);
    static SerializerResult<std::vector<std::uint8_t>> ReadFile(const std::string& path);

    std::vector<std::unique_ptr<ISerializerComponent>> serializerComponentList;
    std::function<void(const std::string&)> m_ReportSink;
    int m_Depth = 0;
};

template <class T>
SerializerResult<std::vector<std::uint8_t>> Serializer::Serialize(const T* value, bool compress, bool encrypt,
                                                                  std::string_view key) {
    using Result = SerializerResult<std::vector<std::uint8_t>>;
    if (value == nullptr) {
        return Result::Failure("_Object is null!");
    }
    if constexpr (DescribedClass<T>) {
        const ClassInfo* cls = &ClassOf<T>();
        const void* object = value;
        if constexpr (std::is_polymorphic_v<T>) {
            if (typeid(*value) != typeid(T)) {
                cls = FieldContext::Instance().Find(typeid(*value));
                if (cls == nullptr) {
                    return Result::Failure(
                        "Base class: " + ClassNameOf(typeid(T)) +
                        " has not set an ClassInheritanceAttribute for: " + ClassNameOf(typeid(*value)));
                }
                object = dynamic_cast<const void*>(value);
            }
        }
        return Serialize(&cls->ValueType(), object, compress, encrypt, key);
    } else {
        return Serialize(&TypeOf<T>(), value, compress, encrypt, key);
    }
}

template <class T>
SerializerStatus Serializer::SerializeToStream(std::ostream* stream, const T* value, bool compress,
                                               bool encrypt, std::string_view key) {
    return WriteStream(stream, Serialize(value, compress, encrypt, key));
}

template <class T>
SerializerStatus Serializer::SerializeToFile(const std::string& path, const T* value, bool compress,
                                             bool encrypt, std::string_view key) {
    return WriteFile(path, Serialize(value, compress, encrypt, key));
}

template <class T>
SerializerResult<std::unique_ptr<T>> Serializer::Unbox(SerializerResult<Boxed> boxed) {
    using Result = SerializerResult<std::unique_ptr<T>>;
    if (!boxed) {
        return Result::Failure(std::move(boxed.error));
    }
    if constexpr (DescribedClass<T>) {
        auto* held = boxed.value.template As<std::unique_ptr<T>>();
        return Result::Success(held ? std::move(*held) : nullptr);
    } else {
        T* held = boxed.value.template As<T>();
        return Result::Success(held ? std::make_unique<T>(std::move(*held)) : nullptr);
    }
}

template <class T>
SerializerResult<std::unique_ptr<T>> Serializer::DeSerialize(std::vector<std::uint8_t>* bytes,
                                                             bool decompress, bool decrypt,
                                                             std::string_view key) {
    return Unbox<T>(DeSerialize(&ReadTypeOf<T>(), bytes, decompress, decrypt, key));
}

template <class T>
SerializerResult<std::unique_ptr<T>> Serializer::DeSerializeFromStream(std::istream* stream, bool decompress,
                                                                       bool decrypt, std::string_view key) {
    auto bytes = ReadStream(stream);
    if (!bytes) {
        return SerializerResult<std::unique_ptr<T>>::Failure(std::move(bytes.error));
    }
    return DeSerialize<T>(&bytes.value, decompress, decrypt, key);
}

template <class T>
SerializerResult<std::unique_ptr<T>> Serializer::DeSerializeFromFile(const std::string& path, bool decompress,
                                                                     bool decrypt, std::string_view key) {
    auto bytes = ReadFile(path);
    if (!bytes) {
        return SerializerResult<std::unique_ptr<T>>::Failure(std::move(bytes.error));
    }
    return DeSerialize<T>(&bytes.value, decompress, decrypt, key);
}

}  // namespace regolith
