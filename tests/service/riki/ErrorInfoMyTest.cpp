/*
 * Drives the request window through its own buttons and fields, then reads O_ERRORINFO to see what
 * was stored. The single test is one long path in which each stage relies on the rows and window
 * state left by the stage before: one error row is seeded, a request is refused until complete,
 * saved with its attachments, and then used as the source of defaults for the next one. Row counts
 * are exact, so an extra insert anywhere breaks the later checks.
 */
#include "common/data/Kludas.h"
#include "platform/registry/RegKey.h"
#include "service/riki/ErrorInfoMyForm.h"
#include "tests/app/klerks/KlerkaFixture.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QtEndian>

namespace {

const QStringList kPalidziba{QStringLiteral("Palīgs"), QStringLiteral("Informācija uz TOLVERN")};

class ErrorInfoMyTest : public KlerkaDiena {
protected:
    // The condition is pasted into the SQL as it stands; the default 1 = 1 counts the whole table.
    int skaits(const QString& kur = QStringLiteral("1 = 1")) {
        return db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_ERRORINFO WHERE ") + kur);
    }
};

} // namespace

// A new request as the clerk fills it: each empty field refused in the order of the form, the
// screenshot from the clipboard and a layout file attached, saved; the next new request takes the
// reporter and address saved, and the program list offers the program's own title once. Error rows of
// the error handler are listed with the requests.
TEST_F(ErrorInfoMyTest, ARequestIsCheckedFieldByFieldAndKeepsItsAttachments) {
    db::Query(c(), QStringLiteral("UPDATE O_USERS SET FULLNAME = NULL")).exec();
    c().shared().commitRetaining();
    // This row explains the counts below: the list opens with 1, and the saved request makes it 2.
    InsertErrorDB(c(), QStringLiteral("ADMIN"), QStringLiteral("TTests.Kluda"), QStringLiteral("kļūda"));
    auto* w = Atvert<TErrorInfoMy>(kPalidziba);
    ASSERT_TRUE(w);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    EXPECT_EQ(w->O_ERRORINFO.count(), 1);
    testlib::Window k = klerks.on(w);
    EXPECT_EQ(testlib::disabledCommands(w),
              (QStringList{QStringLiteral("Saglabāt"), QStringLiteral("Atskaites fails")}));

    k.press(QStringLiteral("Jauns"));
    EXPECT_EQ(testlib::disabledCommands(w),
              (QStringList{QStringLiteral("Jauns"), QStringLiteral("Labot")}));
    // Paired by index with the values below and kept in the order the form checks its fields,
    // since each save reports the first one still empty.
    const QStringList lauki{QStringLiteral("PIETEICEJS"), QStringLiteral("E_MAIL"), QStringLiteral("GNOS"),
                            QStringLiteral("LOGA_NOS")};
    const QStringList vertibas{QStringLiteral("Anna Ozola"), QStringLiteral("anna@example.lv"),
                               QStringLiteral("Atskaite"), QStringLiteral("Atlikumi")};
    // a user without a full name and no request saved before: the reporter is empty
    for (int i = 0; i < lauki.size(); ++i) {
        // Saving comes before typing, so pass i is refused for field i alone. Four passes and the
        // save after the loop give the five messages expected below.
        k.press(QStringLiteral("Saglabāt"));
        k.type(lauki[i], vertibas[i]);
    }
    k.press(QStringLiteral("Saglabāt"));
    QTest::keyClicks(w->PIEZIMES, QStringLiteral("Ludzu pievienot kolonnu"));
    QImage attels(40, 30, QImage::Format_ARGB32);
    attels.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(attels);
    w->Lappuses->setCurrentIndex(1);
    QTest::mouseClick(w->SCREEN, Qt::LeftButton);
    const QString qrp = tmp.file(QStringLiteral("forma.QRP"));
    {
        // The inner scope closes the file, so its bytes are on disk before the window reads it.
        QFile f(qrp);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The explicit length keeps the bytes after the embedded zero; without it the array would
        // end after QRP, 3 bytes instead of 6.
        f.write(QByteArray("QRP\0\1\2", 6));
    }
    w->Lappuses->setCurrentIndex(0);
    // The answer is queued first because the press below asks for the file.
    klerks.chooseFile(qrp);
    k.press(QStringLiteral("Atskaites fails"));
    k.press(QStringLiteral("Saglabāt"));
    // The list is compared whole, so it also shows that the final, complete save raised no
    // message.
    EXPECT_EQ(klerks.shown(), (QStringList{QStringLiteral("Nav aizpildīts pieteicējs !!!"),
                                           QStringLiteral("Nav aizpildīts e-mail !!!"),
                                           QStringLiteral("Nav aizpildīta tēma !!!"),
                                           QStringLiteral("Nav aizpildīta atskaite/režīms !!!"),
                                           QStringLiteral("Nav aizpildītas peizīmes !!!")}));
    EXPECT_EQ(skaits(), 2);
    db::Query q(c(),
                QStringLiteral("SELECT PIETEICEJS, E_MAIL, PROGRAMMA, PIEZIMES, ATSKAITE_QRP, SCREEN FROM "
                               "O_ERRORINFO WHERE GNOS = 'Atskaite'"));
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.field(0).asString(), QStringLiteral("Anna Ozola"));
    EXPECT_EQ(q.field(2).asString(), ProgrammasNosaukums());
    EXPECT_EQ(q.field(3).asString(), QStringLiteral("Ludzu pievienot kolonnu"));
    EXPECT_EQ(q.field(4).asBytes(), QByteArray("QRP\0\1\2", 6));
    const QByteArray bmp = q.field(5).asBytes();
    // The depth is read from bytes 28 and 29, so the size is checked first. The clipboard image
    // had 32 bits per pixel, while the stored bitmap must have 24.
    ASSERT_GT(bmp.size(), 30);
    EXPECT_TRUE(bmp.startsWith("BM"));
    EXPECT_EQ(qFromLittleEndian<quint16>(bmp.constData() + 28), 24); // bits per pixel
    q.close();

    k.press(QStringLiteral("Jauns"));
    EXPECT_EQ(w->PIETEICEJS->text(), QStringLiteral("Anna Ozola"));
    EXPECT_EQ(w->E_MAIL->text(), QStringLiteral("anna@example.lv"));
    // clicking into the list drops the unsaved request
    k.clickRow(0, QStringLiteral("grdErrorInfo"));
    EXPECT_FALSE(w->O_ERRORINFO.editing());
    k.press(QStringLiteral("Jauns"));
    // findText returns the first match, so finding the title at the last index rules out an
    // earlier duplicate.
    EXPECT_EQ(w->PROGRAMMA->findText(ProgrammasNosaukums()), w->PROGRAMMA->count() - 1);
    EXPECT_EQ(w->PROGRAMMA->count(), 3);
    k.press(QStringLiteral("Pārsūtīt"));
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Pārsūtīšana veikta !!!"));
    // Still 2: the request opened by the last press of the new button was never saved, and sending
    // adds no row for it.
    EXPECT_EQ(skaits(), 2);
}
