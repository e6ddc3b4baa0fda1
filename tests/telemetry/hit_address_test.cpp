/*
 * Checks the two steps that make up a hit's address: collecting parameters in order and
 * percent-encoding the finished text. The encoding cases run as one parameterized test over pairs
 * of input and expected bytes, and a separate test covers the parameter list.
 */
#include "hit_address.h"
#include "hit_params.h"

#include <gtest/gtest.h>

using telemetry::encodeHitAddress;
using telemetry::HitParams;

namespace {

struct AddressCase {
    const char *address;
    const char *encoded;
};

class HitAddressEncoding : public ::testing::TestWithParam<AddressCase> {};

TEST_P(HitAddressEncoding, EncodesAsTheServiceExpects)
{
    EXPECT_EQ(encodeHitAddress(QString::fromUtf8(GetParam().address)), QByteArray(GetParam().encoded));
}

// The path and the query follow different rules: a plus sign becomes %2B in the path and stays as
// it is after the question mark. A percent sign is itself encoded as %25, so text that is already
// encoded would be encoded twice. Non-ASCII characters are encoded byte by byte from UTF-8, so ã
// gives %C3%A3.
INSTANTIATE_TEST_SUITE_P(
    Cases, HitAddressEncoding,
    ::testing::Values(
        AddressCase{"https://h.example/g/collect", "https://h.example/g/collect"},
        AddressCase{"https://h.example/g/collect?a=b c", "https://h.example/g/collect?a=b%20c"},
        AddressCase{"https://h.example/g/collect?geoid=São Benedito,CE,Brasil",
                    "https://h.example/g/collect?geoid=S%C3%A3o%20Benedito,CE,Brasil"},
        AddressCase{"https://h.example/g/collect?x=*<>#%{}|\\^[]\"`",
                    "https://h.example/g/collect?x=%2A%3C%3E%23%25%7B%7D%7C%5C%5E%5B%5D%22%60"},
        AddressCase{"https://h.example/g/collect?x=a+b&y=/:@!$'();,~-._",
                    "https://h.example/g/collect?x=a+b&y=/:@!$'();,~-._"},
        AddressCase{"https://h.example/a+b c/d?e=f+g", "https://h.example/a%2Bb%20c/d?e=f+g"},
        AddressCase{"https://h.example/g?t=a\tb\x7f", "https://h.example/g?t=a%09b%7F"},
        AddressCase{"http://127.0.0.1:8080?a=b c", "http://127.0.0.1:8080?a=b%20c"},
        AddressCase{"https://h.example/g?e=\xe2\x82\xac", "https://h.example/g?e=%E2%82%AC"}));

TEST(HitParams, KeepsFirstOrderReplacesInPlaceAndLeavesBlanksOut)
{
    HitParams params;
    // The second v replaces the value but keeps the first place, giving v, tid, cid.
    params.set("v", "2").set("dt", "").set("tid", "G-1").set("v", "3").set("cid", "9");
    EXPECT_EQ(params.joined(), QStringLiteral("v=3&tid=G-1&cid=9"));
    // Setting a null value removes a parameter that was there.
    params.set("tid", QString());
    EXPECT_FALSE(params.contains("tid"));
    EXPECT_EQ(params.joined(), QStringLiteral("v=3&cid=9"));
    EXPECT_TRUE(HitParams().isEmpty());
}

} // namespace
