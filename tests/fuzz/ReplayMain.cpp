// Runs a fuzz harness over every file of the corpus folders given as arguments, so
// inputs that once broke a parser stay in the normal test suite.
#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QTextStream>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    int files = 0;
    for (const QString &folder : app.arguments().mid(1)) {
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly)) {
                out << "cannot read " << file.fileName() << Qt::endl;
                return 1;
            }
            const QByteArray input = file.readAll();
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(input.constData()),
                                   size_t(input.size()));
            ++files;
        }
    }
    if (files == 0) {
        out << "no corpus files" << Qt::endl;
        return 1;
    }
    out << files << " passed, 0 failed" << Qt::endl;
    return 0;
}
