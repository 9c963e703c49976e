// Makes Qt's locks visible to ThreadSanitizer. Qt 5's QMutex, QReadWriteLock and
// QSemaphore sit on futexes inside a library built without TSan, so TSan sees no
// ordering between two threads taking the same lock and reports every guarded access
// as a race. Preloaded into the TSan build's tests, this library stands in front of
// those entry points, calls Qt's own and tells TSan what the call did.
//
// The definitions use the entry points' link names so that no Qt header declares the
// same function a second time.

#include <QDeadlineTimer>

#include <sanitizer/tsan_interface.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

extern "C" void __tsan_acquire(void *addr);
extern "C" void __tsan_release(void *addr);

namespace {

template<typename Function> Function qtEntry(const char *name)
{
    void *entry = dlsym(RTLD_NEXT, name);
    if (!entry) {
        std::fprintf(stderr, "tsan-qt: %s not found in Qt\n", name);
        std::abort();
    }
    return reinterpret_cast<Function>(entry);
}

#define QT_ENTRY(type, name) static const auto real = qtEntry<type>(name)

// Read locks this thread holds, so that QReadWriteLock::unlock() can tell TSan which
// kind of lock it gives back.
thread_local std::vector<const void *> readLocksHeld;

void unlockAnnotated(void *lock)
{
    const auto held = std::find(readLocksHeld.begin(), readLocksHeld.end(), lock);
    const unsigned flags = held != readLocksHeld.end() ? __tsan_mutex_read_lock : 0;
    if (held != readLocksHeld.end())
        readLocksHeld.erase(held);
    __tsan_mutex_pre_unlock(lock, flags);
    __tsan_mutex_post_unlock(lock, flags);
}

void lockAnnotated(void *lock, unsigned flags)
{
    __tsan_mutex_pre_lock(lock, flags);
    __tsan_mutex_post_lock(lock, flags, 0);
    if (flags & __tsan_mutex_read_lock)
        readLocksHeld.push_back(lock);
}

template<typename Locker> bool tryLockAnnotated(void *lock, unsigned flags, Locker locker)
{
    __tsan_mutex_pre_lock(lock, flags | __tsan_mutex_try_lock);
    const bool locked = locker();
    __tsan_mutex_post_lock(lock, flags | (locked ? __tsan_mutex_try_lock : __tsan_mutex_try_lock_failed), 0);
    if (locked && (flags & __tsan_mutex_read_lock))
        readLocksHeld.push_back(lock);
    return locked;
}

} // namespace

extern "C" {

// QMutex (QMutexLocker and QRecursiveMutex call these too)

void _ZN6QMutex4lockEv(void *mutex)
{
    QT_ENTRY(void (*)(void *), "_ZN6QMutex4lockEv");
    __tsan_mutex_pre_lock(mutex, 0);
    real(mutex);
    __tsan_mutex_post_lock(mutex, 0, 0);
}

bool _ZN6QMutex7tryLockEi(void *mutex, int timeout)
{
    QT_ENTRY(bool (*)(void *, int), "_ZN6QMutex7tryLockEi");
    return tryLockAnnotated(mutex, 0, [&] { return real(mutex, timeout); });
}

void _ZN6QMutex6unlockEv(void *mutex)
{
    QT_ENTRY(void (*)(void *), "_ZN6QMutex6unlockEv");
    __tsan_mutex_pre_unlock(mutex, 0);
    real(mutex);
    __tsan_mutex_post_unlock(mutex, 0);
}

// QBasicMutex's inline fast paths are atomics TSan sees; only the contended slow paths
// run hidden inside Qt.

void _ZN11QBasicMutex12lockInternalEv(void *mutex)
{
    QT_ENTRY(void (*)(void *), "_ZN11QBasicMutex12lockInternalEv");
    real(mutex);
    __tsan_acquire(mutex);
}

bool _ZN11QBasicMutex12lockInternalEi(void *mutex, int timeout)
{
    QT_ENTRY(bool (*)(void *, int), "_ZN11QBasicMutex12lockInternalEi");
    const bool locked = real(mutex, timeout);
    if (locked)
        __tsan_acquire(mutex);
    return locked;
}

void _ZN11QBasicMutex14unlockInternalEv(void *mutex)
{
    QT_ENTRY(void (*)(void *), "_ZN11QBasicMutex14unlockInternalEv");
    __tsan_release(mutex);
    real(mutex);
}

// QReadWriteLock

void _ZN14QReadWriteLock11lockForReadEv(void *lock)
{
    QT_ENTRY(void (*)(void *), "_ZN14QReadWriteLock11lockForReadEv");
    real(lock);
    lockAnnotated(lock, __tsan_mutex_read_lock);
}

bool _ZN14QReadWriteLock14tryLockForReadEv(void *lock)
{
    QT_ENTRY(bool (*)(void *), "_ZN14QReadWriteLock14tryLockForReadEv");
    return tryLockAnnotated(lock, __tsan_mutex_read_lock, [&] { return real(lock); });
}

bool _ZN14QReadWriteLock14tryLockForReadEi(void *lock, int timeout)
{
    QT_ENTRY(bool (*)(void *, int), "_ZN14QReadWriteLock14tryLockForReadEi");
    return tryLockAnnotated(lock, __tsan_mutex_read_lock, [&] { return real(lock, timeout); });
}

void _ZN14QReadWriteLock12lockForWriteEv(void *lock)
{
    QT_ENTRY(void (*)(void *), "_ZN14QReadWriteLock12lockForWriteEv");
    real(lock);
    lockAnnotated(lock, 0);
}

bool _ZN14QReadWriteLock15tryLockForWriteEv(void *lock)
{
    QT_ENTRY(bool (*)(void *), "_ZN14QReadWriteLock15tryLockForWriteEv");
    return tryLockAnnotated(lock, 0, [&] { return real(lock); });
}

bool _ZN14QReadWriteLock15tryLockForWriteEi(void *lock, int timeout)
{
    QT_ENTRY(bool (*)(void *, int), "_ZN14QReadWriteLock15tryLockForWriteEi");
    return tryLockAnnotated(lock, 0, [&] { return real(lock, timeout); });
}

void _ZN14QReadWriteLock6unlockEv(void *lock)
{
    QT_ENTRY(void (*)(void *), "_ZN14QReadWriteLock6unlockEv");
    unlockAnnotated(lock);
    real(lock);
}

// QWaitCondition gives the lock back while it waits and takes it again before it
// returns, inside Qt where the calls above do not see it.

bool _ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer(void *condition, void *mutex, QDeadlineTimer deadline)
{
    QT_ENTRY(bool (*)(void *, void *, QDeadlineTimer), "_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer");
    unlockAnnotated(mutex);
    const bool woken = real(condition, mutex, deadline);
    lockAnnotated(mutex, 0);
    return woken;
}

bool _ZN14QWaitCondition4waitEP6QMutexm(void *condition, void *mutex, unsigned long time)
{
    QT_ENTRY(bool (*)(void *, void *, unsigned long), "_ZN14QWaitCondition4waitEP6QMutexm");
    unlockAnnotated(mutex);
    const bool woken = real(condition, mutex, time);
    lockAnnotated(mutex, 0);
    return woken;
}

bool _ZN14QWaitCondition4waitEP14QReadWriteLock14QDeadlineTimer(void *condition, void *lock,
                                                                QDeadlineTimer deadline)
{
    QT_ENTRY(bool (*)(void *, void *, QDeadlineTimer),
             "_ZN14QWaitCondition4waitEP14QReadWriteLock14QDeadlineTimer");
    const bool reading = std::find(readLocksHeld.begin(), readLocksHeld.end(), lock) != readLocksHeld.end();
    unlockAnnotated(lock);
    const bool woken = real(condition, lock, deadline);
    lockAnnotated(lock, reading ? __tsan_mutex_read_lock : 0);
    return woken;
}

bool _ZN14QWaitCondition4waitEP14QReadWriteLockm(void *condition, void *lock, unsigned long time)
{
    QT_ENTRY(bool (*)(void *, void *, unsigned long), "_ZN14QWaitCondition4waitEP14QReadWriteLockm");
    const bool reading = std::find(readLocksHeld.begin(), readLocksHeld.end(), lock) != readLocksHeld.end();
    unlockAnnotated(lock);
    const bool woken = real(condition, lock, time);
    lockAnnotated(lock, reading ? __tsan_mutex_read_lock : 0);
    return woken;
}

// QSemaphore: a release orders what came before it for whoever acquires after it.

void _ZN10QSemaphore7releaseEi(void *semaphore, int n)
{
    QT_ENTRY(void (*)(void *, int), "_ZN10QSemaphore7releaseEi");
    __tsan_release(semaphore);
    real(semaphore, n);
}

void _ZN10QSemaphore7acquireEi(void *semaphore, int n)
{
    QT_ENTRY(void (*)(void *, int), "_ZN10QSemaphore7acquireEi");
    real(semaphore, n);
    __tsan_acquire(semaphore);
}

bool _ZN10QSemaphore10tryAcquireEi(void *semaphore, int n)
{
    QT_ENTRY(bool (*)(void *, int), "_ZN10QSemaphore10tryAcquireEi");
    const bool acquired = real(semaphore, n);
    if (acquired)
        __tsan_acquire(semaphore);
    return acquired;
}

bool _ZN10QSemaphore10tryAcquireEii(void *semaphore, int n, int timeout)
{
    QT_ENTRY(bool (*)(void *, int, int), "_ZN10QSemaphore10tryAcquireEii");
    const bool acquired = real(semaphore, n, timeout);
    if (acquired)
        __tsan_acquire(semaphore);
    return acquired;
}

} // extern "C"
