#include "tests/testlib/CitsLietotajs.h"
#include "common/helpers/Kodesana.h"
#include "platform/db/SaveScope.h"
#include "tests/testlib/KomanduLietotaji.h"
#include "tests/testlib/TabuluNospiedums.h"
#include "tests/testlib/ZovadeDb.h"
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The session's user of a test about who may write: ADMIN with settings of its own beside the rights.
Lietotajs sesijasLietotajs() {
    Lietotajs l;
    l.LietotajaVards = QStringLiteral("ADMIN");
    l.LietotajaNodalas = QStringLiteral("|3|");
    l.Valoda = QStringLiteral("EN");
    l.NEBLOKPECIZDR = true;
    return l;
}

void kaSesijasLietotajs(const Lietotajs& l) {
    EXPECT_EQ(l.LietotajaVards, QStringLiteral("ADMIN"));
    EXPECT_EQ(l.LietotajaTiesibas, QString());
    EXPECT_EQ(l.LietotajaNodalas, QStringLiteral("|3|"));
    EXPECT_EQ(l.Valoda, QStringLiteral("EN"));
    EXPECT_TRUE(l.NEBLOKPECIZDR);
}

// The user signed in for the steps is the one asked for, and the session's own comes back whole after
// them, also when a step throws (a refused write's exception leaves the test's next steps as ADMIN).
TEST(CitsLietotajs, TheSessionsUserComesBackWholeAfterTheSteps) {
    Lietotajs s = sesijasLietotajs();
    EXPECT_THROW(testlib::kaLietotajs(s, QStringLiteral("SKATITAJS"), QStringLiteral("18_TFFF"),
                                      [&] {
                                          // the session's other settings stay as they are
                                          EXPECT_EQ(s.LietotajaVards, QStringLiteral("SKATITAJS"));
                                          EXPECT_EQ(s.LietotajaTiesibas, QStringLiteral("18_TFFF"));
                                          EXPECT_EQ(s.Valoda, QStringLiteral("EN"));
                                          throw std::runtime_error("refused");
                                      }),
                 std::runtime_error);
    kaSesijasLietotajs(s);

    // a user handed whole is signed in whole
    Lietotajs cits = testlib::citsLietotajs(s, QStringLiteral("JANIS"), QStringLiteral("11_TTTT"));
    cits.Valoda = QStringLiteral("RU");
    cits.NEBLOKPECIZDR = false;
    testlib::kaLietotajs(s, cits, [&] {
        EXPECT_EQ(s.LietotajaVards, QStringLiteral("JANIS"));
        EXPECT_EQ(s.LietotajaTiesibas, QStringLiteral("11_TTTT"));
        EXPECT_EQ(s.Valoda, QStringLiteral("RU"));
        EXPECT_FALSE(s.NEBLOKPECIZDR);
    });
    kaSesijasLietotajs(s);

    // each of the three users of a command, signed in on the session in turn
    testlib::ZovadeDb db;
    QStringList redzeti;
    testlib::katramLietotajam(s, db.conn(), QStringLiteral("izvade"), "18_TFFF",
                              [&](const SesijasVide& v, bool) {
                                  EXPECT_EQ(s.LietotajaVards, v.lietotajs.LietotajaVards);
                                  EXPECT_EQ(s.Valoda, QStringLiteral("EN"));
                                  redzeti << s.LietotajaVards + QLatin1Char(' ') + s.LietotajaTiesibas;
                              });
    EXPECT_EQ(redzeti, (QStringList{QStringLiteral("SKATITAJS 18_TFFF"), QStringLiteral("SKATITAJS "),
                                    QStringLiteral("ADMIN ")}));
    kaSesijasLietotajs(s);
}

// The users' row as the users window stores it: the name and the full name scrambled, the rest as
// given; a comparison around a refused job passes over the job locks' rows alone.
TEST(CitsLietotajs, TheUsersRowAndTheComparisonWithoutTheLocks) {
    testlib::ZovadeDb db;
    db::Connection& c = db.conn();
    const testlib::TabuluNospiedums bija = testlib::nospiedums(c);
    {
        db::SaveScope s(c);
        const qint64 isn = testlib::lietotajaRinda(c, QStringLiteral("ĀBOLIŅŠ"),
                                                   {{"FULLNAME", "Jānis Ābols"}, {"PRGRUPAS", "|12|"}});
        db::Query q(c, QStringLiteral("SELECT GNOS, FULLNAME, PRGRUPAS FROM O_USERS WHERE ISN = :I"));
        q.setParam(u"I", isn);
        q.open();
        ASSERT_FALSE(q.eof());
        EXPECT_EQ(q.field(u"GNOS").asString(), KodetTekstu(QStringLiteral("ĀBOLIŅŠ")));
        EXPECT_EQ(DekodetTekstu(q.field(u"FULLNAME").asString()), QStringLiteral("Jānis Ābols"));
        EXPECT_EQ(q.field(u"PRGRUPAS").asString(), QStringLiteral("|12|"));
        s.commit();
    }
    const QStringList lietotaji = testlib::atskiribasBezSledzenem(bija, testlib::nospiedums(c));
    ASSERT_EQ(lietotaji.size(), 1) << lietotaji.join(u'\n').toStdString();
    EXPECT_TRUE(lietotaji[0].startsWith(QStringLiteral("O_USERS:"))) << lietotaji[0].toStdString();

    const testlib::TabuluNospiedums pirms = testlib::nospiedums(c);
    {
        db::SaveScope s(c);
        db::Query(c, QStringLiteral("UPDATE OR INSERT INTO O_DARBU_TURETAJI (VEIDS, DARBS) VALUES ('FIRMA', "
                                    "'Pārbaude') MATCHING (VEIDS)"))
            .exec();
        s.commit();
    }
    EXPECT_EQ(testlib::atskiribas(pirms, testlib::nospiedums(c)).size(), 1);
    EXPECT_EQ(testlib::atskiribasBezSledzenem(pirms, testlib::nospiedums(c)), QStringList());
}

} // namespace
