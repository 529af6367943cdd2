#include "common/data/MainFormDati.h"
#include "tests/testlib/DrukasFixture.h"

#include "common/numbering/PavadzimjuNumuri.h"
#include "common/output/DrukasForma.h"
#include "platform/core/Error.h"
#include "platform/report/Columns.h"
#include "platform/report/Preview.h"
#include "platform/ui/Modal.h"

#include <QFile>

namespace {

// A sales waybill form as a new form writes it on the frame: its query, its table and its rule.
class TPrFrameWaybill : public TDrukasForma {
public:
    TPrFrameWaybill(db::Connection& db, const Lietotajs& lietotajs)
        : TDrukasForma(db, QStringLiteral("PrFrameWaybill"), "Pavadzīme"), m_lietotajs(lietotajs) {
        ReportSQL.setSelectSql(
            QStringLiteral("SELECT N_KLPREC.GNOS PRECE, O_PRCOUT.DAUDZUMS FROM O_PRCOUT, N_KLPREC "
                           "WHERE N_KLPREC.ISN = O_PRCOUT.ISPRECE AND O_PRCOUT.ISPAVOUT = :ISN "
                           "ORDER BY O_PRCOUT.ISN"));
        rep::addTable(QuickRep1, {{.caption = "Prece", .field = "PRECE", .width = 100},
                                  {.caption = "Daudzums",
                                   .field = "DAUDZUMS",
                                   .width = 30,
                                   .align = Qt::AlignRight,
                                   .mask = "0.00",
                                   .sum = "Kopa",
                                   .sumMask = "0.00"}});
        BloketPecDrukas = [this] { BloketPavadzimi(Savienojums(), m_lietotajs, PavadzISN); };
    }
    int PavadzISN = 0;

private:
    Lietotajs m_lietotajs;
    void QuickRep1BeforePrint() override {
        if (PavadzISN < 0) throw core::Error(QStringLiteral("Nav pavadzīmes"));
        AtvertRindas(QStringLiteral("ISN"), PavadzISN);
    }
};

class DrukasFormaTests : public DrukasTests {
protected:
    void SetUp() override {
        DrukasTests::SetUp();
        pavadzime =
            ins(QStringLiteral("INSERT INTO O_PAVOUT (DATUMS, NR_PAVADZ, ISKLIENT) VALUES ('05.03.2024', "
                               "'7', %1) RETURNING ISN")
                    .arg(klients));
        exec(QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS) VALUES (%1, %2, 3)")
                 .arg(pavadzime)
                 .arg(maize));
        forma.PavadzISN = int(pavadzime);
        forma.QuickRep1.printer.outputFile = dir.file(QStringLiteral("printeris.pdf"));
    }
    // As another workstation sees it: only what was committed.
    bool bloketa() {
        std::unique_ptr<db::Connection> cita = z.tdb.connect();
        return db::scalar<QString>(*cita, QStringLiteral("SELECT PZ_BLOK FROM O_PAVOUT WHERE ISN=:ISN"),
                                   {{QStringLiteral("ISN"), pavadzime}}) == QLatin1String("T");
    }
    int rindas() { return atskaitesRindas(z.conn(), QStringLiteral("PrFrameWaybill Pavadzīme")); }
    // The log row is committed on a connection of its own while the form reads: by the run's end it is
    // in for every workstation.
    int rindasCitur() {
        std::unique_ptr<db::Connection> cita = z.tdb.connect();
        return atskaitesRindas(*cita, QStringLiteral("PrFrameWaybill Pavadzīme"));
    }

    qint64 pavadzime = 0;
    TPrFrameWaybill forma{z.conn(), z.dati.LietotajaDati()};
};

// Every run writes its log row and reads anew; only a run to the printer locks the waybill.
TEST_F(DrukasFormaTests, EveryRunIsLoggedAndOnlyAPrintLocks) {
    const rep::Document d = forma.QuickRep1.prepare();
    EXPECT_EQ(textsOf(d, "PRECE"), QStringList{"Maize"});
    EXPECT_EQ(textsOf(d, "Kopa"), QStringList{"3.00"});
    forma.QuickRep1.exportFile(dir.file(QStringLiteral("eksports.pdf")));
    EXPECT_EQ(rindas(), 2);
    EXPECT_FALSE(bloketa());

    ui::ScriptedModal modal;
    bool pirmsDrukas = true, pecDrukas = false;
    modal.answers.push_back([&](QDialog& dlg) {
        auto& pv = dynamic_cast<rep::PreviewDialog&>(dlg);
        EXPECT_TRUE(pv.saveTo(dir.file(QStringLiteral("saglabats.pdf"))));
        pirmsDrukas = bloketa();
        EXPECT_TRUE(pv.printReport());
        pecDrukas = bloketa();
        return int(QDialog::Accepted);
    });
    forma.QuickRep1.preview(nullptr);
    EXPECT_FALSE(pirmsDrukas); // the preview and a file saved from it leave it open
    EXPECT_TRUE(pecDrukas);
    EXPECT_EQ(rindas(), 5); // the preview, the save and the print: a run each
    EXPECT_TRUE(QFile::exists(dir.file(QStringLiteral("printeris.pdf"))));
}

TEST_F(DrukasFormaTests, DirectPrintLocksAndAFailedRunLocksNothing) {
    forma.PavadzISN = -1;
    EXPECT_THROW(forma.QuickRep1.print(), core::Error);
    EXPECT_EQ(rindas(), 1); // written before the failure, kept
    EXPECT_EQ(rindasCitur(), 1);
    EXPECT_FALSE(bloketa());

    forma.PavadzISN = int(pavadzime);
    forma.QuickRep1.print();
    EXPECT_TRUE(bloketa());
    EXPECT_EQ(rindas(), 2);
    EXPECT_EQ(rindasCitur(), 2);
    // its own connection, so the one that commits by itself stays free for the form while it reads
    ASSERT_NE(z.dati.ZurnalaSavienojums(), nullptr);
    EXPECT_NE(z.dati.ZurnalaSavienojums().get(), z.dati.fdcZOVADE);
}

} // namespace
