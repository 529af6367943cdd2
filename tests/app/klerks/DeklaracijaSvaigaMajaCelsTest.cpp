#include "AtskaisuHubaCels.h"
#include "KlerkaFixture.h"
#include "KlerkaSoli.h"
#include "app/EnterPaswordForm.h"
#include "app/StartForm.h"
#include "common/output/Excelexport.h"
#include "reports/waybills/AtskPavadzimesForm.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabWidget>
#include <optional>

#include <sys/stat.h>

// The accountant of a fresh home (no report folder of her own, an empty data folder and runtime folder)
// signs in through the login window, makes the VAT appendix's EDS file from the waybill reports and ends
// the program; the session's end then removes the runtime folder with the working copies. The file is
// where the message said: in the kept folder of her own data folder, her alone, in a folder only she may
// enter.

namespace {

// The folders of a home that has never run the program, for as long as it lives (the user's data
// folder, and the working copies' folder in a runtime folder of its own); the old ones back after. The
// database engine's folder stays where the test program's engine has it.
class SvaigaMaja {
public:
    explicit SvaigaMaja(const QString& sakne)
        : dati(sakne + QStringLiteral("/home/.local/share")), izpilde(sakne + QStringLiteral("/run")),
          m_bija(qEnvironmentVariableIsSet("XDG_DATA_HOME")), m_vertiba(qgetenv("XDG_DATA_HOME")) {
        QDir().mkpath(dati);
        QDir().mkpath(izpilde);
        QFile::setPermissions(izpilde, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_DATA_HOME", QFile::encodeName(dati));
        DokumentuIzvade::DarbaMape = izpilde + QStringLiteral("/zovade-kopijas");
    }
    ~SvaigaMaja() {
        m_bija ? qputenv("XDG_DATA_HOME", m_vertiba) : qunsetenv("XDG_DATA_HOME");
        DokumentuIzvade::DarbaMape.clear();
    }
    const QString dati, izpilde;

private:
    bool m_bija;
    QByteArray m_vertiba;
};

mode_t Mode(const QString& cels) {
    struct stat st {};
    return ::lstat(QFile::encodeName(cels).constData(), &st) == 0 ? st.st_mode : 0;
}

} // namespace

TEST_F(KlerkaDiena, AFreshHomesDeclarationFileOutlastsTheSession) {
    DemoDiena();
    {
        reg::RegKey r;
        r.openKey(reg::root() + QStringLiteral("\\Bazes"), true);
        r.writeString(QStringLiteral("FIRMA"), z->tdb.path());
    }
    std::optional<SvaigaMaja> maja(std::in_place, tmp.path());
    const QString izpilde = maja->izpilde;
    // the program as it starts: its own data module, the splash and the login over it
    TMainFormDati dati;
    UzstaditProgrammasSesiju(&dati);
    const auto beigas = qScopeGuard([&] {
        forma.reset();
        delete EnterPasword;
        EnterPasword = nullptr;
        delete StartForm;
        StartForm = nullptr;
        dati.Atvienot();
        UzstaditProgrammasSesiju(nullptr);
    });
    StartForm = new TStartForm(nullptr);
    klerks.inDialog([](testlib::Window& l) {
        ASSERT_TRUE(dynamic_cast<TEnterPasword*>(l.widget()));
        l.select(QStringLiteral("cmbDatuBaze"), QStringLiteral("FIRMA"));
        l.type(QStringLiteral("shLietotajs"), QStringLiteral("ADMIN"));
        l.press(QStringLiteral("btOK"));
    });
    StartForm->FormActivate();
    ASSERT_TRUE(EnterPasword && EnterPasword->IrPieteicies) << klerks.shown().join('\n').toStdString();
    ASSERT_EQ(dati.LietotajaVards, QStringLiteral("ADMIN"));
    forma = std::make_unique<TMainForm>(nullptr);
    testlib::showAndSettle(forma.get());
    auto* h =
        Atvert<TAtskPavadzimes>({QStringLiteral("Atskaites"), QStringLiteral("Atskaites par pavadzīmēm")});
    ASSERT_TRUE(h);
    klerks.clearShown();
    klerkasoli::PvnPielikumaPirmaDala(klerks, h);
    ASSERT_EQ(klerks.shown().size(), 1) << klerks.shown().join('\n').toStdString();
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^EDS fails ierakstīts: (.+)$")).match(klerks.shown().first());
    ASSERT_TRUE(m.hasMatch()) << klerks.shown().first().toStdString();
    const QString fails = QDir::fromNativeSeparators(m.captured(1));
    EXPECT_FALSE(fails.startsWith(izpilde + QLatin1Char('/'))) << fails.toStdString();
    EXPECT_TRUE(fails.startsWith(maja->dati + QLatin1Char('/'))) << fails.toStdString();

    // the program ends, its working copies go, and so does the session's runtime folder
    h->close();
    forma.reset();
    QCoreApplication::processEvents();
    DokumentuIzvade::DzestDarbaKopijas();
    dati.Atvienot();
    ASSERT_TRUE(QDir(izpilde).removeRecursively());
    maja.reset();

    const mode_t f = Mode(fails), mape = Mode(QFileInfo(fails).path());
    ASSERT_TRUE(S_ISREG(f)) << fails.toStdString() << " is gone with the session";
    EXPECT_EQ(f & 0777, 0600u);
    EXPECT_TRUE(S_ISDIR(mape));
    EXPECT_EQ(mape & 0777, 0700u) << "the kept folder is open to others";
    QFile x(fails);
    ASSERT_TRUE(x.open(QIODevice::ReadOnly));
    EXPECT_TRUE(x.readAll().startsWith("<?xml version=\"1.0\" encoding=\"windows-1257\" ?>\r\n"));
}
