#include "model/helpers/UrlHelpers.h"

#include <gtest/gtest.h>

#include <climits>

TEST(UrlHelpers, SchemeHostAndPortOfAddresses)
{
    struct Case {
        const char* address;
        const char* scheme; // "old" where the address has none
        const char* host;
        int port; // with default -7
    };
    // The scheme stays as it was when there is no "://", but the host is written even when empty.
    // A colon with no digits gives port 0 rather than the default. Ports beyond 16 bits and
    // negative ones pass through, and an overflow clamps to INT_MAX.
    const Case cases[] = {
        {"Tavik://127.0.0.1:5962", "Tavik", "127.0.0.1", 5962},
        {"Marrow://127.0.0.1:5800/MsgPort=5801", "Marrow", "127.0.0.1", 5800},
        {"Tavik://0.0.0.0/COM=3&SETTING=9600,N,8,1", "Tavik", "0.0.0.0", -7},
        {"TCP://192.168.1.20", "TCP", "192.168.1.20", -7},
        {"wallhost", "old", "wallhost", -7},
        {"wallhost:7001", "old", "wallhost", 7001},
        {"", "old", "", -7},
        // Malformed: empty host, a port without digits, ports outside 16 bits, an overflow.
        {"Tavik://:5962", "Tavik", "", 5962},
        {"Tavik://", "Tavik", "", -7},
        {"Tavik://host:", "Tavik", "host", 0},
        {"Tavik://host:/x", "Tavik", "host", 0},
        {"Tavik://host:abc", "Tavik", "host", 0},
        {"Tavik://host:99999", "Tavik", "host", 99999},
        {"Tavik://host:-1", "Tavik", "host", -1},
        {"Tavik://host:99999999999999", "Tavik", "host", INT_MAX},
        // No "://": a colon of the scheme ends the host.
        {"Tavik:/host:5962", "old", "Tavik", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        std::string host = "old";
        SplitUrlHost(c.address, host);
        EXPECT_EQ(host, c.host);
        std::string scheme = "old";
        SplitUrlScheme(c.address, scheme);
        EXPECT_EQ(scheme, c.scheme);
        EXPECT_EQ(GetUrlPort(c.address, -7), c.port);
    }
}

TEST(UrlHelpers, ReplaceHostKeepsSchemePortAndParameters)
{
    struct Case {
        const char* address;
        const char* replaced;
    };
    // Without a scheme the whole address is the host, so it is replaced entirely.
    const Case cases[] = {
        {"Marrow://127.0.0.1:5800/MsgPort=5801", "Marrow://10.0.0.7:5800/MsgPort=5801"},
        {"Tavik://127.0.0.1:5962", "Tavik://10.0.0.7:5962"},
        {"Tavik://0.0.0.0/COM=3", "Tavik://10.0.0.7/COM=3"},
        {"TCP://192.168.1.20", "TCP://10.0.0.7"},
        {"wallhost", "10.0.0.7"},
        {"Tavik://:5962", "Tavik://10.0.0.7:5962"},
        {"", "10.0.0.7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        std::string address = c.address;
        ReplaceUrlHost(address, "10.0.0.7");
        EXPECT_EQ(address, c.replaced);
    }
}

TEST(UrlHelpers, QueryValuesAreFoundByKeyIgnoringCase)
{
    struct Case {
        const char* key;
        const char* query;
        int start;
        int end;
    };
    // start is the index after '=', and end is the index of the next '&', or -1 when the value
    // runs to the end. In the Marrow address the '=' sits at index 31, so start is 32. A key
    // without '=' or an empty key gives -1 for both, and "a=" gives start 2, one past the end.
    const Case cases[] = {
        {"MsgPort", "Marrow://127.0.0.1:5800/MsgPort=5801", 32, -1},
        {"COM", "Tavik://0.0.0.0/com=3&SETTING=9600,N,8,1", 20, 21},
        {"SETTING", "Tavik://0.0.0.0/com=3&SETTING=9600,N,8,1", 30, -1},
        // A key that is the tail of a longer key matches it.
        {"Port", "MsgPort=5801", 8, -1},
        {"Baud", "MsgPort=5801", -1, -1},
        {"MsgPort", "MsgPort", -1, -1},
        {"MsgPort", "", -1, -1},
        {"", "MsgPort=5801", -1, -1},
        {"a", "a=", 2, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " in " + c.query);
        int start = 99;
        int end = 99;
        FindQueryValue(c.key, c.query, start, end);
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(end, c.end);
    }
}

TEST(UrlHelpers, PartsBetweenPositionsStayInsideTheText)
{
    const std::string query = "COM=3&SETTING=9600,N,8,1";
    struct Case {
        int start;
        int end;
        const char* part;
        int value; // 42 when left unchanged
    };
    const Case cases[] = {
        {4, 5, "3", 3},
        {14, -1, "9600,N,8,1", 9600},
        {-1, -1, "", 42},
        {-1, 5, "", 42},
        {4, 100, "3&SETTING=9600,N,8,1", 3},
        {100, -1, "", 0},
        {5, 4, "", 0},
        {0, 3, "COM", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + ".." + std::to_string(c.end));
        std::string part = "old";
        // CopyUrlPart takes end before start. A start of -1 yields empty text and leaves the
        // number untouched, and an end past the text or -1 reads to the end. A start past the text
        // or after the end yields empty text and 0. Only leading digits count, so "9600,N,8,1"
        // gives 9600 and "COM" gives 0.
        CopyUrlPart(query, c.end, c.start, part);
        EXPECT_EQ(part, c.part);
        int value = 42;
        ParseUrlPartInt(query, c.start, c.end, value);
        EXPECT_EQ(value, c.value);
    }
}

TEST(UrlHelpers, ValueOfAQueryKeyCopiedThroughItsPositions)
{
    const std::string address = "Tavik://0.0.0.0/COM=12&SETTING=9600,N,8,1";
    int start = 0;
    int end = 0;
    FindQueryValue("com", address, start, end);
    std::string com;
    CopyUrlPart(address, end, start, com);
    EXPECT_EQ(com, "12");
    // A missing key leaves -1 positions, which copy as empty text over the earlier "12".
    FindQueryValue("TIMEOUT", address, start, end);
    CopyUrlPart(address, end, start, com);
    EXPECT_EQ(com, "");
}
