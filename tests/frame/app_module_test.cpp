/*
 * Exercises the global gAppModule: the fields that startUp fills, the registry that finds a
 * message loop by its thread, and the list of creation records. The list is shared by all threads,
 * with the newest record at its head, and each record carries the id of the thread that pushed it.
 * Because the module is global, state would pass from test to test, so a test either pairs startUp
 * with tearDown itself or holds a StartedModule through the fixture. Records lie inside the
 * dialogs, so they are taken or dropped before those go out of scope.
 */
#include "frame/app_module.h"

#include <thread>

#include <gtest/gtest.h>

#include "frame/message_loop.h"
#include "test_dialog.h"
#include "tests/harness/test_heap.h"

namespace {

TEST(AppModule, StartUpFillsTheRecord) {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    gAppModule.startUp(instance);
    EXPECT_EQ(gAppModule.resourceInstance, instance);
    EXPECT_EQ(gAppModule.moduleInstance, instance);
    EXPECT_EQ(gAppModule.spareInstance, instance);
    EXPECT_EQ(gAppModule.recordSize, 132u);
    EXPECT_EQ(gAppModule.buildVersion, 0x300u);
    EXPECT_NE(gAppModule.versionId, nullptr);
    EXPECT_EQ(gAppModule.creationList, nullptr);
    EXPECT_TRUE(gAppModule.destroyHeapsAtEnd);
    EXPECT_EQ(gAppModule.mainThreadId, GetCurrentThreadId());
    // Asserted rather than expected, because the next check reads through the pointer.
    ASSERT_NE(gAppModule.loopRegistry, nullptr);
    EXPECT_EQ(gAppModule.loopRegistry->count, 0);
    EXPECT_EQ(gAppModule.windowList, nullptr);
    gAppModule.tearDown();
}

TEST(AppModule, TearDownReleasesTheRegistry) {
    // The heap is set up before startUp so that it sees the registry being allocated. The loop is
    // left attached on purpose: tearDown has to release everything without a detachLoop first.
    TestHeap heap;
    gAppModule.startUp(GetModuleHandleA(nullptr));
    MessageLoop loop;
    ASSERT_TRUE(gAppModule.attachLoop(&loop));
    gAppModule.tearDown();
    EXPECT_EQ(gAppModule.loopRegistry, nullptr);
    EXPECT_EQ(heap.liveBlocks(), 0u);
}

class StartedAppModule : public ::testing::Test {
protected:
    StartedModule module;
};

TEST_F(StartedAppModule, EachThreadFindsTheLoopItAttached) {
    MessageLoop mine, theirs;
    DWORD theirThread = 0;
    MessageLoop* theirsSeenThere = nullptr;
    ASSERT_TRUE(gAppModule.attachLoop(&mine));
    // Joining at once means that theirThread is set before it is read below, and that the other
    // loop has to stay registered after its thread has ended.
    std::thread([&] {
        theirThread = GetCurrentThreadId();
        gAppModule.attachLoop(&theirs);
        theirsSeenThere = gAppModule.loopOfThread(GetCurrentThreadId());
    }).join();
    EXPECT_EQ(gAppModule.loopOfThread(GetCurrentThreadId()), &mine);
    EXPECT_EQ(gAppModule.loopOfThread(theirThread), &theirs);
    EXPECT_EQ(theirsSeenThere, &theirs);
    // detachLoop takes no argument and acts on the calling thread, so the other thread's entry
    // remains.
    EXPECT_TRUE(gAppModule.detachLoop());
    EXPECT_EQ(gAppModule.loopOfThread(GetCurrentThreadId()), nullptr);
    EXPECT_EQ(gAppModule.loopOfThread(theirThread), &theirs);
    EXPECT_FALSE(gAppModule.detachLoop()) << "nothing left to detach on this thread";
}

// When the registry cannot be had, it counts as empty: nothing attaches, nothing crashes.
TEST(AppModule, WithoutARegistryNoThreadHasALoop) {
    TestHeap heap;
    // Set before startUp, so that the allocation of the registry is the one that fails.
    heap.failCall(0);
    gAppModule.startUp(GetModuleHandleA(nullptr));
    EXPECT_EQ(gAppModule.loopRegistry, nullptr);
    MessageLoop loop;
    EXPECT_FALSE(gAppModule.attachLoop(&loop));
    EXPECT_EQ(gAppModule.loopOfThread(GetCurrentThreadId()), nullptr);
    EXPECT_FALSE(gAppModule.detachLoop());
    gAppModule.tearDown();
}

TEST_F(StartedAppModule, CreationListTakesTheThreadsNewestRecord) {
    TestDialog first, second;
    gAppModule.pushCreationRecord(&first.creation, &first);
    gAppModule.pushCreationRecord(&second.creation, &second);
    EXPECT_EQ(first.creation.object, &first);
    EXPECT_EQ(first.creation.threadId, GetCurrentThreadId());
    EXPECT_EQ(creationRecords(), (std::vector<CreationRecord*>{&second.creation, &first.creation}));
    EXPECT_EQ(gAppModule.takeCreationRecord(), &second);
    EXPECT_EQ(gAppModule.takeCreationRecord(), &first);
    EXPECT_EQ(gAppModule.takeCreationRecord(), nullptr);
    EXPECT_EQ(gAppModule.creationList, nullptr);
}

TEST_F(StartedAppModule, TakingSkipsOtherThreadsRecords) {
    TestDialog mine, theirOlder, theirNewer;
    gAppModule.pushCreationRecord(&mine.creation, &mine);
    std::thread([&] {
        gAppModule.pushCreationRecord(&theirOlder.creation, &theirOlder);
        gAppModule.pushCreationRecord(&theirNewer.creation, &theirNewer);
    }).join();
    // From the head the list reads theirNewer, theirOlder, mine, so taking has to pass two foreign
    // records and unlink the last one.
    EXPECT_EQ(gAppModule.takeCreationRecord(), &mine);
    EXPECT_EQ(creationRecords(),
              (std::vector<CreationRecord*>{&theirNewer.creation, &theirOlder.creation}));
    EXPECT_EQ(gAppModule.takeCreationRecord(), nullptr) << "none of this thread's is left";
    EXPECT_EQ(creationRecords().size(), 2u);
    gAppModule.dropCreationRecord(&theirNewer.creation);
    gAppModule.dropCreationRecord(&theirOlder.creation);
}

TEST_F(StartedAppModule, DroppingUnlinksOnlyThatRecord) {
    TestDialog a, b, c;
    for (TestDialog* dialog : {&a, &b, &c})
        gAppModule.pushCreationRecord(&dialog->creation, dialog);
    // The list is c, b, a here. The drops cover a record in the middle, one no longer listed, the
    // head, and finally the only one left.
    gAppModule.dropCreationRecord(&b.creation);
    EXPECT_EQ(creationRecords(), (std::vector<CreationRecord*>{&c.creation, &a.creation}));
    gAppModule.dropCreationRecord(&b.creation);
    EXPECT_EQ(creationRecords().size(), 2u) << "a record not listed is left alone";
    gAppModule.dropCreationRecord(&c.creation);
    gAppModule.dropCreationRecord(&a.creation);
    EXPECT_EQ(gAppModule.creationList, nullptr);
}

} // namespace
