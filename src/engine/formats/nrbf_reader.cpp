/*
 * Reads a stream in two passes. The first goes through the bytes once and files objects by id in
 * nodes_, with slots that hold a primitive or the id of another object; the second starts at the
 * root and follows those ids to build Records, so a reference may point to an object that comes
 * later. Both passes draw on one allowance and share one limit of depth. Names are kept as views
 * into the input until the second pass copies them. A failed check throws Malformed, which read()
 * turns into an empty result.
 */
#include "engine/formats/nrbf.h"
#include "engine/formats/nrbf_codes.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace engine::nrbf {
namespace {

constexpr int kDeepestNesting = 32;
/// References and runs of nulls let a few bytes stand for much, so what a stream may unfold to is bounded.
constexpr std::size_t kBaseAllowance = 1 << 20, kAllowancePerByte = 256;

struct Malformed {};

void expect(bool condition) {
    if (!condition) throw Malformed();
}

class Cursor {
public:
    explicit Cursor(std::string_view bytes) : left_(bytes) {}

    std::size_t left() const { return left_.size(); }

    std::string_view bytes(std::size_t count) {
        expect(count <= left_.size());
        const std::string_view taken = left_.substr(0, count);
        left_.remove_prefix(count);
        return taken;
    }

    template <class T>
    T take() {
        // A bool goes through a byte, since a bool whose memory holds neither 0 nor 1 has no
        // defined meaning.
        if constexpr (std::is_same_v<T, bool>) {
            return take<std::uint8_t>() != 0;
        } else {
            T value;
            std::memcpy(&value, bytes(sizeof value).data(), sizeof value);
            return value;
        }
    }

    template <class T>
    std::vector<T> takeMany(std::size_t count) {
        // Divides instead of multiplying, so the test cannot overflow, and it comes before any
        // memory is taken: with 100 bytes left, more than 25 floats are refused.
        expect(count <= left() / sizeof(T));
        std::vector<T> values;
        while (values.size() < count) values.push_back(take<T>());
        return values;
    }

    std::int32_t id() { return take<std::int32_t>(); }

    std::size_t count() {
        const auto value = take<std::int32_t>();
        expect(value >= 0);
        return std::size_t(value);
    }

    // The bytes AC 02 give 0x2C + (2 << 7) = 300. Five bytes are the most a length may take.
    std::string_view text() {
        std::uint64_t length = 0;
        for (int shift = 0;; shift += kLengthBits) {
            expect(shift < 5 * kLengthBits);
            const auto byte = take<std::uint8_t>();
            length |= std::uint64_t(byte & ~kLengthContinues) << shift;
            if (!(byte & kLengthContinues)) return bytes(length);
        }
    }

private:
    std::string_view left_;
};

struct Type {
    BinaryType kind = BinaryType::Object;
    PrimitiveType primitive{};
    std::string_view className;
};

struct ClassLayout {
    std::string_view name;
    std::vector<std::string_view> memberNames;
    std::vector<Type> memberTypes;
};

/// A member or an element: a primitive, the id of an object, or neither for null.
struct Slot {
    Value primitive;
    std::optional<std::int32_t> target;
};

/// An object as it stands in the stream, its references not yet followed.
struct Node {
    /// A string or an array of primitives.
    Value leaf;
    /// Set for an instance of a class.
    const ClassLayout* layout = nullptr;
    /// Set for an array of strings or of instances.
    std::optional<Type> element;
    std::vector<Slot> slots;
    // Length of the object's body in the stream, charged again for each reference that copies the
    // leaf.
    std::size_t leafBytes = 0;
};

class Reader {
public:
    // A stream of 1000 bytes may unfold to 1048576 + 256000 = 1304576 bytes by this reckoning.
    explicit Reader(std::string_view bytes)
        : in_(bytes), allowance_(kBaseAllowance + kAllowancePerByte * bytes.size()) {}

    Record stream() {
        expect(in_.take<RecordType>() == RecordType::SerializedStreamHeader);
        const std::int32_t rootId = in_.id();
        in_.id();
        // The && fixes the order of the two reads: major version, then minor.
        expect(in_.id() == kMajorVersion && in_.id() == kMinorVersion);
        // References are followed after the last object is filed, as an id may be used before its
        // object appears.
        for (RecordType type; (type = nextType()) != RecordType::MessageEnd;) readObject(type, 0);
        return toRecord(nodeOf(rootId), 0);
    }

private:
    void spend(std::size_t bytes) {
        expect(bytes <= allowance_);
        allowance_ -= bytes;
    }

    RecordType nextType() {
        RecordType type;
        // Libraries may turn up wherever a record type is due; their id and name are read just to
        // get past them.
        while ((type = in_.take<RecordType>()) == RecordType::BinaryLibrary) {
            in_.id();
            in_.text();
        }
        return type;
    }

    Type readType(BinaryType kind) {
        expect(kind <= BinaryType::PrimitiveArray);
        Type type{kind};
        if (kind == BinaryType::Primitive || kind == BinaryType::PrimitiveArray)
            type.primitive = in_.take<PrimitiveType>();
        if (kind == BinaryType::SystemClass || kind == BinaryType::Class) type.className = in_.text();
        if (kind == BinaryType::Class) in_.id();
        return type;
    }

    const ClassLayout& readLayout(std::int32_t id, RecordType type) {
        ClassLayout layout{in_.text()};
        const std::size_t count = in_.count();
        while (layout.memberNames.size() < count) layout.memberNames.push_back(in_.text());
        if (type == RecordType::ClassWithMembersAndTypes ||
            type == RecordType::SystemClassWithMembersAndTypes)
            for (const BinaryType kind : in_.takeMany<BinaryType>(count))
                layout.memberTypes.push_back(readType(kind));
        // Layouts that come without types get Object for each member, so readSlots expects a
        // record type ahead of the value.
        layout.memberTypes.resize(count);
        if (type == RecordType::ClassWithMembersAndTypes || type == RecordType::ClassWithMembers) in_.id();
        // Nodes keep pointers to the layout, which works because a std::map does not move its
        // entries. A second layout under the same id is refused.
        const auto [entry, isNew] = layouts_.try_emplace(id, std::move(layout));
        expect(isNew);
        return entry->second;
    }

    // Types that Value has no place for are still stepped over by their size, so that the next
    // read starts at the right byte, and come back as `std::monostate`.
    Value readPrimitive(PrimitiveType type) {
        using enum PrimitiveType;
        switch (type) {
        case Boolean: return in_.take<bool>();
        case Int32: return in_.take<std::int32_t>();
        case Single: return in_.take<float>();
        case Byte:
        case SByte: in_.bytes(1); return {};
        case Int16:
        case UInt16: in_.bytes(2); return {};
        case UInt32: in_.bytes(4); return {};
        case Double:
        case Int64:
        case UInt64:
        case TimeSpan:
        case DateTime: in_.bytes(8); return {};
        // The first byte of a UTF-8 character tells how many follow: C3 has two leading ones, so
        // one more byte; an ASCII byte has none, and max keeps the count at 0.
        case Char: in_.bytes(std::max(std::countl_one(in_.take<std::uint8_t>()) - 1, 0)); return {};
        case Decimal: in_.text(); return {};
        }
        throw Malformed();
    }

    Value readPrimitives(PrimitiveType type, std::size_t count) {
        if (type == PrimitiveType::Boolean) return in_.takeMany<bool>(count);
        if (type == PrimitiveType::Int32) return in_.takeMany<std::int32_t>(count);
        if (type == PrimitiveType::Single) return in_.takeMany<float>(count);
        for (; count > 0; --count) readPrimitive(type);
        return {};
    }

    /// Adds one slot, or a run of nulls, but never more than `total` in all.
    void readSlots(std::vector<Slot>& slots, std::size_t total, const Type& declared, int depth) {
        // A declared primitive has no record type in front of it; its value starts at once.
        if (declared.kind == BinaryType::Primitive)
            return slots.push_back({readPrimitive(declared.primitive)});
        std::size_t nulls = 1;
        switch (const RecordType type = nextType()) {
        case RecordType::MemberReference: return slots.push_back({.target = in_.id()});
        case RecordType::MemberPrimitiveTyped:
            return slots.push_back({readPrimitive(in_.take<PrimitiveType>())});
        case RecordType::ObjectNull: break;
        case RecordType::ObjectNullMultiple256: nulls = in_.take<std::uint8_t>(); break;
        case RecordType::ObjectNullMultiple: nulls = in_.count(); break;
        // An object written in place is filed under its own id like the others, and the slot
        // refers to it.
        default: return slots.push_back({.target = readObject(type, depth + 1)});
        }
        // Callers loop while there are fewer than `total` slots, so the subtraction cannot wrap.
        // The run is paid for before the resize, as five bytes can announce two billion nulls.
        expect(nulls <= total - slots.size());
        spend(nulls * sizeof(Slot));
        slots.resize(slots.size() + nulls);
    }

    Node readInstance(const ClassLayout& layout, int depth) {
        Node node{.layout = &layout};
        const std::size_t total = layout.memberTypes.size();
        // The number of slots so far is the index of the next member, also after a run of nulls
        // that covered several.
        while (node.slots.size() < total)
            readSlots(node.slots, total, layout.memberTypes[node.slots.size()], depth);
        return node;
    }

    Node readElements(const Type& element, std::size_t count, int depth) {
        if (element.kind == BinaryType::Primitive) return {readPrimitives(element.primitive, count)};
        Node node{.element = element};
        while (node.slots.size() < count) readSlots(node.slots, count, element, depth);
        return node;
    }

    Node readBinaryArray(int depth) {
        const auto shape = in_.take<ArrayShape>();
        expect(shape <= ArrayShape::RectangularOffset);
        const auto lengths = in_.takeMany<std::int32_t>(in_.count());
        expect(!lengths.empty());
        if (shape >= ArrayShape::SingleOffset) in_.takeMany<std::int32_t>(lengths.size());
        std::size_t count = 1;
        for (const std::int32_t length : lengths) {
            // Both factors are at most INT32_MAX, so the product fits in 64 bits.
            expect(length >= 0 && count <= INT32_MAX);
            count *= std::size_t(length);
        }
        // The elements are read whatever the shape, to keep the cursor in step; then one dimension
        // passes as it is, two of floats become a Table, and others are left empty.
        Node node = readElements(readType(in_.take<BinaryType>()), count, depth);
        if (lengths.size() == 1) return node;
        auto* cells = std::get_if<std::vector<float>>(&node.leaf);
        if (lengths.size() != 2 || !cells) return {};
        return {Table{lengths[0], lengths[1], std::move(*cells)}};
    }

    Node readBody(RecordType type, std::int32_t id, int depth) {
        switch (type) {
        case RecordType::ClassWithId: {
            const auto layout = layouts_.find(in_.id());
            expect(layout != layouts_.end());
            return readInstance(layout->second, depth);
        }
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes: return readInstance(readLayout(id, type), depth);
        case RecordType::BinaryObjectString: return {std::string(in_.text())};
        case RecordType::BinaryArray: return readBinaryArray(depth);
        case RecordType::ArraySinglePrimitive: {
            // Taken in a statement of its own, because the order in which arguments are evaluated
            // is not fixed and the count precedes the type.
            const std::size_t count = in_.count();
            return readElements(readType(BinaryType::Primitive), count, depth);
        }
        case RecordType::ArraySingleObject: return readElements({BinaryType::Object}, in_.count(), depth);
        case RecordType::ArraySingleString: return readElements({BinaryType::String}, in_.count(), depth);
        default: throw Malformed();
        }
    }

    std::int32_t readObject(RecordType type, int depth) {
        expect(depth < kDeepestNesting);
        const std::int32_t id = in_.id();
        const std::size_t before = in_.left();
        Node node = readBody(type, id, depth);
        node.leafBytes = before - in_.left();
        // Filed after its body, so objects nested in it are there first; an id used twice fails.
        expect(nodes_.try_emplace(id, std::move(node)).second);
        return id;
    }

    const Node& nodeOf(std::int32_t id) const {
        const auto found = nodes_.find(id);
        expect(found != nodes_.end());
        return found->second;
    }

    /// A record that holds itself ends at the limit of depth.
    Record toRecord(const Node& node, int depth) {
        // Where a record is needed, a string or an array is refused. An instance referred to twice
        // is copied twice, and spend() bounds the total.
        expect(node.layout && depth < kDeepestNesting);
        spend(node.layout->name.size());
        Record record{std::string(node.layout->name)};
        for (std::size_t i = 0; i < node.slots.size(); ++i) {
            spend(node.layout->memberNames[i].size());
            record.members.push_back(
                {std::string(node.layout->memberNames[i]), toValue(node.slots[i], depth)});
        }
        return record;
    }

    Value toValue(const Slot& slot, int depth) {
        spend(sizeof(Member));
        if (!slot.target) return slot.primitive;
        const Node& node = nodeOf(*slot.target);
        // An instance has no element type either and its leaf is empty, so a member that refers
        // straight to one reads as `std::monostate`.
        if (!node.element) {
            spend(node.leafBytes);
            return node.leaf;
        }
        spend(node.slots.size() * sizeof(Record) + node.element->className.size());
        if (node.element->kind == BinaryType::String) return toStrings(node);
        if (node.element->kind != BinaryType::Class) return {};
        RecordArray array{std::string(node.element->className)};
        for (const Slot& element : node.slots)
            array.records.push_back(element.target ? toRecord(nodeOf(*element.target), depth + 1) : Record());
        return array;
    }

    std::vector<std::string> toStrings(const Node& array) {
        std::vector<std::string> texts(array.slots.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // A slot without a target stays the empty string, while a reference to anything but a
            // string fails the whole read.
            if (!array.slots[i].target) continue;
            const auto* text = std::get_if<std::string>(&nodeOf(*array.slots[i].target).leaf);
            expect(text != nullptr);
            spend(text->size());
            texts[i] = *text;
        }
        return texts;
    }

    Cursor in_;
    std::size_t allowance_;
    std::map<std::int32_t, ClassLayout> layouts_;
    std::map<std::int32_t, Node> nodes_;
};

} // namespace

std::optional<Record> read(std::string_view bytes) {
    try {
        return Reader(bytes).stream();
    } catch (const Malformed&) {
        return {};
    }
}

} // namespace engine::nrbf
