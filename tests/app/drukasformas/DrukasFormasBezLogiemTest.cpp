#include "Klasifikatori/klienti/PrKlientiForm.h"
#include "app/Logi.h"
#include "common/data/MainFormDati.h"
#include "common/output/DrukasFormas.h"
#include "common/output/DrukasSesija.h"
#include "documents/apmaksas/KasesIenOrderis.h"
#include "documents/sanemsana/KasesIzdOrderis.h"
#include "documents/sanemsana/MaksUzdevums.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "schema/tool/Schema.h"
#include "tests/app/drukasformas/DrukasFormuIevades.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/KlasesVards.h"
#include "tests/testlib/ModelRoundTrip.h"
#include "tests/testlib/ZovadeDb.h"

#include "platform/ui/Busy.h"
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using drukas_ievades::ievades;

// The forms their own window makes and fills (no other library reaches them by name), each made here as
// its window makes it; the folders' input files add theirs.
std::map<QString, DrukasFormasVeidotajs> loguFormas() {
    std::map<QString, DrukasFormasVeidotajs> formas = drukas_ievades::loguFormuVeidotaji();
    formas.merge(std::map<QString, DrukasFormasVeidotajs>{
        {QStringLiteral("PrKasesIenOrderis"),
         [](db::Connection& c) { return std::make_unique<TPrKasesIenOrderis>(c); }},
        {QStringLiteral("PrKasesIzdOrderis"),
         [](db::Connection& c) { return std::make_unique<TPrKasesIzdOrderis>(c); }},
        {QStringLiteral("PrMaksUzd"), [](db::Connection& c) { return std::make_unique<TPrMaksUzd>(c); }},
        {QStringLiteral("PrKlienti"), [](db::Connection& c) { return std::make_unique<TPrKlienti>(c); }},
    });
    return formas;
}

QString pdfTeksts(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

// The print-form classes of the sources, each with its bases.
std::map<QString, QStringList> drukasFormuKlases() {
    const QRegularExpression klase(QStringLiteral(R"(class\s+(\w+)\s*(?:final\s*)?:\s*([^{;]*)\{)"));
    const QRegularExpression bazes(QStringLiteral(R"((?:public|protected|private)\s+([\w:]+))"));
    std::map<QString, QStringList> bazesPec;
    for (const char* mape :
         {"common", "Klasifikatori", "documents", "reports", "exchange", "service", "app", "settings"}) {
        QDirIterator it(testlib::sourceDir() + QLatin1Char('/') + QLatin1String(mape),
                        {QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (!f.open(QIODevice::ReadOnly)) continue;
            const QString t = QString::fromUtf8(f.readAll());
            for (auto m = klase.globalMatch(t); m.hasNext();) {
                const auto k = m.next();
                QStringList b;
                for (auto n = bazes.globalMatch(k.captured(2)); n.hasNext();)
                    b << n.next().captured(1).section(QStringLiteral("::"), -1);
                bazesPec[k.captured(1)] = b;
            }
        }
    }
    // every class below TDrukasForma, however deep
    std::map<QString, QStringList> zemak;
    for (bool mainits = true; mainits;) {
        mainits = false;
        for (const auto& [k, b] : bazesPec)
            if (!zemak.count(k))
                for (const QString& x : b)
                    if (x == QLatin1String("TDrukasForma") || zemak.count(x)) {
                        zemak[k] = b;
                        mainits = true;
                        break;
                    }
    }
    return zemak;
}

// The firm's default VAT rate in this test: not the 21 a form might assume without its settings.
constexpr double TestaPVN = 17;

// The demo firm as the session reads it at login (its VAT rate set to TestaPVN first), and a user with
// no limits: what every opener hands the form it makes.
FirmasIestatijumi demoFirma(testlib::ZovadeDb& z) {
    db::Query q(z.conn(), QStringLiteral("UPDATE N_ISI2 SET DEF_PVN = :P"));
    q.setParam(u"P", TestaPVN);
    q.exec();
    z.conn().shared().commitRetaining();
    z.dati.IeladetIestatijumus();
    return z.dati.FirmasDati();
}

// The forms that print the firm's VAT rate, and how they print it.
const std::map<QString, QString>& PvnTeksti() {
    static const std::map<QString, QString> m{
        {QStringLiteral("PrRekinsNoPZ"), QStringLiteral("17 % pievienotās vērtības nodoklis")},
        {QStringLiteral("PrIzrPavSum"), QStringLiteral("17%")},
    };
    return m;
}

class DrukasFormasBezLogiem : public ::testing::Test {
protected:
    testlib::ZovadeDb z;
    QTemporaryDir mape;
};

// Every print form the libraries register, and every one a window makes for itself, renders its demo
// document to a PDF with no window alive (the program has no widget application), its pages carrying
// the form's text. Every name an opener asks for is registered, and every print-form class in the
// sources is rendered here or is a base of one, so a new form is rendered too.
TEST_F(DrukasFormasBezLogiem, EveryPrintFormRendersToPdfWithoutAWindow) {
    ASSERT_EQ(qobject_cast<QGuiApplication*>(QCoreApplication::instance())->metaObject()->className(),
              QByteArray("QGuiApplication"));
    schema::fillDemo(z.conn());
    VisiLogi();
    const FirmasIestatijumi firma = demoFirma(z);
    ASSERT_FALSE(firma.ISIORGNOS.isEmpty());
    // the shell's own session is never made here: a form knows the firm and the user only as handed
    // to it
    // every run counts as long at once, as on a slow machine: one that would show its job window
    // without a widget application fails here, not at random
    ui::setJobWindowDelayMs(0);
    const auto atjaunot = qScopeGuard([] { ui::setJobWindowDelayMs(-1); });
    std::set<QString> renderetas;
    int arFirmasNosaukumu = 0;
    size_t arPvn = 0;
    std::map<QString, DrukasFormasVeidotajs> formas = loguFormas();
    for (const QString& vards : ProgrammasDrukasFormas().nosaukumi())
        formas[vards] = *ProgrammasDrukasFormas().atrast(vards);
    for (const auto& [vards, veidot] : formas) {
        SCOPED_TRACE(vards.toStdString());
        const auto ievade = ievades().find(vards);
        ASSERT_NE(ievade, ievades().end()) << "no demo document for the form";
        std::unique_ptr<TDrukasForma> f = veidot(z.conn());
        ASSERT_TRUE(f);
        EXPECT_EQ(f->FormasVards(), vards);
        UzstaditSesiju(*f, Lietotajs{}, firma);
        ievade->second.dokuments(*f, z.conn());
        const QString pdf = mape.filePath(vards + QStringLiteral(".pdf"));
        try {
            f->QuickRep1.exportFile(pdf, rep::FileFormat::Pdf);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "the form failed: " << e.what();
            continue;
        }
        ASSERT_GT(QFile(pdf).size(), 0);
        const QString gaidits = ievade->second.teksts.isEmpty() ? f->QuickRep1.title : ievade->second.teksts;
        ASSERT_FALSE(gaidits.isEmpty());
        const QString teksts = pdfTeksts(pdf);
        EXPECT_TRUE(teksts.contains(gaidits.simplified()))
            << gaidits.toStdString() << " / " << teksts.left(400).toStdString();
        // a page header with the firm's name prints the name of the firm handed over
        const rep::Element* nosaukums = f->QuickRep1.element(QStringLiteral("shISIORGNOS"));
        if (nosaukums && nosaukums->enabled && nosaukums->onPrint) {
            ++arFirmasNosaukumu;
            EXPECT_TRUE(teksts.contains(firma.ISIORGNOS.simplified()))
                << "no firm name " << firma.ISIORGNOS.toStdString() << " / "
                << teksts.left(400).toStdString();
        }
        // the VAT rate the forms print is the firm's
        const auto pvn = PvnTeksti().find(vards);
        if (pvn != PvnTeksti().end()) ++arPvn;
        if (pvn != PvnTeksti().end())
            EXPECT_TRUE(teksts.contains(pvn->second))
                << pvn->second.toStdString() << " / " << teksts.toStdString();
        // the model as the designer keeps it in a file, its handlers bound by the form's names
        EXPECT_TRUE(testlib::modelRoundTrip(f->QuickRep1, f->ModelaVardi()));
        renderetas.insert(testlib::klasesVards(*f));
    }
    // the report forms of every hub print the page header with the firm's name
    EXPECT_GE(arFirmasNosaukumu, 150);
    EXPECT_EQ(arPvn, PvnTeksti().size());
    // every name an opener asks for is registered
    const QRegularExpression prasits(QStringLiteral(R"re(\bDrukasFormasVards\("(\w+)"\))re"));
    for (const char* mape : {"Klasifikatori", "app", "common", "dialogs", "documents", "exchange", "reports",
                             "service", "settings"}) {
        QDirIterator i(testlib::sourceDir() + QLatin1Char('/') + QLatin1String(mape), {"*.cpp", "*.h"},
                       QDir::Files, QDirIterator::Subdirectories);
        while (i.hasNext()) {
            QFile f(i.next());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            for (auto m = prasits.globalMatch(QString::fromUtf8(f.readAll())); m.hasNext();) {
                const QString vards = m.next().captured(1);
                EXPECT_NE(ProgrammasDrukasFormas().atrast(vards), nullptr)
                    << vards.toStdString() << " asked for in " << f.fileName().toStdString();
            }
        }
    }
    const std::map<QString, QStringList> klases = drukasFormuKlases();
    for (const auto& [k, b] : klases) {
        bool baze = false;
        for (const auto& [cits, citaBazes] : klases)
            baze = baze || citaBazes.contains(k);
        EXPECT_TRUE(renderetas.count(k) || baze) << k.toStdString() << " is not made by name nor listed here";
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir iestatijumi, laicigie;
    if (qEnvironmentVariableIsEmpty("ZOVADE_REGISTRY_FILE"))
        qputenv("ZOVADE_REGISTRY_FILE", iestatijumi.filePath(QStringLiteral("Kalnavo.ini")).toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("ZOVADE_TEST_TMPDIR")) {
        qputenv("ZOVADE_TEST_TMPDIR", laicigie.path().toLocal8Bit());
        qputenv("TMPDIR", laicigie.path().toLocal8Bit());
    }
    db::setCachePages(128);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
