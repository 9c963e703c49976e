// Makes a finished QThread visible to ThreadSanitizer. Qt starts its threads detached
// and tells a waiter that one finished under its own hidden lock, so TSan sees no
// ordering between what a thread did and the code after QThread::wait(). The thread
// now releases itself when it emits finished() and the waiter acquires it.

#include <QDeadlineTimer>
#include <QThread>
#include <QVariant>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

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

} // namespace

// Each is declared here by its link name, so the definitions below cannot clash with
// the Qt headers' declarations of the same functions.
extern "C" void _ZN7QThread5startENS_8PriorityE(QThread *thread, int priority);
extern "C" bool _ZN7QThread4waitE14QDeadlineTimer(QThread *thread, QDeadlineTimer deadline);
extern "C" bool _ZN7QThread4waitEm(QThread *thread, unsigned long time);
extern "C" bool _ZNK7QThread10isFinishedEv(const QThread *thread);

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
