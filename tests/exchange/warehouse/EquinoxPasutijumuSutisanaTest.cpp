// The orders' export of the Equinox window to the VISION peer's FTP server: an order is marked sent only
// when its file arrived, and a run whose file the server did not take is never told as done; a clerk who
// may not mark the orders sent sends nothing at all.
#include "common/data/LietotajaAizsardziba.h"
#include "common/output/Excelexport.h"
#include "exchange/warehouse/ExpEquinoxForm.h"
#include "platform/core/Clock.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/peers/FtpServeris.h"
#include "tests/testlib/CitsLietotajs.h"

#include <QDir>
#include <QListWidget>

#include <sys/stat.h>

namespace {

class EquinoxPasutijumuSutisana : public KlerkaDiena {
protected:
    void SetUp() override {
        KlerkaDiena::SetUp();
        serveris = std::make_unique<testlib::FtpServeris>(tmp.file(QStringLiteral("ftp")),
                                                          QStringLiteral("eq"), QStringLiteral("p1"));
        reg::RegKey k;
        ASSERT_TRUE(k.openKey(reg::root() + QStringLiteral("\\EquinoxExp"), true));
        k.writeString(QStringLiteral("FTPVieta"), QStringLiteral("127.0.0.1:%1").arg(serveris->port()));
        k.writeString(QStringLiteral("UserName"), QStringLiteral("eq"));
        k.writeString(QStringLiteral("Parole"), LietotajaAizsardziba().Aizsargat(QStringLiteral("p1")));
        k.writeString(QStringLiteral("VisionXmlns"), QStringLiteral("urn:vision"));
        // a sale from a warehouse VISION runs, dated today
        db::Query(c(), QStringLiteral("UPDATE N_DEPART SET BAZE_FLAG = 'T' WHERE ISN = 2")).exec();
        pasutijums = int(db::insertReturning(
            c(),
            QStringLiteral(
                "INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, DAT_PIEGADE, ISKLIENT, ISNODALA, ISAGENTS, "
                "ISAPMAKSVEIDS, PIEGADPIRCEJS, NELEGALIZ, ATKR_FLAG) VALUES ('EQ-9', :D, :D, 2, 2, 2, 1, "
                "2, 'F', 0) RETURNING ISN"),
            {{QStringLiteral("D"), core::today()}}));
        db::insertReturning(
            c(),
            QStringLiteral("INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, "
                           "ATKR_DAUDZ, CENA, ATLAIDE, NODOKLIS) VALUES (:H, 2, 3, 3, 0, 1.5, 0, "
                           "21) RETURNING ISN"),
            {{QStringLiteral("H"), pasutijums}});
        c().shared().commitRetaining();
    }
    int Statuss() {
        return db::scalar<int>(
            c(), QStringLiteral("SELECT COALESCE(EQUINOX_STATUSS, 0) FROM O_PASPAV WHERE ISN = :H"),
            {{QStringLiteral("H"), pasutijums}});
    }
    static QString Rindas(const TExpEquinox* h) {
        QStringList r;
        for (int i = 0; i < h->lstProcess->count(); ++i)
            r << h->lstProcess->item(i)->text();
        return r.join(u'\n');
    }
    std::unique_ptr<testlib::FtpServeris> serveris;
    int pasutijums = 0;
};

// The server's folder missing, the upload is refused: the order stays unsent and the run says so
// instead of "OK"; with the folder there the same press sends it and marks it.
TEST_F(EquinoxPasutijumuSutisana, AFileTheServerRefusedLeavesTheOrderUnsentAndIsNotToldAsDone) {
    auto* h = Atvert<TExpEquinox>({QStringLiteral("Serviss"), QStringLiteral("Datu eksports un imports"),
                                   QStringLiteral("Datu apmaiņa ar Equinox")});
    ASSERT_TRUE(h);
    testlib::Window w = klerks.on(h);
    w.press(QStringLiteral("btSanemsana"));
    EXPECT_EQ(Statuss(), 0);
    EXPECT_FALSE(Rindas(h).contains(QStringLiteral("Pasūtījumi OK"))) << Rindas(h).toStdString();
    EXPECT_TRUE(
        Rindas(h).contains(QStringLiteral("Neizdevās uzkopēt failu uz VISION/DATA/IN/outboundorders")))
        << Rindas(h).toStdString();
    EXPECT_TRUE(Rindas(h).endsWith(QStringLiteral("Pasūtījumi nav nosūtīti: VISION fails netika pieņemts")))
        << Rindas(h).toStdString();

    QDir(serveris->sakne()).mkpath(QStringLiteral("VISION/DATA/IN"));
    const QDir izvade(DokumentuIzvade::Katalogs());
    for (const QString& f : izvade.entryList({QStringLiteral("outboundorders*.xml")}, QDir::Files))
        QFile::remove(izvade.filePath(f));
    const mode_t umaska = ::umask(022);
    w.press(QStringLiteral("btSanemsana"));
    ::umask(umaska);
    EXPECT_EQ(Statuss(), 1);
    EXPECT_TRUE(Rindas(h).endsWith(QStringLiteral("Pasūtījumi OK"))) << Rindas(h).toStdString();
    // the orders' file the run keeps is its owner's alone
    const QStringList faili = izvade.entryList({QStringLiteral("outboundorders*.xml")}, QDir::Files);
    ASSERT_EQ(faili.size(), 1) << faili.join(u' ').toStdString();
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(izvade.filePath(faili[0])).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << faili[0].toStdString() << " is open to other users";
}

// A clerk who may only view the exchange: the export reached anyway (its button is grey) sends no file
// and marks nothing.
TEST_F(EquinoxPasutijumuSutisana, AViewersExportSendsNothing) {
    QDir(serveris->sakne()).mkpath(QStringLiteral("VISION/DATA/IN"));
    const SesijasVide v =
        testlib::sesijaLietotajam(c(), QStringLiteral("SKATITAJS"), QStringLiteral("!=_TFFF"), tmp.path());
    TExpEquinox h(nullptr, [v] { return v; });
    h.ExportOrders();
    EXPECT_EQ(Statuss(), 0);
    EXPECT_FALSE(serveris->komandas().contains(QStringLiteral("STOR"))) << serveris->komandas().toStdString();
    EXPECT_TRUE(Rindas(&h).contains(AtteikumaZina(RakstitajaVeids::Equinox, Darbiba::Labot)))
        << Rindas(&h).toStdString();
}

} // namespace
