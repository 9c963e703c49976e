// Makes Qt's posted events visible to ThreadSanitizer. A queued signal or posted event
// is handed to the receiving thread through Qt's hidden locks, so TSan would see a slot
// read what the sender wrote without any ordering. Three hand-overs are made visible:
// - posting wakes the receiving thread's GLib context after the event is queued; that
//   wake-up releases the context;
// - posting and invoking from this tree release the receiving object's thread before
//   the call (the thread may not have its context yet) and acquire it after (a blocking
//   invoke returns once the receiver has handled the event);
// - the receiving thread acquires its context and itself before an object of a class
//   from this tree handles an event (and around each turn of its GLib loop, for events
//   to Qt's own classes, whose handlers run inside Qt), and releases itself after.

#include <QEvent>
#include <QObject>
#include <QThread>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

extern "C" void __tsan_acquire(void *addr);
extern "C" void __tsan_release(void *addr);

namespace {

void *symbol(void *handle, const char *name)
{
    void *entry = dlsym(handle, name);
    if (!entry) {
        std::fprintf(stderr, "tsan-qt: %s not found\n", name);
        std::abort();
    }
    return entry;
}

// The context the calling thread's event loop runs, as Qt's GLib dispatcher sets it up.
void *currentContext()
{
    using Getter = void *(*)();
    static const auto threadDefault
        = reinterpret_cast<Getter>(symbol(RTLD_DEFAULT, "g_main_context_get_thread_default"));
    static const auto global = reinterpret_cast<Getter>(symbol(RTLD_DEFAULT, "g_main_context_default"));
    void *context = threadDefault();
    return context ? context : global();
}

} // namespace

extern "C" {
bool _ZN7QObject5eventEP6QEvent(QObject *object, QEvent *event);
void g_main_context_wakeup(void *context);
int g_main_context_iteration(void *context, int mayBlock);
void _ZN16QCoreApplication9postEventEP7QObjectP6QEventi(QObject *receiver, QEvent *event, int priority);
bool _ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv(
    QObject *object, QtPrivate::QSlotObjectBase *slot, Qt::ConnectionType type, void *ret);
bool _ZN11QMetaObject12invokeMethodEP7QObjectPKcN2Qt14ConnectionTypeE22QGenericReturnArgument16QGenericArgumentS7_S7_S7_S7_S7_S7_S7_S7_S7_(
    QObject *object, const char *member, Qt::ConnectionType type, QGenericReturnArgument ret,
    QGenericArgument a0, QGenericArgument a1, QGenericArgument a2, QGenericArgument a3, QGenericArgument a4,
    QGenericArgument a5, QGenericArgument a6, QGenericArgument a7, QGenericArgument a8, QGenericArgument a9);
}

bool _ZN7QObject5eventEP6QEvent(QObject *object, QEvent *event)
{
    static const auto real
        = reinterpret_cast<bool (*)(QObject *, QEvent *)>(symbol(RTLD_NEXT, "_ZN7QObject5eventEP6QEvent"));
    QThread *const thread = QThread::currentThread();
    __tsan_acquire(currentContext());
    __tsan_acquire(thread);
    const bool handled = real(object, event);
    __tsan_release(thread);
    return handled;
}

int g_main_context_iteration(void *context, int mayBlock)
{
    static const auto real
        = reinterpret_cast<int (*)(void *, int)>(symbol(RTLD_NEXT, "g_main_context_iteration"));
    QThread *const thread = QThread::currentThread();
    __tsan_acquire(context ? context : currentContext());
    __tsan_acquire(thread);
    const int dispatched = real(context, mayBlock);
    __tsan_release(thread);
    return dispatched;
}

void g_main_context_wakeup(void *context)
{
    static const auto real = reinterpret_cast<void (*)(void *)>(symbol(RTLD_NEXT, "g_main_context_wakeup"));
    __tsan_release(context ? context : currentContext());
    real(context);
}

void _ZN16QCoreApplication9postEventEP7QObjectP6QEventi(QObject *receiver, QEvent *event, int priority)
{
    static const auto real = reinterpret_cast<void (*)(QObject *, QEvent *, int)>(
        symbol(RTLD_NEXT, "_ZN16QCoreApplication9postEventEP7QObjectP6QEventi"));
    __tsan_release(receiver->thread());
    real(receiver, event, priority);
}

bool _ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv(
    QObject *object, QtPrivate::QSlotObjectBase *slot, Qt::ConnectionType type, void *ret)
{
    static const auto real = reinterpret_cast<
        bool (*)(QObject *, QtPrivate::QSlotObjectBase *, Qt::ConnectionType, void *)>(symbol(
        RTLD_NEXT,
        "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv"));
    QThread *const thread = object->thread();
    __tsan_release(thread);
    const bool invoked = real(object, slot, type, ret);
    __tsan_acquire(thread);
    return invoked;
}

bool _ZN11QMetaObject12invokeMethodEP7QObjectPKcN2Qt14ConnectionTypeE22QGenericReturnArgument16QGenericArgumentS7_S7_S7_S7_S7_S7_S7_S7_S7_(
    QObject *object, const char *member, Qt::ConnectionType type, QGenericReturnArgument ret,
    QGenericArgument a0, QGenericArgument a1, QGenericArgument a2, QGenericArgument a3, QGenericArgument a4,
    QGenericArgument a5, QGenericArgument a6, QGenericArgument a7, QGenericArgument a8, QGenericArgument a9)
{
    using Invoke
        = bool (*)(QObject *, const char *, Qt::ConnectionType, QGenericReturnArgument, QGenericArgument,
                   QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument,
                   QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument);
    static const auto real = reinterpret_cast<Invoke>(
        symbol(RTLD_NEXT,
               "_ZN11QMetaObject12invokeMethodEP7QObjectPKcN2Qt14ConnectionTypeE22QGenericReturnArgument16"
               "QGenericArgumentS7_S7_S7_S7_S7_S7_S7_S7_S7_"));
    QThread *const thread = object->thread();
    __tsan_release(thread);
    const bool invoked = real(object, member, type, ret, a0, a1, a2, a3, a4, a5, a6, a7, a8, a9);
    __tsan_acquire(thread);
    return invoked;
}
