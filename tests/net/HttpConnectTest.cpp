/*
 * Drives HttpConnect against a loopback server and records every report through a Recorder that is
 * both its communication delegate and its connect delegate. Each completion or failure becomes an
 * Outcome. The end counter moves on didAsyncFinish, and the load helper waits on it before it
 * reads the newest outcome. The cases cover parsed and unparsed answers, failed transfers, the
 * cache flag, how requests are built, and how JSONTextObject reads text.
 */
#include "net/HttpConnect.h"

#include <gtest/gtest.h>

#include "net/JSONTextObject.h"
#include "support/BrinholdTest.h"
#include "support/LoopbackGameServer.h"
#include "support/MainLoopWait.h"

namespace {

struct Outcome {
    bool finished;  // didLoadFinishWithObject, else didFailWithError
    int32_t comType;
    CommunicationResult result;
    std::optional<std::string> error;
};

struct Recorder : CommunicationDelegate, HttpConnectDelegate {
    void didLoadFinishWithObject(int32_t comType, const CommunicationResult& result) override
    {
        outcomes.push_back({true, comType, result, std::nullopt});
    }
    void didFailWithError(int32_t comType, const CommunicationResult& result, const std::optional<std::string>& error) override
    {
        outcomes.push_back({false, comType, result, error});
    }
    void didAsyncFinish(HttpConnect&) override { ++ends; }
    std::vector<Outcome> outcomes;
    // Counts ended transfers. load compares this count with its value from before the call, so an
    // end left over from an earlier load is not taken for this one.
    int ends = 0;
};

class HttpConnectTest : public BrinholdTest {
protected:
    void SetUp() override
    {
        BrinholdTest::SetUp();
        ASSERT_TRUE(server.start());
    }
    void TearDown() override
    {
        server.stop();
        BrinholdTest::TearDown();
    }
    // Loads the path with a fresh connect of type 3 and waits for its end.
    Outcome load(const std::string& path, bool isParse)
    {
        // The recorder is passed here as the communication delegate and below as the connect
        // delegate, so one object sees both the answer and the end.
        auto connect = std::make_shared<HttpConnect>("key", 3, recorder);
        connect->setConnectDelegate(recorder);
        connect->isParse = isParse;
        connect->strReqKey = "req";
        connect->strUrl = "http://" + server.host() + path;
        const int before = recorder->ends;
        connect->doLoad();
        connect.reset();  // the transfer holds the exchange until its end
        EXPECT_TRUE(brinhold_test::runMainLoopUntil([&] { return recorder->ends > before; }));
        return recorder->outcomes.back();
    }

    brinhold_test::LoopbackGameServer server;
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

TEST_F(HttpConnectTest, AParsedAnswerIsAlwaysAFailureWithTheDefaultMessage)
{
    // With isParse set, even a well-formed JSON body comes back through didFailWithError with
    // ResultID -1, the default message and no error text.
    server.serveFile("/info", R"({"status":1})");
    Outcome outcome = load("/info", true);
    EXPECT_FALSE(outcome.finished);
    EXPECT_EQ(outcome.comType, 3);
    EXPECT_EQ(outcome.result.ResultID, -1);
    EXPECT_EQ(outcome.result.ResultInfo, "目前无法连接网络");
    EXPECT_EQ(outcome.error, std::nullopt);
}

TEST_F(HttpConnectTest, AnUnparsedAnswerIsHandedOverAsText)
{
    server.serveFile("/text", "plain answer");
    Outcome outcome = load("/text", false);
    EXPECT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.result.ResultID, 0);
    EXPECT_EQ(outcome.result.ReturnObject, "plain answer");
    // RequestObject hands back strReqKey, and ReturnObject holds the body verbatim.
    EXPECT_EQ(outcome.result.RequestObject, "req");
}

TEST_F(HttpConnectTest, FailedTransfersAndUnreadableAnswersAreFailures)
{
    // A 404 fails with an error text attached, while the binary body below fails with ResultID -1
    // and no error text.
    server.serveFile("/gone", "", 404);
    Outcome gone = load("/gone", false);
    EXPECT_FALSE(gone.finished);
    EXPECT_EQ(gone.result.ResultInfo, "目前无法连接网络");
    EXPECT_EQ(gone.result.RequestObject, "req");
    EXPECT_TRUE(gone.error.has_value());

    server.serveFile("/binary", std::string("\xff\xfe\x00", 3));
    Outcome binary = load("/binary", false);
    EXPECT_FALSE(binary.finished);
    EXPECT_EQ(binary.result.ResultID, -1);
    EXPECT_EQ(binary.error, std::nullopt);
}

TEST_F(HttpConnectTest, WithTheCacheFlagALoadEndsAtOnceWithoutARequest)
{
    auto connect = std::make_shared<HttpConnect>(5, recorder);
    connect->strUrl = "http://" + server.host() + "/info";
    connect->isUseCache = true;
    // The cached result reaches the delegate synchronously inside doLoad, before any main loop
    // run, so the size can be checked at once.
    connect->doLoad();
    ASSERT_EQ(recorder->outcomes.size(), 1u);
    EXPECT_TRUE(recorder->outcomes[0].result.isUseCache);
    EXPECT_EQ(recorder->outcomes[0].result.ResultID, -1);
    EXPECT_EQ(recorder->outcomes[0].comType, 5);

    auto noUrl = std::make_shared<HttpConnect>(5, recorder);
    noUrl->doLoad();  // nothing to ask
    // Running to idle shows that a connect with no URL reports nothing, not even later.
    runUntilIdle();
    EXPECT_EQ(recorder->outcomes.size(), 1u);
}

TEST_F(HttpConnectTest, RequestsEscapeTheirAddressAndCarryJsonContent)
{
    // Spaces and non-ASCII characters are percent-escaped, the latter as their UTF-8 bytes. The
    // query separator and an escape already present, such as %20, stay as they are.
    UrlRequest plain = HttpConnect::createRequest("http://h/a b/ü?q=1%20", "GET", "", true);
    EXPECT_EQ(plain.url, "http://h/a%20b/%C3%BC?q=1%20");
    EXPECT_TRUE(plain.headers.empty());
    EXPECT_TRUE(plain.body.empty());
    UrlRequest withContent = HttpConnect::createRequest("http://h/", "POST", R"({"a":1})", false);
    EXPECT_EQ(withContent.method, "POST");
    EXPECT_EQ(withContent.headers, std::vector<std::string>{"Content-Type: application/json"});
    EXPECT_EQ(withContent.body, R"({"a":1})");
}

TEST(JSONTextObject, ReadsObjectsAndListsAndNothingElse)
{
    EXPECT_EQ(JSONTextObject::objectWithString(R"({"a":[1]})"), Json::parse(R"({"a":[1]})"));
    EXPECT_EQ(JSONTextObject::objectWithString("[2]"), Json::parse("[2]"));
    EXPECT_EQ(JSONTextObject::objectWithString("{broken"), std::nullopt);
    std::string error = "untouched";
    // A missing input yields nullopt and leaves the error out-parameter unwritten.
    EXPECT_EQ(JSONTextObject::objectWithString(std::nullopt, &error), std::nullopt);
    EXPECT_EQ(error, "untouched");
}

}  // namespace
