#include "KlerkaFixture.h"
#include "KlerkaSoli.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "documents/apmaksas/ApmaksasForm.h"
#include "documents/apmaksas/ApmaksuDati.h"
#include "documents/apmaksas/FiskalieCeki.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "documents/izrakstisana/riki/ExpressPastsForm.h"
#include "documents/izrakstisana/riki/FimkorIzrakstisanaForm.h"
#include "documents/parcenosana/AkcijuAutoParcenosanaForm.h"
#include "documents/pasutijumi/PasutijumiForm.h"
#include "platform/db/Sql.h"
#include "platform/ui/Grid.h"
#include "tests/testlib/TabuluNospiedums.h"
#include <QDir>
#include <QMenuBar>
#include <QPushButton>

// Commands whose write the signed-in user's rights refuse, worked as the clerk works them on the
// demonstration firm: grey from the rights table, and their data code refusing whoever calls it.

namespace {

const QStringList kCeki = {"Čeks uz CHD F",
                           "STORNO čeks uz CHD F",
                           "Čeks uz OPTIMA F - drošības nauda",
                           "Čeks uz CHD F - drošības nauda",
                           "STORNO uz OPTIMA F - drošības nauda",
                           "STORNO uz CHD F - drošības nauda"};

bool visiStarp(const QStringList& komandas, const QStringList& kuras) {
    for (const QString& k : kuras)
        if (!komandas.contains(k)) return false;
    return true;
}

} // namespace

class RakstisanasTiesibas : public KlerkaDiena {
protected:
    void SetUp() override {
        KlerkaDiena::SetUp();
        // every department's cash register driver in this test's folder
        db::Query q(c(), QStringLiteral("UPDATE N_DEPART SET KASE_DIR = :D"));
        q.setParam(u"D", kase.path());
        q.exec();
        c().shared().commitRetaining();
    }
    QStringList kasesFaili() const { return QDir(kase.path()).entryList(QDir::Files); }
    testlib::TempDir kase;
};

// A viewer of every right finds the fiscal receipts grey on each payment, also after the window's
// refresh of its commands, and the receipt's own code refuses him: the register's folder stays empty.
TEST_F(RakstisanasTiesibas, AViewerPrintsNoFiscalReceiptFromThePayments) {
    Galvenais(QStringLiteral("SKATITAJS"), VisasTiesibas(QStringLiteral("TFFF")));
    auto* r = Atvert<TApmaksas>({QStringLiteral("Dati"), QStringLiteral("Apmaksa")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    for (const char* nr : {"K-1", "MU-101"}) {
        SCOPED_TRACE(nr);
        const QPoint p = klerkasoli::ApmaksasRinda(w, QString::fromLatin1(nr));
        EXPECT_TRUE(visiStarp(testlib::disabledPopupCommands(r->grdO_APMAKS, p), kCeki))
            << testlib::popupCommands(r->grdO_APMAKS, p).join(", ").toStdString();
        r->IestatitPogas();
        EXPECT_TRUE(visiStarp(testlib::disabledPopupCommands(r->grdO_APMAKS, p), kCeki));
        // the cash receipt orders print, they write no sale
        EXPECT_TRUE(testlib::enabledPopupCommands(r->grdO_APMAKS, p)
                        .contains(QStringLiteral("Kases ieņēmumu orderis (bez autonumura)")));
    }
    klerkasoli::ApmaksasRinda(w, QStringLiteral("K-1"));
    r->CeksCHD3010(CekaVeids::Pardosana);
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Jums nav tiesību veidot apmaksas !!!")});
    const Lietotajs skatitajs = z->dati.LietotajaDati();
    EXPECT_THROW(SagatavotCeku(c(), skatitajs, r->ievade(), CekaVeids::Pardosana), TiesibuAtteikums);
    Lietotajs admin = skatitajs;
    admin.LietotajaVards = QStringLiteral("ADMIN");
    const CekaFails gatavs = SagatavotCeku(c(), admin, r->ievade(), CekaVeids::Pardosana);
    ASSERT_TRUE(gatavs.atteikums.isEmpty()) << gatavs.atteikums.toStdString();
    EXPECT_THROW(IzsistCeku(skatitajs, gatavs), TiesibuAtteikums);
    EXPECT_EQ(kasesFaili(), QStringList());
}

// As ADMIN: MU-101, money the firm paid its supplier, is no sale of the register: the sale and the
// deposit taken are refused with the reason and write nothing; a buyer's payment gets its receipt.
TEST_F(RakstisanasTiesibas, ASuppliersPaymentGetsNoSaleReceipt) {
    auto* r = Atvert<TApmaksas>({QStringLiteral("Dati"), QStringLiteral("Apmaksa")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    const QPoint p = klerkasoli::ApmaksasRinda(w, QStringLiteral("MU-101"));
    EXPECT_TRUE(visiStarp(testlib::enabledPopupCommands(r->grdO_APMAKS, p), kCeki));
    for (const char* ceks : {"Čeks uz CHD F", "Čeks uz CHD F - drošības nauda"}) {
        SCOPED_TRACE(ceks);
        klerks.clearShown();
        testlib::choosePopup(r->grdO_APMAKS, QString::fromUtf8(ceks), p);
        ASSERT_EQ(klerks.shown().size(), 1);
        EXPECT_TRUE(klerks.shown().first().contains(QStringLiteral("apmaksa piegādātājam")))
            << klerks.shown().first().toStdString();
        EXPECT_EQ(kasesFaili(), QStringList());
    }
    klerks.clearShown();
    const QPoint k = klerkasoli::ApmaksasRinda(w, QStringLiteral("K-1"));
    testlib::choosePopup(r->grdO_APMAKS, QStringLiteral("Čeks uz CHD F"), k);
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(kasesFaili(), QStringList{QStringLiteral("s3010.txt")});
}

// The promotions' checks write repricing acts: a viewer finds the window's four checks grey, and one
// who ticked the check at login signs in again and is told that it did not run, and why.
TEST_F(RakstisanasTiesibas, APromotionCheckAtLoginRefusedIsToldAtLogin) {
    reg::RegKey k;
    ASSERT_TRUE(k.openKey(reg::root() + QStringLiteral("\\AkcijuAutoParcen"), true));
    k.writeInteger(QStringLiteral("AutoPieskir"), 1);
    k.closeKey();
    const QString akti =
        db::scalar<QString>(c(), "SELECT COUNT(*) || ':' || COALESCE(SUM(ISN), 0) FROM O_PARCPV");
    Galvenais(QStringLiteral("SKATITAJS"), VisasTiesibas(QStringLiteral("TFFF")));
    QApplication::processEvents();
    EXPECT_TRUE(klerks.shown().contains(QStringLiteral(
        "Pie ieiešanas sistēmā netika izpildīts \"Pārbaudīt akciju pārdošanas cenas\": Jums nav "
        "tiesību mainīt datus !!!")))
        << klerks.shown().join('\n').toStdString();
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT COUNT(*) || ':' || COALESCE(SUM(ISN), 0) FROM O_PARCPV"),
              akti);

    QWidget* logs = klerks.openFromMenu(forma->MainMenu1,
                                        IzvelnesCels(forma->MainMenu1->actions(), "Akcijuautoprcenoana1"));
    ASSERT_TRUE(logs);
    testlib::showAndSettle(logs);
    const QStringList izslegtas = testlib::disabledCommands(logs);
    for (const char* b : {"Pārbaudīt akciju pārdošanas cenas", "Pārbaudīt spec.cenas",
                          "Pārbaudīt akciju iepirkumu cenas", "Pārb.spec.cenām iep.cenas"})
        EXPECT_TRUE(izslegtas.contains(QString::fromUtf8(b))) << b;
    EXPECT_TRUE(
        testlib::enabledCommands(logs).contains(QStringLiteral("Plānotās pārcenošanas no iepirkuma cenas")));
}

// Orders: merging and moving the marked orders are grey for a viewer, before any question is asked;
// ADMIN has them.
TEST_F(RakstisanasTiesibas, MergingAndMovingOrdersAreGreyForAViewer) {
    Galvenais(QStringLiteral("SKATITAJS"), VisasTiesibas(QStringLiteral("TFFF")));
    auto* p = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(p);
    for (const char* v : {"Apvienot iezīmētos pasūtījumus", "Pārvietot iezīmētos pasūtījumus"})
        EXPECT_TRUE(testlib::disabledCommands(p).contains(QString::fromUtf8(v))) << v;
}

TEST_F(RakstisanasTiesibas, MergingAndMovingOrdersWorkForADMIN) {
    auto* p = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(p);
    for (const char* v : {"Apvienot iezīmētos pasūtījumus", "Pārvietot iezīmētos pasūtījumus"})
        EXPECT_TRUE(testlib::enabledCommands(p).contains(QString::fromUtf8(v))) << v;
}

// The sales window's tools for a viewer: the timber order window's save and its next number are grey,
// and so are the parcel services' registrations of the marked waybills; nothing is written.
TEST_F(RakstisanasTiesibas, TheSalesToolsWritesAreGreyForAViewer) {
    Galvenais(QStringLiteral("SKATITAJS"), VisasTiesibas(QStringLiteral("TFFF")));
    const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    ASSERT_GE(r->Dati->O_PAVADZ.count(), 2);
    bool fimkor = false;
    klerks.inDialog([&](testlib::Window& d) {
        fimkor = dynamic_cast<TFimkorIzrakstisana*>(d.widget()) != nullptr;
        const QStringList izslegtas = testlib::disabledCommands(d.widget());
        EXPECT_TRUE(izslegtas.contains(QStringLiteral("Saglabāt"))) << izslegtas.join(", ").toStdString();
        EXPECT_TRUE(izslegtas.contains(QStringLiteral("Nāk.Nr."))) << izslegtas.join(", ").toStdString();
        d.press(QStringLiteral("Aizvērt"));
    });
    testlib::choosePopup(r->grdO_PRCOUT, QStringLiteral("Fimkor Mežs pasūtījuma logs"));
    EXPECT_TRUE(fimkor);

    r->grdO_PAVOUT->markRow(0);
    r->grdO_PAVOUT->markRow(1);
    bool express = false;
    klerks.inDialog([&](testlib::Window& d) {
        express = dynamic_cast<TExpressPasts*>(d.widget()) != nullptr;
        EXPECT_EQ(testlib::disabledCommands(d.widget()), QStringList{QStringLiteral("Iegūt tracking Nr.")});
        d.press(QStringLiteral("Aizvērt"));
    });
    testlib::WindowDriver::menuItem(r->findChild<QMenuBar*>(),
                                    {QStringLiteral("Imports/Eksports"), QStringLiteral("ExpressPasts")})
        ->trigger();
    EXPECT_TRUE(express);
    bool omniva = false;
    klerks.inDialog([&](testlib::Window& d) {
        omniva = d.widget()->objectName() == QStringLiteral("Omniva");
        EXPECT_EQ(testlib::disabledCommands(d.widget()), QStringList{QStringLiteral("Iegūt tracking Nr.")});
        d.press(QStringLiteral("Aizvērt"));
    });
    testlib::WindowDriver::menuItem(r->findChild<QMenuBar*>(),
                                    {QStringLiteral("Imports/Eksports"), QStringLiteral("Omniva")})
        ->trigger();
    EXPECT_TRUE(omniva);
    EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(c())), QStringList());
}
