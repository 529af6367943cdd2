#include "app/AutomatiskieProcesi.h"
#include "common/data/LietotajaAizsardziba.h"
#include "exchange/nielsen/ExpNielsenForm.h"
#include "exchange/nielsen/NielsenFaili.h"
#include "platform/db/Sql.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/peers/SftpServeris.h"
#include "tests/testlib/AtceltDarbu.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>

namespace {

const QStringList kIzvelne{QStringLiteral("Serviss"), QStringLiteral("Datu eksports un imports"),
                           QStringLiteral("Uz Nielsen FTP")};

class ExpNielsenCels : public KlerkaDiena {
protected:
    QString Pedeja() const { return klerks.shown().value(klerks.shown().size() - 1); }
    bool IrAugsa(const QDate& no) const {
        for (const QString& v : NielsenFailuVardi(no))
            if (!QFile::exists(serveris->sakne() + QStringLiteral("/in/") + v)) return false;
        return true;
    }
    std::unique_ptr<testlib::SftpServeris> serveris;
};

} // namespace

// The clerk's way through the window: the three checks in order, a server showing another key refused
// with the reason and the dates kept, then the week's files uploaded and the dates a week on; closing
// keeps the password protected. The weekly check with its clock after the kept week exports the next
// one by itself, without a box.
TEST_F(ExpNielsenCels, ExportFromTheWindowAndTheWeeklyCheck) {
    DemoDiena();
    serveris = std::make_unique<testlib::SftpServeris>(tmp.file(QStringLiteral("srv")),
                                                       QStringLiteral("nielsen"), QStringLiteral("slepens1"));
    QDir(serveris->sakne()).mkpath(QStringLiteral("in"));
    // a week of the demonstration firm's sales
    const QDate diena = db::scalar<QDateTime>(c(), QStringLiteral("SELECT MIN(DATUMS) FROM O_PAVOUT")).date();
    const QDate no = diena.addDays(1 - diena.dayOfWeek());
    TMainForm& m = Galvenais();
    TExpNielsen* h = Atvert<TExpNielsen>(kIzvelne);
    ASSERT_TRUE(h);
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());
    testlib::Window w = klerks.on(h);
    w.press(QStringLiteral("btExport"));
    EXPECT_EQ(Pedeja(), QStringLiteral("Nav ievadīta FTP adrese !!!"));
    w.type(QStringLiteral("edFTPVieta"), QStringLiteral("127.0.0.1:%1/in").arg(serveris->port()));
    w.press(QStringLiteral("btExport"));
    EXPECT_EQ(Pedeja(), QStringLiteral("Nav ievadīts FTP lietotāja vārds !!!"));
    w.type(QStringLiteral("edUserName"), QStringLiteral("nielsen"));
    w.press(QStringLiteral("btExport"));
    EXPECT_EQ(Pedeja(), QStringLiteral("Nav ievadīts FTP lietotāja parole !!!"));
    w.type(QStringLiteral("edParole"), QStringLiteral("slepens1"));
    w.type(QStringLiteral("edServeraAtslega"),
           QStringLiteral("SHA256:47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU"));
    h->dtDatumsNo->setDate(no);
    h->dtDatumsLidz->setDate(no.addDays(6));
    w.tick(QStringLiteral("chkAutoSagatavosana"), true);
    w.press(QStringLiteral("btExport"));
    EXPECT_TRUE(Pedeja().startsWith(QStringLiteral("Eksports neizdevās, datumi netika mainīti:")))
        << Pedeja().toStdString();
    EXPECT_FALSE(Pedeja().contains(QStringLiteral("slepens1")));
    EXPECT_EQ(h->dtDatumsNo->date(), no);
    EXPECT_FALSE(IrAugsa(no));

    w.type(QStringLiteral("edServeraAtslega"), serveris->atslega());
    w.press(QStringLiteral("btExport"));
    EXPECT_EQ(Pedeja(), QStringLiteral("Eksporta faili izveidoti !!!"));
    EXPECT_TRUE(IrAugsa(no));
    QFile pardosana(serveris->sakne() + QStringLiteral("/in/") + NielsenFailuVardi(no).value(0));
    ASSERT_TRUE(pardosana.open(QIODevice::ReadOnly));
    EXPECT_GT(pardosana.readAll().count("\r\n"), 1);
    EXPECT_EQ(h->dtDatumsNo->date(), no.addDays(7));
    EXPECT_EQ(h->dtDatumsLidz->date(), no.addDays(13));
    // a stop pressed in the next week's export ends it at once: told, the dates kept for the next run
    {
        testlib::CancelLateJob stop(1);
        w.press(QStringLiteral("btExport"));
        ASSERT_TRUE(stop.pressed);
        EXPECT_LT(stop.pressedAt.elapsed(), 2000);
    }
    EXPECT_EQ(Pedeja(), QStringLiteral("Eksports neizdevās, datumi netika mainīti:\nPārtraukts"));
    EXPECT_EQ(h->dtDatumsNo->date(), no.addDays(7));
    EXPECT_FALSE(IrAugsa(no.addDays(7)));
    w.press(QStringLiteral("btClose"));
    {
        reg::RegKey r;
        ASSERT_TRUE(r.openKey(reg::root() + QStringLiteral("\\NielsenExp"), false));
        const QString parole = r.readString(QStringLiteral("Parole"));
        EXPECT_NE(parole, QStringLiteral("slepens1"));
        EXPECT_EQ(LietotajaAizsardziba().Atklat(parole), QStringLiteral("slepens1"));
        EXPECT_EQ(r.readDate(QStringLiteral("DatumsLidz")), no.addDays(13));
        EXPECT_TRUE(r.readBool(QStringLiteral("AutoSagatavosana")));
    }

    // Thursday after the kept week, the chosen day Wednesday: the next week goes out by itself
    klerks.clearShown();
    const QDate ceturtdiena = no.addDays(14 + 3);
    m.AutoProcesi->Pulkstenis = [&] { return QDateTime(ceturtdiena, QTime(9, 0)); };
    m.AutoProcesi->ParbauditNielsenEksportu();
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_TRUE(IrAugsa(no.addDays(7)));
    reg::RegKey r;
    ASSERT_TRUE(r.openKey(reg::root() + QStringLiteral("\\NielsenExp"), false));
    EXPECT_EQ(r.readDate(QStringLiteral("DatumsLidz")), no.addDays(20));
}
