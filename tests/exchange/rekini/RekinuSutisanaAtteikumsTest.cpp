// Several invoices mailed at once by a clerk who may not mark them sent: the refusal is told once,
// before any document is shown or any letter goes, and it is the run's one error text.
#include "common/epasts/RekinaNosutisana.h"
#include "exchange/rekini/RekiniE_MailForm.h"
#include "exchange/rekini/RekinuSutitaji.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Messages.h"
#include "tests/testlib/TabuluNospiedums.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/VisasTiesibas.h"
#include "tests/testlib/ZovadeDb.h"
#include <gtest/gtest.h>

TEST(RekinuSutisanaAtteikums, SeveralDocumentsAreRefusedOnceForWhomMayNotMarkThemSent) {
    testlib::TempDir tmp;
    reg::setFile(tmp.file(QStringLiteral("reg.ini")));
    testlib::ZovadeDb db;
    ui::ScriptedMessages zinas;
    SesijasVide v = testlib::SesijaNo(db.dati);
    v.izvadesMape = tmp.path() + QLatin1Char('/');
    v.lietotajs.LietotajaVards = QStringLiteral("LIETOTAJS");
    v.lietotajs.LietotajaTiesibas = testlib::visasRakstitajuTiesibas(QStringLiteral("TFFF"));
    const struct {
        RekinaDokuments veids;
        const char* tabula;
        RakstitajaVeids registrs; // whose edit right the sent mark asks
    } gadijumi[] = {{DokPavadzime, "O_PAVOUT", RakstitajaVeids::Izrakstisana},
                    {DokPasutijums, "O_PASPAV", RakstitajaVeids::Pasutijumi}};
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.tabula);
        std::vector<qint64> dokumenti;
        for (int n = 0; n < 2; ++n)
            dokumenti.push_back(db::insertReturning(
                db.conn(), QStringLiteral("INSERT INTO %1 (ISNODALA, DATUMS) VALUES (1, '01.03.2026') "
                                          "RETURNING ISN")
                               .arg(QLatin1String(g.tabula))));
        db.conn().shared().commitRetaining();
        zinas.clear();
        const testlib::TabuluNospiedums bija = testlib::nospiedums(db.conn());
        const QString atteikums = AtteikumaZina(g.registrs, Darbiba::Labot);
        EXPECT_EQ(SutitRekinusEpasta(nullptr, v, g.veids, dokumenti, false), QStringList{atteikums});
        EXPECT_EQ(zinas.shown, QStringList{atteikums});
        EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(db.conn())), QStringList());
    }
    delete RekiniE_Mail;
}

// The order register's senders say the refusal of a clerk who may not mark orders sent before any
// order is sent, so the register tells it once; nothing for a clerk who may.
TEST(RekinuSutisanaAtteikums, TheOrderSendersSayTheRefusalBeforeTheRun) {
    testlib::TempDir tmp;
    reg::setFile(tmp.file(QStringLiteral("reg.ini")));
    testlib::ZovadeDb db;
    SesijasVide v = testlib::SesijaNo(db.dati);
    v.izvadesMape = tmp.path() + QLatin1Char('/');
    v.lietotajs.LietotajaVards = QStringLiteral("LIETOTAJS");
    v.lietotajs.LietotajaTiesibas = testlib::visasRakstitajuTiesibas(QStringLiteral("TFFF"));
    TRekinuSutitaji sutitaji(nullptr, [&v] { return v; });
    EXPECT_EQ(sutitaji.Atteikums(), AtteikumaZina(RakstitajaVeids::Pasutijumi, Darbiba::Labot));
    v.lietotajs.LietotajaTiesibas = testlib::visasRakstitajuTiesibas();
    EXPECT_EQ(sutitaji.Atteikums(), QString());
}
