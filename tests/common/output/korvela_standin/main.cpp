// Stands in for the designer: writes its arguments, one a line, to "args.txt" in the current
// folder, then loads the data file named by the third and writes the field names and row count
// to "data.txt". A missing data file ends it with exit code 2. Given a PDF path (the second argument),
// it writes a small PDF there a second later, as the designer's export comes after its start.
#include "platform/db/MemTable.h"
#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QThread>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QFile a(QStringLiteral("args.txt"));
    if (!a.open(QIODevice::WriteOnly)) return 3;
    for (const QString& s : args)
        a.write(s.toUtf8() + "\n");
    a.close();
    if (args.size() < 3) return 1;
    // the designer's own reading: the first character (the minus sign) off, quotes removed
    QString dati = args[2].mid(1);
    dati.remove(QLatin1Char('"'));
    if (!QFile::exists(dati)) return 2;
    db::MemTable t;
    t.loadFromFile(dati);
    t.open();
    QStringList lauki;
    for (int i = 0; i < t.fieldCount(); ++i)
        lauki << t.fieldDef(i).name;
    QFile d(QStringLiteral("data.txt"));
    if (!d.open(QIODevice::WriteOnly)) return 3;
    d.write(lauki.join(QLatin1Char(',')).toUtf8() + "\n" + QByteArray::number(t.count()) + "\n");
    d.close();
    QString pdf = args[1].mid(1);
    pdf.remove(QLatin1Char('"'));
    if (!pdf.isEmpty()) {
        QThread::sleep(1);
        QFile p(pdf + QStringLiteral(".tmp"));
        if (!p.open(QIODevice::WriteOnly)) return 3;
        p.write("%PDF-1.4\n% designer stand-in\n" + QByteArray::number(t.count()) + "\n%%EOF\n");
        p.close();
        QFile::rename(pdf + QStringLiteral(".tmp"), pdf);
    }
    return 0;
}
