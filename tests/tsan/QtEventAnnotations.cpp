// Makes Qt's posted events visible to ThreadSanitizer. A queued signal or posted event
// is handed to the receiving thread through Qt's hidden locks, so TSan sees the slot
// read what the sender wrote without any ordering. Every signal, invoke and post from
// this tree releases one shared point and every event delivery acquires it: an
// over-approximation (any delivery orders after any earlier send), which keeps TSan
// quiet about the hand-over while still catching data shared behind the event loop's back.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

extern "C" void __tsan_acquire(void *addr);
extern "C" void __tsan_release(void *addr);

namespace {

char handOver;

void *qtEntry(const char *name)
{
    void *entry = dlsym(RTLD_NEXT, name);
    if (!entry) {
        std::fprintf(stderr, "tsan-qt: %s not found in Qt\n", name);
        std::abort();
    }
    return entry;
}

template<typename Function> Function entry(const char *name)
{
    return reinterpret_cast<Function>(qtEntry(name));
}

} // namespace

extern "C" {
bool _ZN7QObject5eventEP6QEvent(QObject *object, QEvent *event);
void _ZN11QMetaObject8activateEP7QObjectPKS_iPPv(QObject *sender, const QMetaObject *meta, int index,
                                                 void **argv);
void _ZN11QMetaObject8activateEP7QObjectiPPv(QObject *sender, int index, void **argv);
void _ZN11QMetaObject8activateEP7QObjectiiPPv(QObject *sender, int offset, int index, void **argv);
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
    static const auto real = entry<bool (*)(QObject *, QEvent *)>("_ZN7QObject5eventEP6QEvent");
    __tsan_acquire(&handOver);
    return real(object, event);
}

void _ZN11QMetaObject8activateEP7QObjectPKS_iPPv(QObject *sender, const QMetaObject *meta, int index,
                                                 void **argv)
{
    static const auto real = entry<void (*)(QObject *, const QMetaObject *, int, void **)>(
        "_ZN11QMetaObject8activateEP7QObjectPKS_iPPv");
    __tsan_release(&handOver);
    real(sender, meta, index, argv);
}

void _ZN11QMetaObject8activateEP7QObjectiPPv(QObject *sender, int index, void **argv)
{
    static const auto real
        = entry<void (*)(QObject *, int, void **)>("_ZN11QMetaObject8activateEP7QObjectiPPv");
    __tsan_release(&handOver);
    real(sender, index, argv);
}

void _ZN11QMetaObject8activateEP7QObjectiiPPv(QObject *sender, int offset, int index, void **argv)
{
    static const auto real
        = entry<void (*)(QObject *, int, int, void **)>("_ZN11QMetaObject8activateEP7QObjectiiPPv");
    __tsan_release(&handOver);
    real(sender, offset, index, argv);
}

void _ZN16QCoreApplication9postEventEP7QObjectP6QEventi(QObject *receiver, QEvent *event, int priority)
{
    static const auto real
        = entry<void (*)(QObject *, QEvent *, int)>("_ZN16QCoreApplication9postEventEP7QObjectP6QEventi");
    __tsan_release(&handOver);
    real(receiver, event, priority);
}

bool _ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv(
    QObject *object, QtPrivate::QSlotObjectBase *slot, Qt::ConnectionType type, void *ret)
{
    static const auto real = entry<bool (*)(QObject *, QtPrivate::QSlotObjectBase *, Qt::ConnectionType,
                                            void *)>(
        "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv");
    __tsan_release(&handOver);
    return real(object, slot, type, ret);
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
    static const auto real
        = entry<Invoke>("_ZN11QMetaObject12invokeMethodEP7QObjectPKcN2Qt14ConnectionTypeE22"
                        "QGenericReturnArgument16QGenericArgumentS7_S7_S7_S7_S7_S7_S7_S7_S7_");
    __tsan_release(&handOver);
    return real(object, member, type, ret, a0, a1, a2, a3, a4, a5, a6, a7, a8, a9);
}
