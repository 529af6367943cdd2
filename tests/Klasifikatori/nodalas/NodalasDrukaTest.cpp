/*
 * Checks that printing from the department window starts the designer with the chosen layout and
 * hands it the data. A test program copied to KorvelaFails() leaves args.txt and data.txt in the
 * temporary directory, and the test reads them back.
 */
#include "Klasifikatori/nodalas/NodalasSarForm.h"
#include "common/output/Dizainers.h"
#include "platform/ui/FileDialogs.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/TempDir.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

TEST_F(BibliotekasVide, Druka3DHandsTheDesignerTheLayoutAndEveryPlace) {
    testlib::TempDir mape;
    // The current directory belongs to the whole process, so it is set back at the end.
    const QString iepriekseja = QDir::currentPath();
    QDir::setCurrent(mape.path());
    ASSERT_TRUE(QFile::copy(KORVELA_STANDIN, KorvelaFails()));
    const int n = ievietot("INSERT INTO N_DEPART (GNOS) VALUES ('Noliktava')");
    for (const char* r : {"A", "B", "C"})
        ievietot("INSERT INTO N_DEPART (GNOS, ISPARENT, FLAG_3D, RINDA) VALUES ('V', :P, 'T', :R)",
                 {{"P", n}, {"R", r}});
    commit();
    TNodalasSar w(nullptr, d);
    ui::ScriptedFiles faili;
    faili.answers = {"", mape.file("Nodalas3D.qr2")};
    w.btPrintClick(); // cancelled: nothing starts
    EXPECT_FALSE(QFile::exists(mape.file("args.txt")));
    w.btPrintClick();
    ASSERT_EQ(faili.asked.size(), 2u);
    EXPECT_EQ(faili.asked[1].title, "Izvēlaties atskaites šablonu");
    QElapsedTimer t;
    t.start();
    // The designer runs on its own, so its output is awaited for up to 20 seconds; the short sleep
    // afterwards leaves time to finish writing.
    while (!QFile::exists(mape.file("data.txt")) && t.elapsed() < 20000)
        QThread::msleep(20);
    QThread::msleep(50);
    QFile args(mape.file("args.txt")), dati(mape.file("data.txt"));
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    ASSERT_TRUE(dati.open(QIODevice::ReadOnly));
    EXPECT_EQ(args.readLine().trimmed(),
              "-\"" + QDir::toNativeSeparators(mape.file("Nodalas3D.qr2")).toUtf8() + "\"");
    const QList<QByteArray> rindas = dati.readAll().split('\n');
    EXPECT_TRUE(rindas[0].contains("RINDA")) << rindas[0].toStdString();
    // The second line is the row count, here of the whole table.
    EXPECT_EQ(rindas[1].toInt(), int(skaitlis("SELECT COUNT(*) FROM N_DEPART")));
    QDir::setCurrent(iepriekseja);
}
