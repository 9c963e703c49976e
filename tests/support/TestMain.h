#pragma once

#include "IsolatedEnvironment.h"

#include <QtTest>

#include <cstdio>
#include <cstdlib>

/**
 * HALVDESK_TEST_MAIN(TestClass): like QTEST_MAIN, but every run gets a fresh
 * temporary HOME and XDG folders and the offscreen platform, set before the
 * application object exists, so no test reads or writes the user's settings.
 */
#if defined(QT_WIDGETS_LIB)
#include <QApplication>
#define HALVDESK_TEST_APPLICATION QApplication
#elif defined(QT_GUI_LIB)
#include <QGuiApplication>
#define HALVDESK_TEST_APPLICATION QGuiApplication
#else
#define HALVDESK_TEST_APPLICATION QCoreApplication
#endif

#define HALVDESK_TEST_MAIN(TestObject)                                                                       \
    int main(int argc, char *argv[])                                                                         \
    {                                                                                                        \
        halvdesk::test::IsolatedEnvironment environment;                                                     \
        HALVDESK_TEST_APPLICATION app(argc, argv);                                                           \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        TestObject tc;                                                                                       \
        const int result = QTest::qExec(&tc, argc, argv);                                                    \
        if (halvdesk::test::IsolatedEnvironment::workLeftRunning()) {                                        \
            /* As the program ends where work still runs: nothing is taken down under it. */                 \
            environment.remove();                                                                            \
            std::fflush(nullptr);                                                                            \
            std::_Exit(result);                                                                              \
        }                                                                                                    \
        return result;                                                                                       \
    }
