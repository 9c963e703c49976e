// The libusb hotplug source on a fake library: descriptor watching, events, time-outs, fallback poll.
#include "LibusbBackend.h"
#include "LibusbHotplugSource.h"
#include "TestMain.h"

#include <QSignalSpy>

#include <memory>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace {

/// A pipe whose read end stands for one of the library's descriptors.
struct Pipe
{
    int fds[2] = { -1, -1 };
    Pipe() { QVERIFY(::pipe(fds) == 0); }
    ~Pipe()
    {
        ::close(fds[0]);
        ::close(fds[1]);
    }
    int readEnd() const { return fds[0]; }
    // One byte keeps the read end readable until drain() takes it out.
    void signal() const { QCOMPARE(::write(fds[1], "x", 1), ssize_t(1)); }
    void drain() const
    {
        char buffer[64];
        pollfd p { fds[0], POLLIN, 0 };
        // The poll with a zero time-out comes before each read, because a read from an empty pipe
        // would block the test.
        while (::poll(&p, 1, 0) == 1 && ::read(fds[0], buffer, sizeof buffer) > 0) { }
    }
};

/// What the fake library holds; the test keeps it, the source owns the fake.
struct LibraryState
{
    bool initialises = true;
    bool hotplug = true;
    // When true, the library reports its time-outs through its descriptors and the source needs no
    // timer for them.
    bool timeoutsOnDescriptors = true;
    // In milliseconds; -1 means that no time-out is pending.
    int nextTimeoutMs = -1;
    QList<LibusbBackend::PollFd> fds;
    QList<UsbDeviceInfo> attached;
    QList<UsbDeviceInfo> pendingArrivals; ///< delivered at the next event handling
    const Pipe *eventPipe = nullptr; ///< drained at each event handling
    // Counts the calls to handleEventsNow(), so tests can check that one signal leads to one
    // handling.
    int handled = 0;
    LibusbBackend::HotplugHandler hotplugHandler;
    // Kept here and not in the fake, so a test can announce a descriptor change itself, as the
    // library would.
    LibusbBackend::PollFdAdded added;
    LibusbBackend::PollFdRemoved removed;
};

// Passes each call on to a LibraryState it does not own. Every test declares the state before the
// source; locals are destroyed in reverse order, so the pointer stays valid for as long as the
// source holds the fake.
class FakeLibusb : public LibusbBackend
{
public:
    explicit FakeLibusb(LibraryState *state)
        : m_state(state)
    {
    }
    bool init() override { return m_state->initialises; }
    void exit() override
    {
        // After exit() the library must not announce descriptors any more, so both notifiers are
        // emptied.
        m_state->added = nullptr;
        m_state->removed = nullptr;
    }
    bool hasHotplug() const override { return m_state->hotplug; }
    bool registerHotplug(HotplugHandler handler) override
    {
        m_state->hotplugHandler = std::move(handler);
        return true;
    }
    QList<UsbDeviceInfo> devices() override { return m_state->attached; }
    QList<PollFd> pollFds() override { return m_state->fds; }
    void setPollFdNotifiers(PollFdAdded added, PollFdRemoved removed) override
    {
        m_state->added = std::move(added);
        m_state->removed = std::move(removed);
    }
    void handleEventsNow() override
    {
        ++m_state->handled;
        // Without draining, the descriptor would stay readable and the source would be woken again
        // and again for the same byte.
        if (m_state->eventPipe)
            m_state->eventPipe->drain();
        // The list is emptied before the handler runs, so each arrival is delivered once, even if
        // the handler leads to another round of event handling.
        const QList<UsbDeviceInfo> arrivals = std::exchange(m_state->pendingArrivals, {});
        for (const UsbDeviceInfo &device : arrivals)
            m_state->hotplugHandler(true, device, true);
    }
    bool handlesTimeoutsOnDescriptors() const override { return m_state->timeoutsOnDescriptors; }
    int nextTimeoutMs() override { return m_state->nextTimeoutMs; }

private:
    LibraryState *m_state;
};

// Bus, port and vendor are the same for all devices made here; only address and product differ.
UsbDeviceInfo device(int address, quint16 productId)
{
    UsbDeviceInfo info;
    info.busNumber = 2;
    info.address = address;
    info.ports = { 1 };
    info.vendorId = 0x152d;
    info.productId = productId;
    return info;
}

} // namespace

class TestHostUsbWatch : public QObject
{
    Q_OBJECT

private slots:
    void watchedDescriptorsFollowTheLibrary()
    {
        Pipe first, second, third;
        LibraryState state;
        state.fds = { { first.readEnd(), POLLIN } };
        LibusbHotplugSource source(std::make_unique<FakeLibusb>(&state));
        QVERIFY(source.start());
        QCOMPARE(source.watchedDescriptors(), QList<int> { first.readEnd() });

        // Called on the source's own thread, so the change must show at once, without the event
        // loop running.
        state.added(second.readEnd(), POLLIN);
        QCOMPARE(source.watchedDescriptors(), (QList<int> { first.readEnd(), second.readEnd() }));
        state.removed(first.readEnd());
        QCOMPARE(source.watchedDescriptors(), QList<int> { second.readEnd() });

        // From one of the library's own threads: the change is made on the source's thread.
        std::thread([&state, &third] { state.added(third.readEnd(), POLLIN); }).join();
        // The join only makes sure the notifier has been called. The change itself waits in the
        // event queue of this thread, so the comparison is repeated while events are processed.
        QTRY_COMPARE(source.watchedDescriptors(), (QList<int> { second.readEnd(), third.readEnd() }));
        std::thread([&state, &second] { state.removed(second.readEnd()); }).join();
        QTRY_COMPARE(source.watchedDescriptors(), QList<int> { third.readEnd() });
        QVERIFY(!source.isPolling());
    }

    void arrivalIsHandledAsSoonAsTheLibrarySignals()
    {
        Pipe events;
        LibraryState state;
        state.fds = { { events.readEnd(), POLLIN } };
        state.eventPipe = &events;
        LibusbHotplugSource source(std::make_unique<FakeLibusb>(&state));
        QSignalSpy arrived(&source, &UsbHotplugSource::deviceArrived);
        QVERIFY(source.start());
        // No timer would ever pump the library.
        QVERIFY(!source.isPolling());
        QVERIFY(!source.timeoutTimer().isActive());

        // The arrival is queued before the byte is written, so the handling that the byte sets off
        // finds it.
        state.pendingArrivals = { device(7, 0xE014) };
        events.signal();
        QVERIFY(arrived.wait(5000));
        QCOMPARE(arrived.size(), 1);
        QCOMPARE(arrived.at(0).at(0).value<UsbDeviceInfo>().address, 7);
        // One byte must cause exactly one handling; a higher count would mean the source is woken
        // without need or pumps the library by other means.
        QCOMPARE(state.handled, 1);
    }

    void libraryTimeoutsGetATimer_data()
    {
        QTest::addColumn<bool>("onDescriptors");
        QTest::addColumn<int>("nextTimeoutMs");
        QTest::addColumn<bool>("armed");
        // 250 ms are pending in this row as well, but the library watches over them through a
        // descriptor, so a timer would be a second wake-up for the same time-out.
        QTest::newRow("kept on a descriptor") << true << 250 << false;
        QTest::newRow("due later") << false << 250 << true;
        QTest::newRow("none pending") << false << -1 << false;
    }

    void libraryTimeoutsGetATimer()
    {
        QFETCH(bool, onDescriptors);
        QFETCH(int, nextTimeoutMs);
        QFETCH(bool, armed);
        Pipe events;
        LibraryState state;
        state.fds = { { events.readEnd(), POLLIN } };
        state.eventPipe = &events;
        state.timeoutsOnDescriptors = onDescriptors;
        state.nextTimeoutMs = nextTimeoutMs;
        LibusbHotplugSource source(std::make_unique<FakeLibusb>(&state));
        QVERIFY(source.start());
        QCOMPARE(source.timeoutTimer().isActive(), armed);
        if (armed)
            QCOMPARE(source.timeoutTimer().interval(), nextTimeoutMs);

        // Handled events re-read the next time-out: none left, no timer.
        state.nextTimeoutMs = -1;
        events.signal();
        // The handling runs on this thread, so once the count is seen as 1 the whole round is over
        // and the timer can be checked directly.
        QTRY_COMPARE(state.handled, 1);
        QVERIFY(!source.timeoutTimer().isActive());
    }

    void withoutHotplugTheDevicesArePolled()
    {
        LibraryState state;
        state.hotplug = false;
        // Set before start(), so these two devices are the baseline that the first poll is
        // compared with.
        state.attached = { device(3, 0xE013), device(4, 0xE014) };
        LibusbHotplugSource source(std::make_unique<FakeLibusb>(&state));
        QSignalSpy arrived(&source, &UsbHotplugSource::deviceArrived);
        QSignalSpy left(&source, &UsbHotplugSource::deviceLeft);
        QVERIFY(source.start());
        QVERIFY(source.isPolling());
        QVERIFY(source.watchedDescriptors().isEmpty());

        source.pollDevices();
        QVERIFY(arrived.isEmpty() && left.isEmpty()); // nothing changed since the start
        // Device 4 is in both lists and must cause no signal. The one at 3 and the one at 9 have
        // the same product and port, so only the address shows that the device was gone in
        // between: one departure and one arrival.
        state.attached = { device(4, 0xE014), device(9, 0xE013) }; // 3 replugged as 9
        source.pollDevices();
        QCOMPARE(left.size(), 1);
        QCOMPARE(left.at(0).at(0).value<UsbDeviceInfo>().address, 3);
        QCOMPARE(arrived.size(), 1);
        QCOMPARE(arrived.at(0).at(0).value<UsbDeviceInfo>().address, 9);
    }

    void libraryThatCannotStartIsNotWatched()
    {
        Pipe events;
        LibraryState state;
        state.initialises = false;
        // The library offers a descriptor although it fails to start, so the empty list below
        // shows that the source did not take it up.
        state.fds = { { events.readEnd(), POLLIN } };
        LibusbHotplugSource source(std::make_unique<FakeLibusb>(&state));
        QVERIFY(!source.start());
        QVERIFY(source.watchedDescriptors().isEmpty());
        QVERIFY(!source.isPolling());
        QVERIFY(source.presentDevices().isEmpty());
    }
};

HALVDESK_TEST_MAIN(TestHostUsbWatch)
#include "tst_host_usbwatch.moc"
