/*
 * Tests reading and saving payment kinds without a window: SaglabatApmaksasVeidu stores a record
 * and ApmaksuVeidi reads the list back. A save also sets the creation and save stamps and writes a
 * row to the O_OPERACIJAS log, marked J for a new record and L for an edit. A refused save must
 * leave the table, the log and the caller's record as they were.
 */
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "settings/ApmaksuVeidiDati.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/VisasTiesibas.h"

namespace {

class ApmaksuVeidiTest : public BibliotekasVide {
protected:
    // Filters by table name as well as by key, because the same key number can occur in log rows
    // of other tables.
    int zurnalaRindas(const QString& taustins, int isn) {
        return int(skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = :T AND "
                                           "BAZE = 'O_APMKONTI' AND ISN_BAZE = :I"),
                            {{"T", taustins}, {"I", isn}}));
    }
    // Reads the whole list again at each call, so the result shows what is stored and not what the
    // caller holds. A missing key is recorded as a failure and an empty record is returned, so the
    // test goes on.
    ApmaksasVeids pecAtslegas(int isn) {
        for (const ApmaksasVeids& v : ApmaksuVeidi(c()))
            if (v.isn == isn) return v;
        ADD_FAILURE() << "no payment kind " << isn;
        return {};
    }
};

TEST_F(ApmaksuVeidiTest, NewKindGetsDatabaseKeyDepartmentOneStampsAndLogRow) {
    // Taken before the save, so that the new key can be checked against the highest one in use.
    const int vecakais = int(skaitlis(QStringLiteral("SELECT MAX(ISN) FROM O_APMKONTI")));
    ApmaksasVeids v = JaunsApmaksasVeids();
    v.lauki["NOSAUKUMS"] = QStringLiteral("Karte");
    const int isn = SaglabatApmaksasVeidu(c(), v, testlib::administrators());

    EXPECT_NE(isn, 10);
    EXPECT_GT(isn, vecakais);
    // The save also writes the new key into the caller's record, which was passed by reference.
    EXPECT_EQ(v.isn, isn);
    const QVector<ApmaksasVeids> saraksts = ApmaksuVeidi(c());
    ASSERT_FALSE(saraksts.isEmpty());
    const ApmaksasVeids& pedejais = saraksts.last(); // key order: the new one is last
    EXPECT_EQ(pedejais.isn, isn);
    EXPECT_EQ(pedejais.lauks("ISNODALA").toInt(), 1);
    EXPECT_EQ(pedejais.lauks("NODALA").toString(),
              db::scalar<QString>(c(), QStringLiteral("SELECT GNOS FROM N_DEPART WHERE ISN = 1")));
    EXPECT_EQ(pedejais.lauks("IEVKODS").toString(), QStringLiteral("ADMIN"));
    EXPECT_EQ(pedejais.lauks("IEVDAT").toDateTime().date(), QDate::currentDate());
    EXPECT_EQ(pedejais.lauks("EDITKODS").toString(), QStringLiteral("ADMIN"));
    EXPECT_EQ(zurnalaRindas("J", isn), 1);
    EXPECT_EQ(db::scalar<QString>(c(),
                                  QStringLiteral("SELECT PIEZIMES FROM O_OPERACIJAS WHERE TAUSTINS = 'J' "
                                                 "AND ISN_BAZE = :I"),
                                  {{"I", isn}}),
              QStringLiteral("Karte Isnodala=1"));
}

TEST_F(ApmaksuVeidiTest, EditKeepsCreationStampsRenewsSaveStampsAndEveryColumnSurvives) {
    ApmaksasVeids v = JaunsApmaksasVeids();
    v.lauki["NOSAUKUMS"] = QStringLiteral("Banka");
    const int isn = SaglabatApmaksasVeidu(c(), v, testlib::administrators());
    // An old date and another user's name are written straight to the table, past the save.
    // Otherwise the creation stamps would be today's and ADMIN's, and a save that renewed them by
    // mistake could go unnoticed.
    const QDateTime senais(QDate(2020, 5, 4), QTime(10, 0));
    izpildit(QStringLiteral(
                 "UPDATE O_APMKONTI SET IEVDAT = :D, IEVKODS = 'ANNA', EDITKODS = 'ANNA' WHERE ISN = :I"),
             {{"D", senais}, {"I", isn}});

    ApmaksasVeids l = pecAtslegas(isn);
    const int nodala2 = nodala();
    // Fills each listed column so that one left out of the save would show. The assignments that
    // follow must come after this loop, which would overwrite them, and give a real key, a number
    // and longer texts where one letter is not enough.
    for (const QString& k : ApmaksuVeiduKolonnas())
        l.lauki[k] = k.left(1); // flags are one letter wide
    l.lauki["NOSAUKUMS"] = QStringLiteral("Banka 2");
    l.lauki["ISNODALA"] = nodala2;
    l.lauki["BANKAKASECITS"] = 5;
    l.lauki["KOMENTARS"] = QStringLiteral("Ilgs komentārs");
    SaglabatApmaksasVeidu(
        c(), l,
        Lietotajs{.LietotajaVards = QStringLiteral("JANIS"), .LietotajaTiesibas = QStringLiteral("30_TTTT")});

    const ApmaksasVeids pec = pecAtslegas(isn);
    // Compared as text, because the value set and the value read back may differ in type though
    // they mean the same, as with the number 5.
    for (const QString& k : ApmaksuVeiduKolonnas())
        EXPECT_EQ(pec.lauks(k).toString(), l.lauks(k).toString()) << k.toStdString();
    EXPECT_EQ(pec.lauks("NODALA").toString(), QStringLiteral("N"));
    EXPECT_EQ(pec.lauks("IEVDAT").toDateTime(), senais);
    EXPECT_EQ(pec.lauks("IEVKODS").toString(), QStringLiteral("ANNA"));
    EXPECT_EQ(pec.lauks("EDITKODS").toString(), QStringLiteral("JANIS"));
    EXPECT_EQ(pec.lauks("EDITDAT").toDateTime().date(), QDate::currentDate());

    const QString izmainas = db::scalar<QString>(
        c(), QStringLiteral("SELECT PIEZIMES2 FROM O_OPERACIJAS WHERE TAUSTINS = 'L' AND ISN_BAZE = :I"),
        {{"I", isn}});
    EXPECT_TRUE(izmainas.contains(QStringLiteral("NOSAUKUMS:Banka->Banka 2"))) << izmainas.toStdString();
}

TEST_F(ApmaksuVeidiTest, RefusedSaveWritesNothing) {
    ApmaksasVeids v = JaunsApmaksasVeids();
    v.lauki["NOSAUKUMS"] = QStringLiteral("Kase");
    const int isn = SaglabatApmaksasVeidu(c(), v, testlib::administrators());
    const int rindas = int(skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_APMKONTI")));

    // A null name and one of three blanks must both be refused with the same message, so blanks
    // count as no name.
    for (const QString& vards : {QString(), QStringLiteral("   ")}) {
        ApmaksasVeids tukss = JaunsApmaksasVeids();
        tukss.lauki["NOSAUKUMS"] = vards;
        try {
            SaglabatApmaksasVeidu(c(), tukss, testlib::administrators());
            ADD_FAILURE() << "an empty name was saved";
        } catch (const core::Error& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Nav ievadīts apmaksas nosaukums !!!"));
        }
        // The key is still 0: a refused record must not look like a saved one.
        EXPECT_EQ(tukss.isn, 0);
    }
    EXPECT_EQ(int(skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_APMKONTI"))), rindas);

    // the database refuses an edit: neither the row nor its log row changes, the caller's row stays as edited
    ApmaksasVeids l = pecAtslegas(isn);
    // One of the 51-character texts that the database refuses. The save throws, but l keeps the
    // typed text so that the user could correct it.
    l.lauki["KODS"] = QString(51, QLatin1Char('x'));
    EXPECT_ANY_THROW(SaglabatApmaksasVeidu(c(), l, testlib::administrators()));
    EXPECT_EQ(l.lauks("KODS").toString().size(), 51);
    EXPECT_EQ(zurnalaRindas("L", isn), 0);
    // KODS was not given when the row was first saved, so null here means that nothing of the
    // failed edit was stored.
    EXPECT_TRUE(pecAtslegas(isn).lauks("KODS").isNull());
}

} // namespace
