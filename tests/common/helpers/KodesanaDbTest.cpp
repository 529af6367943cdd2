#include "common/helpers/Kodesana.h"
#include "platform/core/CodePage.h"
#include "tests/testlib/TestDatabase.h"
#include <gtest/gtest.h>

// Scrambled forms must survive a UTF8 column and be found by an equality lookup,
// whatever bytes the shift produced.
TEST(KodesanaDb, ScrambledFormsStoreAndLookUpInUtf8Columns) {
    testlib::TestDatabase db;
    auto& c = db.conn();
    QByteArray visiBaiti(256, '\0');
    for (int b = 0; b < 256; ++b)
        visiBaiti[b] = char(b);
    // Every byte value as a scrambled form, in pieces that fit GNOS, plus real names.
    QStringList vardi;
    const QString visi = core::fromCp1257Total(visiBaiti);
    for (int i = 0; i < visi.size(); i += 100)
        vardi << DekodetTekstu(visi.mid(i, 100));
    vardi << QStringLiteral("ADMIN") << QStringLiteral("ĀBOLIŅŠ ŽANIS ĢĒRMANIS") << QString(99, u'Ž');

    for (const QString& vards : vardi) {
        const QString kodets = KodetTekstu(vards);
        db::insertReturning(
            c, QStringLiteral("INSERT INTO O_USERS (GNOS, FULLNAME) VALUES (:G, :F) RETURNING ISN"),
            {{"G", kodets}, {"F", KodetTekstu(vards.toLower())}});
    }
    c.shared().commitRetaining();

    for (const QString& vards : vardi) {
        db::Query q(c, QStringLiteral("SELECT GNOS, FULLNAME FROM O_USERS WHERE GNOS = :G"));
        q.setParam(u"G", KodetTekstu(vards));
        q.open();
        ASSERT_FALSE(q.eof()) << vards.toStdString();
        EXPECT_EQ(DekodetTekstu(q.field(u"GNOS").asString()), vards);
        EXPECT_EQ(DekodetTekstu(q.field(u"FULLNAME").asString()), vards.toLower());
        q.next();
        EXPECT_TRUE(q.eof());
    }

    // The session columns of the second variant.
    const QString darbstacija = QStringLiteral("DARBA-STACIJA-Nr.7 Ēķis");
    db::insertReturning(c,
                        QStringLiteral("INSERT INTO O_LOGON (IEVKODS, KOMENT) VALUES (:U, :K) RETURNING ISN"),
                        {{"U", KodetTekstu3(QStringLiteral("ADMIN"))}, {"K", KodetTekstu3(darbstacija)}});
    EXPECT_EQ(DekodetTekstu3(db::scalar<QString>(c, QStringLiteral("SELECT KOMENT FROM O_LOGON"))),
              darbstacija);
}
