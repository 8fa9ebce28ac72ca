/*
 * Follows a GpuSurface through requesting, receiving, losing and replacing its context, with a
 * recording backend in place of a real device. A request or a restore only queues work; the
 * context or the error event arrives when Scheduler::main().runDue(0) runs. That scheduler is
 * shared by the tests, so each one clears it first, directly or through the RecordingDevice
 * fixture. The call log shows which operations reached the device and which were stopped before
 * it.
 */
#include <gtest/gtest.h>

#include "ProgramBytes.h"
#include "RecordingDevice.h"
#include "host/core/Error.h"
#include "host/gpu/GpuErrorEvent.h"

using namespace host;
using gpu_test::RecordingDevice;

namespace {

// Writes both kinds of event into one string, so a single comparison checks their kind, number and
// order. The listeners capture this, so an instance must stay where it was built. The text is
// declared before the connections and therefore exists before a listener can append to it.
struct SurfaceEvents {
    explicit SurfaceEvents(GpuSurface& surface)
        : created(surface.addEventListener(GpuSurface::CONTEXT_CREATE, [this](Event&) { text += "created;"; })),
          failed(surface.addEventListener(GpuSurface::ERROR, [this](Event& e) {
              // The static cast is unchecked: it relies on the surface sending ERROR only with a
              // GpuErrorEvent.
              auto& error = static_cast<GpuErrorEvent&>(e);
              text += "error " + std::to_string(error.errorID()) + " " + error.text() + ";";
          })) {}
    std::string text;
    Connection created, failed;
};

}  // namespace

TEST(GpuSurface, ContextArrivesOnALaterTurnToListenersByPriority) {
    Scheduler::main().clear();
    auto log = std::make_shared<GpuCallLog>();
    auto surface = make<GpuSurface>(RecordingGpuBackend::factory(log));
    std::string order;
    // The low-priority listener is added first, so the expected order "10 0 " cannot come from the
    // order of registration.
    auto low = surface->addEventListener(GpuSurface::CONTEXT_CREATE, [&](Event&) { order += "0 "; }, 0);
    auto high = surface->addEventListener(GpuSurface::CONTEXT_CREATE, [&](Event&) { order += "10 "; }, 10);

    surface->requestGpuContext("auto", "baselineConstrained");
    // Between the request and the turn there is neither a context nor an event, so callers have
    // time to add listeners after requesting.
    EXPECT_EQ(surface->gpuContext(), nullptr);
    EXPECT_EQ(order, "");
    Scheduler::main().runDue(0);
    ASSERT_NE(surface->gpuContext(), nullptr);
    EXPECT_EQ(surface->gpuContext()->driverInfo(), "Recording");
    EXPECT_EQ(surface->gpuContext()->profile(), "baselineConstrained");
    EXPECT_EQ(order, "10 0 ");

    // The framework stops the event at priority 10 after an unhandled loss: the batches never hear it.
    auto stopper = surface->addEventListener(GpuSurface::CONTEXT_CREATE, [&](Event& e) { e.stopImmediatePropagation(); }, 10);
    order.clear();
    // Restoring works without a loss before it and announces a context again on the next turn.
    surface->restoreContext();
    Scheduler::main().runDue(0);
    // The stopper has the same priority as the first listener but was added later, so that
    // listener still logs "10 " before the event is stopped. The listener at priority 0 is never
    // reached.
    EXPECT_EQ(order, "10 ");
}

TEST(GpuSurface, RequestFailuresArriveAsErrorEventsOrRaiseAtOnce) {
    Scheduler::main().clear();
    auto surface = make<GpuSurface>(RecordingGpuBackend::factory(std::make_shared<GpuCallLog>()));
    SurfaceEvents events(*surface);

    // Bad arguments raise in the call and queue nothing: the event text checked further down holds
    // only the later failure.
    EXPECT_THROW(surface->requestGpuContext("direct", "baseline"), ArgumentError);
    EXPECT_THROW(surface->requestGpuContext("auto", "ultra"), ArgumentError);

    // This hook makes the request itself throw, while failNextRequest below lets the call return
    // and reports the failure as an event on the next turn.
    surface->throwOnNextRequest("driver refused");
    try {
        surface->requestGpuContext();
        ADD_FAILURE() << "no error";
    } catch (const PlatformError& e) {
        EXPECT_STREQ(e.what(), "driver refused");
    }

    surface->failNextRequest(3702, "wrong render mode");
    surface->requestGpuContext();
    EXPECT_EQ(events.text, "");
    Scheduler::main().runDue(0);
    EXPECT_EQ(events.text, "error 3702 wrong render mode;");
    EXPECT_EQ(surface->gpuContext(), nullptr);

    // The hooks are one-shot: the next request succeeds, and a live context refuses another request.
    surface->requestGpuContext();
    surface->requestGpuContext();  // answered by the same delivery
    Scheduler::main().runDue(0);
    EXPECT_EQ(events.text, "error 3702 wrong render mode;created;");
    // A second request is accepted while the first is pending, but not once a context exists.
    EXPECT_THROW(surface->requestGpuContext(), IllegalOperationError);
}

TEST(GpuSurface, AFactoryWithoutDeviceGivesTheUnavailableError) {
    Scheduler::main().clear();
    // The return type is spelled out because a lambda that only throws would be deduced as
    // returning void. The request call does not throw; the factory's message comes back in the
    // event under error 3600.
    auto surface = make<GpuSurface>([]() -> std::unique_ptr<GpuBackend> { throw PlatformError("no EGL display"); });
    SurfaceEvents events(*surface);
    surface->requestGpuContext();
    Scheduler::main().runDue(0);
    EXPECT_EQ(events.text, "error 3600 no EGL display;");
}

TEST(GpuSurface, ADestroyedSurfaceIsNotCalledByItsPendingDelivery) {
    Scheduler::main().clear();
    bool created = false;
    {
        auto surface = make<GpuSurface>(RecordingGpuBackend::factory(std::make_shared<GpuCallLog>()));
        // The delivery is queued here and still waiting when the scope ends and the surface
        // reference goes away, so the turn below meets a surface that is gone.
        surface->requestGpuContext();
        auto c = surface->addEventListener(GpuSurface::CONTEXT_CREATE, [&](Event&) { created = true; });
    }
    Scheduler::main().runDue(0);
    EXPECT_FALSE(created);
}

class GpuContextLoss : public RecordingDevice {};

TEST_F(GpuContextLoss, OldContextAndObjectsRefuseWorkWithoutReachingTheDevice) {
    auto buffer = context->createVertexBuffer(4, 8);
    auto texture = context->createTexture(4, 4, GpuTextureFormat::Bgra, false);
    auto program = context->createProgram();
    // Drops the creation lines, so the emptiness check further down covers only calls made after
    // the loss.
    log->clear();

    surface->loseContext();
    EXPECT_EQ(context->driverInfo(), "Disposed");
    EXPECT_EQ(surface->gpuContext(), context);  // until the replacement arrives
    // Four vertices of eight values need exactly 32 floats. The upload is therefore valid in size,
    // and the lost context is the only reason left for it to throw.
    const std::vector<float> values(32, 0.f);
    EXPECT_THROW(context->clear(), PlatformError);
    EXPECT_THROW(context->createVertexBuffer(4, 8), PlatformError);
    EXPECT_THROW(context->drawTriangles(nullptr), PlatformError);
    try {
        buffer->uploadFromVector(values, 0, 4);
        ADD_FAILURE();
    } catch (const PlatformError& e) {
        EXPECT_STREQ(e.what(), "GpuVertexBuffer.uploadFromVector: its context is lost");
    }
    EXPECT_THROW(program->upload(gpu_test::quadVertex(), gpu_test::colourFragment()), PlatformError);
    // Unlike the calls above, dispose must not throw after a loss. It can be repeated, and it
    // leaves no line in the log.
    texture->dispose();
    texture->dispose();
    EXPECT_TRUE(log->lines().empty());

    surface->restoreContext();
    EXPECT_EQ(surface->gpuContext(), context);  // never inside the call
    turn();
    GpuContext* fresh = surface->gpuContext();
    // From the turn on, the old pointer is only compared and no longer dereferenced.
    ASSERT_NE(fresh, context);
    EXPECT_EQ(fresh->generation(), 2u);
    EXPECT_EQ(buffer->generation(), 1u);
    // The new context hands out the same handle numbers: an old object must never be taken for a new one.
    auto reused = fresh->createVertexBuffer(4, 8);
    // Equal handles show why the number alone cannot identify an object; the generation, 2 against
    // 1, tells the two buffers apart.
    EXPECT_EQ(reused->handle(), buffer->handle());
    try {
        fresh->setVertexBufferAt(0, buffer, 0, GpuVertexFormat::Float2);
        ADD_FAILURE();
    } catch (const PlatformError& e) {
        EXPECT_STREQ(e.what(), "GpuContext.setVertexBufferAt: the vertex buffer belongs to another context");
    }
}

TEST_F(GpuContextLoss, DisposeIsIdempotentAndDestructionFreesWhatNobodyDisposed) {
    auto kept = context->createIndexBuffer(6);
    // The returned reference is the only one, so the buffer is destroyed within this statement.
    // That is why vb1.dispose() comes before ib1.dispose() in the expected log. The repeated
    // dispose of the index buffer adds no second line.
    static_cast<void>(context->createVertexBuffer(4, 8));  // dropped at once
    kept->dispose();
    kept->dispose();
    context->dispose();
    context->dispose();
    EXPECT_EQ(log->lines(), (std::vector<std::string>{"createIndexBuffer(6) -> ib1", "createVertexBuffer(4, 8) -> vb1",
                                                      "vb1.dispose()", "ib1.dispose()"}));
    EXPECT_EQ(context->driverInfo(), "Disposed");
}
