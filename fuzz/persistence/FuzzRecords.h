/*
 * Builds a record tree for exercising the serializer and tells it how each class is stored.
 * FuzzWorld is the root; it holds a list of nodes, which have lists of their own, and a shape
 * owned through its base class. The DescribeClass overloads register the members by number, and
 * SampleWorld() fills a tree from which a fuzz target can make its seeds.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "persistence/Serializable.h"
#include "platform/Vector.h"

// A record with every field kind the game's files hold: int, bool, float, double, text,
// enumeration, lists of int, of Vector3 and of nested records, and a class chain.
namespace regolith::fuzz {

enum class FuzzSide : std::int32_t { Neutral = 0, Humans = 1, Aliens = 2 };

struct FuzzNode {
    std::int32_t x = 0;
    std::int32_t z = 0;
    FuzzSide side = FuzzSide::Neutral;
    bool stone = false;
    std::vector<std::int32_t> configs;
    std::vector<Vector3> centers;
};

// The virtual destructor lets FuzzWorld delete a ring through a pointer to its base.
struct FuzzShape {
    virtual ~FuzzShape() = default;
    std::int32_t id = 0;
};
struct FuzzCircle : FuzzShape {
    float radius = 1;
};
struct FuzzRing : FuzzCircle {
    std::string label;
};

struct FuzzWorld {
    std::string name = "slot";
    std::int32_t mapSize = 128;
    float speed = 20;
    double lastCallTime = 0;
    bool done = false;
    FuzzSide side = FuzzSide::Humans;
    std::vector<std::int32_t> ids;
    std::vector<Vector3> points;
    std::vector<FuzzNode> nodes;
    std::unique_ptr<FuzzShape> shape;
};

// All overloads are declared ahead of the bodies because these name each other's classes:
// FuzzShape's refers to FuzzCircle, which is described later.
inline void DescribeClass(ClassDescription<FuzzNode>& c);
inline void DescribeClass(ClassDescription<FuzzShape>& c);
inline void DescribeClass(ClassDescription<FuzzCircle>& c);
inline void DescribeClass(ClassDescription<FuzzRing>& c);
inline void DescribeClass(ClassDescription<FuzzWorld>& c);

inline void DescribeClass(ClassDescription<FuzzNode>& c) {
    c.SerializeAbleClass();
    c.SerializeAbleField(0, &FuzzNode::x);
    c.SerializeAbleField(1, &FuzzNode::z);
    c.SerializeAbleField(2, &FuzzNode::side);
    c.SerializeAbleField(3, &FuzzNode::stone);
    c.SerializeAbleField(4, &FuzzNode::configs);
    c.SerializeAbleField(5, &FuzzNode::centers);
}
inline void DescribeClass(ClassDescription<FuzzShape>& c) {
    c.SerializeAbleClass();
    // Each link of the chain is stated on both sides, here and as BaseClass in the derived class.
    // A class lists only its direct children, so FuzzRing appears under FuzzCircle.
    c.ClassInheritance<FuzzCircle>(1);
    c.SerializeAbleField(0, &FuzzShape::id);
}
inline void DescribeClass(ClassDescription<FuzzCircle>& c) {
    c.SerializeAbleClass();
    c.BaseClass<FuzzShape>();
    c.ClassInheritance<FuzzRing>(0);
    // Field numbers start at 0 in each class, so radius and the inherited id share that number.
    // Subclass numbers are counted apart from them: FuzzRing is 0 here as well.
    c.SerializeAbleField(0, &FuzzCircle::radius);
}
inline void DescribeClass(ClassDescription<FuzzRing>& c) {
    c.SerializeAbleClass();
    c.BaseClass<FuzzCircle>();
    c.SerializeAbleFieldOptional(0, &FuzzRing::label);
}
inline void DescribeClass(ClassDescription<FuzzWorld>& c) {
    c.SerializeAbleClass();
    c.SerializeAbleField(0, &FuzzWorld::name);
    c.SerializeAbleField(1, &FuzzWorld::mapSize);
    c.SerializeAbleField(2, &FuzzWorld::speed);
    c.SerializeAbleField(3, &FuzzWorld::lastCallTime);
    c.SerializeAbleField(4, &FuzzWorld::done);
    c.SerializeAbleField(5, &FuzzWorld::side);
    c.SerializeAbleField(6, &FuzzWorld::ids);
    c.SerializeAbleField(7, &FuzzWorld::points);
    c.SerializeAbleField(8, &FuzzWorld::nodes);
    // The one member that can be null, which is its default.
    c.SerializeAbleFieldOptional(9, &FuzzWorld::shape);
}

inline FuzzWorld SampleWorld() {
    FuzzWorld w;
    w.name = "12.24-18:05";
    // The half is exact in a double, while a float could not hold this number.
    w.lastCallTime = 1703440000.5;
    w.ids = {3, 1, 4};
    w.points = {{1, 2, 3}};
    // Gives nodes (0, 0), (1, 2) and (2, 4) with the three sides in turn. Only the second is stone
    // and only the last has filled lists, so empty and filled ones both occur.
    for (int i = 0; i < 3; ++i) {
        FuzzNode& n = w.nodes.emplace_back();
        n.x = i;
        n.z = i * 2;
        n.side = static_cast<FuzzSide>(i);
        n.stone = i == 1;
        if (i == 2) {
            n.configs = {7, 8};
            n.centers = {{4, 0, 4}, {5, 0, 6}};
        }
    }
    // The most derived class, so id, radius (left at 1) and label cover all three levels.
    auto ring = std::make_unique<FuzzRing>();
    ring->id = 9;
    ring->label = "ring";
    w.shape = std::move(ring);
    return w;
}

}  // namespace regolith::fuzz
