/*
 * Checks the writer and reader of a binary record format against byte listings written by hand.
 * One helper turns a listing into bytes and another builds a record with many kinds of member. The
 * tests compare written bytes, read them back, read layouts that the writer does not produce, and
 * feed in streams that are malformed, greedy or damaged.
 */
#include "engine/formats/nrbf.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {
using namespace engine::nrbf;
using Strings = std::vector<std::string>;

/// Words are bytes in hexadecimal, 32-bit integers after `#`, or short strings after `'`.
std::string assemble(const std::string& listing) {
    std::string bytes;
    std::istringstream words(listing);
    for (std::string word; words >> word;) {
        // Copies the number as it lies in memory, so the listings match on a little-endian
        // machine.
        if (word[0] == '#') {
            const std::int32_t number = std::stoi(word.substr(1));
            bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
        } else if (word[0] == '\'') {
            // The quote counts in the word's size, so size minus one is the length of the text:
            // 'Game becomes 4 and four letters. Words end at white space, so a text cannot contain
            // any.
            bytes += char(word.size() - 1) + word.substr(1);
        } else {
            bytes += char(std::stoi(word, nullptr, 16));
        }
    }
    return bytes;
}

Record spot(float x) {
    Record record{"Spot"};
    record.add("at", std::vector{x});
    return record;
}

Record sample() {
    Record record{"Save"};
    record.add("days", -1);
    record.add("on", true);
    record.add("date", std::string("today"));
    record.add("places", Table{1, 2, {1, 2}});
    record.add("names", Strings{"bolt"});
    record.add("flags", std::vector{true, false});
    record.add("spots", RecordArray{"Spot", {spot(1), spot(2)}});
    return record;
}

TEST(Nrbf, WritesTheBytesThatTheFormatPrescribes) {
    Record record = sample();
    // An empty optional still takes its place among the members, and is written as a null.
    record.add("ids", std::optional<std::vector<std::int32_t>>());
    EXPECT_EQ(write(record, "Game"), assemble(R"(
        00 #1 #-1 #1 #0   0c #2 'Game
        05 #1 'Save #8 'days 'on 'date 'places 'names 'flags 'spots 'ids
           00 00 01 03 06 07 04 07   08 01 'System.Single[,] 01 'Spot[] #2 08   #2
           #-1   01   06 #3 'today   09 #4   09 #5   09 #6   09 #7   0a
        07 #4 02 #2 #1 #2 00 0b   00 00 80 3f   00 00 00 40
        11 #5 #1   06 #8 'bolt
        0f #6 #2 01   01 00
        07 #7 00 #1 #2 04 'Spot #2   09 #9   09 #10
        05 #9 'Spot #1 'at 07 0b #2   09 #11
        01 #10 #9   09 #12
        0f #11 #1 0b   00 00 80 3f
        0f #12 #1 0b   00 00 00 40
        0b)"));
}

TEST(Nrbf, ReadsBackWhatItWrote) {
    Record record = sample();
    // Lengths are stored seven bits to a byte, and 20000 is over 16383, so this one needs three
    // bytes.
    record.add("long", std::string(20000, 'x'));
    // A table without rows must still come back with its three columns.
    record.add("nothing", Table{0, 3});
    EXPECT_EQ(read(write(record, "Game")), record);
}

TEST(Nrbf, ReadsWhatOtherWritersProduce) {
    // Ids come here in no order and may be negative, a string stands before the record that uses
    // it, and one array is shared by two spots.
    const auto record = read(assemble(R"(
        00 #70 #-1 #1 #0
        06 #5 'bolt
        0c #9 'Other
        05 #70 'Save #5 'ticks 'names 'spots 'date 'ids   00 06 04 01 07   09 'Spot[] #9 08   #9
           #1 #2   09 #31
           07 #4 00 #1 #3 04 'Spot #9   05 #-6 'Spot #1 'at 07 0b #9 09 #8   0a   01 #-7 #-6 09 #8
           0d 02
        0f #8 #1 0b 00 00 80 3f
        11 #31 #6   09 #5   0d 02   09 #5   0e #2
        0b)"));
    ASSERT_TRUE(record);
    // Six entries from four items: bolt, a run of two nulls, bolt by reference again, and another
    // run of two. Nulls read as empty strings.
    EXPECT_EQ(record->get<Strings>("names"), (Strings{"bolt", "", "", "bolt", "", ""}));
    EXPECT_EQ(record->get<RecordArray>("spots"), (RecordArray{"Spot", {spot(1), {}, spot(1)}}));
    EXPECT_FALSE(record->get<std::string>("date"));
    // The value of ticks fills two 32-bit words, so it is not handed out as a 32-bit integer.
    EXPECT_FALSE(record->get<std::int32_t>("ticks"));
}

TEST(Nrbf, RefusesStreamsThatAskForTooMuch) {
    std::string nested, doubling;
    // Some 50000 arrays, each the only element of the one before, would overflow the stack of a
    // reader that recurses without limit.
    for (int id = 2; id < 50000; ++id) nested += "10 #" + std::to_string(id) + " #1 ";
    // Each of the 29 levels refers twice to a record that leads to the next level. Expanding every
    // reference would make 2^29 copies, over 500 million, out of a short stream.
    for (int id = 2; id < 60; id += 2) {
        const std::string element = " #" + std::to_string(id + 1);
        doubling += " 07 #" + std::to_string(id) + " 00 #1 #2 04 'A #9 09" + element + " 09" + element +
                    " 01" + element + " #1 09 #" + std::to_string(id + 2);
    }
    const std::pair<const char*, std::string> cases[] = {
        {"a huge array", "0f #2 #2147483647 0b"},
        {"a negative length", "0f #2 #-1 0b"},
        {"a huge table", "07 #2 02 #3 #2147483647 #2147483647 #2147483647 00 0b"},
        {"a huge string", "06 #2 ff ff ff ff 07"},
        {"a huge run of nulls", "11 #2 #2147483647 0e #2147483647"},
        {"a run past the end", "11 #2 #1 0d 02"},
        {"a dangling reference", "09 #2"},
        {"a cycle", "07 #2 00 #1 #1 04 'A #9 09 #1"},
        {"endless nesting", nested},
        {"references that double", "09 #2" + doubling + " 06 #60 'end"},
    };
    // Puts the bytes in the place of a record's only member, so that the rest of the stream stays
    // valid.
    const auto withMember = [](const std::string& member) {
        return read(assemble("00 #1 #-1 #1 #0 05 #1 'A #1 'a 02 #9 " + member + " 0b"));
    };
    // Shows that the frame itself is readable; otherwise every refusal below would prove nothing.
    ASSERT_TRUE(withMember("06 #2 'fine"));
    for (const auto& [fault, member] : cases) EXPECT_FALSE(withMember(member)) << fault;
}

TEST(Nrbf, SurvivesEveryCutAndEveryChangedByte) {
    const std::string whole = write(sample(), "Game");
    for (std::size_t at = 0; at < whole.size(); ++at) {
        EXPECT_FALSE(read(whole.substr(0, at))) << at;
        // A fresh copy for each position keeps the damage to one byte. A changed stream may be
        // read or refused, but must not throw.
        std::string changed = whole;
        for (int byte = 0; byte < 256; ++byte) {
            changed[at] = char(byte);
            ASSERT_NO_THROW(read(changed)) << at << ' ' << byte;
        }
    }
}

} // namespace
