/*
 * Checks how requests end, against a headless platform that serves two addresses, one of them with
 * status 404. The tests start requests and downloads, nothing is answered until step() runs the
 * engine, and the replies gathered by one shared callback are then compared in order.
 */
#include "engine/data/network.h"

#include "engine/enginetest.h"

namespace frostfin {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

struct NetworkTest : EngineTest {
    NetworkTest() {
        headless.http.serve("http://host/icon", "picture");
        headless.http.serve("http://host/gone", "not found", 404);
    }

    std::vector<Reply> replies;
    Network::OnReply keep = [this](const Reply& reply) { replies.push_back(reply); };
};

TEST_F(NetworkTest, RepliesComeOnceAndOutliveAThrowingCallback) {
    // The callback starts another request before it throws, so both a request made during delivery
    // and the error that follows it are covered.
    const Handle first = network().get("http://host/icon", owner, [&](const Reply& reply) {
        keep(reply);
        network().get("http://elsewhere/", owner, keep);
        throw std::runtime_error("oops");
    });
    network().get("http://host/gone", owner, keep);
    EXPECT_TRUE(replies.empty());
    step(3);
    EXPECT_THAT(replies, ElementsAre(FieldsAre(false, 200, "picture"), FieldsAre(false, 404, "not found"),
                                     FieldsAre(true, 0, "")));
    EXPECT_FALSE(first.isActive());
    faults.expect(Fault::Kind::unhandledError, "oops");
}

TEST_F(NetworkTest, ACancelledOrOwnerlessRequestIsDroppedAndStoresNothing) {
    headless.http.isStalled = true;
    auto scene = std::make_unique<Owner>();
    // Delivering this first reply destroys the owner of the download queued behind it, so that
    // download must neither call back nor leave a file.
    network().get("http://host/icon", owner, [&](const Reply&) { scene.reset(); });
    network().download("http://host/icon", "a.png", Directory::caches, *scene, keep);
    network().get("http://host/icon", owner, keep).cancel();
    step();
    // Of the three requests the cancelled one is already gone, though nothing has been answered
    // yet.
    EXPECT_EQ(headless.http.pendingCount(), 2u);

    headless.http.isStalled = false;
    step(2);
    EXPECT_TRUE(replies.empty());
    EXPECT_FALSE(files().exists("a.png", Directory::caches));
}

TEST_F(NetworkTest, ADownloadIsAnErrorUnlessTheRealFileWasStored) {
    network().download("http://host/icon", "a.png", Directory::caches, owner, keep);
    network().download("http://host/gone", "a.png", Directory::caches, owner, keep);
    // The picture arrives with 200 but the path leads out of the directory, so the reply is an
    // error that keeps its status.
    network().download("http://host/icon", "../a.png", Directory::caches, owner, keep);
    step();
    EXPECT_THAT(replies, ElementsAre(FieldsAre(false, 200, ""), FieldsAre(true, 404, ""), FieldsAre(true, 200, "")));
    EXPECT_EQ(files().read("a.png", Directory::caches), "picture");
}

}  // namespace
}  // namespace frostfin
