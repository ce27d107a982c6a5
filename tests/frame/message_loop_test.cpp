// The loop on the test's own thread: real messages, a real window to dispatch to.
#include "frame/message_loop.h"

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::vector<UINT> gDispatched; // messages the target window received

LRESULT CALLBACK targetProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message >= WM_USER || message == WM_KEYDOWN || message == WM_CHAR)
        gDispatched.push_back(message);
    return DefWindowProcA(window, message, wParam, lParam);
}

class Target {
public:
    Target() {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = targetProcedure;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "MessageLoopTestTarget";
        RegisterClassA(&windowClass);
        window = CreateWindowExA(0, windowClass.lpszClassName, "", WS_POPUP, 0, 0, 10, 10, nullptr,
                                 nullptr, windowClass.hInstance, nullptr);
        gDispatched.clear();
    }
    ~Target() { DestroyWindow(window); }
    HWND window;
};

// Writes what it was asked into a shared log; claims the messages it is told to.
class LoggingFilter : public MessageFilter {
public:
    LoggingFilter(std::string name, std::vector<std::string>& log)
        : name(std::move(name)), log(log) {}
    BOOL filterMessage(MSG* message) override {
        log.push_back(name);
        messages.push_back(message->message);
        return claimAll || message->message == claim;
    }
    std::string name;
    std::vector<std::string>& log;
    std::vector<UINT> messages;
    UINT claim = 0;
    bool claimAll = false;
};

class CountingIdleHandler : public IdleHandler {
public:
    BOOL doIdleWork() override {
        ++calls;
        if (onIdle) onIdle(calls);
        return TRUE; // the loop ignores this
    }
    int calls = 0;
    std::function<void(int call)> onIdle;
};

void post(HWND window, UINT message, WPARAM wParam = 0) {
    PostMessageA(window, message, wParam, 0);
}

TEST(MessageLoop, WithNothingAddedEveryMessageIsDispatched) {
    Target target;
    MessageLoop loop;
    MSG message = {};
    EXPECT_FALSE(loop.runFilters(&message));
    EXPECT_FALSE(loop.runIdleHandlers(0));
    post(target.window, WM_USER + 1);
    post(target.window, WM_USER + 2);
    PostQuitMessage(0);
    EXPECT_EQ(loop.pumpMessages(), 0);
    EXPECT_EQ(gDispatched, (std::vector<UINT>{WM_USER + 1, WM_USER + 2}));
}

TEST(MessageLoop, FiltersAreAskedNewestFirstAndAClaimEndsTheChain) {
    Target target;
    std::vector<std::string> log;
    LoggingFilter first("first", log), second("second", log);
    MessageLoop loop;
    loop.addFilter(&first);
    loop.addFilter(nullptr);
    loop.addFilter(&second);
    second.claim = WM_USER + 2;

    post(target.window, WM_USER + 1);
    post(target.window, WM_USER + 2);
    PostQuitMessage(3);
    EXPECT_EQ(loop.pumpMessages(), 3);
    EXPECT_EQ(log, (std::vector<std::string>{"second", "first", "second"}));
    EXPECT_EQ(first.messages, std::vector<UINT>{WM_USER + 1});
    EXPECT_EQ(gDispatched, std::vector<UINT>{WM_USER + 1}) << "a claimed message is not dispatched";
}

// An unclaimed key is dispatched and translated: its WM_CHAR joins the end of the queue.
// A claimed one is neither.
TEST(MessageLoop, AClaimedMessageIsNeitherTranslatedNorDispatched) {
    for (bool claimed : {false, true}) {
        Target target;
        std::vector<std::string> log;
        LoggingFilter filter("filter", log);
        filter.claim = claimed ? WM_KEYDOWN : 0;
        MessageLoop loop;
        loop.addFilter(&filter);
        PostMessageA(target.window, WM_KEYDOWN, 'A', 0x001E0001);
        post(target.window, WM_USER + 9);
        PostQuitMessage(0);
        loop.pumpMessages();
        std::vector<UINT> expected = claimed ? std::vector<UINT>{WM_USER + 9}
                                             : std::vector<UINT>{WM_KEYDOWN, WM_USER + 9, WM_CHAR};
        EXPECT_EQ(gDispatched, expected) << (claimed ? "claimed" : "not claimed");
    }
}

TEST(MessageLoop, TheQuitMessageIsNeitherFilteredNorDispatched) {
    std::vector<std::string> log;
    LoggingFilter filter("filter", log);
    MessageLoop loop;
    loop.addFilter(&filter);
    PostQuitMessage(2);
    EXPECT_EQ(loop.pumpMessages(), 2);
    EXPECT_TRUE(filter.messages.empty());
}

// Repaints, mouse movement and the internal timer do not earn another idle pass; a key
// does. Another thread sends the key a while after the queue has run dry, so that an idle
// pass wrongly earned by the exempt messages would have come first.
TEST(MessageLoop, IdleHandlersRunOnceAfterRealWorkOnly) {
    const UINT exempt[] = {WM_MOUSEMOVE, WM_PAINT, WM_NCMOUSEMOVE, 0x0118};
    DWORD thread = GetCurrentThreadId();
    HANDLE queueDry = CreateEventA(nullptr, FALSE, FALSE, nullptr);

    CountingIdleHandler idle, alsoIdle;
    idle.onIdle = [&](int call) {
        if (call == 1)
            for (UINT message : exempt)
                PostThreadMessageA(thread, message, 0, 0);
        else
            PostQuitMessage(5);
    };
    struct Watch : MessageFilter {
        HANDLE queueDry;
        CountingIdleHandler& idle;
        std::vector<UINT> messages;
        int idleCallsAtKey = -1;
        Watch(HANDLE queueDry, CountingIdleHandler& idle) : queueDry(queueDry), idle(idle) {}
        BOOL filterMessage(MSG* message) override {
            messages.push_back(message->message);
            if (message->message == 0x0118) SetEvent(queueDry);
            if (message->message == WM_KEYDOWN) idleCallsAtKey = idle.calls;
            return FALSE;
        }
    } watch(queueDry, idle);

    MessageLoop loop;
    loop.addFilter(&watch);
    loop.addIdleHandler(&idle);
    loop.addIdleHandler(nullptr);
    loop.addIdleHandler(&alsoIdle);
    std::thread sender([&] {
        WaitForSingleObject(queueDry, 10000);
        Sleep(300);
        PostThreadMessageA(thread, WM_KEYDOWN, VK_F5, 0);
    });
    EXPECT_EQ(loop.pumpMessages(), 5);
    sender.join();
    CloseHandle(queueDry);

    EXPECT_EQ(watch.messages,
              (std::vector<UINT>{WM_MOUSEMOVE, WM_PAINT, WM_NCMOUSEMOVE, 0x0118, WM_KEYDOWN}));
    EXPECT_EQ(watch.idleCallsAtKey, 1) << "no idle pass after the exempt messages";
    EXPECT_EQ(idle.calls, 2);
    EXPECT_EQ(alsoIdle.calls, 2) << "every handler, once per pass";
}

// While runIdleHandlers asks for more, the pass goes on with a growing count; real work
// starts the count again.
TEST(MessageLoop, IdleCountGrowsWithinAPassAndRestartsAfterWork) {
    struct CountingLoop : MessageLoop {
        std::vector<int> counts;
        BOOL runIdleHandlers(int idleCount) override {
            counts.push_back(idleCount);
            if (counts.size() == 3) PostThreadMessageA(GetCurrentThreadId(), WM_USER, 0, 0);
            if (counts.size() == 4) PostQuitMessage(0);
            return idleCount < 2;
        }
    } loop;
    loop.pumpMessages();
    EXPECT_EQ(loop.counts, (std::vector<int>{0, 1, 2, 0}));
}

} // namespace
