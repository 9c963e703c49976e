// Makes a finished QThread visible to ThreadSanitizer. Qt starts its threads detached
// and tells a waiter that one finished under its own hidden lock, so TSan sees no
// ordering between what a thread did and the code after QThread::wait(). The thread
// now releases itself when it emits finished() and the waiter acquires it.
// A task handed to QThreadPool is queued and taken under the pool's hidden lock too: the
// task is wrapped so that it acquires what its starter released just before the hand-over.

#include <QDeadlineTimer>
#include <QThread>
#include <QThreadPool>
#include <QVariant>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

extern "C" void __tsan_acquire(void *addr);
extern "C" void __tsan_release(void *addr);

namespace {

void *qtEntry(const char *name)
{
    void *entry = dlsym(RTLD_NEXT, name);
    if (!entry) {
        std::fprintf(stderr, "tsan-qt: %s not found in Qt\n", name);
        std::abort();
    }
    return entry;
}

// The task as the pool will run it: ordered after everything its starter did before the
// hand-over. Its own address is the token, so the pool thread needs no read to find it
// (std::function keeps a functor this size on the heap and moves only the pointer).
struct HandedOverTask
{
    std::function<void()> task;
    void operator()()
    {
        __tsan_acquire(this);
        task();
    }
};

std::function<void()> handedOver(std::function<void()> task)
{
    std::function<void()> wrapped = HandedOverTask { std::move(task) };
    __tsan_release(wrapped.target<HandedOverTask>());
    return wrapped;
}

} // namespace

// Each is declared here by its link name, so the definitions below cannot clash with
// the Qt headers' declarations of the same functions.
extern "C" void _ZN7QThread5startENS_8PriorityE(QThread *thread, int priority);
extern "C" bool _ZN7QThread4waitE14QDeadlineTimer(QThread *thread, QDeadlineTimer deadline);
extern "C" bool _ZN7QThread4waitEm(QThread *thread, unsigned long time);
extern "C" bool _ZNK7QThread10isFinishedEv(const QThread *thread);
extern "C" bool _ZN11QThreadPool8tryStartESt8functionIFvvEE(QThreadPool *pool, std::function<void()> task);
extern "C" void _ZN11QThreadPool5startESt8functionIFvvEEi(QThreadPool *pool, std::function<void()> task,
                                                          int priority);

void _ZN7QThread5startENS_8PriorityE(QThread *thread, int priority)
{
    static const auto real
        = reinterpret_cast<void (*)(QThread *, int)>(qtEntry("_ZN7QThread5startENS_8PriorityE"));
    if (!thread->property("_tsanFinishHook").toBool()) {
        thread->setProperty("_tsanFinishHook", true);
        QObject::connect(
            thread, &QThread::finished, thread, [thread] { __tsan_release(thread); }, Qt::DirectConnection);
    }
    real(thread, priority);
}

bool _ZN7QThread4waitE14QDeadlineTimer(QThread *thread, QDeadlineTimer deadline)
{
    static const auto real
        = reinterpret_cast<bool (*)(QThread *, QDeadlineTimer)>(qtEntry("_ZN7QThread4waitE14QDeadlineTimer"));
    const bool finished = real(thread, deadline);
    if (finished)
        __tsan_acquire(thread);
    return finished;
}

bool _ZN7QThread4waitEm(QThread *thread, unsigned long time)
{
    static const auto real
        = reinterpret_cast<bool (*)(QThread *, unsigned long)>(qtEntry("_ZN7QThread4waitEm"));
    const bool finished = real(thread, time);
    if (finished)
        __tsan_acquire(thread);
    return finished;
}

bool _ZNK7QThread10isFinishedEv(const QThread *thread)
{
    static const auto real
        = reinterpret_cast<bool (*)(const QThread *)>(qtEntry("_ZNK7QThread10isFinishedEv"));
    const bool finished = real(thread);
    if (finished)
        __tsan_acquire(const_cast<QThread *>(thread));
    return finished;
}

bool _ZN11QThreadPool8tryStartESt8functionIFvvEE(QThreadPool *pool, std::function<void()> task)
{
    static const auto real = reinterpret_cast<bool (*)(QThreadPool *, std::function<void()>)>(
        qtEntry("_ZN11QThreadPool8tryStartESt8functionIFvvEE"));
    return real(pool, handedOver(std::move(task)));
}

void _ZN11QThreadPool5startESt8functionIFvvEEi(QThreadPool *pool, std::function<void()> task, int priority)
{
    static const auto real = reinterpret_cast<void (*)(QThreadPool *, std::function<void()>, int)>(
        qtEntry("_ZN11QThreadPool5startESt8functionIFvvEEi"));
    real(pool, handedOver(std::move(task)), priority);
}
