/*
 * Pairs each record type with a DescribeClass overload that states, member by member, which index
 * stands for which field. An unqualified call that passes a ClassDescription of a type finds the
 * matching overload through that type's namespace, so a record and its description belong in the
 * same namespace. Indices start again at 0 in each class that has fields, also inside the chain,
 * where a class lists its own members only and names its base and derived classes separately.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "persistence/Serializable.h"
#include "platform/Vector.h"

// Records shaped like the game's: plain structs with int, bool, float, double, text, enumeration,
// list-of-int, list-of-Vector3 and list-of-record fields, and one class chain.
namespace regolith::testing {

// The values are not consecutive: 24 follows 1, so a stored number cannot be taken as a position
// in the list of names.
enum class Side : std::int32_t { Neutral = 0, Humans = 1, Aliens = 24 };

struct TwoInts {
    std::int32_t first = 0;
    std::int32_t second = 0;
    friend bool operator==(const TwoInts&, const TwoInts&) = default;
};
inline void DescribeClass(ClassDescription<TwoInts>& c) {
    c.SerializeAbleClass();
    c.SerializeAbleField(0, &TwoInts::first);
    c.SerializeAbleField(1, &TwoInts::second);
}

struct OptionalSecond {
    std::int32_t first = 0;
    // The default is 42 and not 0, so a field left at its constructor value can be told from one
    // that was zeroed.
    std::int32_t second = 42;
};
inline void DescribeClass(ClassDescription<OptionalSecond>& c) {
    c.SerializeAbleClass();
    c.SerializeAbleField(0, &OptionalSecond::first);
    c.SerializeAbleFieldOptional(1, &OptionalSecond::second);
}

struct EmptyRecord {};
inline void DescribeClass(ClassDescription<EmptyRecord>& c) {
    c.SerializeAbleClass();
}

struct NodeRecord {
    std::int32_t x = 0;
    std::int32_t z = 0;
    Side side = Side::Neutral;
    bool stone = false;
    std::vector<std::int32_t> configs;
    std::vector<Vector3> centers;
    // Compares member by member, so configs and centers must agree in length and order as well as
    // in content.
    friend bool operator==(const NodeRecord&, const NodeRecord&) = default;
};
inline void DescribeClass(ClassDescription<NodeRecord>& c) {
    c.SerializeAbleClass();
    c.SerializeAbleField(0, &NodeRecord::x);
    c.SerializeAbleField(1, &NodeRecord::z);
    c.SerializeAbleField(2, &NodeRecord::side);
    c.SerializeAbleField(3, &NodeRecord::stone);
    c.SerializeAbleField(4, &NodeRecord::configs);
    c.SerializeAbleField(5, &NodeRecord::centers);
}

// base -> middle -> leaf; the base names the middle class 1, the middle class names the leaf 0.
struct ChainBase {
    // WorldRecord::chain deletes derived objects through a ChainBase pointer, which is only
    // defined behaviour with a virtual destructor.
    virtual ~ChainBase() = default;
    std::int32_t baseValue = 1;
};
struct ChainMiddle : ChainBase {
    float middleValue = 2;
};
struct ChainLeaf : ChainMiddle {
    std::string leafName = "leaf";
};
// Serializable, but its base does not name it.
struct ChainOrphan : ChainBase {
    std::int32_t orphanValue = 5;
};
// Not a level of its own: stored as the middle class it derives from.
struct ChainUnmarked : ChainMiddle {
    std::int32_t ignored = 9;
};

// All five are declared before the first body because the descriptions refer to each other both
// ways: ChainBase names ChainMiddle as derived, and ChainMiddle names ChainBase as its base.
inline void DescribeClass(ClassDescription<ChainBase>& c);
inline void DescribeClass(ClassDescription<ChainMiddle>& c);
inline void DescribeClass(ClassDescription<ChainLeaf>& c);
inline void DescribeClass(ClassDescription<ChainOrphan>& c);
inline void DescribeClass(ClassDescription<ChainUnmarked>& c);

inline void DescribeClass(ClassDescription<ChainBase>& c) {
    c.SerializeAbleClass();
    c.ClassInheritance<ChainMiddle>(1);
    c.SerializeAbleField(0, &ChainBase::baseValue);
}
inline void DescribeClass(ClassDescription<ChainMiddle>& c) {
    c.SerializeAbleClass();
    c.BaseClass<ChainBase>();
    // Number 0 is used here for the derived class and on the next line for a field; the two are
    // separate numberings.
    c.ClassInheritance<ChainLeaf>(0);
    c.SerializeAbleField(0, &ChainMiddle::middleValue);
}
inline void DescribeClass(ClassDescription<ChainLeaf>& c) {
    c.SerializeAbleClass();
    c.BaseClass<ChainMiddle>();
    c.SerializeAbleField(0, &ChainLeaf::leafName);
}
inline void DescribeClass(ClassDescription<ChainOrphan>& c) {
    c.SerializeAbleClass();
    c.BaseClass<ChainBase>();
    c.SerializeAbleField(0, &ChainOrphan::orphanValue);
}
// Unlike the other descriptions, this one makes no SerializeAbleClass call, although it does give
// a base and a field.
inline void DescribeClass(ClassDescription<ChainUnmarked>& c) {
    c.BaseClass<ChainMiddle>();
    c.SerializeAbleField(0, &ChainUnmarked::ignored);
}

// Every field kind the game's records use, with constructor values that differ from zero.
struct WorldRecord {
    std::string name = "constructor";
    std::int32_t size = 128;
    float speed = 20;
    double time = 0;
    bool done = true;
    Side side = Side::Humans;
    std::vector<std::int32_t> ids;
    std::vector<Vector3> points;
    std::vector<NodeRecord> nodes;
    // Starts out null. The unique_ptr also makes the whole record movable but not copyable.
    std::unique_ptr<ChainBase> chain;
};
inline void DescribeClass(ClassDescription<WorldRecord>& c) {
    c.SerializeAbleClass();
    c.SerializeAbleField(0, &WorldRecord::name);
    c.SerializeAbleField(1, &WorldRecord::size);
    c.SerializeAbleField(2, &WorldRecord::speed);
    c.SerializeAbleField(3, &WorldRecord::time);
    c.SerializeAbleField(4, &WorldRecord::done);
    c.SerializeAbleField(5, &WorldRecord::side);
    c.SerializeAbleField(6, &WorldRecord::ids);
    c.SerializeAbleField(7, &WorldRecord::points);
    c.SerializeAbleField(8, &WorldRecord::nodes);
    c.SerializeAbleField(9, &WorldRecord::chain);
}

}  // namespace regolith::testing
